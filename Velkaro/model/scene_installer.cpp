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
#include <cstring>
#include <utility>
#include <vector>

namespace velkaro {

const QString InstallAlert::title = QStringLiteral("Error");

QString InstallAlert::untoldReason() const { return kind == Kind::Told ? QString() : message; }
const QString NameClashAlert::title = QStringLiteral("Warning");
const QString NameClashAlert::message = QStringLiteral("Scene file already exists.");
const QString SceneInstaller::decodeFailureText = QStringLiteral(
    "The scene file could not be decoded and might be corrupt or the wrong format. Please try re-importing or "
    "exporting the file again");
const QString SceneInstaller::expiredSceneText =
    QStringLiteral("This scene file must be re-exported with a current version of Orbisk to run.");
const QString SceneInstaller::authoringProjectText =
    QStringLiteral(" is an authoring project, not a scene file: export it with Orbisk --export");

namespace {

// A failure told on standard error here, so the caller need not tell it again; the alert shows message,
// or the reason itself.
std::unexpected<InstallAlert> toldFailure(const QString& reason, const QString& message = {}) {
    writeFailureLine(reason);
    return std::unexpected(InstallAlert{message.isEmpty() ? reason : message, InstallAlert::Kind::Told});
}

// A project file of the authoring program (a keyed archive) where a scene file belongs.
bool isAuthoringProject(const QString& file) {
    if (file.endsWith(QLatin1String(".vkosceneproj"), Qt::CaseInsensitive)) return true;
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) && opened.read(8) == "bplist00";
}

}  // namespace

QString SceneInstaller::wrongKindText(const QString& file) {
    return isAuthoringProject(file) ? file + authoringProjectText : file + QStringLiteral(" is not a scene file");
}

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
        if (descriptor_ < 0) {
            failure_ = errno;
        } else if (flock(descriptor_, LOCK_EX) != 0) {
            failure_ = errno;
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
    // Why the lock is not held, as the system words it.
    QString failureReason() const { return QString::fromLocal8Bit(std::strerror(failure_)); }

private:
    int descriptor_;
    int failure_ = 0;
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

SceneInstaller::SceneInstaller(SceneFileCoordinator& coordinator)
    : coordinator_(&coordinator),
      scenesDirectory_(coordinator.scenesDirectory),
      foldersDirectory_(coordinator.foldersDirectory),
      cueMaker_(coordinator.cueMaker()) {}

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

QString SceneInstaller::stagingParent() const { return QFileInfo(scenesDirectory_).absolutePath(); }

std::expected<void, scenefile::UnpackFailure> SceneInstaller::unpackSceneFile(const QString& sceneFile,
                                                                            const QString& destination) const {
    return scenefile::extractSceneFile(sceneFile, destination, true, scenefile::archivePassword());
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
                QDir().mkpath(scenesDirectory_);
                destination = QDir(scenesDirectory_).filePath(recoveredSceneName);
                if (QFileInfo::exists(destination)) destination = keepBothDestination(destination);
            }
            QDir().rename(replaced, destination);
        }
        if (!removeFolderTree(parent.filePath(leftover))) {
            writeDiagnosticLine(QStringLiteral("could not remove ") + parent.filePath(leftover));
        }
    }
    QFile::remove(QDir(scenesDirectory_).filePath(SceneFileCoordinator::temporaryArchiveName));
}

std::expected<QString, InstallAlert> SceneInstaller::installScene(const QString& sceneFile, const QString& destination,
                                                                  Clash clash) {
    auto placed = placeScene(sceneFile, destination, clash);
    if (placed) recordInstall(*placed);
    return placed;
}

void SceneInstaller::recordInstall(const QString& placedScene) const {
    coordinator_->recents().recordImport(QFileInfo(placedScene).fileName());
    coordinator_->reloadFolderList();
}

std::expected<QString, InstallAlert> SceneInstaller::placeScene(const QString& sceneFile, const QString& destination,
                                                                Clash clash) const {
    const InstallLock lock(stagingParent());
    if (!lock.isHeld()) {
        return toldFailure(QStringLiteral("could not lock the library at ") + stagingParent() + QStringLiteral(": ") +
                           lock.failureReason());
    }
    // With the lock held no other install is under way: whatever staging is left was interrupted.
    clearLeftovers();
    return placeLocked(sceneFile, destination, clash);
}

std::expected<QString, InstallAlert> SceneInstaller::placeLocked(const QString& sceneFile, const QString& destination,
                                                                 Clash clash) const {
    const QStringList libraryDirectories = {scenesDirectory_, foldersDirectory_, stagingParent()};
    if (!isSceneFolderPath(destination, libraryDirectories)) {
        return toldFailure(QStringLiteral("not a scene folder: ") + destination);
    }

    if (isAuthoringProject(sceneFile)) {
        return std::unexpected(InstallAlert{sceneFile + authoringProjectText, InstallAlert::Kind::AuthoringProject});
    }

    std::optional<std::vector<CueSelection>> oldSelection;
    if (QFileInfo::exists(QDir(destination).filePath(Scene::descriptionFileName))) {
        oldSelection = selectionOf(Scene(destination, cueMaker_));
    }

    const StagingFolder staging(stagingParent());
    if (!staging.isValid()) return toldFailure(staging.errorString());
    const QString staged = staging.filePath(stagedSceneName);
    const auto unpacked = unpackSceneFile(sceneFile, staged);
    if (!unpacked) return toldFailure(unpacked.error().message, unpacked.error().zipFailure ? decodeFailureText : QString());
    // An archive without a readable scene description holds no scene.
    Scene scene(staged, cueMaker_);
    if (scene.loadError()) return toldFailure(*scene.loadError(), decodeFailureText);
    if (scene.isExpired) return toldFailure(sceneFile + QStringLiteral(": ") + expiredSceneText, expiredSceneText);
    if (oldSelection) {
        const auto newSelection = selectionOf(scene);
        const bool sameCues = std::equal(newSelection.begin(), newSelection.end(), oldSelection->begin(),
                                         oldSelection->end(), [](const CueSelection& a, const CueSelection& b) {
                                             return a.typeTag == b.typeTag && a.labelTag == b.labelTag;
                                         });
        if (!sameCues && clash == Clash::KeepDifferentScene) {
            return std::unexpected(InstallAlert{
                QStringLiteral("the library's scene \"%1\" (%2 cues) is another scene than this one (%3 cues)")
                    .arg(QFileInfo(destination).fileName())
                    .arg(oldSelection->size())
                    .arg(newSelection.size()),
                InstallAlert::Kind::DifferentScene});
        }
        if (sameCues) {
            for (std::size_t i = 0; i < scene.cues.size(); ++i) scene.cues[i]->selected = (*oldSelection)[i].selected;
            if (!scene.save()) return std::unexpected(InstallAlert{QStringLiteral("could not keep the selection")});
        }
    }

    const auto placed = moveIntoPlace(staged, destination);
    if (!placed) return toldFailure(placed.error());
    return destination;
}

}  // namespace velkaro
