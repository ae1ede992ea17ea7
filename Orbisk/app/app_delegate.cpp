/*
 * Turns a scene into a scene file in two steps, so that the packing can run away from the main
 * thread. prepareExport reads and checks the scene, asks about missing files and sorts what goes
 * into the archive: entries names files on disk, texts holds bytes kept in memory. Both travel in
 * a PreparedExport, whose pack writes the archive without the scene; exportScene runs the two in a
 * row. Failures in preparing are shown through errorReporter_, while pack returns its error to the
 * caller.
 */
#include "Orbisk/app/app_delegate.h"

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/export_destination.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/instruction_sheet.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/file_io.h"
#include "scenefile/description_bounds.h"
#include "scenefile/scene_file_container.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

namespace orbisk {

namespace {

const QString descriptionEntry = QStringLiteral("output.json");
const QString nameEntry = QStringLiteral("Name");
// A folder of thousands of links is named by its first few.
constexpr qsizetype namedLinks = 5;

// The first few of many, and how many more.
QString firstFew(const QStringList& items) {
    // first(n) needs n to lie within the list, so the count is capped by the size. Seven items
    // give five names and " and 2 more"; five or fewer are simply joined.
    QString named = items.first(std::min(items.size(), namedLinks)).join(QStringLiteral(", "));
    if (items.size() > namedLinks) named += QStringLiteral(" and %1 more").arg(items.size() - namedLinks);
    return named;
}

// One line for every linked file an export packed: the entries and the files they came from.
QString followedLinksNotice(const QStringList& followed) {
    // The names go in with the last arg, because a file name may hold text such as %1, which a
    // later arg would take for a place to fill.
    return QStringLiteral("%1 linked %2 exported as what %3 to: %4")
        .arg(followed.size())
        .arg(followed.size() == 1 ? QStringLiteral("file is") : QStringLiteral("files are"))
        .arg(followed.size() == 1 ? QStringLiteral("it points") : QStringLiteral("they point"))
        .arg(firstFew(followed));
}

// One line for every linked folder an export left out, with the folders they point to.
QString leftOutLinkedFoldersNotice(const QStringList& linked) {
    return QStringLiteral("%1 linked %2 left out, since an export follows no linked folder: %3")
        .arg(linked.size())
        .arg(linked.size() == 1 ? QStringLiteral("folder is") : QStringLiteral("folders are"))
        .arg(firstFew(linked));
}

}  // namespace

QString MissingFileQuestion::messageFor(const QString& missingPath) {
    return QStringLiteral("Please locate missing file: ") + missingPath;
}

QString MissingFileQuestion::buttonTitle(Button button) {
    switch (button) {
    case Button::ok:
        return QStringLiteral("OK");
    case Button::ignore:
        return QStringLiteral("Ignore");
    case Button::cancel:
        return QStringLiteral("Cancel");
    }
    return {};
}

AppDelegate::AppDelegate(std::shared_ptr<MissingFileQuestion> missingFileQuestion,
                         std::shared_ptr<ErrorReporter> errorReporter)
    : missingFileQuestion_(std::move(missingFileQuestion)), errorReporter_(std::move(errorReporter)) {}

QString AppDelegate::stagingFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Orbisk/Export");
}

MissingFileQuestion::Answer AppDelegate::askForMissingFile(const QString& entryName, const QString& sourcePath) {
    const QString message = MissingFileQuestion::messageFor(sourcePath);
    auto* application = QCoreApplication::instance();
    // A blocking queued call to one's own thread would deadlock, so on the main thread the
    // question is asked directly. Without an application object there is no thread to hand it to,
    // and that test must come first.
    if (!application || QThread::currentThread() == application->thread()) {
        return missingFileQuestion_->ask(message, sourcePath);
    }
    MissingFileQuestion::Answer answer;
    // The calling thread waits until the lambda has run on the main thread, which is why it may
    // capture locals by reference and why answer is set on return.
    QMetaObject::invokeMethod(
        application, [&] { answer = missingFileQuestion_->ask(message, sourcePath); }, Qt::BlockingQueuedConnection);
    return answer;
}

// The members that create, move or destroy staging_ are defined in this file because the header
// only declares QTemporaryDir, and unique_ptr needs the full type to delete it. The staging folder
// lives as long as the object that holds it.
PreparedExport::PreparedExport(std::unique_ptr<QTemporaryDir> staging, scenefile::EntryMap entries, scenefile::EntryBytes texts,
                               QString destination, scenefile::SceneFileForm form)
    : staging_(std::move(staging)),
      entries_(std::move(entries)),
      texts_(std::move(texts)),
      destination_(std::move(destination)),
      form_(form) {}
PreparedExport::PreparedExport(PreparedExport&&) noexcept = default;
PreparedExport& PreparedExport::operator=(PreparedExport&&) noexcept = default;
PreparedExport::~PreparedExport() = default;

std::expected<void, QString> PreparedExport::pack(const scenefile::ProgressCallback& progress) const {
    // Written in one pass into the destination, which is replaced whole: a failed export leaves a
    // previous scene file as it was.
    if (auto archived = scenefile::Zip::createArchive(entries_, texts_, scenefile::sceneFileTarget(destination_, form_),
                                                      scenefile::archivePassword(), progress);
        !archived) {
        return std::unexpected(archived.error().message());
    }
    return {};
}

bool AppDelegate::exportScene(const QString& destination, const Scene& scene, bool legacy,
                              const scenefile::ProgressCallback& progress) {
    // An empty result has already been shown as an error or was the author's own cancel, so no
    // alert is added. pack shows nothing itself, so its error is shown here.
    const auto prepared = prepareExport(destination, scene, legacy);
    if (!prepared) return false;
    if (auto packed = prepared->pack(progress); !packed) {
        errorReporter_->showError(packed.error());
        return false;
    }
    return true;
}

// Nothing is written to the destination here, so each early return leaves it as it was. The bounds
// and the destination are checked before the questions, so the author is not asked about files for
// an export that would be refused anyway.
std::optional<PreparedExport> AppDelegate::prepareExport(const QString& destination, const Scene& scene, bool legacy) {
    if (!QDir().mkpath(stagingFolder())) {
        errorReporter_->showError(QStringLiteral("The folder \"%1\" couldn't be created.").arg(stagingFolder()));
        return std::nullopt;
    }
    auto staging = std::make_unique<QTemporaryDir>(stagingFolder() + QStringLiteral("/export-XXXXXX"));
    if (!staging->isValid()) {
        errorReporter_->showError(staging->errorString());
        return std::nullopt;
    }
    // Tables are written into this export's own folder; files of one name get entries of their own.
    ExportScope scope(staging->path());
    // Must come before exportDictionary and assetFiles: the description and the archive entries
    // have to use the same names, or a setting would point to an entry that is not there.
    scope.nameEntries(scene.fileSettings());
    const foundation::JsonObject dictionary = scene.exportDictionary();
    // The player refuses a description past the shared bounds: such a scene is no export.
    if (auto fault = scenefile::DescriptionBounds::fault(dictionary)) {
        errorReporter_->showError(*fault);
        return std::nullopt;
    }
    const QByteArray description = foundation::writeJson(dictionary, foundation::JsonFormat::Pretty);
    if (auto fault = scenefile::DescriptionBounds::byteFault(description.size())) {
        errorReporter_->showError(*fault);
        return std::nullopt;
    }
    const scenefile::EntryMap media = scene.assetFiles();
    const auto window = scene.windowController();
    // The destination may be neither the open project nor a file about to be packed, so media has
    // to be read first. A scene without a window has no project to compare with.
    if (auto fault = exportDestinationFault(destination, window ? window->currentFile : std::nullopt, media)) {
        errorReporter_->showError(*fault);
        return std::nullopt;
    }

    // A chosen folder that is not there is missing as a file is: asked about (named on stderr without
    // anyone to ask), never left out in silence. No file can stand in for it.
    for (const auto& setting : scene.fileSettings()) {
        const auto folder = std::dynamic_pointer_cast<AssetFolderSetting>(setting);
        if (!folder || !folder->authoringPath() || QFileInfo(folder->authoringPath()->toLocalFile()).isDir()) continue;
        const MissingFileQuestion::Answer answer =
            askForMissingFile(folder->entryFolder() + folder->exportFileName(), folder->authoringPath()->toLocalFile());
        // OK and Ignore both go on, and a replacement in the answer is not looked at.
        if (answer.button == MissingFileQuestion::Button::cancel) return std::nullopt;
    }

    scenefile::EntryMap entries;
    scenefile::EntryBytes texts;
    QStringList followed;
    for (const auto& [entry, source] : media) {
        // Bytes staged by this export are looked up first: they have no file on disk, so the test
        // below would ask for them as missing.
        if (const QByteArray* staged = scope.stagedBytes(source)) {
            texts.insert_or_assign(entry, *staged);
            continue;
        }
        if (isPackableFile(source)) {
            // A link travels as the file it points to, as the author sees it in the folder.
            if (QFileInfo(source).isSymLink()) followed << entry + QStringLiteral(" (") + QFileInfo(source).canonicalFilePath() + u')';
            entries.insert_or_assign(entry, source);
            continue;
        }
        const MissingFileQuestion::Answer answer = askForMissingFile(entry, source);
        if (answer.button == MissingFileQuestion::Button::cancel) return std::nullopt;
        // OK without a file, or with one that cannot be packed, ends like Ignore: the entry is
        // left out. The description is already written by now, so it still names the file.
        if (answer.button == MissingFileQuestion::Button::ok && answer.replacement &&
            isPackableFile(*answer.replacement)) {
            // The picked file keeps the missing file's entry name, which the description refers
            // to: with gone.png missing and picked.png chosen, Images/gone.png holds the bytes of
            // picked.png.
            entries.insert_or_assign(entry, *answer.replacement);
        }
    }

    if (!followed.isEmpty()) errorReporter_->showNotice(followedLinksNotice(followed));
    QStringList linkedFolders;
    for (const auto& setting : scene.fileSettings()) {
        if (const auto folder = std::dynamic_pointer_cast<AssetFolderSetting>(setting)) linkedFolders << folder->linkedFolderEntries();
    }
    // Two settings may choose the same folder and list the same entries, which the notice would
    // otherwise count twice.
    linkedFolders.removeDuplicates();
    if (!linkedFolders.isEmpty()) errorReporter_->showNotice(leftOutLinkedFoldersNotice(linkedFolders));

    texts.insert_or_assign(descriptionEntry, description);
    // completeBaseName drops just the last suffix: show.v2.vkoscene gives show.v2.
    texts.insert_or_assign(nameEntry, QFileInfo(destination).completeBaseName().toUtf8());
    const auto form = legacy ? scenefile::SceneFileForm::legacy : scenefile::SceneFileForm::current;
    return PreparedExport(std::move(staging), std::move(entries), std::move(texts), destination, form);
}

bool AppDelegate::makeInstructionsText(const QString& destination, const Scene& scene) {
    if (auto written = foundation::writeFileAtomically(destination, instructionsText(scene).toUtf8()); !written) {
        errorReporter_->showError(written.error().message);
        return false;
    }
    return true;
}

}  // namespace orbisk
