#pragma once

#include "Orbisk/model/setting.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orbisk {

// Builds a fresh, ordered list of settings with their initial values on every call.
using GroupTemplate = std::function<std::vector<SettingPtr>()>;

// The process-wide templates of the group types, registered by the cue classes.
// Not safe for concurrent use; used on the main thread only.
class GroupTemplates {
public:
    GroupTemplates() = delete;

    // Registering a type id again replaces its template.
    static void registerTemplate(const QString& groupTypeID, GroupTemplate groupTemplate);
    static std::optional<GroupTemplate> templateFor(const QString& groupTypeID);
    // The settings of a fresh template list; nullopt when no template is registered.
    static std::optional<std::vector<SettingPtr>> makeSettings(const QString& groupTypeID);
};

}  // namespace orbisk
