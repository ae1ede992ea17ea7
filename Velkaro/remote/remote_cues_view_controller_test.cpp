/*
 * Runs the device list end to end against a fake radio: two receivers advertise, the list finds
 * them through its own sender, and key texts travel back to the receivers. The steps build on each
 * other, so the second receiver stays switched off from its tap to the end. After each change the
 * test pumps the event loop and lays out the window before it reads the rows.
 */
#include "Velkaro/remote/remote_cues_view_controller.h"

#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/remote/remote_view_controller.h"
#include "platform/bluetooth/fake_radio.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/window.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The device list over a fake radio with two receivers: rows follow discovery, a tap on a row
// switches which receivers get key texts, and a receiver that leaves leaves the list.
TEST(RemoteCuesViewControllerTest, RowsFollowTheReceiversAndATapSwitchesOne) {
    foundation::ScopedVirtualClock clock;
    // Queued calls run first, then timers due within half a virtual second, then whatever those
    // timers queued. Six turns let calls that queue further calls settle.
    const auto pump = [&] {
        for (int turn = 0; turn < 6; ++turn) QCoreApplication::processEvents();
        clock.advance(0.5);
        for (int turn = 0; turn < 6; ++turn) QCoreApplication::processEvents();
    };
    const auto radio = bluetooth::FakeRadio::create();
    struct Receiver {
        std::shared_ptr<bluetooth::FakePeripheralManager> peripheral;
        std::shared_ptr<RemoteControlServer> server = RemoteControlServer::create();
        QStringList texts;
        foundation::Lifetime screen;
    };
    // The server callbacks keep pointers to these two objects, so they must stay in place while
    // the servers can deliver keys.
    Receiver first, second;
    first.peripheral = radio->makePeripheral("1", "First");
    second.peripheral = radio->makePeripheral("2", "Second");
    for (Receiver* receiver : {&first, &second}) {
        receiver->server->attachPeripheral(receiver->peripheral, receiver->peripheral->deviceName());
        receiver->server->setCallback([receiver](const RemoteKey& key) { receiver->texts << key.text; }, receiver->screen.token());
        receiver->peripheral->setState(bluetooth::ManagerState::PoweredOn);
        receiver->server->enable();
    }
    pump();

    auto list = ui::make<RemoteCuesViewController>();
    // A sender of its own keeps the shared one out of the test; it must be set before showAsRoot
    // loads the view.
    list->sender = KeyboardSender::create();
    const auto central = radio->makeCentral("remote");
    list->makeCentralManager = [central] { return central; };
    auto window = ui::make<ui::Window>(ui::Rect{{0, 0}, {440, 956}});
    list->showAsRoot(window);
    central->setState(bluetooth::ManagerState::PoweredOn);
    pump();
    window->layoutIfNeeded();

    // Gives each row as its name plus + or -, for example "Second-" for a receiver switched off;
    // "?" marks a missing cell or one of another type.
    const auto rowTexts = [&] {
        QStringList names;
        for (int row = 0; row < list->tableView->numberOfRowsInSection(0); ++row) {
            const auto cell = std::dynamic_pointer_cast<RemoteCuesTableViewCell>(list->tableView->cellForRow(ui::IndexPath::forRow(row, 0)));
            names << (cell ? cell->label->text() + (cell->isEnabled ? "+" : "-") : QStringLiteral("?"));
        }
        return names;
    };
    EXPECT_EQ(rowTexts(), QStringList({"First+", "Second+"}));

    list->didSelectRow(*list->tableView, ui::IndexPath::forRow(1, 0));
    pump();
    window->layoutIfNeeded();
    EXPECT_EQ(rowTexts(), QStringList({"First+", "Second-"}));
    list->sender->send("x", false);
    pump();
    EXPECT_EQ(first.texts, QStringList({"x"}));
    EXPECT_TRUE(second.texts.isEmpty());

    // The first receiver disappears, so the second moves up to row 0 and must still be shown as
    // switched off.
    first.peripheral->setState(bluetooth::ManagerState::PoweredOff);
    pump();
    window->layoutIfNeeded();
    EXPECT_EQ(rowTexts(), QStringList({"Second-"}));

    list->presentRemote(KeypadRemoteViewController::storyboardIdentifier);
    pump();
    EXPECT_TRUE(std::dynamic_pointer_cast<KeypadRemoteViewController>(list->presentedViewController()));
}

}  // namespace
}  // namespace velkaro
