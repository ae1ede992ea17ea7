/*
 * Checks that the joined settings table of a messaging type lists the same field names, in the
 * same order, as the cue's type row, and that a single read through it fills members from
 * different base structs. Both tests go through messagesSceneSettingsTable and need no screen.
 */
#include "Velkaro/scenes/messages/conversation/messages_scene_settings.h"

#include "Velkaro/model/value_settings.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

QStringList namesOf(const std::vector<SettingField>& fields) {
    QStringList names;
    for (const auto& field : fields) names << field.name;
    return names;
}

TEST(MessagesSceneSettingsTest, EachTypeReadsTheRowsItsTypeRowDeclares) {
    for (const QString& tag : {QStringLiteral("Messages"), QStringLiteral("CustomMessages"), QStringLiteral("InstagramMessages"),
                              QStringLiteral("HingeMessages")}) {
        SCOPED_TRACE(tag.toStdString());
        const CueTypeRow row = MessagesCue::typeRow(tag, QStringLiteral("Cue"), tag);
        // The names are compared as ordered lists, so a row that is missing, added or moved fails
        // just as a renamed one does.
        EXPECT_EQ(namesOf(messagesSceneSettingsTable(tag).fields()), namesOf(row.settings));
    }
}

TEST(MessagesSceneSettingsTest, OneReadFillsTheCuesTheConversationsAndTheSkinsMembers) {
    SettingsByName settings;
    // The last argument is the number the reads below give back.
    settings["Message Font Size"] = std::make_shared<NumberSetting>(1, 99, 21);
    settings["Reply Delay"] = std::make_shared<NumberSetting>(0, 99, 7);
    auto tailless = std::make_shared<SwitchSetting>(foundation::JsonObject{});
    tailless->on = true;
    settings["Tailless Bubble"] = tailless;

    const MessagesSceneSettings custom = messagesSceneSettingsTable(QStringLiteral("CustomMessages")).read(settings);
    EXPECT_EQ(custom.messageFontSize.number(), 21);
    EXPECT_EQ(custom.replyDelay.number(), 7);
    EXPECT_TRUE(custom.taillessBubble.on());
    // The plain conversation declares no skin, so a skin setting in its cue is not read.
    EXPECT_FALSE(messagesSceneSettingsTable(QStringLiteral("Messages")).read(settings).taillessBubble);
}

}  // namespace
}  // namespace velkaro
