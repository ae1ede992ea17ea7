// Writes the social feeds' projects, one per look: a Twitter profile with two prepared replies, the
// Twitter feed in the X and classic looks and endless, BlueSky, a TikTok feed of three short videos in the
// original and the official images, swipe cards of three photos with stamps, a background and an overlay,
// and a news article with a picture, a logo and a header colour.
//
//   make_social_project OUT_FOLDER

#include <QGuiApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/cue_registration_media.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/social_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/cues/web_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "platform/media/test_video_fixture.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Ties the two spellings of a look together: title goes to addTheme and into the scene name, file
// goes into the project's file name. {"iOS 17", "os17"} therefore ends up in
// social_os17.vkosceneproj.
struct Look {
    const char* title;
    const char* file;
};

// Builds one row of the feed table: six fixed cells, then one cell for each part of counts. "12 48
// 1.2K" splits at the spaces into three cells, so the row has nine. A count must not contain a
// space itself, and there must be exactly one space between counts, or the row gets extra cells.
QStringList post(const QString& name, const QString& handle, const QString& replyTo, const QString& text, const QString& media,
                 const QString& counts) {
    QStringList row{QStringLiteral("avatar.png"), name, handle, replyTo, text, media};
    row << counts.split(u' ');
    return row;
}

// Shared by the profile, both Twitter feeds and the BlueSky feed, so a change here shows in all of
// them. The media cell is a bare file name from the asset folder, so harbour.png has to be among
// the pictures main writes. The second post answers the first through its replyTo cell, which
// repeats the first post's handle.
const QList<QStringList> posts = {
    post("Anna Maria", "@annamaria", "", "Sunrise over the harbour this morning. Worth getting up early for.", "harbour.png", "12 48 1.2K"),
    post("Ben Adams", "@benadams", "@annamaria", "That light! Where exactly was this taken?", "", "3 1 27"),
    post("City News", "@citynews", "", "The new tram line opens on Monday: every stop, timetable and fares in one thread.", "", "210 2.5K 9.8K"),
    post("Carla", "@carla", "", "Coffee first, questions later.", "", "1 2 3"),
};

// A light screen under the status bar: its glyphs dark.
void darkStatusBar(const Cue& cue) { valueOf<EnumSetting>(cue, "StatusBar")->setSelectedTitle("Black"); }

// Fills the two settings the post feeds have in common, the asset folder and the thread table. It
// works on a copy of posts, so the extra BlueSky cells never reach the Twitter tables.
void setFeed(Cue& cue, const QString& assets, bool blueSky) {
    valueOf<AssetFolderSetting>(cue, "Asset Files")->setAuthoringPath(fileUrl(assets));
    QList<QStringList> rows = posts;
    if (blueSky) {
        rows[0] << "Reposted by Ben Adams";
        // BlueSky rows carry a tenth cell for the repost line. Only the first post has one, and
        // the others get an empty cell so that all the posts stay equally long.
        for (int index = 1; index < rows.size(); ++index) rows[index] << "";
    }
    // The editor's table keeps an empty row for the next entry, which the export leaves out.
    rows << QStringList{};
    valueOf<TableDataSetting>(cue, "Thread Data")->setDataList(rows);
}

void addFeeds(Scene& scene, const QString& assets) {
    // One flag drives two switches in opposite directions: the X look is made with Repeat off, the
    // classic look with Repeat on. Two cues thus cover both states of both switches.
    for (const bool useX : {true, false}) {
        auto feed = makeCue<TwitterFeedCue>();
        scene.insertCues(feed);
        setFeed(*feed, assets, false);
        darkStatusBar(*feed);
        valueOf<SwitchSetting>(*feed, "Use X")->setIsOn(useX);
        valueOf<SwitchSetting>(*feed, "Repeat")->setIsOn(!useX);
        valueOf<ImageFileSetting>(*feed, "User Icon")->setAuthoringPath(fileUrl(QDir(assets).filePath("avatar.png")));
    }
    auto blueSky = makeCue<BlueSkyFeedCue>();
    scene.insertCues(blueSky);
    setFeed(*blueSky, assets, true);
    darkStatusBar(*blueSky);
}

// The profile: its header from the settings, the posts, and two replies to type.
void addProfile(Scene& scene, const QString& assets) {
    auto profile = makeCue<TwitterCue>();
    scene.insertCues(profile);
    setFeed(*profile, assets, false);
    const QDir media(assets);
    valueOf<ImageFileSetting>(*profile, "User Icon")->setAuthoringPath(fileUrl(media.filePath("avatar.png")));
    valueOf<ImageFileSetting>(*profile, "Header Image")->setAuthoringPath(fileUrl(media.filePath("header.png")));
    valueOf<TextSetting>(*profile, "User Name")->setText("Dana Rivers");
    valueOf<TextSetting>(*profile, "Screen Name")->setText("@danarivers");
    valueOf<TextSetting>(*profile, "Location")->setText("Lisbon");
    valueOf<TextSetting>(*profile, "Following")->setText("312");
    // The count is plain text, so the grouping comma is part of the value.
    valueOf<TextSetting>(*profile, "Followers")->setText("4,281");
    valueOf<SwitchSetting>(*profile, "Verified User")->setIsOn(true);
    valueOf<TextSetting>(*profile, "Bio")->setText("Photographer by the sea. Trams, harbours and early mornings.");
    // Reply rows have their own layout of six cells, unlike the nine of a post. The second reply
    // leaves the first cell empty, and the closing {} is the same blank entry row that setFeed
    // appends.
    valueOf<TableDataSetting>(*profile, "Reply Data")
        ->setDataList({{"@annamaria", "so good", "", "0", "0", "1"}, {"", "see you there", "", "0", "2", "5"}, {}});
}

// The TikTok feed twice, in the original images and in the official ones: three clips, each with its
// poster, counters and song; the last row has no song, which from os18 hides the note and the disc.
void addTiktok(Scene& scene, const QString& assets) {
    // Each filled row has ten cells. The third keeps its song and song picture as empty strings
    // instead of dropping them, since otherwise "45" and "3" would slide two columns to the left.
    // The clip names have to match those writeTiktokClips produces.
    const QList<QStringList> rows = {
        {"tiktok_1.mov", "avatar.png", "12.4K", "342", "annamaria", "Sunrise over the harbour #morning", "Harbour Lights - Anna Maria",
         "harbour.png", "1,024", "88"},
        {"tiktok_2.mov", "avatar.png", "3.1K", "57", "benadams", "First ride on the new tram line", "Original sound - benadams",
         "avatar.png", "210", "12"},
        {"tiktok_3.mov", "avatar.png", "980", "12", "citynews", "Every stop of the new line in one minute", "", "", "45", "3"},
        {},
    };
    // The original images are paired with Loop off and the official ones with Loop on, so both
    // states of each switch occur in the scene.
    for (const bool original : {true, false}) {
        auto feed = makeCue<TiktokCue>();
        scene.insertCues(feed);
        valueOf<AssetFolderSetting>(*feed, "Assets")->setAuthoringPath(fileUrl(assets));
        valueOf<TableDataSetting>(*feed, "Contents")->setDataList(rows);
        valueOf<SwitchSetting>(*feed, "Use Original Images")->setIsOn(original);
        valueOf<SwitchSetting>(*feed, "Loop")->setIsOn(!original);
    }
}

// Three clips of two seconds, each from one colour to another.
bool writeTiktokClips(const QDir& media) {
    // One pair of first and last colour per clip. The loop below runs to a fixed 3, so a pair
    // added here needs that bound raised, and a matching row in addTiktok.
    const QColor colours[][2] = {{QColor(250, 160, 80), QColor(60, 90, 170)},
                                 {QColor(90, 190, 150), QColor(30, 60, 90)},
                                 {QColor(200, 90, 140), QColor(70, 30, 90)}};
    for (int clip = 0; clip < 3; ++clip) {
        // The parameter media does not hide the namespace here, because a name in front of :: is
        // looked up only among namespaces and types. The frame is upright, 180 by 320, a ratio of
        // 9 to 16.
        const media::testing::VideoFixture fixture{.size = {180, 320}, .firstColor = colours[clip][0],
                                                   .lastColor = colours[clip][1], .framesPerColour = 10};
        const auto made = media::testing::makeVideoFixture(media.filePath(QStringLiteral("tiktok_%1.mov").arg(clip + 1)), fixture);
        if (!made) {
            std::printf("make_social_project: %s\n", qPrintable(made.error()));
            return false;
        }
    }
    return true;
}

// Makes the cue twice with the same pictures. The stamp images are set both times, and only the
// switches differ: the first has overlay and loop off, the second has both on.
void addCards(Scene& scene, const QString& assets, const QString& photos) {
    for (const bool stamps : {false, true}) {
        auto cards = makeCue<SwipeRightCue>();
        scene.insertCues(cards);
        // The light header under the bar.
        darkStatusBar(*cards);
        const auto stack = valueOf<OrderedAssetFolderSetting>(*cards, "Stack of Images");
        stack->setAuthoringPath(fileUrl(photos));
        // The names are relative to the photos folder and must match the three card pictures main
        // writes there. Keeping the cards apart from the media folder keeps the icons and overlays
        // out of the stack.
        stack->setOrder({"1.png", "2.png", "3.png"});
        valueOf<ImageFileSetting>(*cards, "Background Image")->setAuthoringPath(fileUrl(QDir(assets).filePath("background.png")));
        valueOf<ImageFileSetting>(*cards, "Overlay Image")->setAuthoringPath(fileUrl(QDir(assets).filePath("chrome.png")));
        valueOf<ImageFileSetting>(*cards, "Left Swipe Image")->setAuthoringPath(fileUrl(QDir(assets).filePath("nope.png")));
        valueOf<ImageFileSetting>(*cards, "Right Swipe Image")->setAuthoringPath(fileUrl(QDir(assets).filePath("like.png")));
        valueOf<SwitchSetting>(*cards, "Use Swipe Overlay")->setIsOn(stamps);
        valueOf<SwitchSetting>(*cards, "Loop")->setIsOn(stamps);
    }
}

// The article: a tall picture under the publication's white logo, on a dark red header in the newest look
// and on the dark top bar before it.
void addNews(Scene& scene, const QString& assets) {
    auto news = makeCue<AppleNewsCue>();
    scene.insertCues(news);
    const QDir media(assets);
    valueOf<ImageFileSetting>(*news, "Scrolling image file")->setAuthoringPath(fileUrl(media.filePath("article.png")));
    valueOf<ImageFileSetting>(*news, "logo image file")->setAuthoringPath(fileUrl(media.filePath("logo.png")));
    // The components are fractions from 0 to 1, unlike the 0 to 255 of the QColor values
    // elsewhere: 0.55 is about 140 of 255.
    valueOf<ColorSetting>(*news, "Header color")->setColor(ColorValue::rgb(0.55, 0.08, 0.12, 1));
    valueOf<SwitchSetting>(*news, "Use Dark Header")->setIsOn(true);
}

// A publication's name in white capitals on a clear picture.
bool writeLogo(const QString& path) {
    QImage image(480, 96, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so without this fill the parts left undrawn would
    // show garbage instead of being clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // If Inter is not installed, Qt substitutes another font, so the lettering can differ from one
    // machine to the next.
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(56);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 480, 96), Qt::AlignCenter, QStringLiteral("THE HARBOUR"));
    painter.end();
    return image.save(path, "PNG");
}

// A stamp: a word in a rounded frame, tilted, on a clear picture of the phone's size.
bool writeStamp(const QString& path, const QString& word, QColor colour, double tilt) {
    QImage image(390, 844, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the stamp, half of the 390 width across, before turning.
    // The frame and the word are then drawn around (0, 0) and tilt about their own centre. With
    // the two calls swapped, the shift would follow the tilted axes and the stamp would land
    // elsewhere.
    painter.translate(195, 260);
    // Positive degrees turn clockwise in Qt, so NOPE at 18 leans to the right and LIKE at -18 to
    // the left.
    painter.rotate(tilt);
    // The pen serves twice: its width of 8 draws the frame, and its colour also paints the word.
    // No brush is set, so the frame stays hollow.
    painter.setPen(QPen(colour, 8));
    painter.drawRoundedRect(QRectF(-120, -50, 240, 100), 16, 16);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(-120, -50, 240, 100), Qt::AlignCenter, word);
    painter.end();
    return image.save(path, "PNG");
}

// The app's chrome over the cards: a bar at the top and round buttons at the bottom, clear elsewhere.
bool writeChrome(const QString& path) {
    QImage image(390, 844, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 390, 100), QColor(255, 255, 255, 235));
    painter.setPen(QColor(230, 60, 90));
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 50, 390, 44), Qt::AlignCenter, QStringLiteral("spark"));
    const QColor buttons[] = {QColor(240, 80, 90), QColor(250, 190, 60), QColor(60, 200, 120)};
    for (int index = 0; index < 3; ++index) {
        // Drops the pen left over from the title, which would otherwise outline the first button
        // in pink.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The centres fall at x = 105, 195 and 285, symmetrical about the middle of the 390 width.
        // With a radius of 32 there are 26 clear pixels between neighbours.
        painter.drawEllipse(QPointF(105 + 90 * index, 770), 32, 32);
        painter.setBrush(buttons[index]);
        painter.drawEllipse(QPointF(105 + 90 * index, 770), 14, 14);
    }
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace

// Returns 0 when all projects are written, 1 when a picture, clip or project fails, and 2 for a
// wrong call.
int main(int argc, char** argv) {
    // Must exist before the pictures are made, as drawing text needs the font system it sets up.
    // It also removes the options Qt knows, such as -platform offscreen, from argc and argv, so
    // the check below counts only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_social_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media"), photos = out.filePath("photos");
    const QDir media(assets), cards(photos);
    // The chain stops at the first step that fails, leaving the files already written in place.
    // mkpath also succeeds when the folder exists, so the tool can run again on the same output
    // folder.
    const bool written = QDir().mkpath(assets) && QDir().mkpath(photos) &&
                         writeGradientPicture(media.filePath("avatar.png"), {120, 120}, QColor(240, 160, 90), QColor(90, 40, 120)) &&
                         writeGradientPicture(media.filePath("harbour.png"), {600, 400}, QColor(250, 200, 120), QColor(40, 90, 160)) &&
                         // A night harbour: the profile's bar shows white glyphs over it.
                         writeGradientPicture(media.filePath("header.png"), {600, 200}, QColor(25, 40, 75), QColor(70, 100, 150)) &&
                         writeGradientPicture(media.filePath("background.png"), {390, 844}, QColor(245, 245, 250), QColor(225, 225, 235)) &&
                         writeGradientPicture(cards.filePath("1.png"), {600, 900}, QColor(230, 120, 100), QColor(120, 40, 60)) &&
                         writeGradientPicture(cards.filePath("2.png"), {600, 900}, QColor(120, 200, 160), QColor(20, 80, 90)) &&
                         writeGradientPicture(cards.filePath("3.png"), {600, 900}, QColor(150, 160, 240), QColor(40, 40, 110)) &&
                         writeStamp(media.filePath("nope.png"), QStringLiteral("NOPE"), QColor(240, 70, 90), 18) &&
                         writeStamp(media.filePath("like.png"), QStringLiteral("LIKE"), QColor(60, 200, 120), -18) &&
                         writeChrome(media.filePath("chrome.png")) &&
                         writeGradientPicture(media.filePath("article.png"), {390, 1800}, QColor(250, 245, 235), QColor(60, 80, 120)) &&
                         writeLogo(media.filePath("logo.png")) && writeTiktokClips(media);
    if (!written) {
        std::printf("make_social_project: cannot write the pictures in %s\n", qPrintable(out.path()));
        return 1;
    }
    // Registration is done once, ahead of the loop that makes and saves the cues.
    registerCoreCueClasses();
    registerMediaCueClasses();
    const Look looks[] = {{"iOS 17", "os17"}, {"iOS 18", "os18"}, {"iOS 26", "os26"}, {"iOS 27", "os27"}};
    // Every look gets a fresh scene with the same nine cues, in the same order and with the same
    // media files. Only the theme, the scene name and the file name change.
    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Social");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("The social feeds, TikTok, swipe cards and news in %1").arg(look.title));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, look.title);
        addProfile(*scene, assets);
        addFeeds(*scene, assets);
        addTiktok(*scene, assets);
        addCards(*scene, assets, photos);
        addNews(*scene, assets);
        const QString projectPath = out.filePath(QStringLiteral("social_%1.vkosceneproj").arg(look.file));
        // A failed save ends the run, so the remaining looks are not attempted, while projects
        // saved earlier stay on disk.
        if (auto saved = writeProjectFile(scene, projectPath); !saved) {
            std::printf("make_social_project: %s\n", qPrintable(saved.error().message));
            return 1;
        }
        std::printf("make_social_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
