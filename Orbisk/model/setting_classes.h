#pragma once

#include "platform/foundation/keyed_archive.h"

namespace orbisk {

// Registers every setting, value and group class under its archived name.
void registerSettingClasses(foundation::ClassRegistry& registry);

}  // namespace orbisk
