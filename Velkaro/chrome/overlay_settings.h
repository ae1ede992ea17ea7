#pragma once

#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/model/setting_type.h"

#include <QString>

#include <map>
#include <memory>

namespace velkaro {

// The setting of that exact name when its value is of the expected class; none for a missing one or
// one of another class.
template <class Value>
std::shared_ptr<Value> settingNamed(const OverlaySettings& settings, const QString& name) {
    const auto found = settings.find(name);
    return found == settings.end() ? nullptr : std::dynamic_pointer_cast<Value>(found->second);
}

}  // namespace velkaro
