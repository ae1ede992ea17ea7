/*
 * Runs scene imports against a library that is on screen and checks the alerts shown, the files
 * left in the scenes directory, the Recents list and the callbacks. An import finishes
 * asynchronously, so a test starts it, turns the main loop and only then looks at the outcome.
 * Tests that need a library build their own LibraryScreens, and those that loop over cases build a
 * new one where a scene left by one case would disturb the next. The download test adds a small
 * web server on the same main loop, so client and server take turns on one thread.
 */
#include "Velkaro/library/library_test_support.h"

#include "Velkaro/model/library_names.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"

#include <QEventLoop>
#include <QFile>
#include <QSemaphore>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <optional>

namespace velkaro {
namespace {

using testing::LibraryScreens;

// Counts "OpenNewSceneFile" while it lives.
struct OpenRequests {
    // The callback captures this, so an instance has to stay where it was built; the tests keep it
    // as a plain local.
    OpenRequests() {
        observer = foundation::ScopedObserver(
            foundation::NotificationCenter::defaultCenter(),
            foundation::NotificationCenter::defaultCenter().addObserver(SceneImporter::openNewSceneFileNotification,
                                                                       [this](const foundation::Notification&) { ++count; }));
    }
    int count = 0;
    // Declared after count so that it is destroyed first: the callback never has a dead counter to
    // write to.
    foundation::ScopedObserver observer;
};

QString scenePath(const LibraryScreens& screens, const QString& name) {
    return QDir(screens.library.coordinator.scenesDirectory).filePath(name);
}

TEST(SceneImporterTest, ANameClashAsksAndEachAnswerDoesWhatItSays) {
    struct Case {
        const char* answer;
        QStringList scenesAfter;
        int completions;
    };
    // The imported file is called Show, and Show and Show alt are both taken. Keeping both
    // therefore adds "alt" twice and gives Show alt alt, while Replace and Cancel leave two
    // scenes.
    const Case cases[] = {
        {"Replace", {"Show", "Show alt"}, 1},
        {"Keep both", {"Show", "Show alt", "Show alt alt"}, 1},
        {"Cancel", {"Show", "Show alt"}, 0},
    };
    for (const auto& [answer, scenesAfter, completions] : cases) {
        SCOPED_TRACE(answer);
        LibraryScreens screens;
        screens.library.addLooseScene("Show");
        screens.library.addLooseScene("Show alt");
        screens.show();
        int completed = 0;
        // The callback counts finished imports, which tells Cancel (0) from Replace (1) although
        // both leave the same names on disk.
        screens.importer->importSceneFile(screens.sceneFile("Show.vkoscene.zip"), false, [&] { ++completed; });
        screens.pump(1);
        ASSERT_TRUE(screens.alert());
        EXPECT_EQ(screens.alert()->title(), NameClashAlert::title);
        EXPECT_EQ(screens.alert()->message(), NameClashAlert::message);
        EXPECT_EQ(screens.alertButtons(), (QStringList{"Replace", "Keep both", "Cancel"}));
        screens.choose(answer);
        EXPECT_EQ(completed, completions);
        // The number of entries is compared as well as the names, so a leftover from the install
        // would fail the test.
        EXPECT_EQ(directoryEntries(screens.library.coordinator.scenesDirectory).size(), scenesAfter.size());
        for (const QString& name : scenesAfter) EXPECT_TRUE(QFileInfo::exists(scenePath(screens, name))) << name.toStdString();
        // What was installed is the scene just imported: the first of Recents.
        if (completions) {
            // For Replace the last expected name is Show alt, so Show has to lead Recents; for
            // Keep both it is Show alt alt itself.
            EXPECT_EQ(screens.library.coordinator.recents().names().front(), scenesAfter.back() == "Show alt alt" ? "Show alt alt" : "Show");
        }
    }
}

TEST(SceneImporterTest, AFailedInstallIsShownAndNeverOpensAScene) {
    LibraryScreens screens;
    screens.show();
    OpenRequests opened;
    // The posting function is passed as the completion, so a failed install that still ran it
    // would raise opened.count.
    screens.importer->importSceneFile(screens.sceneFile("Broken.vkoscene", true), true, SceneImporter::postOpenNewSceneFile);
    screens.pump(1);
    ASSERT_TRUE(screens.alert());
    EXPECT_EQ(screens.alert()->title(), InstallAlert::title);
    EXPECT_EQ(screens.alert()->message(), SceneInstaller::decodeFailureText);
    EXPECT_EQ(opened.count, 0);
    // A failed install leaves no directory under the scene's name either.
    EXPECT_FALSE(QFileInfo::exists(scenePath(screens, "Broken")));
}

TEST(SceneImporterTest, TheMainLoopTurnsWhileASceneInstalls) {
    LibraryScreens screens;
    screens.show();
    // Reading the scene's cues waits for a turn of the main loop: an install that held the main thread
    // would wait in vain.
    const auto mainTurned = std::make_shared<QSemaphore>();
    // 0 means that no cue has been read yet, 1 that the main loop turned while the install waited,
    // -1 that 20 seconds passed without a turn. Only the first cue waits; later ones find a value
    // other than 0.
    const auto turnSeen = std::make_shared<std::atomic<int>>(0);
    screens.library.coordinator.setCueMaker([mainTurned, turnSeen](const foundation::JsonObject& record) {
        if (turnSeen->load() == 0) turnSeen->store(mainTurned->tryAcquire(1, 20000) ? 1 : -1);
        return CueRecord::fromDictionary(record);
    });
    std::optional<bool> installed;
    screens.importer->importSceneFile(screens.sceneFile("Show.vkoscene"), true, {}, [&](bool ok) { installed = ok; });
    // Tests whether the optional holds a value, not the bool inside: the import call has to return
    // before the install has ended.
    EXPECT_FALSE(installed);
    // Queued after the import call, so the semaphore is released only once the test gives the main
    // loop a turn below.
    foundation::DispatchQueue::main().async([mainTurned] { mainTurned->release(); });
    ASSERT_TRUE(testsupport::runMainLoopUntil([&] { return installed.has_value(); }));
    EXPECT_EQ(turnSeen->load(), 1);
    EXPECT_TRUE(*installed);
    // The library's lists follow on the main thread once the scene is in place.
    EXPECT_EQ(screens.library.coordinator.recents().names(), QStringList{"Show"});
    EXPECT_TRUE(QFileInfo::exists(QDir(scenePath(screens, "Show")).filePath(Scene::descriptionFileName)));
}

TEST(SceneImporterTest, OpenedFilesAreTakenByTheirNamesAndAScreenInTheWayGoesFirst) {
    LibraryScreens screens;
    screens.library.addLooseScene("Show");
    screens.show();
    OpenRequests opened;
    // Something covers the library: it is dismissed, then the file replaces the scene without asking.
    screens.root->present(ui::make<ui::ViewController>(), false);
    // The answer true means only that the file was accepted by its name; the install and the
    // notification come while the loop is pumped.
    EXPECT_TRUE(screens.importer->handleSceneURL(QUrl::fromLocalFile(screens.sceneFile("Show.vkoscene"))));
    screens.pump(2);
    EXPECT_FALSE(screens.presented());
    EXPECT_EQ(opened.count, 1);
    // One entry, not two: the replaced scene keeps its single place in Recents.
    EXPECT_EQ(screens.library.coordinator.recents().names(), QStringList{"Show"});

    // A zipped scene file asks first; a text file and a plain zip are refused.
    EXPECT_TRUE(screens.importer->handleSceneURL(QUrl::fromLocalFile(screens.sceneFile("Show.vkoscene.zip"))));
    screens.pump(1);
    ASSERT_TRUE(screens.alert());
    EXPECT_EQ(screens.alert()->message(), NameClashAlert::message);
    screens.choose(SceneImporter::cancelTitle);
    EXPECT_FALSE(screens.importer->handleSceneURL(QUrl::fromLocalFile(screens.sceneFile("Notes.txt"))));
    EXPECT_FALSE(screens.importer->handleSceneURL(QUrl::fromLocalFile(screens.sceneFile("Show.zip"))));
    // Still 1 from the first file: neither the cancelled import nor the two refused files may open
    // a scene.
    EXPECT_EQ(opened.count, 1);
}

// Whatever covers the library while it is still coming up: a screen, or the alert of the file before
// (a peer sending junk file after file). Every import ends all the same, the cover goes once it stands,
// and a good scene is installed.
TEST(SceneImporterTest, EveryImportEndsWhileACoverIsStillComingUp) {
    struct Case {
        const char* name;
        bool screenFirst;
        QStringList files;
        // The results expected from the completion callbacks, in the order in which the files were
        // handed over.
        std::vector<bool> ends;
    };
    const Case cases[] = {
        {"junk after junk", false, {"Junk1", "Junk2", "Junk3", "Junk4"}, {false, false, false, false}},
        {"a screen coming up", true, {"Show"}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LibraryScreens screens;
        screens.show();
        if (c.screenFirst) screens.root->present(ui::make<ui::ViewController>(), true);
        std::vector<bool> ends;
        for (const QString& name : c.files) {
            // Names that start with Junk ask for a broken file, whose import has to end with
            // false; Show is a good one and ends with true.
            screens.importer->importSceneFile(screens.sceneFile(name + ".vkoscene", name.startsWith("Junk")), true, {},
                                              [&](bool installed) { ends.push_back(installed); });
            // The failure's alert starts coming up; the next file arrives before it stands.
            screens.settleInstalls();
        }
        screens.pump(3);
        // Comparing whole vectors also catches an import that never reports back or reports twice.
        EXPECT_EQ(ends, c.ends);
        if (c.screenFirst) {
            EXPECT_FALSE(screens.presented());
            EXPECT_EQ(screens.library.coordinator.recents().names(), QStringList{"Show"});
        } else {
            ASSERT_TRUE(screens.alert());
            EXPECT_EQ(screens.alert()->message(), SceneInstaller::decodeFailureText);
        }
    }
}

TEST(SceneImporterTest, SceneLinksAreFetchedOverHttpFromTheSameHostAndPath) {
    // Host and path stay; the query "x=1" and the fragment "top" are dropped.
    EXPECT_EQ(SceneImporter::httpFormOfSceneLink(QUrl("vkoscene://shows.example/tour/Show.vkoscene?x=1#top")),
              QUrl("http://shows.example/tour/Show.vkoscene"));
    // A port in the link is dropped too, so 8080 does not reach the http address.
    EXPECT_EQ(SceneImporter::httpFormOfSceneLink(QUrl("vkoscene://shows.example:8080/Show.vkoscene")),
              QUrl("http://shows.example/Show.vkoscene"));
    // A link without a host, or with another scheme such as https, yields no address at all.
    EXPECT_FALSE(SceneImporter::httpFormOfSceneLink(QUrl("vkoscene:Show.vkoscene")));
    EXPECT_FALSE(SceneImporter::httpFormOfSceneLink(QUrl("https://shows.example/Show.vkoscene")));
}

// A local web server: each path answers with its status and body; "/cut/..." promises more than it sends.
class SceneServer {
public:
    SceneServer() {
        // No port is given, so the system picks a free one; link() reads it back from the server.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // The socket is also the context object, so this connection ends when the socket
                // is deleted.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl link(const QString& path) const {
        QUrl url(QStringLiteral("http://127.0.0.1") + path);
        url.setPort(server_.serverPort());
        return url;
    }
    // Has to be filled before a "/good/" or "/cut/" path is requested, since answer() sends these
    // bytes.
    QByteArray sceneBytes;

private:
    void answer(QTcpSocket* socket) {
        // A request may arrive in pieces, so they are collected until the blank line that ends the
        // headers. The buffer is shared by the sockets, which works because the test downloads one
        // link at a time.
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n")) return;
        // "GET /good/Show.vkoscene HTTP/1.1" split at spaces has the path at index 1; a malformed
        // line gives an empty path and so the 404 answer.
        const QByteArray path = request_.split(' ').value(1);
        request_.clear();
        if (path.startsWith("/good/")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(sceneBytes.size()) + "\r\n\r\n" + sceneBytes);
        } else if (path.startsWith("/cut/")) {
            // Announces 100000 bytes, sends at most 10 and closes, so the client sees a transfer
            // that broke off.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + sceneBytes.left(10));
        } else {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
        }
        socket->flush();
        // Qt closes the socket only after the pending bytes are written, so the answer is not cut
        // short here.
        socket->disconnectFromHost();
    }
    QTcpServer server_;
    QByteArray request_;
};

TEST(SceneImporterTest, DownloadsImportOnlyWhatArrivedWholeUnderAPlainName) {
    LibraryScreens screens;
    screens.show();
    SceneServer server;
    QFile scene(screens.sceneFile("Show.vkoscene"));
    ASSERT_TRUE(scene.open(QIODevice::ReadOnly));
    server.sceneBytes = scene.readAll();
    const QString folder = screens.importer->downloadFolder();
    // A file left from before under the same name: a failed download must not import it.
    const QString stale = screens.sceneFile("Stale.vkoscene");
    ASSERT_TRUE(QFile::copy(stale, QDir(folder).filePath("Old.vkoscene")));

    struct Case {
        const char* path;
        bool imports;
        const char* scene;
    };
    // The third column is the decoded scene name: %2E%2E stands for "..", and %0A for a line
    // break. The two Old cases fail in transfer, the next four because of their names, and only
    // the last may import.
    const Case cases[] = {
        {"/missing/Old.vkoscene", false, "Old"},
        {"/cut/Old.vkoscene", false, "Old"},
        {"/good/%2E%2E", false, ".."},
        {"/good/", false, ""},
        {"/good/.profile", false, ".profile"},
        {"/good/a%0Ab.vkoscene", false, "a\nb"},
        {"/good/Show.vkoscene", true, "Show"},
    };
    for (const auto& [path, imports, sceneName] : cases) {
        SCOPED_TRACE(path);
        // Empty until the callback has run, which keeps "not finished" apart from "finished
        // without importing".
        std::optional<bool> finished;
        QEventLoop wait;
        // Set before the download starts, as a refused name may be reported while
        // downloadSceneLink is still running.
        screens.importer->onDownloadFinished = [&](const QUrl&, bool imported) {
            finished = imported;
            wait.quit();
        };
        screens.importer->downloadSceneLink(server.link(QString::fromLatin1(path)));
        // A guard only: the loop ends when the download has.
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        // A quit() sent before exec() has no effect, so a download that has already ended must
        // skip the loop or it would sit until the 20 second guard.
        if (!finished) wait.exec();
        screens.pump(1);
        ASSERT_TRUE(finished.has_value());
        EXPECT_EQ(*finished, imports);
        // An empty name resolves to the scenes directory itself and ".." to its parent. Both
        // exist, so they are ruled out here rather than counted as imported scenes.
        EXPECT_EQ(QFileInfo::exists(scenePath(screens, QString::fromUtf8(sceneName))) && !QString(sceneName).isEmpty() &&
                      QString(sceneName) != "..",
                  imports);
    }
    // The older file keeps its size, so neither the 404 text nor the 10 bytes of the cut transfer
    // were written over it.
    EXPECT_EQ(QFile(QDir(folder).filePath("Old.vkoscene")).size(), QFileInfo(stale).size());
}

}  // namespace
}  // namespace velkaro
