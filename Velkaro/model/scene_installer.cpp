#include "Velkaro/model/scene_installer.h"

#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/library_names.h"
#include "scenefile/scene_file_container.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

const QString stagingTemplate = QStringLiteral(".install-XXXXXX");
const QString stagedSceneName = QStringLiteral("scene");
const QString replacedSceneName = QStringLiteral("replaced");
const QString zipExtension = QStringLiteral("zip");

// A destination names one scene folder: never the library's own directories, never "." or "..".
bool isSceneFolderPath(const QString& destination, const QStringList& libraryDirectories) {
    const QString cleaned = QDir::cleanPath(QDir(destination).absolutePath());
    const QString name = QFileInfo(destination).fileName();
    if (name.isEmpty() || name == u"." || name == u"..") return false;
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

// Puts the staged folder at destination; a folder already there is swapped out and removed only once the new
// one is in place.
std::expected<void, QString> moveIntoPlace(const QString& staged, const QString& destination, const QString& spare) {
    const bool replacing = QFileInfo::exists(destination);
    if (!QDir().mkpath(QFileInfo(destination).absolutePath())) {
        return std::unexpected(QStringLiteral("could not create the folder of ") + destination);
    }
    if (replacing) {
        // The old folder's files that the archive does not hold stay.
        if (!copyFolder(destination, staged)) return std::unexpected(QStringLiteral("could not keep ") + destination);
        if (!QDir().rename(destination, spare))
            return std::unexpected(QStringLiteral("could not replace ") + destination);
    }
    if (!QDir().rename(staged, destination)) {
        if (replacing) QDir().rename(spare, destination);
        return std::unexpected(QStringLiteral("could not move the scene to ") + destination);
    }
    if (replacing) QDir(spare).removeRecursively();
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
    QTemporaryDir work(QDir(stagingParent()).filePath(stagingTemplate));
    if (!work.isValid()) return std::unexpected(UnpackError{std::nullopt, work.errorString()});
    const QString archive = work.filePath(SceneFileCoordinator::temporaryArchiveName);
    const auto written = scenefile::extractArchiveBytes(sceneFile, archive);
    if (!written) return std::unexpected(UnpackError{std::nullopt, written.error().message});
    return extract(archive);
}

std::expected<QString, InstallAlert> SceneInstaller::installScene(const QString& sceneFile,
                                                                  const QString& destination) {
    const QStringList libraryDirectories = {coordinator_.scenesDirectory, coordinator_.foldersDirectory,
                                            stagingParent()};
    if (!isSceneFolderPath(destination, libraryDirectories)) {
        const QString message = QStringLiteral("not a scene folder: ") + destination;
        writeDiagnosticLine(message);
        return std::unexpected(InstallAlert{message});
    }
    // A temporary archive that an interrupted install left in the scenes directory goes now.
    QFile::remove(QDir(coordinator_.scenesDirectory).filePath(SceneFileCoordinator::temporaryArchiveName));

    std::optional<std::vector<CueSelection>> oldSelection;
    if (QFileInfo::exists(QDir(destination).filePath(Scene::descriptionFileName))) {
        oldSelection = selectionOf(Scene(destination, coordinator_.cueMaker()));
    }

    QTemporaryDir staging(QDir(stagingParent()).filePath(stagingTemplate));
    if (!staging.isValid()) {
        writeDiagnosticLine(staging.errorString());
        return std::unexpected(InstallAlert{staging.errorString()});
    }
    const QString staged = staging.filePath(stagedSceneName);
    const auto unpacked = unpackSceneFile(sceneFile, staged);
    if (!unpacked) {
        if (unpacked.error().zipError) return std::unexpected(InstallAlert{decodeFailureText});
        writeDiagnosticLine(unpacked.error().description);
        return std::unexpected(InstallAlert{unpacked.error().description});
    }
    // An archive without a scene description holds no scene.
    if (!QFileInfo::exists(QDir(staged).filePath(Scene::descriptionFileName))) {
        return std::unexpected(InstallAlert{decodeFailureText});
    }

    Scene scene(staged, coordinator_.cueMaker());
    if (scene.isExpired) return std::unexpected(InstallAlert{expiredSceneText});
    if (oldSelection) {
        const auto newSelection = selectionOf(scene);
        const bool sameCues = std::equal(newSelection.begin(), newSelection.end(), oldSelection->begin(),
                                         oldSelection->end(), [](const CueSelection& a, const CueSelection& b) {
                                             return a.typeTag == b.typeTag && a.labelTag == b.labelTag;
                                         });
        if (sameCues) {
            for (std::size_t i = 0; i < scene.cues.size(); ++i) scene.cues[i]->selected = (*oldSelection)[i].selected;
            scene.save();
        }
    }

    const auto placed = moveIntoPlace(staged, destination, staging.filePath(replacedSceneName));
    if (!placed) {
        writeDiagnosticLine(placed.error());
        return std::unexpected(InstallAlert{placed.error()});
    }
    coordinator_.recents().recordImport(QFileInfo(destination).fileName());
    coordinator_.reloadFolderList();
    return destination;
}

}  // namespace velkaro
