#pragma once

#include <QString>
#include <QUrl>

namespace velkaro {

// The kit's own pictures, sounds and texts, drawn by tools/make_message_kit_assets.
namespace kvt_assets {
inline const QString folder = QStringLiteral(":/velkaro/scenes/messages/kit");
inline const QString imagesFolder = QStringLiteral(":/velkaro/scenes/messages/kit/Images");
inline const QString stringTable = QStringLiteral("KvtMessages");

inline const QString bubbleRegular = QStringLiteral("bubble_regular");
inline const QString bubbleTailless = QStringLiteral("bubble_tailless");
inline const QString bubbleStroked = QStringLiteral("bubble_stroked");
inline const QString bubbleStrokedTailless = QStringLiteral("bubble_stroked_tailless");
inline const QString bubbleMin = QStringLiteral("bubble_min");
inline const QString bubbleMinTyping = QStringLiteral("bubble_min_typing");
inline const QString bubbleMinTailless = QStringLiteral("bubble_min_tailless");
inline const QString clip = QStringLiteral("clip");
inline const QString typing = QStringLiteral("typing");
inline const QString play = QStringLiteral("play");
inline const QString pause = QStringLiteral("pause");

inline const QString messageReceivedSound = QStringLiteral("message_received");
inline const QString messageSentSound = QStringLiteral("message_sent");

inline const QString newMessageKey = QStringLiteral("new_message");
inline const QString newMessageReceivedAnnouncementKey = QStringLiteral("new_message_received_accessibility_announcement");
inline const QString mediaMessageAccessibilityLabelKey = QStringLiteral("media_message_accessibility_label");
inline const QString textMessageAccessibilityLabelKey = QStringLiteral("text_message_accessibility_label");
inline const QString loadEarlierMessagesKey = QStringLiteral("load_earlier_messages");
inline const QString accessoryButtonAccessibilityLabelKey = QStringLiteral("accessory_button_accessibility_label");
inline const QString sendKey = QStringLiteral("send");
}  // namespace kvt_assets

// Makes the kit's pictures findable by name; once, from the family's register function (and tests).
void registerMessageKitAssets();

// The English text of the kit's string table for the key; empty for an unknown key.
QString kvt_localizedStringForKey(const QString& key);
// The kit sound's file ("message_received", "message_sent").
QUrl kvt_soundUrl(const QString& name);

}  // namespace velkaro
