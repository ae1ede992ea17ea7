/*
 * Runs both ends of the remote link in one process, with fake managers on a shared fake radio and
 * a virtual clock in place of real waiting. A sent text goes from KeyboardSender over the radio to
 * RemoteControlServer, whose callback adds it to the receiver's list, or in the last test hands it
 * to a scene. Tests change power, enabling or connections, then pump the event loop so that queued
 * work is done before the expectations are checked.
 */
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/remote/keyboard_sender.h"
#include "Velkaro/remote/remote_control_server.h"
#include "platform/bluetooth/fake_radio.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using bluetooth::ManagerState;

// A playing device (receiver) and remotes (senders) in one fake radio, on a virtual clock.
class RemoteLinkTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so screen goes before texts, which the server's
    // callback reaches through a raw pointer.
    struct Receiver {
        std::shared_ptr<bluetooth::FakePeripheralManager> peripheral;
        std::shared_ptr<RemoteControlServer> server;
        QStringList texts;
        foundation::Lifetime screen;
    };
    struct Sender {
        std::shared_ptr<bluetooth::FakeCentralManager> central;
        std::shared_ptr<KeyboardSender> sender;
    };

    // Returned through a unique_ptr so that the Receiver keeps one address: the callback stores a
    // pointer to texts, and moving the struct itself would leave that pointer behind.
    std::unique_ptr<Receiver> makeReceiver(const QString& identifier, const QString& name = QStringLiteral("Stage")) {
        auto receiver = std::make_unique<Receiver>();
        receiver->peripheral = radio->makePeripheral(identifier, name);
        receiver->server = RemoteControlServer::create();
        receiver->server->attachPeripheral(receiver->peripheral, name);
        // The callback is bound to the token of screen, so a test can end the screen while the
        // server and the list both live on.
        receiver->server->setCallback([texts = &receiver->texts](const RemoteKey& key) { *texts << key.text; },
                                      receiver->screen.token());
        return receiver;
    }

    // The central is attached before it is switched on, so the sender is already in place when the
    // change to PoweredOn is made.
    Sender makeSender(const QString& identifier) {
        Sender sender{radio->makeCentral(identifier), KeyboardSender::create()};
        sender.sender->setCentralManager(sender.central);
        sender.central->setState(ManagerState::PoweredOn);
        return sender;
    }

    // The passes before the advance let queued work set its timers at the old time; the passes
    // after it deliver what the expired timers queued. With zero seconds the clock stands still
    // and only the event loop runs.
    void pump(double seconds = 0) {
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
        if (seconds > 0) clock.advance(seconds);
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    }

    // Declared ahead of the radio, so virtual time is in force before the radio is created and
    // until after the fixture lets go of it.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<bluetooth::FakeRadio> radio = bluetooth::FakeRadio::create();
};

TEST_F(RemoteLinkTest, AdvertisedNameKeepsWholeCharactersWithinEightBytes) {
    // The limit counts UTF-8 bytes, not characters. Three characters of four bytes each are cut to
    // two, 4 + 4 = 8; the e with its accent takes 1 + 2 bytes, which leaves room for five more
    // letters.
    const std::pair<QString, QString> cases[] = {
        {"Stage", "Stage"},
        {"ABCDEFGHIJKLMNO", "ABCDEFGH"},
        {QString::fromUtf8("\xC3\xA9" "bcdefghij"), QString::fromUtf8("\xC3\xA9" "bcdefg")},  // é takes two bytes
        {QString::fromUtf8("\xF0\x9F\x8E\xAD\xF0\x9F\x8E\xAD\xF0\x9F\x8E\xAD"), QString::fromUtf8("\xF0\x9F\x8E\xAD\xF0\x9F\x8E\xAD")},
        {QString::fromUtf8("e\xCC\x81" "abcdefg"), QString::fromUtf8("e\xCC\x81" "abcde")},  // a combining accent stays with its letter
        {"", ""},
    };
    for (const auto& [name, advertised] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(RemoteControlServer::advertisedName(name), advertised);
    }
    // The same cut has to reach the radio, not just the helper: the 15-letter name given to the
    // server goes out as its first 8.
    auto receiver = makeReceiver("R", "ABCDEFGHIJKLMNO");
    receiver->peripheral->setState(ManagerState::PoweredOn);
    pump();
    receiver->server->enable();
    EXPECT_EQ(receiver->peripheral->advertisedName(), "ABCDEFGH");
}

TEST_F(RemoteLinkTest, EnablingBeforePowerOnStartsAtThePowerOnAndOffOnPublishesAgain) {
    auto receiver = makeReceiver("R");
    receiver->server->enable();
    pump();
    // Started records the request and on needs power as well, so here they differ, and no service
    // may be added yet.
    EXPECT_TRUE(receiver->server->isStarted());
    EXPECT_FALSE(receiver->server->isOn());
    EXPECT_EQ(receiver->peripheral->addServiceCalls, 0);

    receiver->peripheral->setState(ManagerState::PoweredOn);
    pump();
    EXPECT_TRUE(receiver->server->isOn());
    EXPECT_TRUE(receiver->peripheral->isAdvertising());
    ASSERT_EQ(receiver->peripheral->services().size(), 1u);
    EXPECT_EQ(receiver->peripheral->services()[0].properties, 22u);
    EXPECT_EQ(receiver->peripheral->services()[0].permissions, 3u);

    receiver->peripheral->setState(ManagerState::PoweredOff);
    pump();
    receiver->peripheral->setState(ManagerState::PoweredOn);
    pump();
    EXPECT_TRUE(receiver->peripheral->isAdvertising());
    // The count must still be 1 after the second power-on; a second entry would mean the service
    // was added while the earlier one remained.
    EXPECT_EQ(receiver->peripheral->services().size(), 1u);

    // Off while waiting for power: back to idle.
    auto waiting = makeReceiver("W");
    waiting->server->enable();
    waiting->server->stop();
    EXPECT_FALSE(waiting->server->isStarted());
    // Power arriving after the stop must not revive the cancelled request.
    waiting->peripheral->setState(ManagerState::PoweredOn);
    pump();
    EXPECT_FALSE(waiting->peripheral->isAdvertising());
}

// Each state report is one line; a machine without an adapter gets words instead of its number.
TEST_F(RemoteLinkTest, EachStateReportIsOneLine) {
    // Enabling and pumping come before any capture, which keeps their output out of the exact
    // comparison below.
    auto receiver = makeReceiver("R");
    receiver->server->enable();
    pump();
    const std::pair<ManagerState, std::string> reports[] = {
        {ManagerState::Unsupported, "Bluetooth: no adapter here, the remote stays off\n"},
        {ManagerState::PoweredOn, "Peripheral Manager Did Update 5\n"},
    };
    for (const auto& [state, line] : reports) {
        ::testing::internal::CaptureStderr();
        // The pump sits inside the capture so that lines written by queued handlers count too; one
        // extra line would fail the match.
        receiver->peripheral->setState(state);
        pump();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), line);
    }
}

TEST_F(RemoteLinkTest, EachTextArrivesOnceAndADisabledReceiverGetsOnlyTheKeepAlive) {
    auto on = makeReceiver("A", "On");
    auto off = makeReceiver("B", "Off");
    for (auto* receiver : {on.get(), off.get()}) {
        receiver->peripheral->setState(ManagerState::PoweredOn);
        receiver->server->enable();
    }
    auto remote = makeSender("remote");
    pump();
    ASSERT_EQ(remote.sender->clients().size(), 2u);
    // Fixes the order of the two clients, so index 1 below is the receiver named Off.
    EXPECT_EQ(remote.sender->clients()[0]->name, "On");
    remote.sender->setEnabled(remote.sender->clients()[1], false);

    remote.sender->send("UIKeyInputRightArrow", false);
    pump();
    EXPECT_EQ(on->texts, QStringList({"UIKeyInputRightArrow"}));
    EXPECT_TRUE(off->texts.isEmpty());
    // Advancing by one whole interval gives one keep-alive per receiver, enabled or not. It
    // reaches the callback as the plain text "__".
    pump(KeyboardSender::keepAliveInterval);
    EXPECT_EQ(on->texts, QStringList({"UIKeyInputRightArrow", "__"}));
    EXPECT_EQ(off->texts, QStringList({"__"}));

    // Enabled again, the next text goes through.
    remote.sender->setEnabled(remote.sender->clients()[1], true);
    // The arrow sent while this client was disabled is not made up for later: its list goes from
    // "__" straight to "1".
    remote.sender->send("1", false);
    pump();
    EXPECT_EQ(off->texts, QStringList({"__", "1"}));
}

TEST_F(RemoteLinkTest, OnlyTheFirstRemoteSinceEnablingDrivesUntilItLeaves) {
    auto receiver = makeReceiver("R");
    receiver->peripheral->setState(ManagerState::PoweredOn);
    receiver->server->enable();
    // Pumping after each sender is made settles who comes first; creating both before one pump
    // would leave that to the radio's order.
    auto first = makeSender("first");
    pump();
    auto second = makeSender("second");
    pump();
    first.sender->send("a", false);
    second.sender->send("b", false);
    pump();
    EXPECT_EQ(receiver->texts, QStringList({"a"}));

    // Powering off the first central stands for its leaving. The server is not enabled again, yet
    // "c" gets through, while the refused "b" stays lost.
    first.central->setState(ManagerState::PoweredOff);
    pump();
    second.sender->send("c", false);
    pump();
    EXPECT_EQ(receiver->texts, QStringList({"a", "c"}));
}

TEST_F(RemoteLinkTest, FailedConnectIsRetriedAndAGoneScreenGetsNothing) {
    auto receiver = makeReceiver("R");
    receiver->peripheral->setState(ManagerState::PoweredOn);
    receiver->server->enable();
    // Set before the sender exists, because the first connection attempt happens in the next pump.
    radio->failNextConnectTo.insert("R");
    auto remote = makeSender("remote");
    pump();
    EXPECT_TRUE(remote.sender->clients().empty());
    // A failed receiver is not listed as a client; the retry comes only once the clock has moved
    // by the rescan delay.
    pump(KeyboardSender::rescanDelay);
    ASSERT_EQ(remote.sender->clients().size(), 1u);

    // The link and the list both survive this, so an empty list shows that the callback was not
    // run.
    receiver->screen.end();
    ::testing::internal::CaptureStderr();
    remote.sender->send("UIKeyInputRightArrow", false);
    pump();
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(receiver->texts.isEmpty());
}

// The remote's advance button steps the scene playing on the other device.
TEST_F(RemoteLinkTest, OneDeviceStepsTheScenePlayingOnAnother) {
    using velkaro::testing::makeCue;
    // Built by hand because keys must go to a scene here, not to a Receiver's text list.
    auto peripheral = radio->makePeripheral("stage", "Stage");
    const auto server = RemoteControlServer::create();
    server->attachPeripheral(peripheral, "Stage");
    peripheral->setState(ManagerState::PoweredOn);
    server->enable();
    auto remote = makeSender("remote");
    pump();

    velkaro::testing::PreparedScene scene(CueList{makeCue("Sleep", "A"), makeCue("Sleep", "B")});
    scene.start();
    // The weak pointer keeps the callback from holding the scene alive, and the scene, declared
    // after the server, is destroyed first.
    server->setCallback([root = std::weak_ptr(scene.root)](const RemoteKey& key) {
        if (const auto alive = root.lock()) alive->handleRemoteKey(key);
    }, scene.root->lifetime());
    ASSERT_EQ(scene.current(), "A");
    ::testing::internal::CaptureStdout();
    // The first pump carries the key across the radio; the scene's own pump then lets it move from
    // A to B.
    remote.sender->send("UIKeyInputRightArrow", false);
    pump();
    scene.pump(1);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(scene.current(), "B");
}

}  // namespace
}  // namespace velkaro
