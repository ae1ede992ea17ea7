#pragma once

#include "Velkaro/cues/messages_conversation_settings.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/cues/messaging_skin_settings.h"

#include <QString>

namespace velkaro {

// All a conversation screen reads of its cue, in one pass: the cue's own settings, the conversation's
// and, for the screens of other apps, their skin's.
struct MessagesSceneSettings : MessagesCue::Settings, MessagesConversationSettings, MessagingSkinSettings {};

// The rows of the messaging type typeTag, as its type row declares them; lives as long as the program.
const SettingsTable<MessagesSceneSettings>& messagesSceneSettingsTable(const QString& typeTag);

}  // namespace velkaro
