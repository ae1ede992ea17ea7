/*
 * Reads the current device's version at every call; both bounds are strict, so 8.0 and 9.0 satisfy
 * neither test.
 */
#include "Velkaro/scenes/messages/kit/kvt_system_version_look.h"

#include "platform/ui/values/device.h"

namespace velkaro {

bool kvt_isCurrentDeviceBeforeiOS8() { return ui::Device::current().systemVersion() < QVersionNumber(8, 0); }
bool kvt_isCurrentDeviceAfteriOS9() { return ui::Device::current().systemVersion() > QVersionNumber(9, 0); }

}  // namespace velkaro
