/*
 * Takes a scene from an opened link or file to its place in the scenes directory. Links are first
 * downloaded to a file, which then joins opened files in importSceneFile(); that clears the
 * screen, settles a name clash and hands over to install(). Placing runs on a serial queue, and
 * finishInstall() reports back on the main queue. Work that waits holds the importer weakly and
 * its request by value, so the importer must be owned by a shared_ptr, and a request can still be
 * ended after the importer is gone.
 */
#include "Velkaro/library/scene_importer.h"

#include "Velkaro/model/diagnostics.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/private_folder.h"
#include "platform/ui/controllers/alert_controller.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace velkaro {

const QString SceneImporter::openNewSceneFileNotification = QStringLiteral("OpenNewSceneFile");
const QString SceneImporter::sceneLinkScheme = QStringLiteral("vkoscene");
const QString SceneImporter::replaceTitle = QStringLiteral("Replace");
const QString SceneImporter::keepBothTitle = QStringLiteral("Keep both");
const QString SceneImporter::cancelTitle = QStringLiteral("Cancel");
const QString SceneImporter::okTitle = QStringLiteral("OK");

namespace {

const QString zipSceneSuffix = QStringLiteral("vkoscene.zip");
const QString zipExtension = QStringLiteral("zip");
const QString downloadFolderName = QStringLiteral("velkaro-downloads");
// How long an import waits, again and again, for a cover still coming up before it dismisses it.
constexpr double coverArrivalWait = 0.05;

// Looks for Unicode control characters, such as a line break or a tab, which could otherwise end
// up in a file name.
bool hasControlCharacter(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

// The coordinator is kept by reference and must outlive the importer. The queue is serial, so two
// installs never place scenes at the same time.
SceneImporter::SceneImporter(SceneFileCoordinator& coordinator, RootScreen rootScreen)
    : coordinator_(coordinator),
      rootScreen_(std::move(rootScreen)),
      installs_(foundation::DispatchQueue::makeSerial(QStringLiteral("scene installs"))) {}

// Defined here because the header only declares QNetworkAccessManager, and the unique_ptr needs
// the complete type to delete it.
SceneImporter::~SceneImporter() = default;

// Each pass either waits for a covering screen and starts over, or settles the request by an
// install, a question or a refusal. Starting over repeats every check, since the screen and the
// directory may have changed meanwhile.
void SceneImporter::importSceneFile(const QString& source, bool replace, Completion completion, Ended ended) {
    const QString name = SceneInstaller::sceneNameForFile(source);
    Request request{source, QDir(coordinator_.scenesDirectory).filePath(name), std::move(completion), std::move(ended)};
    // The root screen is asked for on each pass. Without one there is no cover to clear, and an
    // import that needs no question still goes ahead.
    const auto root = rootScreen_ ? rootScreen_() : nullptr;
    const auto cover = root ? root->presentedViewController() : nullptr;
    if (cover && cover->isBeingPresented()) {
        // A cover still coming up takes no dismissal (it would be ignored, and the import with it): the
        // import starts over once the cover stands.
        foundation::DispatchQueue::main().asyncAfter(coverArrivalWait, startOver(request, replace));
        return;
    }
    if (cover && !cover->isBeingDismissed()) {
        // Whatever covers the library goes first; the import then starts over and checks again.
        cover->dismiss(true, [request, replace, again = startOver(request, replace)] { foundation::DispatchQueue::main().async(again); });
        return;
    }
    // With replace, or with a free name, there is nothing to ask. Only an existing "Show" and
    // replace false lead on to the question.
    if (replace || !QFileInfo::exists(request.destination)) {
        install(request);
        return;
    }
    // Without a screen to ask on, nothing is imported.
    if (root) askAboutClash(request, root);
    else request.end(false);
}

// The closure holds the importer weakly, so a waiting import does not keep it alive. If it is gone
// by then, the request ends with false and its caller is still told.
std::function<void()> SceneImporter::startOver(const Request& request, bool replace) {
    return [weak = weak_from_this(), request, replace] {
        if (auto self = weak.lock()) self->importSceneFile(request.source, replace, request.completion, request.ended);
        else request.end(false);
    };
}

// The installer is built here and moved into the closure, so the worker needs nothing from the
// importer itself. The outcome goes back to the main queue, where the counter and the callbacks
// are handled. If the importer is gone by then, ended still hears whether the scene was placed,
// but the completion does not run.
void SceneImporter::install(const Request& request) {
    ++installsUnderWay_;
    std::weak_ptr<SceneImporter> weak = weak_from_this();
    installs_->async([weak, request, installer = SceneInstaller(coordinator_)] {
        auto placed = installer.placeScene(request.source, request.destination);
        foundation::DispatchQueue::main().async([weak, request, placed = std::move(placed)] {
            if (const auto self = weak.lock()) self->finishInstall(request, placed);
            else request.end(placed.has_value());
        });
    });
}

// The counter drops before any callback, so one that reads installsUnderWay() no longer finds this
// install in it. A failure shows its alert and skips the completion.
void SceneImporter::finishInstall(const Request& request, const std::expected<QString, InstallAlert>& placed) {
    --installsUnderWay_;
    if (!placed) {
        showErrorAlert(placed.error().message);
        request.end(false);
        return;
    }
    // Recorded before the completion runs, because that may post openNewSceneFileNotification, on
    // which the library opens its first recent scene.
    SceneInstaller(coordinator_).recordInstall(*placed);
    if (request.completion) request.completion();
    request.end(true);
}

// Each button settles the request: two hand it to install(), Cancel ends it with false. Cancel
// needs only the request, so it captures no importer.
void SceneImporter::askAboutClash(const Request& request, const std::shared_ptr<ui::ViewController>& root) {
    auto alert = ui::make<ui::AlertController>(NameClashAlert::title, NameClashAlert::message, ui::AlertController::Style::Alert);
    std::weak_ptr<SceneImporter> weak = weak_from_this();
    alert->addAction(ui::AlertAction::create(replaceTitle, ui::AlertAction::Style::Default, [weak, request](ui::AlertAction&) {
        if (auto self = weak.lock()) self->install(request);
        else request.end(false);
    }));
    alert->addAction(ui::AlertAction::create(keepBothTitle, ui::AlertAction::Style::Default, [weak, request](ui::AlertAction&) {
        auto self = weak.lock();
        if (!self) return request.end(false);
        // The captured request is const, so a copy takes the new destination. It is worked out
        // when the button is pressed, not when the question came up.
        Request kept = request;
        kept.destination = SceneInstaller::keepBothDestination(request.destination);
        self->install(kept);
    }));
    alert->addAction(ui::AlertAction::create(cancelTitle, ui::AlertAction::Style::Default, [request](ui::AlertAction&) { request.end(false); }));
    root->present(alert, true);
}

void SceneImporter::refuseFile(const QString& file) const {
    const QString reason = SceneInstaller::wrongKindText(file);
    writeFailureLine(reason);
    showErrorAlert(reason);
}

// Without a root screen the message becomes a diagnostic line, so the failure still leaves a
// trace.
void SceneImporter::showErrorAlert(const QString& message) const {
    const auto root = rootScreen_ ? rootScreen_() : nullptr;
    if (!root) {
        writeDiagnosticLine(InstallAlert::title + QStringLiteral(": ") + message);
        return;
    }
    auto alert = ui::make<ui::AlertController>(InstallAlert::title, message, ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction::create(okTitle, ui::AlertAction::Style::Default));
    // An alert already up (a second failure in a row) shows this one over it.
    auto presenter = root;
    while (presenter->presentedViewController()) presenter = presenter->presentedViewController();
    presenter->present(alert, true);
}

void SceneImporter::postOpenNewSceneFile() {
    foundation::NotificationCenter::defaultCenter().post(openNewSceneFileNotification);
}

// True means that the kind of link or file was recognised, not that a scene was installed: a scene
// link without a host downloads nothing and still gives true.
bool SceneImporter::handleSceneURL(const QUrl& url) {
    if (url.scheme() == sceneLinkScheme) {
        if (const auto link = httpFormOfSceneLink(url)) downloadSceneLink(*link);
        return true;
    }
    // A file URL is turned into a local path; a URL without the file scheme, such as a bare path,
    // gives its path part.
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const QFileInfo file(path);
    // A scene file replaces one of the same name without asking, and the completion opens it once
    // it is installed.
    if (file.suffix() == SceneFileCoordinator::sceneFileExtension) {
        importSceneFile(path, true, postOpenNewSceneFile);
        return true;
    }
    // suffix() gives only what follows the last dot, "zip" for "Show.vkoscene.zip", so the end of
    // the whole name is checked too. A plain "notes.zip" is not taken.
    if (file.suffix() == zipExtension && file.fileName().endsWith(zipSceneSuffix)) {
        importSceneFile(path, false);
        return true;
    }
    return false;
}

std::optional<QUrl> SceneImporter::httpFormOfSceneLink(const QUrl& link) {
    if (link.scheme() != sceneLinkScheme || link.host().isEmpty()) return std::nullopt;
    QUrl http;
    http.setScheme(QStringLiteral("http"));
    http.setHost(link.host());
    // The path is read and set in encoded form. setPath() in its default mode would take the
    // percent sign literally and turn "%20" into "%2520".
    http.setPath(link.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    if (!http.isValid()) return std::nullopt;
    return http;
}

// The name is checked after decoding, so "%0A" counts as the line break it stands for. The test
// for a leading dot covers ".", ".." and hidden names at once, and a path that ends in a slash
// gives an empty name.
std::optional<QString> SceneImporter::downloadFileName(const QUrl& link) {
    const QString name = link.fileName(QUrl::FullyDecoded);
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\') ||
        hasControlCharacter(name)) {
        return std::nullopt;
    }
    return name;
}

// A folder set by setDownloadFolder() wins. An empty result means that no folder could be had, and
// downloadSceneLink() then refuses the download.
QString SceneImporter::downloadFolder() const {
    if (!downloadFolder_.isEmpty()) return downloadFolder_;
    const auto folder = foundation::privateRuntimeFolder(downloadFolderName);
    return folder ? *folder : QString();
}

QNetworkAccessManager& SceneImporter::network() {
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

// Data goes to a QSaveFile as it arrives, and the target name changes only on commit(). Both
// handlers share the file and the failure text, and the reply is their context object, so they are
// disconnected when it is deleted.
void SceneImporter::downloadSceneLink(const QUrl& link) {
    const auto name = downloadFileName(link);
    const QString folder = downloadFolder();
    if (!name || folder.isEmpty()) {
        writeDiagnosticLine(QStringLiteral("refused download of ") + link.toDisplayString());
        if (onDownloadFinished) onDownloadFinished(link, false);
        return;
    }
    auto target = std::make_shared<QSaveFile>(QDir(folder).filePath(*name));
    if (!target->open(QIODevice::WriteOnly)) {
        writeDiagnosticLine(QStringLiteral("cannot write ") + target->fileName() + QStringLiteral(": ") + target->errorString());
        if (onDownloadFinished) onDownloadFinished(link, false);
        return;
    }
    QNetworkReply* reply = network().get(QNetworkRequest(link));
    // Empty means that all is well so far. Later checks run only while it is empty, so the first
    // cause is the one reported.
    auto failure = std::make_shared<QString>();
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, target, failure] {
        if (!failure->isEmpty()) return;
        const QByteArray chunk = reply->readAll();
        // The chunk is counted before it is written. The limit is 4,294,967,296 bytes: with
        // 4,294,967,290 kept, a chunk of 6 still fits and one of 7 stops the download. The failure
        // is set before abort(), which emits finished and would otherwise leave only a cancelled
        // request to report.
        if (target->size() + chunk.size() > maximumDownloadSize) {
            *failure = QStringLiteral("too large");
            reply->abort();
        } else if (target->write(chunk) != chunk.size()) {
            *failure = target->errorString();
            reply->abort();
        }
    });
    std::weak_ptr<SceneImporter> weak = weak_from_this();
    QObject::connect(reply, &QNetworkReply::finished, reply, [weak, reply, target, failure, link] {
        reply->deleteLater();
        // Without an HTTP answer the attribute is invalid and gives 0. The reply's own error is
        // looked at first, so such a failure keeps its more telling text.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (failure->isEmpty() && reply->error() != QNetworkReply::NoError) *failure = reply->errorString();
        if (failure->isEmpty() && (status < 200 || status > 299)) *failure = QStringLiteral("HTTP status %1").arg(status);
        if (failure->isEmpty()) {
            // Bytes that no readyRead has taken yet are written before the commit.
            const QByteArray rest = reply->readAll();
            if (target->write(rest) != rest.size()) *failure = target->errorString();
        }
        // A failed download leaves whatever stood at the target as it was, and imports nothing.
        if (failure->isEmpty() && !target->commit()) *failure = target->errorString();
        if (!failure->isEmpty()) target->cancelWriting();
        auto self = weak.lock();
        if (!failure->isEmpty()) {
            writeDiagnosticLine(QStringLiteral("download of ") + link.toDisplayString() + QStringLiteral(" failed: ") + *failure);
            if (self && self->onDownloadFinished) self->onDownloadFinished(link, false);
            return;
        }
        if (self) self->finishSceneDownload(link, target->fileName());
    });
}

// The import waits for another turn of the main queue, so dismissing screens or showing the
// question does not happen inside the reply's finished signal. The true passed on means that the
// file arrived and its import was started; the install may still be under way or waiting for an
// answer.
void SceneImporter::finishSceneDownload(const QUrl& link, const QString& savedFile) {
    std::weak_ptr<SceneImporter> weak = weak_from_this();
    foundation::DispatchQueue::main().async([weak, link, savedFile] {
        auto self = weak.lock();
        if (!self) return;
        self->importSceneFile(savedFile, false);
        if (self->onDownloadFinished) self->onDownloadFinished(link, true);
    });
}

}  // namespace velkaro
