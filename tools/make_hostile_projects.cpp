// Writes one project per kind of hostile scene, each small on disk and costly to play if the player
// does not bound its work: a picture named by thousands of script lines, pictures past the scene's
// bound (a thousand of them), huge route, contact and notification lists, a clock of ten thousand digits, megabyte texts, distant edits
// and reactions, a folder of twenty thousand files, thousands of cues, an overlong script, and a hundred
// feed rows or a thousand posts naming one video, folders of twenty clips or two hundred large pictures,
// Photos rows, live comments and notifications naming one picture, a 10 MB comment, and a small clip whose pictures declare 30000 × 30000.
// scripts/render_hostile_projects.sh renders them under a memory limit and times them.
//
//   make_hostile_projects OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <functional>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/social_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting_manager.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "platform/media/test_video_fixture.h"
#include "tools/messaging_project_parts.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// A phone-sized picture, noisy enough that it does not pack to nothing.
bool writeLargePicture(const QString& path, int seed) {
    // At four bytes a pixel this is 1320 × 2868 × 4, about 15 MB once decoded. That figure is what
    // the cases below multiply.
    QImage image(1320, 2868, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 stores each pixel as one QRgb, which is what lets a row be written through this
        // cast. The masks wrap each channel into 0 to 255, and the seed shifts red and green so
        // that pictures differ: seed 1 starts at (31, 1, 0).
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qRgb((x * 7 + seed * 31) & 255, (y * 3 + seed) & 255, (x ^ y) & 255);
    }
    return image.save(path, "PNG");
}

// A phone-sized picture of one colour: a few kilobytes on disk, its full size once decoded.
bool writeLargePlainPicture(const QString& path, int seed) {
    QImage image(1320, 2868, QImage::Format_RGB32);
    // Seed 1 gives (37, 11, 128). The colours repeat after 256 seeds, so among a thousand pictures
    // some look alike, though each is still a file of its own.
    image.fill(QColor((seed * 37) & 255, (seed * 11) & 255, 128));
    return image.save(path, "PNG");
}

// Two seconds from one colour to another, small.
bool writeSmallClip(const QString& path, int seed = 0) {
    // The seed moves only the green of the first colour: 0 gives 160, 5 gives 260 & 255 = 4. Seeds
    // 0 to 19 all give different values, so twenty clips differ from one another.
    const media::testing::VideoFixture clip{.size = {180, 320}, .firstColor = QColor(250, (160 + seed * 20) & 255, 80),
                                            .lastColor = QColor(60, 90, 170), .framesPerColour = 10};
    // Only success or failure is passed on; the reason for a failed clip is dropped here.
    return media::testing::makeVideoFixture(path, clip).has_value();
}

// A cue of the tag whose folder setting holds count files written by write, each its own.
bool addFolderOf(Scene& scene, const QString& media, const QString& tag, const QString& folderSetting, int count,
                 const QString& nameFormat, const std::function<bool(const QString&, int)>& write) {
    // The cue is made before any file, so an unknown tag fails without writing hundreds of
    // pictures. The theme is iOS 18 for every case that goes through here.
    addTheme(scene, "iOS 18");
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return false;
    // Numbers are padded to three digits, as in "clip-007.mov", so that sorting by name gives the
    // order of creation. The index is also the seed handed to the writer.
    for (int i = 0; i < count; ++i)
        if (!write(QDir(media).filePath(nameFormat.arg(i, 3, 10, QLatin1Char('0'))), i)) return false;
    // The cue goes in last among the scene's cues, and the post library case below relies on that
    // to find it again.
    scene.insertCues(cue);
    const auto folder = valueOf<AssetFolderSetting>(*cue, folderSetting);
    if (!folder) return false;
    folder->setAuthoringPath(fileUrl(media));
    return true;
}

// A cue of the tag whose folder setting holds twenty different small clips.
bool addFolderOfClips(Scene& scene, const QString& media, const QString& tag, const QString& folderSetting) {
    // The index is passed on as the seed; without it the twenty clips would all have the same
    // colours.
    return addFolderOf(scene, media, tag, folderSetting, 20, QStringLiteral("clip-%1.mov"),
                       [](const QString& path, int i) { return writeSmallClip(path, i); });
}

// A cue of the tag whose folder setting holds two hundred phone-sized pictures: 3 GB if each were kept.
bool addFolderOfLargePictures(Scene& scene, const QString& media, const QString& tag, const QString& folderSetting) {
    return addFolderOf(scene, media, tag, folderSetting, 200, QStringLiteral("picture-%1.png"), writeLargePlainPicture);
}

// Decodes to 48 × 48 × 4 bytes, about 9 KB, so in the cases that use it alone the cost comes from
// the number of rows and not from the picture.
bool writeSmallPicture(const QString& path) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 220));
    return image.save(path, "PNG");
}

// Calls row once for each index from 0 to count - 1, in order, and before returning, so a lambda
// may hold references to its caller's locals. It adds no blank closing row; callers that want one
// append it themselves.
QList<QStringList> scriptRows(int count, const std::function<QStringList(int)>& row) {
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) rows.append(row(i));
    return rows;
}

// One case of the tool. The name becomes the folder, the project file and the project name, so two
// cases must not have the same one or the second would write over the first.
struct Hostile {
    const char* name;
    // Fills the scene; media go below the folder given. False when a cue type or a file could not be made.
    std::function<bool(Scene&, const QString& media)> fill;
};

// Takes a null cue and answers false, so the result of a factory call can be passed straight in
// and a cue that could not be made fails the case.
bool insert(Scene& scene, const CuePtr& cue) {
    if (!cue) return false;
    scene.insertCues(cue);
    return true;
}

// Ten thousand notifications arriving together on a look's lock screen.
bool addManyNotifications(Scene& scene, const QString& look) {
    addTheme(scene, look);
    auto cue = makeCue<MultipleNotificationScreenCue>();
    valueOf<TableDataSetting>(*cue, "Notification Data")->setDataList(scriptRows(10000, [](int i) {
        return QStringList{QStringLiteral("Message %1").arg(i), "Ann", "now", "Messages"};
    }));
    // The zero gap is what brings them in together; with any other value the load would be spread
    // over time.
    valueOf<FloatSetting>(*cue, "Seconds Between Notifications")->setDefaultValue(0.0f);
    scene.insertCues(cue);
    return true;
}

// Twenty thousand notifications whose icon and attachment are the folder's one phone-sized picture.
bool addNotificationsOnePicture(Scene& scene, const QString& media) {
    addTheme(scene, "iOS 18");
    if (!writeLargePicture(QDir(media).filePath("picture.png"), 5)) return false;
    auto cue = makeCue<MultipleNotificationScreenCue>();
    // Each row names the picture twice, so there are 40,000 references to one file. A decoded copy
    // for each would come to about 600 GB, where a single shared one takes 15 MB.
    valueOf<TableDataSetting>(*cue, "Notification Data")->setDataList(scriptRows(20000, [](int i) {
        return QStringList{QStringLiteral("Message %1").arg(i), "Ann", "now", "Custom", "picture.png", "picture.png"};
    }));
    valueOf<AssetFolderSetting>(*cue, "Asset Files")->setAuthoringPath(fileUrl(media));
    valueOf<FloatSetting>(*cue, "Seconds Between Notifications")->setDefaultValue(0.0f);
    scene.insertCues(cue);
    return true;
}

// A Photos album of count rows that all show the folder's "photo.png".
bool addPhotoRows(Scene& scene, const QString& media, int count) {
    addTheme(scene, "iOS 18");
    auto cue = CueData::makeCueForTypeTag("Photos");
    if (!cue) return false;
    scene.insertCues(cue);
    valueOf<AssetFolderSetting>(*cue, "Image Assets")->setAuthoringPath(fileUrl(media));
    // The picture is not written here: the caller must have put "photo.png" into the media folder
    // first, small or large as the case needs.
    QList<QStringList> rows = scriptRows(count, [](int i) { return QStringList{"photo.png", QStringLiteral("Photo %1").arg(i), "9:41", "RAW"}; });
    // Appends one empty row to close the table, beyond the count asked for.
    rows << QStringList{};
    valueOf<TableDataSetting>(*cue, "Image Data")->setDataList(rows);
    return true;
}

// An Instagram feed of posts that all show one file.
bool addInstagramPosts(Scene& scene, const QString& media, const QString& shown, int count) {
    addTheme(scene, "iOS 18");
    // Only the avatar is made here. The file named by shown is the caller's to write beforehand,
    // and it may be a clip or a picture.
    if (!writeSmallPicture(QDir(media).filePath("avatar.png"))) return false;
    auto feed = makeCue<InstagramCue>();
    scene.insertCues(feed);
    valueOf<AssetFolderSetting>(*feed, "Asset Files")->setAuthoringPath(fileUrl(media));
    QList<QStringList> rows = scriptRows(count, [&shown](int i) {
        return QStringList{QStringLiteral("user%1").arg(i), "", "avatar.png", shown, "48", "again", "5 HOURS AGO", "1", "", "", "", "3"};
    });
    rows << QStringList{};
    valueOf<TableDataSetting>(*feed, "Thread Data")->setDataList(rows);
    return true;
}

// A call on a look whose audio-route list names one small picture on every row.
bool addManyRoutes(Scene& scene, const QString& media, const QString& look, const QString& tag, int count) {
    addTheme(scene, look);
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue || !writeSmallPicture(QDir(media).filePath("car.png"))) return false;
    // The cue is in the scene before groupOf looks for its "Call data" group through that scene;
    // the long texts case keeps the same order.
    scene.insertCues(cue);
    const auto group = groupOf(scene, *cue, "Call data");
    if (!group) return false;
    valueOf<TextSetting>(*group, "Caller name")->setText("Routes");
    valueOf<AssetFolderSetting>(*group, "Asset Files")->setAuthoringPath(fileUrl(media));
    // The cells say "car" without the extension of "car.png". Only the first cell changes from row
    // to row, so the routes have different names but one picture.
    valueOf<TableDataSetting>(*group, "Audio Output List")->setDataList(scriptRows(count, [](int i) {
        return QStringList{QStringLiteral("Car %1").arg(i), "car", "car", "car", "Car"};
    }));
    return true;
}

// The entries only store functions: nothing is made until main calls fill, after the cue classes
// are registered. main runs them in this order and stops at the first that fails, so a broken case
// also keeps the later ones from being written.
const QList<Hostile> hostiles = {
    {"script_one_picture",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // The tag <photo> goes with "photo.png". Decoding it anew for each of the 3000 lines
         // would take about 45 GB in all.
         return writeLargePicture(QDir(media).filePath("photo.png"), 1) &&
                insert(scene, tableCue("Messages", media, "Message Thread Data",
                                      scriptRows(3000, [](int) { return QStringList{"Ann", "<photo> hi"}; })));
     }},
    {"script_many_pictures",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // Seventy different pictures come to about 1 GB decoded, and here no two lines name the
         // same one. The number in the file name and the one in the tag must be formed alike:
         // "large-3.png" and <large-3>.
         for (int i = 0; i < 70; ++i)
             if (!writeLargePicture(QDir(media).filePath(QStringLiteral("large-%1.png").arg(i)), i)) return false;
         return insert(scene, tableCue("Messages", media, "Message Thread Data", scriptRows(70, [](int i) {
                                          return QStringList{"Ann", QStringLiteral("<large-%1> hi").arg(i)};
                                      })));
     }},
    // Far past the scene's picture bound: all but the first seventy are left out.
    {"script_1000_pictures",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // Plain pictures keep the folder small, since a single colour packs well, while a
         // thousand of them would still need about 15 GB decoded.
         for (int i = 0; i < 1000; ++i)
             if (!writeLargePlainPicture(QDir(media).filePath(QStringLiteral("plain-%1.png").arg(i)), i)) return false;
         return insert(scene, tableCue("Messages", media, "Message Thread Data", scriptRows(1000, [](int i) {
                                          return QStringList{"Ann", QStringLiteral("<plain-%1> hi").arg(i)};
                                      })));
     }},
    {"tiktok_100_rows_one_video",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // The clip is written before the feed is built, so a failed write ends the case at once.
         if (!writeSmallClip(QDir(media).filePath("clip.mov"))) return false;
         auto feed = makeCue<TiktokCue>();
         scene.insertCues(feed);
         valueOf<AssetFolderSetting>(*feed, "Assets")->setAuthoringPath(fileUrl(media));
         // Every row plays the same clip and only the user name changes, so a player that opens a
         // decoder for each row would hold a hundred of them for one file.
         QList<QStringList> rows = scriptRows(100, [](int i) {
             return QStringList{"clip.mov", "", "1K", "2", QStringLiteral("user%1").arg(i), "again", "", "", "3", "4"};
         });
         rows << QStringList{};
         valueOf<TableDataSetting>(*feed, "Contents")->setDataList(rows);
         return true;
     }},
    {"instagram_1000_video_posts",
     [](Scene& scene, const QString& media) {
         // The clip must exist before the posts that name it, and && also skips the feed if it
         // could not be written.
         return writeSmallClip(QDir(media).filePath("clip.mov")) && addInstagramPosts(scene, media, "clip.mov", 1000);
     }},
    {"instagram_300_posts_one_picture",
     [](Scene& scene, const QString& media) {
         return writeLargePicture(QDir(media).filePath("photo.png"), 5) && addInstagramPosts(scene, media, "photo.png", 300);
     }},
    {"paged_20_videos", [](Scene& scene, const QString& media) { return addFolderOfClips(scene, media, "PagedImages", "Image Assets"); }},
    {"paged_200_pictures",
     [](Scene& scene, const QString& media) { return addFolderOfLargePictures(scene, media, "PagedImages", "Image Assets"); }},
    {"image_stack_200_pictures",
     [](Scene& scene, const QString& media) { return addFolderOfLargePictures(scene, media, "ImageStack", "Image Assets"); }},
    {"image_series_200_pictures",
     [](Scene& scene, const QString& media) { return addFolderOfLargePictures(scene, media, "ScrollingImageSeries", "Contents"); }},
    {"home_200_icons",
     [](Scene& scene, const QString& media) { return addFolderOfLargePictures(scene, media, "HomeScreen", "Image Assets"); }},
    {"swipe_200_cards",
     [](Scene& scene, const QString& media) { return addFolderOfLargePictures(scene, media, "SwipeRight", "Stack of Images"); }},
    {"post_library_200_pictures",
     [](Scene& scene, const QString& media) {
         if (!addFolderOfLargePictures(scene, media, "InstagramPost", "Library Images")) return false;
         // back() is the cue that addFolderOfLargePictures has just inserted. The source is
         // switched to "Library" to go with the "Library Images" folder filled above.
         valueOf<EnumSetting>(*scene.root()->cues().back(), "Image Source")->setSelectedTitle("Library");
         return true;
     }},
    {"switcher_2000_apps_one_shot",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // The screenshot is the large picture and the icon the small one. Two thousand separate
         // copies of the screenshot would take about 30 GB.
         if (!writeLargePicture(QDir(media).filePath("shot.png"), 7) || !writeSmallPicture(QDir(media).filePath("icon.png"))) return false;
         auto cue = CueData::makeCueForTypeTag("AppSwitcher");
         if (!cue) return false;
         scene.insertCues(cue);
         valueOf<AssetFolderSetting>(*cue, "Asset Files")->setAuthoringPath(fileUrl(media));
         QList<QStringList> apps = scriptRows(2000, [](int i) { return QStringList{QStringLiteral("App %1").arg(i), "", "icon.png", "shot.png"}; });
         // Four empty cells, as many as the app rows have columns.
         apps << QStringList(4);
         valueOf<TableDataSetting>(*cue, "App Data")->setDataList(apps);
         valueOf<TableDataSetting>(*cue, "Dock Data")->setDataList({{"icon.png"}, {""}});
         return true;
     }},
    {"video_series_20_videos",
     [](Scene& scene, const QString& media) { return addFolderOfClips(scene, media, "ScrollingVideoSeries", "Contents"); }},
    {"photos_300_rows_one_picture",
     [](Scene& scene, const QString& media) {
         // Few rows with a heavy picture: 300 separate copies would take about 4.5 GB.
         return writeLargePicture(QDir(media).filePath("photo.png"), 3) && addPhotoRows(scene, media, 300);
     }},
    {"photos_100000_rows_small_picture",
     [](Scene& scene, const QString& media) {
         // The opposite balance to the case above: the picture is tiny, but at 100,000 rows even 9
         // KB a row adds up to about 900 MB, besides the cost of the rows themselves.
         return writeSmallPicture(QDir(media).filePath("photo.png")) && addPhotoRows(scene, media, 100000);
     }},
    {"live_100000_comments",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         if (!writeSmallPicture(QDir(media).filePath("avatar.png")) || !writeSmallClip(QDir(media).filePath("clip.mov"))) return false;
         auto live = makeCue<InstagramLiveCue>();
         scene.insertCues(live);
         // The user names all differ while avatar and text repeat, so the avatar can be shared
         // between rows but the names cannot.
         QList<QStringList> rows = scriptRows(100000, [](int i) { return QStringList{"avatar.png", QStringLiteral("user%1").arg(i), "hello"}; });
         rows << QStringList{};
         valueOf<TableDataSetting>(*live, "Data")->setDataList(rows);
         valueOf<AssetFolderSetting>(*live, "Assets")->setAuthoringPath(fileUrl(media));
         valueOf<FileSetting>(*live, "Source Video")->setAuthoringPath(fileUrl(QDir(media).filePath("clip.mov")));
         return true;
     }},
    {"live_comment_10_mb",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         if (!writeSmallPicture(QDir(media).filePath("avatar.png")) || !writeSmallClip(QDir(media).filePath("clip.mov"))) return false;
         auto live = makeCue<InstagramLiveCue>();
         scene.insertCues(live);
         // A single comment of 10,485,760 letters without a space, so there is no word boundary to
         // break the line at. QString holds two bytes a letter, about 20 MB. The empty row after
         // it closes the table.
         valueOf<TableDataSetting>(*live, "Data")->setDataList(
             {{"avatar.png", "ann", QString(10 * 1024 * 1024, QLatin1Char('w'))}, {}});
         valueOf<AssetFolderSetting>(*live, "Assets")->setAuthoringPath(fileUrl(media));
         valueOf<FileSetting>(*live, "Source Video")->setAuthoringPath(fileUrl(QDir(media).filePath("clip.mov")));
         return true;
     }},
    {"notifications_20000_one_picture",
     [](Scene& scene, const QString& media) { return addNotificationsOnePicture(scene, media); }},
    {"video_declares_30000",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         const QString clip = QDir(media).filePath("huge.mov");
         // The clip is made at its normal small size first, and the declared size is then changed
         // in that same file, so the order matters. A frame buffer of 30000 × 30000 at four bytes
         // a pixel would be 3.6 GB.
         if (!writeSmallClip(clip) || !media::testing::declarePictureSize(clip, {30000, 30000})) return false;
         auto video = CueData::makeCueForTypeTag("FullscreenVideo");
         if (!video) return false;
         scene.insertCues(video);
         valueOf<FileSetting>(*video, "Video file")->setAuthoringPath(fileUrl(clip));
         valueOf<SwitchSetting>(*video, "Autoplay")->setIsOn(true);
         return true;
     }},
    {"routes_100000", [](Scene& scene, const QString& media) { return addManyRoutes(scene, media, "iOS 18", "Progress", 100000); }},
    {"routes_100000_os27", [](Scene& scene, const QString& media) { return addManyRoutes(scene, media, "iOS 27", "Progress", 100000); }},
    {"routes_100000_mouse", [](Scene& scene, const QString& media) { return addManyRoutes(scene, media, "MouseOS", "Progress", 100000); }},
    {"two_calls_routes_100000",
     [](Scene& scene, const QString& media) { return addManyRoutes(scene, media, "iOS 18", "MultipleCallInProgress", 100000); }},
    {"contacts_100000",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // The first arg fills %1 and the second %2, so row 3 reads "Name3 Last21". No two names
         // are the same, which leaves nothing to reuse between rows.
         return insert(scene, tableCue("Recents", media, "Data", scriptRows(100000, [](int i) {
                                          return QStringList{QStringLiteral("Name%1 Last%2").arg(i).arg(i * 7), "mobile",
                                                             "missed", "Today"};
                                      })));
     }},
    {"glass_clock_digits",
     [](Scene& scene, const QString&) {
         // Ten thousand eights stand in place of a time such as 9:41, set on the theme and not on
         // the lock screen cue inserted below.
         if (const auto theme = addTheme(scene, "iOS 26")) valueOf<TextSetting>(*theme, "Time")->setText(QString(10000, u'8'));
         return insert(scene, makeCue<LockScreenCue>());
     }},
    {"long_texts",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // 4,194,304 capital letters with no space, used as the caller's name. The voicemail below
         // carries a second, longer text of 10,485,760 letters, so the scene has two cues with one
         // huge text each.
         const QString huge(4 * 1024 * 1024, QLatin1Char('W'));
         auto call = CueData::makeCueForTypeTag("Incoming");
         if (!call) return false;
         scene.insertCues(call);
         if (const auto group = groupOf(scene, *call, "Call data")) valueOf<TextSetting>(*group, "Caller name")->setText(huge);
         return insert(scene, tableCue("Voicemail", media, "Data",
                                      {{"Ann Lee", "mobile", "0:24", "Yesterday", "true",
                                        QString(10 * 1024 * 1024, QLatin1Char('w')), "", "9:41", "Ann"}}));
     }},
    {"distant_edits",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         constexpr int lines = 50000;
         QList<QStringList> rows = scriptRows(lines, [](int i) { return QStringList{"Ann", QStringLiteral("message %1").arg(i)}; });
         // The second half alternates <heart 50000> from "Me" and <edit50000> from "Ann". Counted
         // back in lines, row 50000 + i points at row i, so each reaches a different message, and
         // a search that walks back line by line would take 50,000 × 50,000 steps in all.
         rows += scriptRows(lines, [](int i) {
             return i % 2 ? QStringList{QStringLiteral("<edit%1>").arg(lines), "again"}
                          : QStringList{"Me", QStringLiteral("<heart %1>").arg(lines)};
         });
         return insert(scene, tableCue("Messages", media, "Message Thread Data", rows));
     }},
    {"folder_20000_files",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         for (int i = 0; i < 20000; ++i) {
             // Opening for writing is enough to create the empty file. The QFile closes at the end
             // of each pass, so the 20,000 handles are never open together.
             QFile file(QDir(media).filePath(QStringLiteral("file-%1.txt").arg(i)));
             if (!file.open(QIODevice::WriteOnly)) return false;
         }
         if (!writeSmallPicture(QDir(media).filePath("photo.png"))) return false;
         return insert(scene, tableCue("Messages", media, "Message Thread Data", scriptRows(2000, [](int i) {
                                          return QStringList{"Ann", i % 2 ? QStringLiteral("<photo> hi") :
                                                                            QStringLiteral("<file-%1> hi").arg(i * 9)};
                                      })));
     }},
    {"cues_3003",
     [](Scene& scene, const QString&) {
         addTheme(scene, "iOS 18");
         const QStringList tags = {"SolidColor", "Sleep", "Progress", "Dialer", "LockScreen", "Stopwatch", "Incoming"};
         // The tags are taken in turn: 428 full rounds of seven, then the first six once more,
         // ending with a Stopwatch. Mixing them keeps the load from being many copies of one type.
         for (int i = 0; i < 3002; ++i)
             if (!insert(scene, CueData::makeCueForTypeTag(tags[i % tags.size()]))) return false;
         return true;
     }},
    {"notifications_os16_10000", [](Scene& scene, const QString&) { return addManyNotifications(scene, "iOS 16"); }},
    {"notifications_os12_10000", [](Scene& scene, const QString&) { return addManyNotifications(scene, "iOS 12"); }},
    // Past the lines a data file is read to; the lines alike, since a project of that many different
    // texts would be too large to open again.
    {"script_150000_lines",
     [](Scene& scene, const QString& media) {
         addTheme(scene, "iOS 18");
         // Senders alternate between "Me" on even lines and "Ann" on odd ones, so neighbouring
         // lines never come from the same side.
         return insert(scene, tableCue("Messages", media, "Message Thread Data", scriptRows(150000, [](int i) {
                                          return QStringList{i % 2 ? "Ann" : "Me", "again"};
                                      })));
     }},
};

}  // namespace

// Returns 2 for a wrong command line, 1 for the first case that cannot be made or saved, and 0
// when all are written. The cases finished before a failure stay on disk.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_hostile_projects OUT_FOLDER\n");
        return 2;
    }
    // Has to come before the loop, since the cases make their cues by type tag.
    registerAllCueClasses();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Each case has its own scene and its own media folder, so the folder cases count only their
    // own files. "long_texts" ends up as long_texts/long_texts.vkosceneproj with long_texts/media
    // beside it.
    for (const auto& hostile : hostiles) {
        const QString name = QString::fromLatin1(hostile.name);
        const QString folder = out.filePath(name);
        const QString media = QDir(folder).filePath("media");
        auto scene = Scene::make();
        valueOf<TextSetting>(*scene->sceneData(), "Project name")->setText(name);
        // The media folder is created before fill runs, because the writers save straight into it.
        // This also creates the case's own folder, where the project file goes.
        if (!QDir().mkpath(media) || !hostile.fill(*scene, media)) {
            std::printf("make_hostile_projects: cannot make %s below %s\n", hostile.name, qPrintable(folder));
            return 1;
        }
        const QString path = QDir(folder).filePath(name + ".vkosceneproj");
        if (auto written = writeProjectFile(scene, path); !written) {
            std::printf("make_hostile_projects: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_hostile_projects: wrote %s\n", qPrintable(path));
    }
    return 0;
}
