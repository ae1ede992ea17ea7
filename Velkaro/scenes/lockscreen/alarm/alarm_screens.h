#pragma once

namespace velkaro {

// Registers the ringing alarms of every look: the classic one and those on the OS16 and OS26 lock screens.
void registerAlarmScreens();

}  // namespace velkaro
