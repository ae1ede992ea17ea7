/*
 * Keeps one process-wide map from group type id to the function that builds that group's settings;
 * makeSettings looks the function up through templateFor and runs it.
 */
#include "Orbisk/model/group_templates.h"

#include <map>

namespace orbisk {

namespace {
// The local static is built on first use, so registering works even during the static
// initialisation of another source file.
std::map<QString, GroupTemplate>& registeredTemplates() {
    static std::map<QString, GroupTemplate> templates;
    return templates;
}
}  // namespace

void GroupTemplates::registerTemplate(const QString& groupTypeID, GroupTemplate groupTemplate) {
    registeredTemplates()[groupTypeID] = std::move(groupTemplate);
}

std::optional<GroupTemplate> GroupTemplates::templateFor(const QString& groupTypeID) {
    const auto& templates = registeredTemplates();
    auto found = templates.find(groupTypeID);
    // An empty std::function counts as not registered, since calling it would throw.
    if (found == templates.end() || !found->second) return std::nullopt;
    return found->second;
}

std::optional<std::vector<SettingPtr>> GroupTemplates::makeSettings(const QString& groupTypeID) {
    auto groupTemplate = templateFor(groupTypeID);
    if (!groupTemplate) return std::nullopt;
    return (*groupTemplate)();
}

}  // namespace orbisk
