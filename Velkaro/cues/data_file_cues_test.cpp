/*
 * Feeds tab-separated lines to the parsers behind the data-file cues and checks the records they
 * give. A parser takes one line and a lookup that turns an asset name into a path, and returns
 * nothing when the line has too few fields, so most tests need no files. The later tests write
 * real files to a temporary folder, fill in the setting paths by hand and call calibrateSettings,
 * which leaves the records in preparedData. They also check that rows naming one picture, or
 * sharing initials, hold the same pixels.
 */
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/instagram_cue.h"
#include "Velkaro/cues/recents_cue.h"
#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/voicemail_cue.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "testsupport/test_images.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace velkaro {
namespace {

// An asset folder of a picture, a clip in capitals, a GIF and a text file that is no picture.
QString assetPath(const QString& name) {
    // A name matches with its extension or without it, so thumb and thumb.png both give
    // /assets/thumb.png. The case must match, and nothing is opened, as the path is just put
    // together.
    for (const QString file : {"thumb.png", "clip.MOV", "anim.gif", "notes.txt", "voice.m4a"}) {
        if (name == file || name == file.section(u'.', 0, 0)) return QStringLiteral("/assets/") + file;
    }
    return {};
}
// Turns the empty path of an unknown name into no value, which is how a parser learns that an
// asset does not exist.
const AssetLookup assets = [](const QString& name) -> std::optional<QString> {
    const QString path = assetPath(name);
    return path.isEmpty() ? std::nullopt : std::optional(path);
};

TEST(InstagramPostFile, LinesBecomePostsAsTheirCaseSays) {
    struct Case {
        const char* name;
        QString line;
        std::function<void(const std::optional<InstagramData>&)> check;
    };
    // The columns are name, place, thumbnail, media, likes, caption, date and comments. Four
    // optional ones follow: like picture, like message, checkmark and message count. Eight fields
    // are the least that make a post, and a thirteenth is ignored.
    const std::vector<Case> cases{
        {"seven fields are too few", "a\tb\tc\td\t1\tcap\tdate", [](const auto& post) { EXPECT_FALSE(post); }},
        {"a blank line is skipped", "", [](const auto& post) { EXPECT_FALSE(post); }},
        {"eight fields: no optional columns", "nat\tRome\tthumb\tclip\t2,501\tHi\t2d\t7",
         [](const auto& post) {
             // A failed ASSERT leaves only this lambda, so the loop goes on with the next case.
             ASSERT_TRUE(post);
             // The comma between the thousands is dropped before the number is read.
             EXPECT_EQ(post->likeCount, 2501);
             EXPECT_EQ(post->commentCount, 7);
             EXPECT_EQ(post->thumbURL, QStringLiteral("/assets/thumb.png"));
             // Filled only for a video, and the extension counts as one in capitals too.
             EXPECT_EQ(post->asset, QStringLiteral("/assets/clip.MOV"));
             EXPECT_FALSE(post->customLikeImage);
             EXPECT_FALSE(post->hasCheckmark);
             EXPECT_EQ(post->messageCount, 0);
         }},
        {"counts that do not read are 0; a GIF is no video", "n\tl\tnone\tanim\t2.5k\tc\td\t-3",
         [](const auto& post) {
             ASSERT_TRUE(post);
             EXPECT_EQ(post->likeCount, 0);
             EXPECT_EQ(post->commentCount, -3);
             EXPECT_FALSE(post->thumbURL);
             // The GIF is found and kept as media, but asset stays empty because it is no video.
             EXPECT_TRUE(post->mediaURL);
             EXPECT_FALSE(post->asset);
         }},
        {"twelve fields; TRUE is no checkmark", "n\tl\tt\tm\t1\tc\td\t2\tthumb\tliked by\tTRUE\t1,000\textra",
         [](const auto& post) {
             ASSERT_TRUE(post);
             EXPECT_EQ(post->customLikeImage, QStringLiteral("/assets/thumb.png"));
             EXPECT_EQ(post->customLikeMessage, "liked by");
             EXPECT_FALSE(post->hasCheckmark);
             EXPECT_EQ(post->commentCount, 2);
             EXPECT_EQ(post->messageCount, 1000);
         }},
        {"Yes is a checkmark", "n\tl\tt\tm\t1\tc\td\t2\t\t\tYes", [](const auto& post) { EXPECT_TRUE(post && post->hasCheckmark); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(parseInstagramLine(c.line, assets));
    }
}

TEST(VoicemailDataFile, LinesBecomeMessagesAsTheirCaseSays) {
    struct Case {
        const char* name;
        QString line;
        bool withFolder;
        std::function<void(const std::optional<VoicemailCue::VoicemailData>&)> check;
    };
    // The columns are name, label, duration, date, unheard flag, transcription, sound, time and
    // icon, and a tenth is ignored. Two fields are enough for a message.
    const std::vector<Case> cases{
        {"one field is too few", "Ann", true, [](const auto& m) { EXPECT_FALSE(m); }},
        {"two fields: heard, plain, initials", "Ann\tmobile", true,
         [](const auto& m) {
             ASSERT_TRUE(m);
             EXPECT_FALSE(m->isUnread);
             EXPECT_EQ(m->duration, QString());
             EXPECT_FALSE(m->file);
             // Two things can go wrong here: there may be no icon at all, or one that holds an
             // empty picture. Both are checked, as the initials have to be really drawn.
             ASSERT_TRUE(m->icon);
             EXPECT_FALSE(m->icon->isNull());
         }},
        {"only the exact true is unheard", "Ann\tmobile\t0:12\tToday\tTrue", true, [](const auto& m) { EXPECT_FALSE(m->isUnread); }},
        {"all columns", "Ann Lee\tmobile\t0:12\tToday\ttrue\tCall me\tvoice\t9:41\tthumb\tignored", true,
         [](const auto& m) {
             ASSERT_TRUE(m);
             EXPECT_TRUE(m->isUnread);
             EXPECT_EQ(m->transcription, "Call me");
             EXPECT_EQ(m->timestamp, "9:41");
             EXPECT_EQ(m->file, QStringLiteral("/assets/voice.m4a"));
         }},
        {"an icon that is no picture gives no picture", "Ann\tm\t\t\t\t\t\t\tnotes", true, [](const auto& m) { EXPECT_FALSE(m->icon); }},
        {"without a folder: initials and no sound", "Ann\tm\t\t\t\t\tvoice\t\tthumb", false,
         [](const auto& m) {
             // The line names both a sound and an icon, but with no folder neither can be looked
             // up. The sound is dropped, while the icon falls back to the initials. An icon that
             // is found but is no picture, as in the case before, gets no such fallback.
             EXPECT_FALSE(m->file);
             EXPECT_TRUE(m->icon);
         }},
    };
    testing::FakeContactPictureDrawer drawer;
    testing::RecordingPlayer player;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A default AssetLookup is an empty function and stands for a cue without an asset folder.
        // The look and dark mode go along for drawing the initials.
        c.check(parseVoicemailLine(c.line, c.withFolder ? assets : AssetLookup(), {player.appearance(), player.isDarkMode()}));
    }
}

TEST(RecentsDataFile, KindsDatesAndPictures) {
    struct Case {
        QString line;
        bool parsed, outgoing, missed, faceTime, photo;
    };
    // The third column gives the kind, and a line without one counts as outgoing. No row here gets
    // a photo: none is not found, notes is found but is no picture, and the others name nothing.
    // The parser draws no initials itself; those appear when a whole cue is prepared.
    const std::vector<Case> cases{
        {"Ann", false, false, false, false, false},
        {"Ann\tmobile", true, true, false, false, false},
        {"Ann\tmobile\tMissed\tToday", true, false, true, false, false},
        {"Ann\tmobile\tFaceTime", true, false, false, true, false},
        {"Ann\tmobile\tincoming\tToday\tnone", true, false, false, false, false},
        {"Ann\tmobile\toutgoing\tToday\tnotes", true, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto row = parseRecentsLine(c.line, assets);
        ASSERT_EQ(bool(row), c.parsed);
        if (!row) continue;
        EXPECT_EQ(row->isOutgoing, c.outgoing);
        EXPECT_EQ(row->isMissed, c.missed);
        EXPECT_EQ(row->isFaceTime, c.faceTime);
        EXPECT_EQ(bool(row->photo), c.photo);
    }
}

TEST(RecentsSettings, TypeAndInitialScrollReadAsTheirChoices) {
    using Page = RecentsCue::Page;
    // No Type gives no page, which differs from a Type the table does not know, such as Missed,
    // which opens contacts. Bottom is matched with its capital, so bottom leaves the list at the
    // top.
    const struct {
        QStringList settings;
        std::optional<Page> page;
        bool bottom;
    } cases[] = {
        {{}, std::nullopt, false},
        {{testing::setting("Type", testing::choice("Favorites"))}, Page::favorites, false},
        {{testing::setting("Type", testing::choice("Recents")), testing::setting("Initial Scroll", testing::choice("Bottom"))}, Page::recents, true},
        {{testing::setting("Type", testing::choice("Contacts")), testing::setting("Initial Scroll", testing::choice("Top"))}, Page::contacts, false},
        // A choice the table does not offer opens the contacts.
        {{testing::setting("Type", testing::choice("Missed"))}, Page::contacts, false},
        {{testing::setting("Initial Scroll", testing::choice("bottom"))}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.join(u' ').toStdString());
        const auto cue = testing::makeCue("Recents", "a", c.settings);
        // The table reads the settings straight from the cue, so the cue need not be prepared
        // first.
        const RecentsCue::Settings settings = RecentsCue::settingsTable().read(cue->settingsByName());
        EXPECT_EQ(RecentsCue::pageOf(settings), c.page);
        EXPECT_EQ(RecentsCue::startsAtBottom(settings), c.bottom);
    }
}

// Thousands of rows naming one picture hold it once, at no more than the size it is shown.
TEST(RecentsDataFile, RowsSharingAPictureHoldItOnceAtItsShownSize) {
    QTemporaryDir scene;
    QFile picture(scene.filePath("face.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(testsupport::solidPng(3000, 3000, qRgb(200, 10, 10)));
    picture.close();
    // Answers every name with the one large picture, so all rows name the same file.
    const AssetLookup faces = [&](const QString&) -> std::optional<QString> { return picture.fileName(); };
    // Has to be open before the first row is parsed, since the decoded picture is shared for as
    // long as it lives.
    const DecodedImageCache::Scope preparing;
    std::vector<RecentsCue::RecentsData> rows;
    for (int i = 0; i < 200; ++i) rows.push_back(*parseRecentsLine("Ann\tmobile\tincoming\tToday\tface", faces));
    ASSERT_TRUE(rows.front().photo);
    // The file is 3000 pixels wide, so a width of at most 1320 shows the picture was reduced and
    // not kept whole.
    EXPECT_LE(rows.front().photo->pixels().width(), 1320);
    for (const auto& row : rows) {
        ASSERT_TRUE(row.photo);
        EXPECT_EQ(row.photo->pixels().cacheKey(), rows.front().photo->pixels().cacheKey());
    }
}

// A long list of names draws one initials picture per initials, which its rows share.
TEST(RecentsDataFile, RowsOfTheSameInitialsShareOneDrawnPicture) {
    QTemporaryDir scene;
    QFile data(scene.filePath("recents.txt"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    // Three names take turns, each with two fields and no picture: Ann Lee and Al Lane both give
    // AL, and Bo gives B.
    for (int i = 0; i < 3000; ++i) data.write(i % 3 == 0 ? "Ann Lee\tmobile\n" : i % 3 == 1 ? "Al Lane\tmobile\n" : "Bo\tmobile\n");
    data.close();
    QStringList drawn;
    // Notes the initials of each drawing. Every call returns a new image, so rows can have equal
    // cache keys only by sharing one drawing.
    ContactPictureDrawer::install([&drawn](const QString& initials, Appearance, bool) {
        drawn << initials;
        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        return ui::Image(picture);
    });
    auto recents = std::dynamic_pointer_cast<RecentsCue>(testing::makeCue(
        "Recents", {},
        {testing::setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})"),
         testing::setting("Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "recents.txt"})"))}));
    ASSERT_TRUE(recents);
    for (const auto& s : recents->settings) {
        // The cast passes over settings that name no file. The folder is given as a dot, which
        // makes it the temporary folder itself.
        if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = scene.filePath(value->fileName);
    }
    testing::RecordingPlayer player;
    // No cache scope is opened around this call, so the sharing has to hold within a single
    // preparation.
    recents->calibrateSettings(player);
    // Removed right after use, because it writes to a local list that ends with the test.
    ContactPictureDrawer::install(nullptr);
    ASSERT_EQ(recents->preparedData.size(), 3000u);
    // Two drawings for 3000 rows, in the order the initials first appear: AL at row 0 and B at row
    // 2.
    EXPECT_EQ(drawn, (QStringList{"AL", "B"}));
    for (const auto& row : recents->preparedData) {
        ASSERT_TRUE(row.photo);
        // Compares each row with the first of its initials, which is row 2 for Bo and row 0 for
        // the two names that share AL.
        EXPECT_EQ(row.photo->pixels().cacheKey(), recents->preparedData[row.name == QStringLiteral("Bo") ? 2 : 0].photo->pixels().cacheKey());
    }
}

TEST(MessageThreadsDataFile, UnreadFlags) {
    // No value means the line is refused, as with two fields. The flag is the fifth field and
    // takes TRUE or 1 but not yes. The files differ in this: voicemail wants true in small
    // letters, and an Instagram post takes Yes but not TRUE.
    const std::vector<std::pair<QString, std::optional<bool>>> lines{
        {"Ann\tHi", std::nullopt}, {"Ann\tHi\tMon", false}, {"Ann\tHi\tMon\t\tTRUE", true},
        {"Ann\tHi\tMon\t\t1", true}, {"Ann\tHi\tMon\t\tyes", false}};
    for (const auto& [line, unread] : lines) {
        const auto row = parseMessageThreadsLine(line, assets);
        ASSERT_EQ(bool(row), bool(unread)) << line.toStdString();
        if (row) {
            EXPECT_EQ(row->isUnread, *unread) << line.toStdString();
        }
    }
    // One letter for each word, in capitals, with the double space making no empty word.
    // contactInitials stops after two, so Smith adds nothing.
    EXPECT_EQ(allInitials("red  green blue"), "RGB");
    EXPECT_EQ(contactInitials("Ann  Lee Smith"), "AL");
}

TEST(SocialPostFiles, ThreadAndReplyLines) {
    // Leaves colours unchanged, so the colour checked further down is the parser's own.
    const ColorCalibration same = [](const ui::Color& color) { return color; };
    // Eight fields, one short of what a thread line needs.
    EXPECT_FALSE(SocialPostLines::parseThreadLine("thumb\tAnn\tann\t\tHi\tclip\t1\t2", assets, same));
    const auto post = SocialPostLines::parseThreadLine("thumb\tAnn\tann\t\tHi\tnone\t12,5K\t2\t3\textra", assets, same);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->text.string(), "Hi");
    EXPECT_EQ(post->icon, QStringLiteral("/assets/thumb.png"));
    EXPECT_FALSE(post->media);
    // Counts in these files stay text as written. The same field read by countField would have to
    // be a number.
    EXPECT_EQ(post->replyCount, "12,5K");
    EXPECT_EQ(post->favoriteCount, "3");

    // Nine fields are enough here, and the tenth, when given, is the reply label.
    const auto sky = SocialPostLines::parseBlueSkyLine("t\tAnn\tann\t\tHi\tm\t1\t2\t3", assets, same);
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->replyLabel, QString());
    EXPECT_EQ(SocialPostLines::parseBlueSkyLine("t\tAnn\tann\t\tHi\tm\t1\t2\t3\tReplied", assets, same)->replyLabel, "Replied");

    // Five fields, where a reply needs six.
    EXPECT_FALSE(SocialPostLines::parseReplyLine("anna_b\tAgreed!\t\t1\t2", assets, same));
    const auto reply = SocialPostLines::parseReplyLine("anna_b\tAgreed!\t\t1\t2\t3", assets, same);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text.string(), "Replying to anna_b Agreed!");
    EXPECT_EQ(reply->userName, QString());
    ui::TextRange handle;
    const auto blue = reply->text.attributesAt(12, &handle);
    // The words before the handle take 12 characters. The coloured run covers the 6 of anna_b and
    // the space after it, 12 to 18, so the reply's own text begins uncoloured at 19.
    EXPECT_EQ(handle, (ui::TextRange{12, 7}));
    ASSERT_TRUE(blue.foregroundColor);
    EXPECT_NEAR(blue.foregroundColor->blue(), 221 / 255.0, 1e-9);
    EXPECT_FALSE(reply->text.attributesAt(19).foregroundColor);
}

TEST(DataFileText, CountFields) {
    // Commas are dropped and one sign is allowed. Whatever else does not read as a whole number
    // gives 0: a leading space, a decimal with a letter, a lone minus, or twenty digits, which are
    // more than a qint64 holds.
    const std::vector<std::pair<QString, qint64>> counts{
        {"1,204", 1204}, {"+5", 5}, {"-7", -7}, {"", 0}, {" 5", 0}, {"2.5k", 0}, {"99999999999999999999", 0}, {"-", 0}};
    for (const auto& [text, value] : counts) EXPECT_EQ(countField(text), value) << text.toStdString();
}

// Both data-file cues read their file from the scene folder; preparing twice gives the same records.
TEST(DataFileCues, PrepareFromTheirFilesOnce) {
    QTemporaryDir scene;
    // The folder stays empty, so the names t and m lead to no asset. The post is still kept
    // without them.
    QDir(scene.path()).mkpath("assets");
    QFile posts(scene.filePath("posts.txt"));
    ASSERT_TRUE(posts.open(QIODevice::WriteOnly));
    // One file serves both cues. The first line has the eight fields a post needs and more than
    // the two a voicemail needs, while the blank line and the single word are too short for
    // either.
    posts.write("nat\tRome\tt\tm\t1\tHi\t2d\t7\n\nshort\n");
    posts.close();
    const QString folder = R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})";
    const QString file = R"({"TypeID": "TextFileSetting", "FileName": "posts.txt"})";
    testing::RecordingPlayer player;

    auto instagram = std::dynamic_pointer_cast<InstagramCue>(
        testing::makeCue("Instagram", {}, {testing::setting("Asset Files", folder), testing::setting("Thread Data", file)}));
    auto voicemail = std::dynamic_pointer_cast<VoicemailCue>(
        testing::makeCue("Voicemail", {}, {testing::setting("Data", file), testing::setting("Speaker", testing::toggle(true))}));
    ASSERT_TRUE(instagram && voicemail);
    for (const auto& cue : std::vector<std::shared_ptr<Cue>>{instagram, voicemail}) {
        for (const auto& s : cue->settings) {
            if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = scene.filePath(value->fileName);
        }
    }
    // The second round has to replace the records of the first. If it added to them, the sizes
    // below would be 2.
    for (int round = 0; round < 2; ++round) {
        instagram->calibrateSettings(player);
        voicemail->calibrateSettings(player);
    }
    EXPECT_EQ(instagram->preparedData.size(), 1u);
    ASSERT_EQ(voicemail->preparedData.size(), 1u);  // the blank and the one-field lines are skipped, with no asset folder
    // The line has no column for the speaker, so the value comes from the cue's own Speaker
    // setting and is copied into the record.
    EXPECT_TRUE(voicemail->preparedData[0].enableSpeaker);
    EXPECT_TRUE(voicemail->keepsOwnScreenshot());
}

}  // namespace
}  // namespace velkaro
