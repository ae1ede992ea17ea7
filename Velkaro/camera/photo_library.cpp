/*
 * Stores photos and movies as uniquely named files in subfolders of one library folder. Each
 * public save hands a piece of work to save(), which checks the permission and runs it on a
 * background queue, then reports the outcome on the main queue. The work carries its own copy of
 * the folder path and uses static helpers, so it doesn't need the library object to outlive it.
 * Photos and copied movies are written through a save file that takes the final name only on
 * commit; a movie given away is renamed into place when possible.
 */
#include "Velkaro/camera/photo_library.h"

#include "Velkaro/model/diagnostics.h"
#include "platform/devices/device_services.h"
#include "platform/foundation/dispatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace velkaro {

namespace {

const QString refusedMessage = QStringLiteral("The photo library is not available to the player.");

// Asked anew for each save, so a permission changed while the player runs counts from the next
// one. Limited access is enough, since the library only adds files.
bool allowed() {
    using devices::AuthorizationStatus;
    const auto status = devices::DeviceServices::shared()->authorizationStatus(devices::Permission::PhotoLibrary);
    return status == AuthorizationStatus::Authorized || status == AuthorizationStatus::Limited;
}

// Leaves the path empty; only a success carries one.
PhotoLibrary::Outcome failure(const QString& error) { return {false, error, {}}; }

// A full disk reaches Qt's buffered writes as "Unknown error": the reason is read from what the write left.
PhotoLibrary::Outcome writeFailure(const QFileDevice& file) {
    // Read before anything else, as later calls may overwrite errno. For the same reason, call
    // this function straight after the write that failed.
    const int error = errno;
    // A used-up quota and a file over the size limit are reported as a full disk too.
    if (error == ENOSPC || error == EDQUOT || error == EFBIG || file.error() == QFileDevice::ResourceError)
        return failure(QStringLiteral("no space left on the disk"));
    return failure(file.errorString());
}

// A fresh name in the folder, so no asset ever replaces another.
QString newAssetPath(const QDir& folder, const QString& extension) {
    // The extension comes without its dot: "JPG" gives a 36-character upper-case id followed by
    // ".JPG".
    return folder.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + extension);
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<PhotoLibrary>& sharedLibrary() {
    static std::shared_ptr<PhotoLibrary> library;
    return library;
}

}  // namespace

PhotoLibrary::PhotoLibrary(QString folder) : folder_(std::move(folder)) {}

QString PhotoLibrary::photosFolderName() { return QStringLiteral("Photos"); }
QString PhotoLibrary::moviesFolderName() { return QStringLiteral("Movies"); }
QString PhotoLibrary::livePhotosFolderName() { return QStringLiteral("LivePhotos"); }

// The common path of all saves. The file named by taken is deleted whatever the outcome, even when
// permission is refused, so pass only a file the caller has given up; an empty string deletes
// nothing.
void PhotoLibrary::save(const QString& what, std::function<Outcome()> work, Completion completion, const QString& taken) {
    foundation::DispatchQueue::global().async([what, work = std::move(work), completion = std::move(completion), taken] {
        const Outcome outcome = allowed() ? work() : failure(refusedMessage);
        // Must come after the work, which still reads the file. After a successful rename there is
        // nothing left to remove; after a fallback copy or a failure this clears the source.
        if (!taken.isEmpty()) QFile::remove(taken);
        // Shot after shot on a full disk fails alike: said once.
        if (!outcome.success) writeDiagnosticLineOnce(QStringLiteral("photo library: %1 is not saved: %2").arg(what, outcome.error));
        foundation::DispatchQueue::main().async([completion, outcome] {
            if (completion) completion(outcome);
        });
    });
}

PhotoLibrary::Outcome PhotoLibrary::writePhoto(const QString& library, const QByteArray& jpeg, const QString& subfolder) {
    // Checked before the folder is made, so an empty photo leaves no trace on disk.
    if (jpeg.isEmpty()) return failure(QStringLiteral("The photo has no picture data."));
    const QDir folder(QDir(library).filePath(subfolder));
    // Also succeeds when the folder already exists, so the first save creates it and later ones
    // pass straight through.
    if (!QDir().mkpath(folder.path())) return failure(QStringLiteral("The photo library folder cannot be made."));
    const QString path = newAssetPath(folder, QStringLiteral("JPG"));
    QSaveFile file(path);
    // The steps run left to right and stop at the first failure, with a short write counted as
    // one. Without a commit the save file discards its data, so no partial photo appears at the
    // path.
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size() || !file.commit()) return writeFailure(file);
    return {true, {}, path};
}

// Checks the source and makes the folder, but creates no file: the path in a successful outcome is
// still to be filled by the caller.
PhotoLibrary::Outcome PhotoLibrary::newMoviePath(const QString& library, const QString& moviePath, const QString& subfolder) {
    const QFileInfo movie(moviePath);
    if (!movie.isFile()) return failure(QStringLiteral("The movie file does not exist."));
    const QDir folder(QDir(library).filePath(subfolder));
    if (!QDir().mkpath(folder.path())) return failure(QStringLiteral("The photo library folder cannot be made."));
    // Keeps the movie's own type in upper case: "clip.mp4" gives "MP4", and a name without a
    // suffix falls back to "MOV".
    const QString extension = movie.suffix().isEmpty() ? QStringLiteral("MOV") : movie.suffix().toUpper();
    return {true, {}, newAssetPath(folder, extension)};
}

PhotoLibrary::Outcome PhotoLibrary::copyMovie(const QString& library, const QString& moviePath, const QString& subfolder) {
    const Outcome place = newMoviePath(library, moviePath, subfolder);
    if (!place.success) return place;
    const QString& path = place.path;
    QFile source(moviePath);
    if (!source.open(QIODevice::ReadOnly)) return failure(source.errorString());
    // Copied through a save file, so a full disk or a crash leaves no half movie under the asset's name.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly)) return writeFailure(target);
    // 1 MiB at a time, so memory use doesn't grow with the movie: one of 2.5 MiB is copied in
    // three reads of 1, 1 and 0.5 MiB.
    constexpr qint64 chunk = qint64(1) << 20;
    while (!source.atEnd()) {
        const QByteArray bytes = source.read(chunk);
        // An empty read alone isn't an error, so the file's error state decides. Returning here
        // leaves the target uncommitted and its data is dropped.
        if (bytes.isEmpty() && source.error() != QFileDevice::NoError) return failure(source.errorString());
        if (target.write(bytes) != bytes.size()) return writeFailure(target);
    }
    if (!target.commit()) return writeFailure(target);
    return {true, {}, path};
}

PhotoLibrary::Outcome PhotoLibrary::moveMovie(const QString& library, const QString& moviePath, const QString& subfolder) {
    const Outcome target = newMoviePath(library, moviePath, subfolder);
    if (!target.success) return target;
    // A rename within one disk is whole or not done; across disks the copy goes through a save file instead.
    std::error_code error;
    // The error_code form reports failure without throwing, which matters because this runs inside
    // a queued block.
    std::filesystem::rename(QFile::encodeName(moviePath).toStdString(), QFile::encodeName(target.path).toStdString(), error);
    if (!error) return target;
    // Reached on any rename error, not just across disks. The copy picks a fresh name of its own
    // and leaves the source in place; takeVideo() has save() delete it afterwards.
    return copyMovie(library, moviePath, subfolder);
}

void PhotoLibrary::savePhoto(const QByteArray& jpeg, Completion completion) {
    save(QStringLiteral("the photo"), [library = folder_, jpeg] { return writePhoto(library, jpeg, photosFolderName()); }, std::move(completion));
}

// Leaves the caller's file untouched, unlike takeVideo().
void PhotoLibrary::saveVideo(const QString& moviePath, Completion completion) {
    save(QStringLiteral("the movie"), [library = folder_, moviePath] { return copyMovie(library, moviePath, moviesFolderName()); },
         std::move(completion));
}

// Takes over the file: it is gone from its old place once the completion runs, even if the save
// failed. Passing the path a second time, as the taken file, is what ensures this.
void PhotoLibrary::takeVideo(const QString& moviePath, Completion completion) {
    save(QStringLiteral("the movie"), [library = folder_, moviePath] { return moveMovie(library, moviePath, moviesFolderName()); },
         std::move(completion), moviePath);
}

void PhotoLibrary::saveLivePhoto(const QByteArray& jpeg, const QString& moviePath, Completion completion) {
    save(
        QStringLiteral("the live photo"),
        [library = folder_, jpeg, moviePath] {
            // The photo goes first because its outcome is the one returned on success, so the
            // reported path is the picture's. The two files get separate random names.
            Outcome photo = writePhoto(library, jpeg, livePhotosFolderName());
            if (!photo.success) return photo;
            const Outcome movie = copyMovie(library, moviePath, livePhotosFolderName());
            // A live photo is whole or not there.
            if (!movie.success) {
                // The photo is already committed at this point, so it has to be deleted by hand.
                QFile::remove(photo.path);
                return movie;
            }
            return photo;
        },
        std::move(completion));
}

std::shared_ptr<PhotoLibrary> PhotoLibrary::shared() {
    std::lock_guard lock(sharedMutex());
    auto& library = sharedLibrary();
    // Checked and built under one lock, so threads arriving together get the same library. Only
    // the path is set here; the folders are made by the first save.
    if (!library) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        library = std::make_shared<PhotoLibrary>(QDir(data).filePath(QStringLiteral("PhotoLibrary")));
    }
    return library;
}

// Passing null makes the next shared() build the default library again. Saves already queued keep
// the folder they started with.
void PhotoLibrary::setShared(std::shared_ptr<PhotoLibrary> library) {
    std::lock_guard lock(sharedMutex());
    sharedLibrary() = std::move(library);
}

}  // namespace velkaro
