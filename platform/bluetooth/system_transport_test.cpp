#include "platform/bluetooth/transport.h"

#include <QBluetoothLocalDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <optional>

namespace bluetooth {
namespace {

// Both roles on the machine's adapter report a state soon after they are made: Unsupported and
// nothing more where there is no adapter, its power state where there is one.
TEST(SystemTransportTest, BothRolesReportTheAdapterOrItsAbsence) {
    const bool hasAdapter = !QBluetoothLocalDevice::allDevices().isEmpty();
    auto peripheral = makeSystemPeripheralManager();
    auto central = makeSystemCentralManager();
    std::optional<ManagerState> peripheralState, centralState;
    peripheral->stateChanged = [&](ManagerState state) { peripheralState = state; };
    central->stateChanged = [&](ManagerState state) { centralState = state; };
    const QDeadlineTimer deadline(20000);
    while ((!peripheralState || !centralState) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(peripheralState && centralState);
    if (!hasAdapter) {
        EXPECT_EQ(*peripheralState, ManagerState::Unsupported);
        EXPECT_EQ(*centralState, ManagerState::Unsupported);
        // Asked to publish or scan without an adapter, they do nothing and stay quiet.
        peripheral->addService({"8F530DCD-5741-45E5-B965-D7E90C2ED212", "E5E10B7F-1BB7-4459-A9F3-C3D0E1C97B24", 22, 3, true});
        peripheral->startAdvertising("Stage", "8F530DCD-5741-45E5-B965-D7E90C2ED212");
        EXPECT_FALSE(peripheral->isAdvertising());
        central->scanForPeripherals("8F530DCD-5741-45E5-B965-D7E90C2ED212");
    } else {
        EXPECT_TRUE(*peripheralState == ManagerState::PoweredOn || *peripheralState == ManagerState::PoweredOff);
    }
}

}  // namespace
}  // namespace bluetooth
