#pragma once

#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"

#include <QString>

#include <expected>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace orbisk {

class Scene;

// The alert asked for each media file that is gone when a scene is exported.
class MissingFileQuestion {
public:
    enum class Button { ok, ignore, cancel };
    struct Answer {
        Button button = Button::ignore;
        // With ok: the file the author picked in the open panel (one file of the missing file's
        // extension, starting in its folder); none when the panel was dismissed.
        std::optional<QString> replacement;
    };

    virtual ~MissingFileQuestion() = default;
    // message is "Please locate missing file: " + the missing file's path; buttons "OK", "Ignore", "Cancel".
    virtual Answer ask(const QString& message, const QString& missingPath) = 0;

    static QString messageFor(const QString& missingPath);
    static QString buttonTitle(Button button);
};

// The platform's standard error alert: the error's description and one OK button.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showError(const QString& message) = 0;
    // Something the export did that its author should know of, though nothing failed.
    virtual void showNotice(const QString& message) = 0;
};

// An export whose scene has been read and whose questions have been answered: what is left is packing the
// files into the scene file, which needs neither the scene nor the main thread.
class PreparedExport {
public:
    PreparedExport(std::unique_ptr<QTemporaryDir> staging, scenefile::EntryMap entries, scenefile::EntryBytes texts,
                   QString destination, scenefile::SceneFileForm form);
    PreparedExport(PreparedExport&&) noexcept;
    PreparedExport& operator=(PreparedExport&&) noexcept;
    ~PreparedExport();

    // Writes the scene file, replacing the destination atomically; the error text on failure.
    std::expected<void, QString> pack(const scenefile::ProgressCallback& progress = {}) const;

private:
    std::unique_ptr<QTemporaryDir> staging_;
    scenefile::EntryMap entries_;
    // The description, the name and the tables the export made, packed from memory.
    scenefile::EntryBytes texts_;
    QString destination_;
    scenefile::SceneFileForm form_;
};

// The application delegate's scene-file export and instruction sheet. The alerts go
// through the two interfaces above, so the window, the command line and tests each answer them.
class AppDelegate {
public:
    AppDelegate(std::shared_ptr<MissingFileQuestion> missingFileQuestion, std::shared_ptr<ErrorReporter> errorReporter);

    // Writes the scene file at destination: "QRV4" and the scrambled archive, or with legacy
    // "QRV3" and the plain archive. Every outcome is handled inside (alerts); answers whether
    // a scene file was written. The destination is replaced atomically or left as it was.
    bool exportScene(const QString& destination, const Scene& scene, bool legacy,
                     const scenefile::ProgressCallback& progress = {});
    // The part of an export that reads the scene and asks the author; none when it failed (shown) or
    // was cancelled.
    std::optional<PreparedExport> prepareExport(const QString& destination, const Scene& scene, bool legacy);
    ErrorReporter& errorReporter() const { return *errorReporter_; }

    MissingFileQuestion::Answer askForMissingFile(const QString& entryName, const QString& sourcePath);

    // Writes the instruction sheet to destination; answers whether it was written.
    bool makeInstructionsText(const QString& destination, const Scene& scene);

    // Private to the program, in the user's caches. Each export stages its description, name
    // file and plain archive in a folder of its own below it, removed when the export ends, so
    // two exports at the same time do not share files.
    static QString stagingFolder();

private:
    std::shared_ptr<MissingFileQuestion> missingFileQuestion_;
    std::shared_ptr<ErrorReporter> errorReporter_;
};

}  // namespace orbisk
