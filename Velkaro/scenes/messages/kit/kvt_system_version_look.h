#pragma once

namespace velkaro {

// The imitated phone's system version against 8.0 and 9.0, compared numerically.
bool kvt_isCurrentDeviceBeforeiOS8();
bool kvt_isCurrentDeviceAfteriOS9();

}  // namespace velkaro
