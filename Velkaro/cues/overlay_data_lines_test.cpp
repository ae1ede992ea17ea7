/*
 * Checks the three line parsers on short, long and odd lines, then how a multiple-notification cue
 * turns its data file into notifications. The fixture fills a temporary scene folder, and its
 * cue() writes the data file, builds the cue and gives its file settings real paths. Each fixture
 * test then calls calibrateSettings and reads the notifications left on the cue, so the group or
 * any other input has to be in place before that call.
 */
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/cues/overlay_data_lines.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

TEST(AlertButtonLines, EveryLineIsAButton) {
    using Style = AlertButtonLine::Style;
    struct Case {
        QString line;
        QString title;
        bool enabled;
        Style style;
    };
    // The second field is compared exactly: "Y", "yes" and an empty field all disable the button,
    // and only its absence counts as enabled. A style that is neither "cancel" nor "destructive",
    // such as "loud", stays normal, and a fourth field changes nothing.
    const Case cases[] = {
        {"OK", "OK", true, Style::normal},
        {"OK\ty\tcancel", "OK", true, Style::cancel},
        {"Delete\ty\tdestructive\textra", "Delete", true, Style::destructive},
        {"Later\tY", "Later", false, Style::normal},
        {"Later\tyes\tdefault", "Later", false, Style::normal},
        {"Odd\t\tloud", "Odd", false, Style::normal},
        {"", "", true, Style::normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto button = AlertButtonLine::parse(c.line);
        EXPECT_EQ(button.title, c.title);
        EXPECT_EQ(button.enabled, c.enabled);
        EXPECT_EQ(button.style, c.style);
    }
    // CR LF and a blank line between two buttons; the final line feed starts no button.
    EXPECT_EQ(AlertButtonLine::parseFile("A\ty\tcancel\r\n\r\nB\ty\tdestructive\n", "buttons.txt").size(), 3u);
}

TEST(AreaListLines, ALineWithoutATagIsSkipped) {
    EXPECT_FALSE(AreaListLine::parse("door.png"));
    EXPECT_FALSE(AreaListLine::parse(""));
    const auto entry = AreaListLine::parse("door.png\tKitchen\tignored");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->imageName, "door.png");
    EXPECT_EQ(entry->tagName, "Kitchen");
    // A lone TAB splits into two empty fields, which is enough for a record. The field count
    // decides, not the content, so an empty tag is answered and not skipped.
    EXPECT_EQ(AreaListLine::parse("\t")->tagName, "");
}

TEST(NotificationLines, FourFieldsAtLeast) {
    // Three fields are one short of the minimum, although message, sender and time are all there.
    EXPECT_FALSE(NotificationLine::parse("Hi\tMum\tnow"));
    EXPECT_FALSE(NotificationLine::parse(""));
    const auto four = NotificationLine::parse("Hi\tMum\tnow\tMessages");
    ASSERT_TRUE(four);
    EXPECT_EQ(four->iconType, "Messages");
    EXPECT_TRUE(four->customIcon.isEmpty());
    EXPECT_TRUE(four->attachmentImage.isEmpty());
    const auto seven = NotificationLine::parse("Hi\tMum\tnow\tCustom\ticon.png\tcat.png\tignored");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->customIcon, "icon.png");
    EXPECT_EQ(seven->attachmentImage, "cat.png");
}

// A scene folder with a notification file, an icon in the asset folder and a picture outside it.
class MultipleNotificationTest : public ::testing::Test {
protected:
    // The folder has to exist before the save, since QImage creates no directories. The second
    // picture lies beside "assets", so "../outside.png" names a real file and the test can tell a
    // refused path from a missing one.
    void SetUp() override {
        QDir(scene.path()).mkpath("assets");
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(scene.filePath("assets/icon.png")));
        ASSERT_TRUE(picture.save(scene.filePath("outside.png")));
    }

    // Writes notes.txt anew on each call, replacing the file of an earlier cue in the same test,
    // and adds the two file settings after the caller's own settings.
    std::shared_ptr<MultipleNotificationScreenCue> cue(const QByteArray& file, QStringList extra = {}) {
        QFile data(scene.filePath("notes.txt"));
        EXPECT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(file);
        data.close();
        extra << setting("Notification Data", R"({"TypeID": "TextFileSetting", "FileName": "notes.txt"})")
              << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})");
        auto made = std::dynamic_pointer_cast<MultipleNotificationScreenCue>(makeCue("MultipleNotification", {}, extra));
        // The settings carry bare file names, so each FileSetting gets its full path inside the
        // temporary folder here.
        for (const auto& s : made->settings) {
            if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = scene.filePath(value->fileName);
        }
        return made;
    }

    QTemporaryDir scene;
    RecordingPlayer player;
};

TEST_F(MultipleNotificationTest, LinesOverTheCuesOwnSettings) {
    // Four lines give three notifications, because "short\tline" has only two fields. The last
    // line is cut at its bad byte, after the fourth TAB, so its first four fields survive and it
    // still counts.
    const auto made = cue("Hi\tMum\tnow\tCustom\ticon\n"
                          "short\tline\n"
                          "Out\tX\t1m\tCustom\t../outside.png\t/etc/passwd\n"
                          "Bad bytes\tDad\t2m\tPhone\t\xff.png\n",
                          {setting("Message", text("Own message")), setting("App Name", text("MESSAGES")),
                           setting("Starting Notification Number", number(2)), setting("Seconds Between Notifications", decimal(-1))});
    made->calibrateSettings(player);
    ASSERT_EQ(made->notifications.size(), 3u);
    const auto& first = *made->notifications[0];
    EXPECT_EQ(first.message, "Hi") << "the line's message wins";
    EXPECT_EQ(first.appName, "MESSAGES") << "the cue's other settings stay";
    EXPECT_TRUE(first.icon);
    EXPECT_FALSE(first.attachment);
    EXPECT_FALSE(made->notifications[1]->icon) << "no name resolves outside the asset folder";
    EXPECT_EQ(made->notifications[2]->message, QString("Bad bytes")) << "a byte that is not UTF-8 cuts its line, not the file";
    EXPECT_EQ(made->startAnimationIndex, 2);
    // The negative gap of -1 second ends up as zero.
    EXPECT_EQ(made->notificationInterval, 0.0);

    made->calibrateSettings(player);
    EXPECT_EQ(made->notifications.size(), 3u) << "preparing again starts from an empty list";
}

TEST_F(MultipleNotificationTest, AGoneGroupLeavesOnlyTheLinesValues) {
    // The reference names group "G", but no group is attached to it. The app name then reads
    // "PHONE" even though the cue itself sets "MESSAGES".
    const auto made = cue("Hi\tMum\tnow\tMessages\n", {setting("App Name", text("MESSAGES")),
                                                      setting("Notification data", R"({"TypeID": "GroupSetting", "GroupName": "G"})")});
    made->calibrateSettings(player);
    ASSERT_EQ(made->notifications.size(), 1u);
    EXPECT_EQ(made->notifications[0]->appName, "PHONE");
    EXPECT_FALSE(made->notificationInterval);

    const auto linked = cue("Hi\tMum\tnow\tMessages\n", {setting("App Name", text("MESSAGES")),
                                                        setting("Notification data", R"({"TypeID": "GroupSetting", "GroupName": "G"})")});
    auto group = std::make_shared<GroupSetting>(foundation::parseJson(QStringLiteral(
        R"({"GroupName": "G", "Settings": [%1, %2]})").arg(setting("App Name", text("GROUP")), setting("Sender Font Size", number(20))).toUtf8())->toObject());
    // Attaching the group by hand brings the cue's settings back into play. Both set "App Name",
    // where the cue wins; only the group sets "Sender Font Size", so 20 comes through from it.
    settingValue<GroupReferenceSetting>(linked->settings, "Notification data")->groupSetting = group;
    linked->calibrateSettings(player);
    EXPECT_EQ(linked->notifications[0]->appName, "MESSAGES") << "the cue's value wins over its group's";
    EXPECT_EQ(linked->notifications[0]->senderFontSize, 20);
}

}  // namespace
}  // namespace velkaro
