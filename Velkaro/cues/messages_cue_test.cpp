/*
 * Checks how a messaging cue prepares and runs its conversation, using real files in temporary
 * folders. The fixture lays out an asset folder and a recording contact-picture drawer, and
 * prepared() writes a script, builds a cue on it and runs calibrateSettings against a recording
 * player. Tests then look at the messages, avatars, panel pictures and diagnostics that come out.
 * Reaction frames live in stores outside the cue, so the tests that load them also clear them. The
 * last two tests build cues without the fixture, since they need no files.
 */
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/cues/reaction_glass_frames.h"

#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

#include <set>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace velkaro {
namespace {

using testing::makeCue;
using testing::setting;

// Replaces the content if the file exists, so a test can call prepared() with several scripts. The
// QFile closes on return, which puts the bytes on disk before a cue reads them. A failed assertion
// leaves just this helper; the test itself goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Qt picks the format from the extension, so "Bob.jpg" is a real JPEG and "photo.png" a real PNG.
void writePicture(const QString& path) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
}

// Gives null both when no setting has the name and when the setting is of another kind, so a test
// can tell from it whether a conversion took place.
template <class Value>
std::shared_ptr<Value> valueNamed(const Cue& cue, const QString& name) {
    for (const auto& s : cue.settings) {
        if (s->settingName == name) return std::dynamic_pointer_cast<Value>(s->settingType);
    }
    return nullptr;
}

// A scene folder with a script, an asset folder holding a photo, a sender picture, a spare picture and
// a link to a picture outside the scene.
class MessagesCueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.isValid() && outside.isValid());
        QDir(scene.path()).mkpath("assets");
        assets = scene.filePath("assets");
        writePicture(assets + "/photo.png");
        writePicture(assets + "/Bob.jpg");
        writePicture(assets + "/spare.png");
        writePicture(outside.filePath("secret.png"));
        // The link sits in the asset folder under a usable name but leads out of the scene, which
        // shows whether such a file is taken for an asset.
        QFile::link(outside.filePath("secret.png"), assets + "/secret.png");
        // Stands in for the real drawer and notes what it is asked for. Magenta differs from the
        // blue of the picture files, so a test can tell a drawn avatar from a loaded one.
        ContactPictureDrawer::install([this](const QString& initials, Appearance look, bool dark) {
            drawn.push_back({initials, look, dark});
            QImage disc(40, 40, QImage::Format_ARGB32);
            disc.fill(Qt::magenta);
            return ui::Image(disc);
        });
    }
    // The installed function captures this fixture and must not outlive it.
    void TearDown() override { ContactPictureDrawer::install(nullptr); }

    struct Drawn {
        QString initials;
        Appearance look;
        bool dark;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    std::vector<Drawn> drawn;

    // Gives a cue that has been through calibrateSettings. Set the look and mode on the player
    // before calling, since preparation reads them. The script always goes to the same file, so a
    // later call replaces it, while cues made earlier keep their parsed messages.
    std::shared_ptr<MessagesCue> prepared(const QByteArray& script, const QStringList& extra = {}) {
        writeFile(scene.filePath("thread.txt"), script);
        QStringList settings{
            setting("Message Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "thread.txt"})"),
            setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
            setting("User Name", testing::text("Me")),
        };
        settings << extra;
        auto cue = std::dynamic_pointer_cast<MessagesCue>(makeCue("Messages", {}, settings));
        if (!cue) return nullptr;
        // The paths are set by hand here, because the records carry bare file names and the cue
        // opens files by the path in the setting.
        valueNamed<TextFileSetting>(*cue, "Message Thread Data")->path = scene.filePath("thread.txt");
        valueNamed<AssetFolderSetting>(*cue, "Asset Files")->path = assets;
        cue->calibrateSettings(player);
        return cue;
    }

    QTemporaryDir scene, outside;
    QString assets;
    testing::RecordingPlayer player;
};

TEST_F(MessagesCueTest, PreparesMessagesPicturesAndPanelFromItsFiles) {
    player.setAppearance(Appearance::os18);
    player.setDarkMode(true);
    // Six lines cover the cases: a sender without a file, a picture tag, a sender with a file, a
    // tag for the linked file, the user's own line, and a name that does not start with a letter.
    const auto cue = prepared("Ann Lee\tHi\nAnn Lee\t<photo> look\nBob\tyo\nMe\t<secret>\nMe\tok\n9Lives\tmeow\n");
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->userName, "Me");
    ASSERT_EQ(cue->messages.size(), 5u);  // the tag of the file outside the scene is no picture
    // Ann Lee's two lines in a row get 0 and 2, Bob's single line gets 3 and the user's own gets
    // -1. Index 3 is the "ok" line, as the <secret> line before it left no message.
    EXPECT_EQ(cue->messages[0]->bubbleType, 0);
    EXPECT_EQ(cue->messages[1]->bubbleType, 2);
    EXPECT_EQ(cue->messages[1]->images.size(), 1u);
    EXPECT_EQ(cue->messages[2]->bubbleType, 3);
    EXPECT_EQ(cue->messages[3]->bubbleType, -1);
    EXPECT_TRUE(cue->avatarImages.contains("Bob"));
    EXPECT_FALSE(cue->avatarImages.contains("Me"));
    // A sender without a picture file gets the drawer's picture of the player's look.
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"AL", Appearance::os18, true}}));
    ASSERT_TRUE(cue->avatarImages.contains("Ann Lee"));
    EXPECT_EQ(cue->avatarImages.at("Ann Lee").pixels().pixelColor(20, 20), QColor(Qt::magenta));
    ASSERT_TRUE(cue->toolbarIconImage);
    QStringList panel;
    for (const auto& picture : cue->attachmentImages) panel << picture.name;
    // photo.png is missing because a line used it, and the linked file because it lies outside the
    // scene. Bob.jpg stays, although it also served as an avatar.
    EXPECT_EQ(panel, (QStringList{"Bob.jpg", "spare.png"}));

    // Preparing again gives the same result.
    cue->calibrateSettings(player);
    // Without the clearing at the start of preparation, the panel would hold four pictures by now.
    EXPECT_EQ(cue->messages.size(), 5u);
    EXPECT_EQ(cue->attachmentImages.size(), 2u);
}

// Each message with a reaction holds the reaction's animation: one decode per reaction key, not per message.
TEST_F(MessagesCueTest, MessagesWithTheSameReactionShareItsFrames) {
    // Frames left by an earlier test would otherwise answer for the ones made here.
    ReactionFrames::clear();
    ReactionFrames::preload(false, [](const QString& name) -> std::optional<ui::Image> {
        if (name != ReactionFrames::bubbleFrameName("heart", false, false, 0)) return std::nullopt;
        QImage frame(6, 6, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::red);
        // One odd corner makes the frame lopsided, so its mirror image differs from it. A plain
        // red square would look the same both ways.
        frame.setPixelColor(0, 0, Qt::blue);
        return ui::Image(frame);
    });
    const auto cue = prepared("Ann\ta\nMe\t<heart>\nAnn\tb\nMe\t<heart>\nMe\tc\nAnn\t<heart>\n");
    // Cleared before the first assertion, which could end the test early and leave the frames for
    // the next one.
    ReactionFrames::clear();
    ASSERT_TRUE(cue);
    ASSERT_EQ(cue->messages.size(), 6u);
    // Gives a null image when the message has no reaction or no frames, so the checks below fail
    // cleanly and do not read past an empty list.
    const auto firstFrame = [&](int index) {
        const auto& picture = cue->messages[index]->reactionImage;
        return picture && !picture->frames().empty() ? picture->frames().front() : ui::Image();
    };
    EXPECT_EQ(cue->messages[1]->reactionType, "heart_Left");
    EXPECT_EQ(cue->messages[3]->reactionType, "heart_Left");
    EXPECT_EQ(cue->messages[5]->reactionType, "heart");
    // Checked before the comparison, since two missing frames could also count as equal.
    ASSERT_FALSE(firstFrame(1).isNull());
    EXPECT_EQ(firstFrame(1), firstFrame(3));
    // The mirrored side is drawn on its own.
    EXPECT_FALSE(firstFrame(5) == firstFrame(1));
    EXPECT_FALSE(firstFrame(5).isNull());
}

TEST_F(MessagesCueTest, TheNewestLookBuildsGlassFramesOnlyForAScriptWithReactions) {
    struct Case {
        const char* name;
        Appearance look;
        QByteArray script;
        bool built;
    };
    // One case meets both conditions and the others miss one each: the second has no reaction, and
    // the third has a look below os27.
    const Case cases[] = {
        {"os27 with a reaction", Appearance::os27, "Ann\ta\nMe\t<haha>\n", true},
        {"os27 without one", Appearance::os27, "Ann\ta\nMe\tb\n", false},
        {"os26 with a reaction", Appearance::os26, "Ann\ta\nMe\t<haha>\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stores outlive a case. Glass frames built in the first would make the second seem
        // to have built them too.
        ReactionFrames::clear();
        ReactionGlassFrames::clear();
        // Two frames of every sequence: a light square on the dark bar.
        ReactionFrames::preload(true, [](const QString& name) -> std::optional<ui::Image> {
            // Both endings are needed: a name ending in "_00000" does not end in "_000", because
            // its underscore stands before five zeros.
            if (!name.endsWith(QLatin1String("_000")) && !name.endsWith(QLatin1String("_00000"))) return std::nullopt;
            QImage frame(12, 12, QImage::Format_ARGB32_Premultiplied);
            frame.fill(QColor(41, 38, 43));
            frame.setPixelColor(5, 5, Qt::white);
            return ui::Image(frame, 3);
        });
        // Has to precede prepared(), which decides by the player's look whether glass frames are
        // made.
        player.setAppearance(c.look);
        ASSERT_TRUE(prepared(c.script));
        EXPECT_EQ(!ReactionGlassFrames::showBarFrames().empty(), c.built);
        EXPECT_EQ(!ReactionGlassFrames::reactionFrames(QStringLiteral("haha")).empty(), c.built);
    }
    ReactionFrames::clear();
    ReactionGlassFrames::clear();
}

// 600 frames of 4000x4000 in a few kilobytes would take 38 GB kept whole: refused with a line before a
// frame is decoded. A large animated picture within the limit is kept at the size it is shown.
TEST_F(MessagesCueTest, AnimatedPicturesAreBoundedByTheirDecodedBytes) {
    // At 1320x1320 and 4 bytes a pixel, a frame takes about 7 MB. The three frames of wave.gif
    // come to some 21 MB, well within the limit, while 600 such frames would need over 4 GB.
    writeFile(assets + "/bomb.gif", testsupport::gifOfTinyFrames(4000, 4000, 600));
    writeFile(assets + "/wave.gif", testsupport::gifOfTinyFrames(3000, 3000, 3));
    ::testing::internal::CaptureStderr();
    const auto cue = prepared("Ann\t<bomb> boom\nAnn\t<wave> hi\n");
    // Fetched before any assertion, since a failed one would leave the test with stderr still
    // captured.
    const std::string lines = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(cue);
    EXPECT_NE(lines.find("the animated picture bomb.gif is larger than 256 MB"), std::string::npos) << lines;
    std::vector<const MessageImage*> shown;
    for (const auto& message : cue->messages)
        for (const auto& image : message->images) shown.push_back(&image);
    // The <bomb> line adds no picture to its message, so wave.gif is the one image left.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->imageName, "wave");
    ASSERT_TRUE(shown[0]->image);
    ASSERT_EQ(shown[0]->image->frames().size(), 3u);
    // Source frames of 3000x3000 arrive at the shown size, so the limit is measured on what is
    // kept and not on what the file claims.
    for (const auto& frame : shown[0]->image->frames()) EXPECT_EQ(frame.pixels().size(), QSize(1320, 1320));
}

// A picture named by thousands of lines is decoded once and shared by its rows; a refused one is said once.
TEST_F(MessagesCueTest, APictureNamedByManyLinesIsDecodedOnceAndSharedByItsRows) {
    writeFile(assets + "/bomb.gif", testsupport::gifOfTinyFrames(4000, 4000, 600));
    QByteArray script;
    // The counts are far above what a real script needs, so that decoding per line would show:
    // 3000 different images where one is expected.
    for (int line = 0; line < 3000; ++line) script += "Ann\t<photo> hi\n";
    for (int line = 0; line < 10; ++line) script += "Ann\t<bomb> boom\n";
    ::testing::internal::CaptureStderr();
    const auto cue = prepared(script);
    const std::string lines = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(cue);
    std::set<qint64> decoded;
    int rows = 0;
    for (const auto& message : cue->messages) {
        for (const auto& image : message->images) {
            ASSERT_TRUE(image.image);
            // Copies of a QImage that share their pixels have the same cacheKey, while a second
            // decode would bring a new one. One key in the set therefore means one decode.
            decoded.insert(image.image->pixels().cacheKey());
            ++rows;
        }
    }
    // Ten more lines named the refused picture, and none of them added an image.
    EXPECT_EQ(rows, 3000);
    EXPECT_EQ(decoded.size(), 1u);
    std::size_t said = 0;
    // Counts how often the file name turns up in the output. Ten lines asked for the picture, but
    // the stored refusal answers the later ones without another message.
    for (std::size_t at = lines.find("bomb.gif"); at != std::string::npos; at = lines.find("bomb.gif", at + 1)) ++said;
    EXPECT_EQ(said, 1u) << lines;
}

TEST_F(MessagesCueTest, ABadByteCutsItsLineNotTheScript) {
    // A lone 0xE9 is no valid UTF-8: it opens a three-byte sequence, and a line end follows. The
    // text before it stays, and the next line is read as usual.
    const auto cue = prepared("Ann\tcaf\xe9\nBob\tok\n");
    ASSERT_TRUE(cue);
    ASSERT_EQ(cue->messages.size(), 2u);
    EXPECT_EQ(cue->messages[0]->contents, QStringLiteral("caf"));
    EXPECT_EQ(cue->messages[1]->contents, QStringLiteral("ok"));
}

TEST_F(MessagesCueTest, CameraLinesAskForTheCamera) {
    EXPECT_TRUE(prepared("Me\t<camera>\n")->needsCamera());
    // Neither line counts: one is a different tag, and the other has text after the camera tag.
    EXPECT_FALSE(prepared("Me\t<selfiecamera>\nMe\t<camera> hi\n")->needsCamera());
}

TEST_F(MessagesCueTest, LastPhotoIsInsertedWhenTheCueRuns) {
    const auto cue = prepared("Me\t<lastimage>\n");
    ASSERT_TRUE(cue);
    const size_t panelBefore = cue->attachmentImages.size();
    // The player has no photo yet, so the flag is used up while the message and the panel stay as
    // they were.
    cue->insertLastPhoto(player);
    EXPECT_FALSE(cue->messages[0]->needsLastImage);
    EXPECT_TRUE(cue->messages[0]->images.empty());
    EXPECT_EQ(cue->attachmentImages.size(), panelBefore);

    // A fresh cue is needed because the first one's message no longer waits for a photo.
    const auto again = prepared("Me\t<lastimage>\n");
    player.lastPhotoImage2 = QImage(2, 2, QImage::Format_ARGB32);
    player.lastPhotoImage2.fill(Qt::green);
    again->insertLastPhoto(player);
    ASSERT_EQ(again->messages[0]->images.size(), 1u);
    EXPECT_EQ(again->messages[0]->images[0].imageName, "lastimage");
    // The fixture's three pictures are all unused by this script, so panelBefore is 3 and the new
    // entry is "a_3".
    EXPECT_EQ(again->attachmentImages.back().name, QStringLiteral("a_%1").arg(panelBefore));
}

TEST(MessagesCuePhotoSendDelay, FractionBecomesAWholeNumberInItsRange) {
    const QString fraction = R"({"TypeID": "FloatSetting", "Minimum": 0.5, "Maximum": 10.9, "DefaultValue": 3.6})";
    // No preparation is needed: the conversion happens in the cue's constructor.
    const auto cue = makeCue("Messages", {}, {setting("Photo Send Delay", fraction)});
    ASSERT_TRUE(cue);
    const auto whole = valueNamed<NumberSetting>(*cue, "Photo Send Delay");
    ASSERT_TRUE(whole);
    // The limits are cut toward zero, 0.5 to 0 and 10.9 to 10, while the default 3.6 is rounded to
    // 4.
    EXPECT_EQ(whole->minimum, 0);
    EXPECT_EQ(whole->maximum, 10);
    EXPECT_EQ(whole->defaultValue, 4);
    EXPECT_EQ(whole->typeID, "NumberSetting");
}

TEST(MessagesCueTypes, EveryMessagingTagIsAMessagesCue) {
    // These types share one class and differ in their row, so the loop checks what the row
    // decides: the class made, the scene key and the delay set in typeRow.
    for (const QString tag : {"Messages", "CustomMessages", "OnlyFanMessages", "HingeMessages", "InstagramMessages"}) {
        const auto cue = std::dynamic_pointer_cast<MessagesCue>(makeCue(tag));
        ASSERT_TRUE(cue) << tag.toStdString();
        EXPECT_EQ(cue->sceneKey(Appearance::os16), tag);
        EXPECT_DOUBLE_EQ(cue->presentationDelay(), 1.0);
    }
}

}  // namespace
}  // namespace velkaro
