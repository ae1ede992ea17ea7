#pragma once

#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/dispatch.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace ui {
class ViewController;
}

namespace velkaro {

// Every scene file that enters the library comes through here: opened files and links, scene links
// downloaded over http, the launch file, presets and the document picker. A name clash with a scene in
// the library asks first unless the caller replaces; failures are shown as an "Error" alert. Unpacking and
// placing a scene run on a worker, one install at a time in the order asked, so a large scene leaves the
// screens taking input; the library's lists and the completion follow on the main thread.
class SceneImporter : public std::enable_shared_from_this<SceneImporter> {
public:
    static const QString openNewSceneFileNotification;  // "OpenNewSceneFile"
    static const QString sceneLinkScheme;                // "vkoscene"
    static const QString replaceTitle;                   // "Replace"
    static const QString keepBothTitle;                  // "Keep both"
    static const QString cancelTitle;                    // "Cancel"
    static const QString okTitle;                        // "OK"
    // Far above any real scene file; a larger download is dropped as it arrives.
    static constexpr qint64 maximumDownloadSize = qint64(4) * 1024 * 1024 * 1024;

    using Completion = std::function<void()>;
    // Runs once the import is over, with whether the scene was installed.
    using Ended = std::function<void(bool installed)>;
    // The screen alerts are shown on (the window's root screen); none while there is no window.
    using RootScreen = std::function<std::shared_ptr<ui::ViewController>()>;

    SceneImporter(SceneFileCoordinator& coordinator, RootScreen rootScreen);
    ~SceneImporter();
    SceneImporter(const SceneImporter&) = delete;
    SceneImporter& operator=(const SceneImporter&) = delete;

    // Installs source into the scenes directory under its scene name. The completion runs only after a
    // successful install, so a failed one never opens or starts a scene; both run on a later turn of the
    // main loop.
    void importSceneFile(const QString& source, bool replace, Completion completion = {}, Ended ended = {});
    // Takes opened links and files: scene links are downloaded, "vkoscene" files imported with replace
    // and then opened, "….vkoscene.zip" files imported asking first. False for anything else.
    bool handleSceneURL(const QUrl& url);
    void showErrorAlert(const QString& message) const;
    // A file picked that is no scene file (an authoring project, a text): said on standard error and in
    // the error alert.
    void refuseFile(const QString& file) const;
    static void postOpenNewSceneFile();

    // The http form of a scene link: the same host and path; the port, query and fragment are dropped.
    // None for another scheme or a link without a host.
    static std::optional<QUrl> httpFormOfSceneLink(const QUrl& link);
    // Downloads a scene link's http form into the download folder and imports it, asking on a name clash.
    void downloadSceneLink(const QUrl& httpLink);
    // The file name a downloaded link is kept under: the link's last path component; none when that
    // would not be one plain name (empty, ".", "..", hidden, separators, control characters).
    static std::optional<QString> downloadFileName(const QUrl& link);
    // Where downloads are written: a folder only this user can enter.
    QString downloadFolder() const;
    void setDownloadFolder(const QString& folder) { downloadFolder_ = folder; }
    // Installs asked for whose end has not run yet (tests wait on it).
    std::size_t installsUnderWay() const { return installsUnderWay_; }
    // Runs after every download has ended, imported or not (tests wait on it).
    std::function<void(const QUrl& link, bool imported)> onDownloadFinished;

private:
    struct Request {
        QString source;
        QString destination;
        Completion completion;
        Ended ended;
        void end(bool installed) const {
            if (ended) ended(installed);
        }
    };
    // The import of the request again, from its start; or its end, refused, once the importer is gone.
    std::function<void()> startOver(const Request& request, bool replace);
    void install(const Request& request);
    void finishInstall(const Request& request, const std::expected<QString, InstallAlert>& placed);
    void askAboutClash(const Request& request, const std::shared_ptr<ui::ViewController>& root);
    void finishSceneDownload(const QUrl& link, const QString& savedFile);
    QNetworkAccessManager& network();

    SceneFileCoordinator& coordinator_;
    RootScreen rootScreen_;
    QString downloadFolder_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::shared_ptr<foundation::DispatchQueue> installs_;
    std::size_t installsUnderWay_ = 0;
};

}  // namespace velkaro
