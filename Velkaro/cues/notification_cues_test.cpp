/*
 * Checks how notification records are built from a cue's own settings, from the group it refers to
 * and from the lines of a data file. The fixture writes small one-coloured pictures into a
 * temporary scene folder, and its helpers make a cue, point its files into that folder, set the
 * player's look and prepare the cue. Each source of a picture has its own colour, so a test can
 * tell by one pixel where an icon came from. The player's odd calibrated black does the same for
 * link attributes. The last tests cover presenting the screen, skipping malformed lines and
 * sharing loaded pictures.
 */
#include "Velkaro/cues/notification_cues.h"

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/json.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

#include <functional>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The app's pictures in colours of their own, and a calibration that shows where it was applied.
class NotificationPlayer : public RecordingPlayer {
public:
    // An unknown name gives an invalid colour, which namedPicture turns into a null image, so a
    // lookup under an unexpected name shows up as a missing icon instead of a wrong one.
    static QColor colourOf(const QString& name) {
        if (name == QLatin1String("Phone")) return Qt::red;
        if (name == QLatin1String("Messages")) return Qt::green;
        if (name == QLatin1String("mouse_icon_notif_messages")) return Qt::blue;
        return {};
    }
    // The size does not matter to the tests, which read only the centre pixel of these pictures.
    // The fill is opaque, so that pixel equals the named colour exactly.
    QImage namedPicture(const QString& name) const override {
        const QColor colour = colourOf(name);
        if (!colour.isValid()) return {};
        QImage picture(6, 6, QImage::Format_ARGB32);
        picture.fill(colour);
        return picture;
    }
    // Only level 1 answers with the marker colour. Any other level hands the colour back
    // unchanged, so a link calibrated at the wrong level fails the comparison in runsOf.
    ui::Color calibratedColor(const ui::Color& color, double level) const override {
        return level == 1 ? calibratedBlack() : color;
    }
    // Deliberately not real black: a link left in plain black would otherwise look the same as a
    // calibrated one.
    static ui::Color calibratedBlack() { return ui::Color(0.2, 0.1, 0, 1); }
};

// How the cue refers to its group: none adds no reference at all, linked adds one and attaches the
// group to it, gone adds the same reference but attaches nothing.
enum class Group { none, linked, gone };

// A scene folder with a wide custom icon, a picture that does not decode and a custom notification.
class NotificationRecordTest : public ::testing::Test {
protected:
    // Writes the files before any cue is made, and installs a drawer that records its arguments
    // and answers with a magenta disc. The ASSERT checks stop the test early when the folder or a
    // picture could not be written.
    void SetUp() override {
        ASSERT_TRUE(scene.isValid());
        // Wider than high on purpose: a centred square crop turns 300 x 200 into 200 x 200, so the
        // size alone tells a cropped contact picture from the custom icon left as it is.
        QImage wide(300, 200, QImage::Format_RGB32);
        wide.fill(Qt::yellow);
        ASSERT_TRUE(wide.save(scene.filePath("wide.png")));
        // The file exists and can be opened but holds no image data, which is a different case
        // from a file name that leads nowhere.
        QFile broken(scene.filePath("broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QImage whole(120, 80, QImage::Format_RGB32);
        whole.fill(Qt::cyan);
        ASSERT_TRUE(whole.save(scene.filePath("whole.png")));
        ContactPictureDrawer::install([this](const QString& initials, Appearance look, bool dark) {
            // Every call is noted, so a test can check the arguments as well as how many times a
            // picture was drawn.
            drawn.push_back({initials, look, dark});
            QImage disc(40, 40, QImage::Format_ARGB32);
            disc.fill(Qt::magenta);
            return ui::Image(disc);
        });
    }
    // The installed drawer captures this fixture. Left in place, it would write into a destroyed
    // object when a later test draws a contact picture.
    void TearDown() override { ContactPictureDrawer::install(nullptr); }

    // Gives each file setting its full path in the scene folder and passes over settings of other
    // kinds. It has to run before calibrateSettings, which loads the pictures. Whether the file
    // exists is not checked here.
    void placeFiles(SettingList& settings) {
        for (const auto& s : settings) {
            if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = scene.filePath(value->fileName);
        }
    }

    // A "Notification" cue with its own settings and, as asked, a group of its own, prepared in a look.
    std::shared_ptr<NotificationScreenCue> prepared(Appearance look, QStringList own, const QStringList& group, Group mode,
                                                    bool dark = false) {
        // Both linked and gone get this reference, so the only difference between them is whether
        // a group is attached below.
        if (mode != Group::none) own << setting("Notification data", R"({"TypeID": "GroupSetting", "GroupName": "notif 1"})");
        auto cue = std::dynamic_pointer_cast<NotificationScreenCue>(makeCue("Notification", {}, own));
        EXPECT_TRUE(cue);
        if (!cue) return nullptr;
        placeFiles(cue->settings);
        if (mode == Group::linked) {
            // The fragments are joined into one JSON array: two settings a and b give [a,b], and
            // an empty list gives an empty array.
            const QString json = QStringLiteral(R"({"GroupName": "notif 1", "Settings": [%1]})").arg(group.join(u','));
            // The fixture holds the group as well, so it lives until the test ends or until the
            // next linked cue replaces it, however the cue itself refers to it.
            groupKept = std::make_shared<GroupSetting>(foundation::parseJson(json.toUtf8())->toObject());
            placeFiles(groupKept->settings);
            // Attaching the group by hand stands in for the lookup by name. It must happen before
            // the cue is prepared, or the cue would be treated as one whose group is gone.
            settingValue<GroupReferenceSetting>(cue->settings, "Notification data")->groupSetting = groupKept;
        }
        // Look and mode are set first because preparing the cue chooses the icon by look and
        // passes both to the contact picture drawer.
        player.setAppearance(look);
        player.setDarkMode(dark);
        cue->calibrateSettings(player);
        return cue;
    }

    // A "Multiple Notification" cue reading `lines` from its data file, with wide.png in its asset folder,
    // prepared in os16.
    std::shared_ptr<MultipleNotificationScreenCue> multiple(const QByteArray& lines, QStringList own = {}) {
        QFile data(scene.filePath("notes.txt"));
        EXPECT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(lines);
        // Closed before the cue is made, so that everything written has reached the file when the
        // lines are read.
        data.close();
        QDir(scene.path()).mkpath("assets");
        // QFile::copy does not overwrite an existing file, so a test can call this helper only
        // once per scene folder.
        EXPECT_TRUE(QFile::copy(scene.filePath("wide.png"), scene.filePath("assets/wide.png")));
        own << setting("Notification Data", R"({"TypeID": "TextFileSetting", "FileName": "notes.txt"})")
            << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})");
        auto cue = std::dynamic_pointer_cast<MultipleNotificationScreenCue>(makeCue("MultipleNotification", {}, own));
        EXPECT_TRUE(cue);
        if (!cue) return nullptr;
        placeFiles(cue->settings);
        player.setAppearance(Appearance::os16);
        cue->calibrateSettings(player);
        return cue;
    }

    // One call of the contact picture drawer. The defaulted comparison lets a test compare the
    // whole list of calls at once.
    struct Drawn {
        QString initials;
        Appearance look;
        bool dark;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    // Removes the folder and its files when the fixture is destroyed.
    QTemporaryDir scene;
    NotificationPlayer player;
    std::shared_ptr<GroupSetting> groupKept;
    std::vector<Drawn> drawn;
};

QString imageFile(const QString& name) { return QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "%1"})").arg(name); }

// Reads the centre pixel because a picture cropped to a circle is transparent at its corners. No
// image gives an invalid colour, which equals none of the colours the tests expect.
QColor colourOf(const std::optional<ui::Image>& image) {
    return image ? image->pixels().pixelColor(image->pixels().width() / 2, image->pixels().height() / 2) : QColor();
}

// The runs of an attributed message: each run's text and whether it is a link in the calibrated black.
std::vector<std::pair<QString, bool>> runsOf(const ui::AttributedString& text) {
    std::vector<std::pair<QString, bool>> runs;
    text.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
        // A run counts as a link only when the underline, its colour and the text colour are all
        // as expected. With one of them missing it is neither link nor plain, and the check below
        // reports its text.
        const bool link = attributes.underlineStyle == ui::UnderlineStyle::Single &&
                          attributes.underlineColor == NotificationPlayer::calibratedBlack() &&
                          attributes.foregroundColor == NotificationPlayer::calibratedBlack();
        // Compares with default attributes, so any stray attribute on ordinary text fails too.
        const bool plain = attributes == ui::TextAttributes{};
        EXPECT_TRUE(link || plain) << "a run is neither plain nor a link: " << text.substring(range).string().toStdString();
        runs.emplace_back(text.substring(range).string(), link);
        return true;
    });
    return runs;
}

using Runs = std::vector<std::pair<QString, bool>>;

// Each case prepares one cue in os16 and checks the single record it yields. The lists hold
// settings as JSON fragments: own goes to the cue, group to the group it refers to.
TEST_F(NotificationRecordTest, BuildsTheRecordFromTheCueAndItsGroup) {
    struct Case {
        const char* name;
        QStringList own;
        QStringList group;
        Group mode;
        std::function<void(const NotificationData&)> check;
    };
    const Case cases[] = {
        {"defaults", {}, {}, Group::none, [](const NotificationData& n) {
             // With no settings at all, the record must keep the values the struct itself
             // declares, and no picture may be set.
             EXPECT_FALSE(n.didDisplay);
             EXPECT_EQ(n.message, "");
             EXPECT_TRUE(n.attributedMessage.isEmpty());
             EXPECT_EQ(n.when, "");
             EXPECT_EQ(n.senderName, "");
             EXPECT_EQ(n.appName, "PHONE");
             EXPECT_EQ(n.messageFontSize, 16);
             EXPECT_EQ(n.whenFontSize, 12);
             EXPECT_EQ(n.appNameFontSize, 14);
             EXPECT_EQ(n.senderFontSize, 16);
             EXPECT_EQ(n.replyText, "");
             EXPECT_EQ(n.attachmentSize, 32);
             EXPECT_EQ(n.groupCount, 0);
             EXPECT_EQ(n.extraTitle, "");
             EXPECT_FALSE(n.icon || n.subIcon || n.attachment || n.customImage);
         }},
        {"every text and number of the group", {},
         {setting("Message", text("Hello")), setting("When", text("now")), setting("\\\"When\\\" Font Size", number(13)),
          setting("Message Font Size", number(18)), setting("App Name", text("MESSAGES")), setting("App Name Font Size", number(11)),
          setting("Sender name", text("Anna")), setting("Sender Font Size", number(19)), setting("Reply text", text("slide to reply")),
          setting("Extra Title", text("Family")), setting("Group Count", number(2, 2)), setting("Attachment Size", number(33, 200)),
          setting("Attachment Image", imageFile("whole.png")), setting("Custom Notification", imageFile("whole.png"))},
         Group::linked, [](const NotificationData& n) {
             EXPECT_EQ(n.message, "Hello");
             EXPECT_EQ(n.when, "now");
             EXPECT_EQ(n.whenFontSize, 13);
             EXPECT_EQ(n.messageFontSize, 18);
             EXPECT_EQ(n.appName, "MESSAGES");
             EXPECT_EQ(n.appNameFontSize, 11);
             EXPECT_EQ(n.senderName, "Anna");
             EXPECT_EQ(n.senderFontSize, 19);
             EXPECT_EQ(n.replyText, "slide to reply");
             EXPECT_EQ(n.extraTitle, "Family");
             EXPECT_EQ(n.groupCount, 2);
             EXPECT_EQ(n.attachmentSize, 33);
             ASSERT_TRUE(n.attachment);
             // The attachment keeps its own 120 x 80 pixels: the attachment size of 33 is stored
             // beside it and does not scale the picture.
             EXPECT_EQ(n.attachment->size(), ui::Size(120, 80));
             ASSERT_TRUE(n.customImage);
             EXPECT_EQ(colourOf(n.customImage), QColor(Qt::cyan));
             EXPECT_FALSE(n.icon) << "no icon type, no icon";
         }},
        {"the cue's own settings win over its group's", {setting("Message", text("Own")), setting("Group Count", number(1, 2))},
         {setting("Message", text("Group's")), setting("Sender name", text("From the group")), setting("Group Count", number(2, 2))},
         Group::linked, [](const NotificationData& n) {
             // Settings are merged name by name. Message and Group Count exist on both sides and
             // come from the cue, giving 1 and not 2, while the sender exists only in the group
             // and comes through.
             EXPECT_EQ(n.message, "Own");
             EXPECT_EQ(n.senderName, "From the group");
             EXPECT_EQ(n.groupCount, 1);
         }},
        {"a gone group leaves every default", {setting("Message", text("Own")), setting("App Name", text("MESSAGES"))}, {}, Group::gone,
         [](const NotificationData& n) {
             // The cue's own message and app name are dropped too. A reference to a group that is
             // gone yields no settings table, so not even the cue's own values are read.
             EXPECT_EQ(n.message, "");
             EXPECT_EQ(n.appName, "PHONE");
         }},
        {"a setting of another kind keeps the default",
         {setting("Group Count", text("2")), setting("Message", number(3)), setting("Sender Font Size", decimal(20))}, {}, Group::none,
         [](const NotificationData& n) {
             // Values are not converted between kinds: the text "2" does not become the number 2,
             // and a decimal 20 is not taken for the whole number the sender's font size wants, so
             // 0 and 16 stay.
             EXPECT_EQ(n.groupCount, 0);
             EXPECT_EQ(n.message, "");
             EXPECT_EQ(n.senderFontSize, 16);
         }},
        {"a link between two plain runs", {setting("Message", text("Tap [link]here[/link]!"))}, {}, Group::none,
         [](const NotificationData& n) {
             // The markup leaves the text and survives only as attributes: "Tap ", "here" and "!"
             // become three runs, of which the middle one is a link.
             EXPECT_EQ(n.message, "Tap here!");
             EXPECT_EQ(runsOf(n.attributedMessage), (Runs{{"Tap ", false}, {"here", true}, {"!", false}}));
         }},
        {"links at both ends", {setting("Message", text("[link]a[/link] and [link]b c[/link]"))}, {}, Group::none,
         [](const NotificationData& n) {
             // No empty plain run may appear before a link that opens the message or after one
             // that closes it.
             EXPECT_EQ(n.message, "a and b c");
             EXPECT_EQ(runsOf(n.attributedMessage), (Runs{{"a", true}, {" and ", false}, {"b c", true}}));
         }},
        {"an empty link and a bracket inside are no links",
         {setting("Message", text("[link][/link] [link]a[b[/link]"))}, {}, Group::none, [](const NotificationData& n) {
             // A link needs at least one character and no opening bracket between its tags. Text
             // that does not match keeps its tags and stays one plain run.
             EXPECT_EQ(n.message, "[link][/link] [link]a[b[/link]");
             EXPECT_EQ(runsOf(n.attributedMessage), (Runs{{"[link][/link] [link]a[b[/link]", false}}));
         }},
        {"a link over a line break", {setting("Message", text(R"(see [link]one\\ntwo[/link])"))}, {}, Group::none,
         [](const NotificationData& n) {
             // The raw string's two backslashes are one after JSON decoding, so the setting holds
             // a backslash and an n. The break made from them must not split the link into two
             // runs.
             EXPECT_EQ(n.message, "see one\ntwo");
             EXPECT_EQ(runsOf(n.attributedMessage), (Runs{{"see ", false}, {"one\ntwo", true}}));
         }},
        {"line breaks in the message; <br> in the sender only",
         {setting("Message", text(R"(first\\nsecond<br>third)")), setting("Sender name", text(R"(Anna<br>Maria\\nLouise)"))}, {},
         Group::none, [](const NotificationData& n) {
             // The message leaves "<br>" as ordinary text, while the sender turns both forms into
             // line breaks.
             EXPECT_EQ(n.message, "first\nsecond<br>third");
             EXPECT_EQ(n.senderName, "Anna\nMaria\nLouise");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cue = prepared(Appearance::os16, c.own, c.group, c.mode);
        ASSERT_TRUE(cue);
        ASSERT_EQ(cue->notifications.size(), 1u);
        c.check(*cue->notifications.front());
        // Building a notification appends to the list, so preparing must empty it first. Without
        // that, a second pass would leave two records.
        cue->calibrateSettings(player);
        EXPECT_EQ(cue->notifications.size(), 1u) << "preparing again builds the one record anew";
    }
}

// The icon by type and look, at the first and the last look of each row of looks.
TEST_F(NotificationRecordTest, ChoosesTheIconByTypeAndLook) {
    using enum Appearance;
    // The pictures a case can expect. Custom and cropped are both yellow and differ in size and in
    // the transparent corner; the others differ by colour.
    enum class Icon { none, phone, messages, mouse, initials, cropped, custom };
    struct Case {
        QString type;  // empty: no "Icon type" setting
        QString customIcon;
        Appearance look;
        Icon icon;
        Icon subIcon;
    };
    // Phone and Message follow the look: os9 and os14 show the app's icon and ignore a custom one,
    // os15 to os27 and quillon1 show a contact picture with the app's icon as badge, and mouse has
    // one icon for both. The contact picture is the cropped custom icon, or the initials when
    // there is none or it does not decode. Custom shows its picture untouched in each look listed,
    // without a badge. Without an icon type nothing is shown, even with a custom icon set.
    // "Message" and "Messages" mean the same.
    const Case cases[] = {
        {"Phone", {}, os9, Icon::phone, Icon::none},
        {"Phone", "wide.png", os14, Icon::phone, Icon::none},
        {"Message", {}, os9, Icon::messages, Icon::none},
        {"Messages", "wide.png", os14, Icon::messages, Icon::none},
        {"Phone", {}, os15, Icon::initials, Icon::phone},
        {"Phone", "wide.png", os16, Icon::cropped, Icon::phone},
        {"Phone", "wide.png", os27, Icon::cropped, Icon::phone},
        {"Phone", {}, quillon1, Icon::initials, Icon::phone},
        {"Message", "wide.png", os15, Icon::cropped, Icon::messages},
        {"Message", {}, quillon1, Icon::initials, Icon::messages},
        {"Messages", "broken.png", os26, Icon::initials, Icon::messages},
        {"Phone", "wide.png", mouse, Icon::mouse, Icon::none},
        {"Message", {}, mouse, Icon::mouse, Icon::none},
        {"Custom", "wide.png", os9, Icon::custom, Icon::none},
        {"Custom", "wide.png", quillon1, Icon::custom, Icon::none},
        {"Custom", "wide.png", mouse, Icon::custom, Icon::none},
        {"Custom", {}, os16, Icon::none, Icon::none},
        {{}, "wide.png", os16, Icon::none, Icon::none},
        {{}, {}, os9, Icon::none, Icon::none},
    };
    // An ASSERT that fails in here leaves only this lambda, so the loop goes on to the badge and
    // the remaining cases.
    const auto check = [](const std::optional<ui::Image>& image, Icon expected) {
        switch (expected) {
        case Icon::none: EXPECT_FALSE(image); return;
        case Icon::phone: EXPECT_EQ(colourOf(image), QColor(Qt::red)); return;
        case Icon::messages: EXPECT_EQ(colourOf(image), QColor(Qt::green)); return;
        case Icon::mouse: EXPECT_EQ(colourOf(image), QColor(Qt::blue)); return;
        case Icon::initials: EXPECT_EQ(colourOf(image), QColor(Qt::magenta)); return;
        case Icon::custom:
            ASSERT_TRUE(image);
            EXPECT_EQ(image->size(), ui::Size(300, 200)) << "the custom icon as it is";
            EXPECT_EQ(colourOf(image), QColor(Qt::yellow));
            return;
        case Icon::cropped:
            ASSERT_TRUE(image);
            EXPECT_EQ(image->size(), ui::Size(200, 200)) << "the centred square";
            // The crop to a circle leaves the square's corner outside, so its alpha must be 0
            // while the centre stays yellow.
            EXPECT_EQ(image->pixels().pixelColor(0, 0).alpha(), 0) << "inside a circle";
            EXPECT_EQ(colourOf(image), QColor(Qt::yellow));
            return;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.type + " " + c.customIcon + " in look " + QString::number(appearanceRawValue(c.look))).toStdString());
        QStringList own = {setting("Sender name", text("Anna Maria"))};
        if (!c.type.isEmpty()) own << setting("Icon type", choice(c.type, {"Phone", "Message", "Custom"}));
        if (!c.customIcon.isEmpty()) own << setting("Custom icon", imageFile(c.customIcon));
        const auto cue = prepared(c.look, own, {}, Group::none);
        ASSERT_TRUE(cue);
        const auto& record = *cue->notifications.front();
        check(record.icon, c.icon);
        check(record.subIcon, c.subIcon);
    }
}

// The contact picture of a communication notification: the first letters of the first two words of the
// sender, upper-cased, drawn for the player's look and mode; none without a drawer.
TEST_F(NotificationRecordTest, InitialsComeFromTheSendersFirstTwoWords) {
    // Repeated spaces make no empty word, so "anna  maria louise" gives AM and the third word is
    // ignored. A "<br>" does not part two words, which leaves just A. A blank sender gives empty
    // initials, yet the picture is still drawn. The last case checks upper-casing beyond ASCII.
    const struct {
        QString sender;
        QString initials;
    } cases[] = {{"anna  maria louise", "AM"}, {"Anna<br>Maria", "A"}, {"  ", ""}, {"émile zola", "ÉZ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender.toStdString());
        // The list grows over the whole test. Emptied here, it must hold exactly one call after
        // each preparation.
        drawn.clear();
        const auto cue = prepared(Appearance::os18, {setting("Icon type", choice("Phone")), setting("Sender name", text(c.sender))}, {},
                                  Group::none, true);
        ASSERT_TRUE(cue);
        EXPECT_EQ(drawn, (std::vector<Drawn>{{c.initials, Appearance::os18, true}}));
        EXPECT_TRUE(cue->notifications.front()->icon);
    }
    // With no drawer installed the contact picture is missing, but the app's badge does not depend
    // on it and stays.
    ContactPictureDrawer::install(nullptr);
    const auto undrawn = prepared(Appearance::os18, {setting("Icon type", choice("Phone")), setting("Sender name", text("Anna"))}, {},
                                  Group::none);
    ASSERT_TRUE(undrawn);
    EXPECT_FALSE(undrawn->notifications.front()->icon);
    EXPECT_EQ(colourOf(undrawn->notifications.front()->subIcon), QColor(Qt::red));
}

// The cue presents its screen with the settings the notification read and completes on the next step; a
// gone group presents nothing, and the cue still waits for the next step.
TEST_F(NotificationRecordTest, RunPresentsTheMergedSettingsAndNamesItsGroup) {
    const auto linked = prepared(Appearance::os16, {setting("Message", text("Own"))}, {setting("Message", text("Group's")),
                                 setting("Use Transition", toggle(false))}, Group::linked);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->displayName(), "Popup Notification: notif 1");
    // A separate player with a stage takes the run, so nothing recorded while preparing gets mixed
    // in.
    StagedPlayer staged;
    std::vector<bool> completions;
    linked->run(staged, false, [&](bool advance) { completions.push_back(advance); });
    ASSERT_EQ(staged.recording.presented.size(), 1u);
    // The screen is presented animated although run was passed false and the group switches "Use
    // Transition" off.
    EXPECT_TRUE(staged.recording.lastAnimated);
    // The presented settings are the merged ones: the cue's own message wins, and "Use
    // Transition", which only the group has, is there as well.
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(staged.recording.presentedSettings.at("Message"))->text, "Own");
    EXPECT_TRUE(staged.recording.presentedSettings.contains("Use Transition"));
    // Presenting must not complete the cue; only the step command does.
    EXPECT_TRUE(completions.empty());
    ASSERT_TRUE(staged.recording.nextStep);
    staged.recording.nextStep();
    // The second step must have no effect: the completion may reach the caller once only, with
    // true.
    staged.recording.nextStep();
    EXPECT_EQ(completions, std::vector<bool>{true});

    const auto gone = prepared(Appearance::os16, {}, {}, Group::gone);
    ASSERT_TRUE(gone);
    StagedPlayer other;
    bool completed = false;
    gone->run(other, true, [&](bool) { completed = true; });
    // Without a settings table there is nothing to present, but the step action must still be set,
    // or the show would be stuck at this cue.
    EXPECT_TRUE(other.recording.presented.empty());
    ASSERT_TRUE(other.recording.nextStep);
    other.recording.nextStep();
    EXPECT_TRUE(completed);

    const auto plain = prepared(Appearance::os16, {}, {}, Group::none);
    EXPECT_EQ(plain->displayName(), "Popup Notification");
}

// The lines of a multiple notification build their records with the same builder; malformed lines give none.
TEST_F(NotificationRecordTest, MultipleNotificationLinesBuildRecordsAndSkipMalformedOnes) {
    // Fields are separated by tabs: message, sender, when, icon type, then optionally custom icon
    // and attachment. Four fields are enough, and those after the sixth are ignored. The empty
    // line and the one with three fields are dropped, so five lines give three records.
    const auto cue = multiple("Tap [link]here[/link]\\nnow\tAnna<br>Maria\t1m\tPhone\n"
                              "\n"
                              "too\tfew\tfields\n"
                              "Hi\tBob\tnow\tCustom\twide.png\twide.png\textra\tfields\n"
                              "Ho\tCleo\tnow\tMessages\tmissing.png\n",
                              {setting("Group Count", number(1, 2))});
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->displayName(), "Multiple Notification");
    ASSERT_EQ(cue->notifications.size(), 3u);
    const auto& first = *cue->notifications[0];
    EXPECT_EQ(first.message, "Tap here\nnow");
    EXPECT_EQ(runsOf(first.attributedMessage), (Runs{{"Tap ", false}, {"here", true}, {"\nnow", false}}));
    EXPECT_EQ(first.senderName, "Anna\nMaria");
    // A line has no field for the group count, so the value 1 can only come from the cue.
    EXPECT_EQ(first.groupCount, 1) << "the cue's own settings under the line's";
    EXPECT_EQ(colourOf(first.subIcon), QColor(Qt::red));
    const auto& second = *cue->notifications[1];
    ASSERT_TRUE(second.icon);
    // The Custom type keeps the full 300 x 200 picture here as well, because the lines go through
    // the same builder as a single notification.
    EXPECT_EQ(second.icon->size(), ui::Size(300, 200));
    ASSERT_TRUE(second.attachment);
    const auto& third = *cue->notifications[2];
    EXPECT_EQ(colourOf(third.icon), QColor(Qt::magenta)) << "a custom icon that is not there: the initials";
    EXPECT_EQ(colourOf(third.subIcon), QColor(Qt::green));
}

// Thousands of lines naming one icon and one attachment hold one picture of each, not a decoded and
// calibrated copy a line.
TEST_F(NotificationRecordTest, LinesNamingOnePictureShareIt) {
    QByteArray lines;
    // The icon is named with its extension and the attachment without it. Both must lead to the
    // same file and so to the same loaded picture.
    for (int line = 0; line < 2000; ++line) lines += "Hi\tBob\tnow\tCustom\twide.png\twide\n";
    const auto cue = multiple(lines);
    ASSERT_TRUE(cue);
    ASSERT_EQ(cue->notifications.size(), 2000u);
    // QImage copies that share their pixels have the same cache key, while a picture decoded or
    // changed separately gets a new one. One key across all 4000 pictures therefore proves that
    // they share one.
    std::set<qint64> pictures;
    for (const auto& notification : cue->notifications) {
        ASSERT_TRUE(notification->icon && notification->attachment);
        pictures.insert(notification->icon->pixels().cacheKey());
        pictures.insert(notification->attachment->pixels().cacheKey());
    }
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(cue->notifications.back()->icon->size(), ui::Size(300, 200));
}

}  // namespace
}  // namespace velkaro
