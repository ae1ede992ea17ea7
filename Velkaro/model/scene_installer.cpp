#include "Velkaro/model/scene_installer.h"

#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/library_names.h"
#include "scenefile/scene_file_container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

namespace velkaro {

const QString InstallAlert::title = QStringLiteral("Error");
const QString NameClashAlert::title = QStringLiteral("Warning");
const QString NameClashAlert::message = QStringLiteral("Scene file already exists.");
const QString SceneInstaller::decodeFailureText = QStringLiteral(
    "The scene file could not be decoded and might be corrupt or the wrong format. Please try re-importing or "
    "exporting the file again");
const QString SceneInstaller::expiredSceneText =
    QStringLiteral("This scene file must be re-exported with a current version of Orbisk to run.");

namespace {

const QString stagingPrefix = QStringLiteral(".install-");
const QString stagingTemplate = stagingPrefix + QStringLiteral("XXXXXX");
const QString stagedSceneName = QStringLiteral("scene");
// Where a re-import without the one-step swap (older versions, file systems without it) keeps the old
// scene meanwhile, and the file naming the scene's place.
const QString replacedSceneName = QStringLiteral("replaced");
const QString replacedDestinationFile = QStringLiteral("destination");
const QString recoveredSceneName = QStringLiteral("Recovered scene");
const QString zipExtension = QStringLiteral("zip");

// A destination names one scene folder: never the library's own directories, never "." or "..", never the
// temporary archive's name (the listings skip it, so such a scene would never be seen).
bool isSceneFolderPath(const QString& destination, const QStringList& libraryDirectories) {
    const QString cleaned = QDir::cleanPath(QDir(destination).absolutePath());
    const QString name = QFileInfo(destination).fileName();
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    if (sameName(name, SceneFileCoordinator::temporaryArchiveName)) return false;
    for (const QString& directory : libraryDirectories) {
        if (QDir::cleanPath(QDir(directory).absolutePath()) == cleaned) return false;
    }
    return true;
}

struct CueSelection {
    QString typeTag;
    QString labelTag;
    bool selected = true;
};

std::vector<CueSelection> selectionOf(const Scene& scene) {
    std::vector<CueSelection> record;
    for (const auto& cue : scene.cues) record.push_back({cue->typeTag(), cue->labelTag, cue->selected});
    return record;
}

// A staging folder that goes with everything in it, however deep its tree.
class StagingFolder {
public:
    explicit StagingFolder(const QString& parent) : folder_(QDir(parent).filePath(stagingTemplate)) {
        folder_.setAutoRemove(false);
    }
    ~StagingFolder() {
        if (folder_.isValid()) removeFolderTree(folder_.path());
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString errorString() const { return folder_.errorString(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
};

// Holds the library's install lock (an advisory lock on the documents folder) while it lives.
class InstallLock {
public:
    explicit InstallLock(const QString& folder)
        : descriptor_(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0) {
            close(descriptor_);
            descriptor_ = -1;
        }
    }
    ~InstallLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    InstallLock(const InstallLock&) = delete;
    InstallLock& operator=(const InstallLock&) = delete;

    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

bool renameWithFlags(const QString& from, const QString& to, unsigned int flags) {
    return renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                     flags) == 0;
}

// Moves the folder at destination aside and the staged one in, for file systems without the one-step swap.
// The staging folder names the destination first, so that a crash in between can be repaired.
bool swapInTwoSteps(const QString& staged, const QString& destination) {
    const QDir staging = QFileInfo(staged).dir();
    QSaveFile marker(staging.filePath(replacedDestinationFile));
    if (!marker.open(QIODevice::WriteOnly) || marker.write(destination.toUtf8()) < 0 || !marker.commit()) return false;
    const QString aside = staging.filePath(replacedSceneName);
    if (!QDir().rename(destination, aside)) return false;
    if (QDir().rename(staged, destination)) return true;
    QDir().rename(aside, destination);
    return false;
}

// Puts the staged folder at destination. A folder already there first lends the staged one the files the
// archive does not hold, then the two swap places in one step; the old one is left in the staging folder.
std::expected<void, QString> moveIntoPlace(const QString& staged, const QString& destination) {
    if (!QDir().mkpath(QFileInfo(destination).absolutePath())) {
        return std::unexpected(QStringLiteral("could not create the folder of ") + destination);
    }
    const QFileInfo existing(destination);
    if (!existing.exists() && !existing.isSymLink()) {
        if (renameWithFlags(staged, destination, RENAME_NOREPLACE)) return {};
        // File systems without the flag: the lock keeps other installs out meanwhile.
        if (errno != EINVAL || !QDir().rename(staged, destination)) {
            return std::unexpected(QStringLiteral("could not move the scene to ") + destination);
        }
        return {};
    }
    if (!existing.isDir() || existing.isSymLink()) {
        return std::unexpected(QStringLiteral("not a scene folder: ") + destination);
    }
    // The old folder's files that the archive does not hold stay.
    if (!copyFolder(destination, staged)) return std::unexpected(QStringLiteral("could not keep ") + destination);
    const bool swapped = renameWithFlags(staged, destination, RENAME_EXCHANGE) ||
                         (errno == EINVAL && swapInTwoSteps(staged, destination));
    if (!swapped) {
        return std::unexpected(QStringLiteral("could not replace ") + destination);
    }
    return {};
}

}  // namespace

SceneInstaller::SceneInstaller(SceneFileCoordinator& coordinator) : coordinator_(coordinator) {}

QString SceneInstaller::sceneNameForFile(const QString& sceneFile) {
    QString name = QFileInfo(sceneFile).fileName();
    const auto dropExtension = [&name] {
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0) name.truncate(dot);
    };
    dropExtension();
    const QString second = QFileInfo(name).suffix();
    if (second == SceneFileCoordinator::sceneFileExtension || second == zipExtension) dropExtension();
    return name;
}

QString SceneInstaller::keepBothDestination(const QString& destination) {
    QString candidate = destination;
    do {
        candidate += QStringLiteral(" alt");
    } while (QFileInfo::exists(candidate));
    return candidate;
}

QString SceneInstaller::stagingParent() const { return QFileInfo(coordinator_.scenesDirectory).absolutePath(); }

std::expected<void, UnpackError> SceneInstaller::unpackSceneFile(const QString& sceneFile,
                                                                 const QString& destination) const {
    const auto form = scenefile::detectSceneFileForm(sceneFile);
    if (!form) return std::unexpected(UnpackError{std::nullopt, form.error().message});
    const QString password = scenefile::archivePassword();
    auto extract = [&](const QString& archive) -> std::expected<void, UnpackError> {
        const auto extracted = scenefile::Zip::extractArchive(archive, destination, true, password);
        if (!extracted)
            return std::unexpected(UnpackError{extracted.error(), scenefile::zipErrorText(extracted.error())});
        return {};
    };
    if (*form == scenefile::SceneFileForm::bareArchive) return extract(sceneFile);

    // The plain archive goes to a hidden folder of its own, never into the library's listings.
    const StagingFolder work(stagingParent());
    if (!work.isValid()) return std::unexpected(UnpackError{std::nullopt, work.errorString()});
    const QString archive = work.filePath(SceneFileCoordinator::temporaryArchiveName);
    const auto written = scenefile::extractArchiveBytes(sceneFile, archive);
    if (!written) return std::unexpected(UnpackError{std::nullopt, written.error().message});
    return extract(archive);
}

void SceneInstaller::clearInterruptedInstalls() const {
    const InstallLock lock(stagingParent());
    if (lock.isHeld()) clearLeftovers();
}

void SceneInstaller::clearLeftovers() const {
    const QDir parent(stagingParent());
    const QStringList leftovers =
        parent.entryList({stagingPrefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& leftover : leftovers) {
        const QDir staging(parent.filePath(leftover));
        const QString replaced = staging.filePath(replacedSceneName);
        if (QFileInfo(replaced).isDir() && !QFileInfo(replaced).isSymLink()) {
            // Back to its place when that is known and still empty, else under a free name of the scenes.
            QFile marker(staging.filePath(replacedDestinationFile));
            QString destination = marker.open(QIODevice::ReadOnly) ? QString::fromUtf8(marker.read(PATH_MAX)) : QString();
            const QFileInfo place(destination);
            if (destination.isEmpty() || place.exists() || place.isSymLink()) {
                QDir().mkpath(coordinator_.scenesDirectory);
                destination = QDir(coordinator_.scenesDirectory).filePath(recoveredSceneName);
                if (QFileInfo::exists(destination)) destination = keepBothDestination(destination);
            }
            QDir().rename(replaced, destination);
        }
        if (!removeFolderTree(parent.filePath(leftover))) {
            writeDiagnosticLine(QStringLiteral("could not remove ") + parent.filePath(leftover));
        }
    }
    QFile::remove(QDir(coordinator_.scenesDirectory).filePath(SceneFileCoordinator::temporaryArchiveName));
}

std::expected<QString, InstallAlert> SceneInstaller::installScene(const QString& sceneFile,
                                                                  const QString& destination) {
    const InstallLock lock(stagingParent());
    if (!lock.isHeld()) {
        const QString message = QStringLiteral("could not lock the library at ") + stagingParent();
        writeDiagnosticLine(message);
        return std::unexpected(InstallAlert{message});
    }
    // With the lock held no other install is under way: whatever staging is left was interrupted.
    clearLeftovers();
    return installLocked(sceneFile, destination);
}

std::expected<QString, InstallAlert> SceneInstaller::installLocked(const QString& sceneFile,
                                                                   const QString& destination) {
    const QStringList libraryDirectories = {coordinator_.scenesDirectory, coordinator_.foldersDirectory,
                                            stagingParent()};
    if (!isSceneFolderPath(destination, libraryDirectories)) {
        const QString message = QStringLiteral("not a scene folder: ") + destination;
        writeDiagnosticLine(message);
        return std::unexpected(InstallAlert{message});
    }

    std::optional<std::vector<CueSelection>> oldSelection;
    if (QFileInfo::exists(QDir(destination).filePath(Scene::descriptionFileName))) {
        oldSelection = selectionOf(Scene(destination, coordinator_.cueMaker()));
    }

    const StagingFolder staging(stagingParent());
    if (!staging.isValid()) {
        writeDiagnosticLine(staging.errorString());
        return std::unexpected(InstallAlert{staging.errorString()});
    }
    const QString staged = staging.filePath(stagedSceneName);
    const auto unpacked = unpackSceneFile(sceneFile, staged);
    if (!unpacked) {
        writeDiagnosticLine(unpacked.error().description);
        if (unpacked.error().zipError) return std::unexpected(InstallAlert{decodeFailureText});
        return std::unexpected(InstallAlert{unpacked.error().description});
    }
    // An archive without a readable scene description holds no scene.
    Scene scene(staged, coordinator_.cueMaker());
    if (scene.loadError()) {
        writeDiagnosticLine(*scene.loadError());
        return std::unexpected(InstallAlert{decodeFailureText});
    }
    if (scene.isExpired) return std::unexpected(InstallAlert{expiredSceneText});
    if (oldSelection) {
        const auto newSelection = selectionOf(scene);
        const bool sameCues = std::equal(newSelection.begin(), newSelection.end(), oldSelection->begin(),
                                         oldSelection->end(), [](const CueSelection& a, const CueSelection& b) {
                                             return a.typeTag == b.typeTag && a.labelTag == b.labelTag;
                                         });
        if (sameCues) {
            for (std::size_t i = 0; i < scene.cues.size(); ++i) scene.cues[i]->selected = (*oldSelection)[i].selected;
            if (!scene.save()) return std::unexpected(InstallAlert{QStringLiteral("could not keep the selection")});
        }
    }

    const auto placed = moveIntoPlace(staged, destination);
    if (!placed) {
        writeDiagnosticLine(placed.error());
        return std::unexpected(InstallAlert{placed.error()});
    }
    coordinator_.recents().recordImport(QFileInfo(destination).fileName());
    coordinator_.reloadFolderList();
    return destination;
}

}  // namespace velkaro
