#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace velkaro {

// The player's own photo library: a folder with the photos, the movies and the live photos' movies the
// camera screens save. Saving runs on a background queue; the completion comes on the main queue with
// the outcome. A library the device refuses (the photo-library permission denied or restricted) saves
// nothing and says so; every failure also gives one line, and leaves no part of a file in the library.
class PhotoLibrary {
public:
    struct Outcome {
        bool success = false;
        QString error;
        // The file the asset went into; empty on failure.
        QString path;
    };
    using Completion = std::function<void(const Outcome&)>;

    explicit PhotoLibrary(QString folder);

    void savePhoto(const QByteArray& jpeg, Completion completion);
    // The movie file is copied; the original stays.
    void saveVideo(const QString& moviePath, Completion completion);
    // The movie file goes into the library, moved where it can be: it is gone once the save is done, saved
    // or not, even when the completion never gets to run.
    void takeVideo(const QString& moviePath, Completion completion);
    void saveLivePhoto(const QByteArray& jpeg, const QString& moviePath, Completion completion);

    const QString& folder() const { return folder_; }
    static QString photosFolderName();
    static QString moviesFolderName();
    static QString livePhotosFolderName();

    // The library in the user's data folder, unless a test set another.
    static std::shared_ptr<PhotoLibrary> shared();
    static void setShared(std::shared_ptr<PhotoLibrary> library);

private:
    // what names the asset in the line a failure gives; a taken file is removed once the work is done.
    void save(const QString& what, std::function<Outcome()> work, Completion completion, const QString& taken = {});
    static Outcome newMoviePath(const QString& library, const QString& moviePath, const QString& subfolder);
    static Outcome writePhoto(const QString& library, const QByteArray& jpeg, const QString& subfolder);
    static Outcome copyMovie(const QString& library, const QString& moviePath, const QString& subfolder);
    static Outcome moveMovie(const QString& library, const QString& moviePath, const QString& subfolder);

    QString folder_;
};

}  // namespace velkaro
