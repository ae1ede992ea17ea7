#include "Velkaro/scenes/messages/conversation/messages_scene_settings.h"

#include <map>

namespace velkaro {

const SettingsTable<MessagesSceneSettings>& messagesSceneSettingsTable(const QString& typeTag) {
    // The types differ only in their skin's rows, so one joined table per skin table serves them all.
    static std::map<const SettingsTable<MessagingSkinSettings>*, SettingsTable<MessagesSceneSettings>> tables;
    const auto& skin = messagingSkinSettingsTable(typeTag);
    const auto found = tables.find(&skin);
    if (found != tables.end()) return found->second;
    return tables
        .emplace(&skin, SettingsTable<MessagesSceneSettings>::joining(MessagesCue::settingsTable(),
                                                                       messagesConversationSettingsTable(), skin))
        .first->second;
}

}  // namespace velkaro
