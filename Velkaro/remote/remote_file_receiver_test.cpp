/*
 * Drives RemoteFileReceiver through real loopback sockets, with a fake publisher, a virtual clock
 * and an importer that records the files it is given. A test writes encoded messages, spins the
 * main loop until the import or the connection state it waits for appears, then checks files,
 * notifications and counts. Socket traffic and the writing worker need real time, while idle
 * timeouts, the accept pause and the play delay pass only when the clock is advanced. The last
 * tests leave the sockets aside and check the message decoder and the assembler directly.
 */
#include "Velkaro/remote/remote_file_receiver.h"

#include "Velkaro/model/diagnostics.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/keyed_archive.h"
#include "platform/foundation/notification_center.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Generous: loopback under the sanitizers on a shared machine.
constexpr int patienceMs = 20000;

// False means the time ran out, so callers assert the result before they look at what they waited
// for.
bool spinUntil(const std::function<bool()>& done) { return testsupport::runMainLoopUntil(done, patienceMs); }

// What the importer saw: the file's name without its extension and its content, read while the
// file still existed.
struct Imported {
    QString name;
    QByteArray bytes;
};

// A receiver on loopback with a fake announcer and an import that records what reached the library.
class ReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoteFileReceiver::Options options;
        auto fake = std::make_unique<foundation::FakeDnsSdPublisher>();
        // The receiver's options take ownership of the publisher; this borrowed pointer is valid
        // only as long as the receiver lives.
        publisher = fake.get();
        options.publisher = std::move(fake);
        options.folder = folder.path();
        // The limits are far below the defaults, so a test can pass them with about a megabyte and
        // a handful of sockets.
        options.maximumMessageBytes = maximumBytes;
        options.maximumPendingBytes = maximumPendingBytes;
        options.maximumConnections = maximumConnections;
        options.isShowRunning = [this] { return showRunning; };
        // The file has to be read before ended is called, because ended removes it. Unless imports
        // are held, ended runs inside this call, so a test that sees an entry in imports also
        // finds the file gone and openCount settled.
        options.importer = [this](const QString& file, std::function<void(bool)> ended) {
            QFile in(file);
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
            imports.push_back({QFileInfo(file).completeBaseName(), in.readAll()});
            if (holdImports) heldImports.push_back(std::move(ended));
            else ended(!refuseImports);
        };
        receiver = RemoteFileReceiver::create(std::move(options));
        receiver->start();
        ASSERT_TRUE(receiver->isRunning());
        auto& center = foundation::NotificationCenter::defaultCenter();
        opened = foundation::ScopedObserver(center, center.addObserver(RemoteFileReceiver::openNewSceneFileNotification,
                                                                       [this](const foundation::Notification&) { ++openCount; }));
        played = foundation::ScopedObserver(center, center.addObserver(RemoteFileReceiver::playSceneFileNotification,
                                                                       [this](const foundation::Notification&) { ++playCount; }));
    }

    // The system completes the connection before the receiver has accepted it, so a test that
    // depends on the receiver's view must still wait for connectionCount.
    std::unique_ptr<QTcpSocket> connectToReceiver() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, receiver->port());
        EXPECT_TRUE(socket->waitForConnected(patienceMs));
        return socket;
    }

    // Sends each piece on its own and lets the receiver read it before the next.
    void sendPieces(QTcpSocket& socket, const std::vector<QByteArray>& pieces) {
        for (const QByteArray& piece : pieces) {
            socket.write(piece);
            // A failed assertion here leaves only this helper, not the test that called it.
            ASSERT_TRUE(socket.waitForBytesWritten(patienceMs));
            // The receiver lives on this same thread and reads only while events are processed;
            // without this turn the pieces could reach it as one block.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    static constexpr qint64 maximumBytes = 1 << 20;
    // One and a half messages of the largest size: a single connection meets its own limit first,
    // and two large unfinished messages together pass this one.
    static constexpr qint64 maximumPendingBytes = 3 * maximumBytes / 2;
    static constexpr std::size_t maximumConnections = 4;
    // Declared before the receiver, so the virtual clock is in place when its timers are scheduled
    // and outlives them. The folder likewise outlives the receiver, whose destructor removes files
    // from it.
    foundation::ScopedVirtualClock clock;
    testsupport::TempFolder folder;
    foundation::FakeDnsSdPublisher* publisher = nullptr;
    std::shared_ptr<RemoteFileReceiver> receiver;
    std::vector<Imported> imports;
    bool showRunning = false;
    bool refuseImports = false;
    // Held imports report back only when the test says so.
    bool holdImports = false;
    std::vector<std::function<void(bool)>> heldImports;
    int openCount = 0;
    int playCount = 0;
    // Declared last and so destroyed first: no notification reaches the counters while the other
    // members are being torn down.
    foundation::ScopedObserver opened, played;
};

TEST_F(ReceiverTest, AnnouncesTheServiceOnItsPort) {
    ASSERT_EQ(publisher->published().size(), 1u);
    EXPECT_EQ(publisher->published()[0], (foundation::DnsSdService{"_vkovk._tcp", "VelkaroMac", receiver->port()}));
    // The default draw adds 0 to 32767 to 32767, which gives the range 32767 to 65534.
    EXPECT_GE(receiver->port(), 32767);
    EXPECT_LE(receiver->port(), 65534);
}

TEST_F(ReceiverTest, SplitMessageIsImportedOpenedAndStartedLater) {
    const QByteArray message = SceneMessage::encode("Show", QByteArray(5000, 'z'));
    auto socket = connectToReceiver();
    // The first cut falls inside the 8-byte header "bplist00", so the assembler has to recognise a
    // header that is spread over two reads.
    sendPieces(*socket, {message.left(7), message.mid(7, 100), message.mid(107, 3000), message.mid(3107)});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    EXPECT_EQ(imports[0].name, "Show");
    EXPECT_EQ(imports[0].bytes, QByteArray(5000, 'z'));
    EXPECT_EQ(openCount, 1);
    // The play delay is 2.0 s: nothing at 1.9 s, and the start has happened by 2.1 s.
    clock.advance(1.9);
    EXPECT_EQ(playCount, 0);
    clock.advance(0.2);
    EXPECT_EQ(playCount, 1);
}

TEST_F(ReceiverTest, AReceivedFileGoesAfterItsImportWhateverTheOutcome) {
    auto socket = connectToReceiver();
    // Both rounds use the same name and connection. The first import is accepted and the second
    // refused; the folder must be empty after each.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        refuseImports = refused;
        imports.clear();
        sendPieces(*socket, {SceneMessage::encode("Junk", QByteArray(60'000, 'j'))});
        ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
        EXPECT_EQ(imports[0].bytes.size(), 60'000);
        EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    // Only an import that worked opens its scene.
    EXPECT_EQ(openCount, 1);
}

// An import that reports back only after the receiver went, or never, still takes its file with it.
TEST_F(ReceiverTest, AReceivedFileGoesEvenWhenItsImportOutlivesTheReceiver) {
    holdImports = true;
    auto socket = connectToReceiver();
    // Different names give two files on disk at once, since a second scene of the same name would
    // replace the first file.
    sendPieces(*socket, {SceneMessage::encode("Late", "l"), SceneMessage::encode("Never", "n")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 2; }));
    ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    // The test holds the one lasting reference, so this runs the destructor, which removes the
    // files of both pending imports.
    receiver.reset();
    // Moved out before the vector is cleared, so this callback survives to be called late while
    // the one for "Never" is destroyed without a call.
    const auto lateImport = std::move(heldImports.front());
    heldImports.clear();
    lateImport(true);
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(openCount, 0) << "a receiver that is gone opens nothing";
}

TEST_F(ReceiverTest, TwoMessagesOnOneConnectionGiveTwoImportsEvenInOneWrite) {
    auto socket = connectToReceiver();
    // Both messages arrive in one block, so a single read has to yield two. One serial writer
    // handles them, which is why the order of the imports can be checked.
    sendPieces(*socket, {SceneMessage::encode("First", "1") + SceneMessage::encode("Second", "22")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 2; }));
    EXPECT_EQ(imports[0].name, "First");
    EXPECT_EQ(imports[1].name, "Second");
    EXPECT_EQ(imports[1].bytes, "22");
}

TEST_F(ReceiverTest, NamesAreCutToTheirLastComponent) {
    // Pairs of the name sent and the name stored. A path keeps its last component, and an empty,
    // "." or ".." component becomes "Untitled". Long names are cut at 100 UTF-16 units; in the
    // last case the emoji takes units 100 and 101, so it is dropped whole and 99 letters remain
    // instead of half a surrogate pair.
    const std::pair<QString, QString> cases[] = {{"../x", "x"},
                                                 {"..", "Untitled"},
                                                 {"a/b/.", "Untitled"},
                                                 {"dir/", "Untitled"},
                                                 {QString(300'000, u'n'), QString(100, u'n')},
                                                 {QString(99, u'n') + QStringLiteral("\U0001F600"), QString(99, u'n')}};
    auto socket = connectToReceiver();
    for (const auto& [sent, stored] : cases) {
        SCOPED_TRACE(sent.toStdString());
        imports.clear();
        sendPieces(*socket, {SceneMessage::encode(sent, "data")});
        ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
        EXPECT_EQ(imports[0].name, stored);
    }
    // Nothing was written outside the receiver's folder.
    EXPECT_FALSE(QFile::exists(QFileInfo(folder.path()).dir().filePath("x.vkoscene")));
}

TEST_F(ReceiverTest, MessageWithoutDataImportsAndPlaysNothing) {
    foundation::KeyedArchiver archiver;
    // A whole plist with a name but no scene bytes: the assembler passes it on, and the writer
    // drops it after decoding.
    archiver.encodeValueMap("root", {{"Name", QString("Empty")}});
    const QByteArray withoutData = archiver.encodedData();
    auto socket = connectToReceiver();
    // The second message marks the point up to which to wait: messages are handled in order, so
    // once "Next" is imported the one without data has been dealt with.
    sendPieces(*socket, {withoutData, SceneMessage::encode("Next", "n")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    EXPECT_EQ(imports[0].name, "Next");
    // Past the 2.0 s delay, so the one start counted belongs to "Next".
    clock.advance(3);
    EXPECT_EQ(playCount, 1);
}

TEST_F(ReceiverTest, AbortedMessageLeavesTheNextOneWhole) {
    const QByteArray message = SceneMessage::encode("Good", QByteArray(2000, 'g'));
    {
        auto aborted = connectToReceiver();
        // The peer leaves with 1500 bytes of a message sent. That remainder must go with its
        // connection and not be joined to what the next peer sends.
        sendPieces(*aborted, {message.left(1500)});
        aborted->disconnectFromHost();
        ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == 0; }));
    }
    auto socket = connectToReceiver();
    sendPieces(*socket, {message.mid(0, 800), message.mid(800)});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    EXPECT_EQ(imports[0].name, "Good");
}

TEST_F(ReceiverTest, JunkIsDroppedAndAnOverlongMessageClosesItsConnection) {
    auto socket = connectToReceiver();
    QByteArray junk;
    // 37 is odd, so i * 37 runs through all 256 byte values before it repeats; 4096 bytes hold 16
    // such rounds.
    for (int i = 0; i < 4096; ++i) junk += char(i * 37);
    // The third piece ends in a genuine header, and the zeros after it do not complete a plist.
    // The assembler is therefore inside a false message when the real one arrives and has to start
    // over at the new header.
    sendPieces(*socket, {QByteArray("hello there\n"), junk, junk + "bplist00", QByteArray(64, '\0')});
    sendPieces(*socket, {SceneMessage::encode("AfterJunk", "j")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    EXPECT_EQ(imports[0].name, "AfterJunk");

    // A header followed by more than the largest message: the connection goes, the receiver stays.
    auto flood = connectToReceiver();
    // 8 + 1048576 bytes are 8 more than one message may have, yet well under the shared bound of
    // 1572864, so it is the limit for a single message that closes this connection.
    sendPieces(*flood, {QByteArray("bplist00") + QByteArray(maximumBytes, 'x')});
    ASSERT_TRUE(spinUntil([&] { return flood->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(receiver->connectionCount(), 1u);
    sendPieces(*socket, {SceneMessage::encode("StillThere", "s")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 2; }));
}

TEST_F(ReceiverTest, ASilentConnectionGoes) {
    const QByteArray message = SceneMessage::encode("Slow", QByteArray(4000, 's'));
    auto peer = connectToReceiver();
    sendPieces(*peer, {message.left(2000)});
    ASSERT_TRUE(spinUntil([&] { return receiver->pendingBytes() == 2000; }));
    // At 29 s of the 30 s timeout the connection is still open, and the rest of the message
    // restarts the wait. Another 29 s then pass without a close, although 58 s have gone by since
    // the first piece; 2 s more pass the limit.
    clock.advance(RemoteFileReceiver::defaultIdleTimeout - 1);
    // Every byte starts the wait again.
    sendPieces(*peer, {message.mid(2000)});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    clock.advance(RemoteFileReceiver::defaultIdleTimeout - 1);
    EXPECT_EQ(receiver->connectionCount(), 1u);
    clock.advance(2);
    ASSERT_TRUE(spinUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(receiver->connectionCount(), 0u);
}

TEST_F(ReceiverTest, UnfinishedMessagesOfAllConnectionsShareOneBound) {
    // The 1000 bytes left free hold the plist's own structure, so the whole message stays within
    // the limit for one message.
    const QByteArray big = SceneMessage::encode("Big", QByteArray(maximumBytes - 1000, 'b'));
    auto first = connectToReceiver();
    auto second = connectToReceiver();
    sendPieces(*first, {big.left(3 * maximumBytes / 4)});
    // The first peer's 786432 bytes must have arrived before the second starts; otherwise it would
    // not be settled which of the two passes the bound.
    ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == 2 && receiver->pendingBytes() == 3 * maximumBytes / 4; }));
    // Together past the bound: the connection that passed it goes, the other finishes its message.
    sendPieces(*second, {big.left(maximumBytes - 2000)});
    ASSERT_TRUE(spinUntil([&] { return second->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(first->state(), QAbstractSocket::ConnectedState);
    sendPieces(*first, {big.mid(3 * maximumBytes / 4)});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    EXPECT_EQ(imports[0].name, "Big");
}

// Past the cap a newcomer takes the place of the peer that sent nothing for longest, so idle peers
// cannot keep a sender out; a peer in the middle of a message keeps its place.
TEST_F(ReceiverTest, APeerPastTheCapTakesThePlaceOfTheOneIdleLongest) {
    // The first peer stays in the middle of this message throughout, which keeps it from being
    // chosen although it connected first.
    const QByteArray slow = SceneMessage::encode("Slow", QByteArray(4000, 's'));
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    peers.push_back(connectToReceiver());
    ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == 1; }));
    sendPieces(*peers.front(), {slow.left(2000)});
    // Waiting for each connection in turn fixes the order in which they were taken in, and with it
    // which peer has been idle longest.
    for (std::size_t i = 1; i < maximumConnections; ++i) {
        peers.push_back(connectToReceiver());
        ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == i + 1; }));
    }
    ::testing::internal::CaptureStderr();
    // Four places are taken, one by the peer in mid-message. The first newcomer replaces peer 1
    // and the second replaces peer 2.
    for (int newcomer = 0; newcomer < 2; ++newcomer) {
        peers.push_back(connectToReceiver());
        // The first idle peer, then the second, make room; the sending one stays.
        ASSERT_TRUE(spinUntil([&] { return peers[1 + std::size_t(newcomer)]->state() == QAbstractSocket::UnconnectedState; }));
    }
    EXPECT_EQ(receiver->connectionCount(), maximumConnections);
    sendPieces(*peers.back(), {SceneMessage::encode("Sender", "x")});
    sendPieces(*peers.front(), {slow.mid(2000)});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 2; }));
    EXPECT_EQ(imports[0].name, "Sender");
    EXPECT_EQ(imports[1].name, "Slow");
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Two connections were closed to make room, but the receiver reports this once in its
    // lifetime, so there is one line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(ReceiverTest, PastTheCapANewcomerWaitsWhileEveryPeerIsInTheMiddleOfAMessage) {
    const QByteArray slow = SceneMessage::encode("Slow", QByteArray(4000, 's'));
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (std::size_t i = 0; i < maximumConnections; ++i) {
        peers.push_back(connectToReceiver());
        ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == i + 1; }));
        sendPieces(*peers.back(), {slow.left(2000)});
    }
    // Four times 2000 bytes pending: each connection is known to be in a message before the fifth
    // peer arrives, so none can be picked to make room.
    ASSERT_TRUE(spinUntil([&] { return receiver->pendingBytes() == qint64(maximumConnections) * 2000; }));
    peers.push_back(connectToReceiver());
    // The condition never holds, so the loop simply runs for 200 ms and gives the receiver the
    // chance to take in the fifth peer wrongly.
    testsupport::runMainLoopUntil([] { return false; }, 200);
    EXPECT_EQ(receiver->connectionCount(), maximumConnections);
    for (std::size_t i = 0; i < maximumConnections; ++i) EXPECT_EQ(peers[i]->state(), QAbstractSocket::ConnectedState);

    // The waiting peer is taken in once a place is free, and its scene arrives.
    sendPieces(*peers.front(), {slow.mid(2000)});
    peers.front()->disconnectFromHost();
    sendPieces(*peers.back(), {SceneMessage::encode("Waited", "w")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 2; }));
    // The "Slow" message was completed before the waiting peer's was read, so it takes index 0.
    EXPECT_EQ(imports[1].name, "Waited");
}

// Descriptors for this process run out below a limit, and come back with it.
class ScopedDescriptorLimit {
public:
    explicit ScopedDescriptorLimit(rlim_t limit) {
        getrlimit(RLIMIT_NOFILE, &previous_);
        rlimit lowered = previous_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without privileges.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~ScopedDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &previous_); }

private:
    rlimit previous_{};
};

TEST_F(ReceiverTest, OutOfDescriptorsTheListenerRestsInsteadOfSpinning) {
    // The sanitizers check a virtual call's object with a pipe the first time they meet its type: one peer
    // comes and goes, a line is written and a delay is scheduled while descriptors are left.
    {
        auto earlier = connectToReceiver();
        ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == 1; }));
        earlier->disconnectFromHost();
        ASSERT_TRUE(spinUntil([&] { return receiver->connectionCount() == 0; }));
    }
    // Both calls are made for their first-time side effects, while descriptors are still
    // available.
    writeDiagnosticLine(QStringLiteral("descriptors run out next"));
    foundation::Clock::shared().schedule(0, [] {});
    // The peer connects before the limit; the receiver takes it in only when the loop runs, with no
    // descriptor left.
    auto peer = std::make_unique<QTcpSocket>();
    peer->connectToHost(QHostAddress::LocalHost, receiver->port());
    ASSERT_TRUE(peer->waitForConnected(patienceMs));
    std::vector<int> filler;
    ::testing::internal::CaptureStderr();
    {
        // open returns the lowest free descriptor, so those below it are in use. A limit of that
        // number plus one leaves none to hand out, and the loop below takes any that come free
        // before the receiver runs.
        filler.push_back(::open("/dev/null", O_RDONLY));
        const ScopedDescriptorLimit limit(rlim_t(filler.back()) + 1);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) filler.push_back(fd);
        // The virtual clock stands still here, so the pause after the first failed accept cannot
        // end during these turns. A listener that retried on its own would write a line for each
        // attempt.
        for (int turn = 0; turn < 200; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(receiver->connectionCount(), 0u);
    }
    for (const int fd : filler) ::close(fd);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    // One line a pause, not one a turn of the loop.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;

    // After the pause the waiting peer is taken in.
    clock.advance(RemoteFileReceiver::acceptPause);
    sendPieces(*peer, {SceneMessage::encode("Later", "l")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
}

TEST_F(ReceiverTest, SceneArrivingDuringAShowIsInstalledAndWaits) {
    // Set before the scene arrives, because the receiver asks about a running show as soon as the
    // import ends.
    showRunning = true;
    auto socket = connectToReceiver();
    sendPieces(*socket, {SceneMessage::encode("During", "d")});
    ASSERT_TRUE(spinUntil([&] { return imports.size() == 1; }));
    EXPECT_EQ(openCount, 1);
    // Well past the 2.0 s delay: the start was not merely put off, it was never scheduled.
    clock.advance(5);
    EXPECT_EQ(playCount, 0);
}

TEST(ReceiverPortTest, TakenPortIsRetriedWithANewOne) {
    const RemoteFileReceiver::Importer importer = [](const QString&, std::function<void(bool)>) {};
    RemoteFileReceiver::Options first;
    testsupport::TempFolder folder;
    first.folder = folder.path();
    first.importer = importer;
    auto taken = RemoteFileReceiver::create(std::move(first));
    taken->start();
    ASSERT_TRUE(taken->isRunning());

    // Two draws hit the taken port; the third (0: any free port) is taken.
    const std::vector<quint16> ports = {taken->port(), taken->port(), 0};
    std::size_t draws = 0;
    RemoteFileReceiver::Options second;
    second.folder = folder.path();
    second.importer = importer;
    // The index stops at the last entry, so further draws would repeat 0 rather than read past the
    // end.
    second.drawPort = [&] { return ports[std::min(draws++, ports.size() - 1)]; };
    auto retried = RemoteFileReceiver::create(std::move(second));
    retried->start();
    EXPECT_TRUE(retried->isRunning());
    // Two refused ports and one that worked, well within the 16 attempts start allows.
    EXPECT_EQ(draws, 3u);
    EXPECT_NE(retried->port(), taken->port());
}

// A binary plist whose data objects all share the bytes of the one long enough for the long length form:
// their object table entries point at it.
QByteArray everyDataNamingTheLongOne(QByteArray plist) {
    const auto bigEndian = [&](qsizetype at, int width) {
        // Reads width bytes with the highest first: the bytes 01 86 give 0x0186, which is 390.
        quint64 value = 0;
        for (int i = 0; i < width; ++i) value = value << 8 | quint8(plist[at + i]);
        return value;
    };
    // The last 32 bytes are the trailer. The code takes three values from it: the width of a table
    // entry, the number of objects and the position of the offset table.
    const qsizetype trailer = plist.size() - 32;
    const int offsetSize = quint8(plist[trailer + 6]);
    const quint64 objects = bigEndian(trailer + 8, 8);
    const qsizetype table = qsizetype(bigEndian(trailer + 24, 8));
    std::vector<qsizetype> dataEntries;
    qsizetype largest = -1;
    for (quint64 object = 0; object < objects; ++object) {
        const qsizetype entry = table + qsizetype(object) * offsetSize;
        const qsizetype offset = qsizetype(bigEndian(entry, offsetSize));
        // The upper half of an object's first byte is its type, 4 for data. The lower half is the
        // length, where 15 says that the real length follows as a number of its own.
        if (quint8(plist[offset]) >> 4 != 0x4) continue;
        dataEntries.push_back(entry);
        if ((quint8(plist[offset]) & 0x0F) == 0x0F) largest = offset;
    }
    for (const qsizetype entry : dataEntries)
        for (int i = 0; i < offsetSize; ++i) plist[entry + i] = char(quint64(largest) >> (8 * (offsetSize - 1 - i)));
    return plist;
}

TEST(SceneMessageTest, DecodesPlistValuesOnlyAndTellsWholePlistsFromParts) {
    const QByteArray message = SceneMessage::encode("Name", "bytes");
    ASSERT_TRUE(SceneMessageAssembler::isWholeBinaryPlist(message.constData(), message.size()));
    // Each proper prefix, from one byte to one short of the end, has to count as unfinished, or
    // the assembler would hand out a message too early.
    for (qint64 cut = 1; cut < message.size(); ++cut)
        EXPECT_FALSE(SceneMessageAssembler::isWholeBinaryPlist(message.constData(), cut)) << cut;
    const auto decoded = SceneMessage::decode(message);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, "Name");
    EXPECT_EQ(decoded->data, "bytes");

    // An archived object of any class is refused.
    struct Other : foundation::Coding {
        QString archiveClassName() const override { return "VKSomething"; }
        void encodeWithCoder(foundation::KeyedArchiver&) const override {}
    };
    EXPECT_FALSE(SceneMessage::decode(foundation::KeyedArchiver::archivedData(std::make_shared<Other>())));
    EXPECT_FALSE(SceneMessage::decode("bplist00"));
    EXPECT_FALSE(SceneMessage::decode(QByteArray()));

    // One stored value may be named by any number of keys: a message that names its scene's bytes ten
    // times would unfold into ten copies, and is refused; named once, the same bytes decode.
    const QByteArray scene(100'000, 's');
    foundation::ArchivedValueMap copies = {{"Name", QString("Copies")}, {"Data", scene}};
    // With "Name" and "Data" this makes 11 entries, 10 of them data. The nine short values differ
    // from each other and from the scene, so pointing them at the scene's bytes is a real change.
    for (int copy = 1; copy < 10; ++copy) copies.emplace_back(QStringLiteral("Copy%1").arg(copy), QByteArray::number(copy));
    foundation::KeyedArchiver archiver;
    archiver.encodeValueMap("root", copies);
    const QByteArray shared = everyDataNamingTheLongOne(archiver.encodedData());
    // Less than two scenes in size, so the bytes are stored once even though ten keys name them.
    ASSERT_LT(shared.size(), 2 * scene.size());
    const foundation::ClassRegistry plistValues;
    // Unfolded, the ten copies take 1000000 bytes, within the 2000000 allowed here. Opening it
    // this way shows that the edited plist is well formed, so the refusal below does not come from
    // a damaged file.
    auto generous = foundation::KeyedUnarchiver::open(shared, plistValues, 20 * scene.size());
    ASSERT_TRUE(generous) << generous.error().message.toStdString();
    const auto unfolded = (*generous)->decodeValueMap("root");
    ASSERT_TRUE(unfolded && unfolded->size() == 11);
    // The last entry was stored as the single character "9"; reading the scene there proves that
    // its table entry was redirected.
    EXPECT_EQ(unfolded->back().second, foundation::ArchivedValue(scene));
    EXPECT_FALSE(SceneMessage::decode(shared));
    EXPECT_EQ(SceneMessage::decode(SceneMessage::encode("Once", scene))->data, scene);
}

TEST(SceneMessageTest, AssemblerGivesAChunkedMessageOnce) {
    // Every chunking of a message gives it once; a newer message replaces an unfinished one.
    const QByteArray message = SceneMessage::encode("Chunked", QByteArray(300, 'c'));
    // Size 1 puts a cut between all bytes and 7 splits the header. The last chunk may be shorter,
    // as mid stops at the end of the message.
    for (const int chunk : {1, 2, 7, 64, 1000}) {
        SCOPED_TRACE(chunk);
        SceneMessageAssembler assembler;
        std::size_t messages = 0;
        for (qint64 at = 0; at < message.size(); at += chunk) messages += assembler.append(message.mid(at, chunk)).messages.size();
        EXPECT_EQ(messages, 1u);
        // Nothing may be held back after a complete message, since leftover bytes would count
        // towards the receiver's pending total.
        EXPECT_EQ(assembler.pendingBytes(), 0);
    }
    SceneMessageAssembler assembler;
    EXPECT_TRUE(assembler.append(message.left(100)).messages.empty());
    const auto result = assembler.append(SceneMessage::encode("Newer", "n"));
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(SceneMessage::decode(result.messages[0])->name, "Newer");
    // The 100 bytes of the abandoned message are gone as well, so the end of the stream yields
    // nothing more.
    EXPECT_FALSE(assembler.finish());
}

}  // namespace
}  // namespace velkaro
