// Writes the Instagram projects, one per look: the feed of picture and video posts with the newer icon
// set, and again in "Legacy Mode"; a new post from the library with a caption to type; the record-button
// camera; then Instagram and TikTok live, before going live, live, and watching
// a video.
//
//   make_instagram_project OUT_FOLDER

#include <QGuiApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/cues/camera_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/cue_registration_media.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/social_cues.h"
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

struct Look {
    const char* title;
    const char* file;
};

// Screen name, location, thumbnail, media, likes, caption, date, comments, liked thumbnail, liked
// label, checkmark, message count.
const QList<QStringList> posts = {
    {"annamaria", "Lisbon, Portugal", "avatar.png", "harbour.png", "1234", "Sunrise over the harbour #lisbon #morning with @benadams",
     "2 HOURS AGO", "2500", "", "", "true", "12"},
    {"benadams", "", "avatar2.png", "waves.mov", "48", "The sea this afternoon", "5 HOURS AGO", "1", "avatar.png",
     "Liked by annamaria and 47 others", "", "3"},
    {"citynews", "", "avatar2.png", "tram.png", "0", "The new tram line opens on Monday #city", "1 DAY AGO", "0", "", "", "Yes", "0"},
};

void addFeeds(Scene& scene, const QString& assets) {
    for (const bool legacy : {false, true}) {
        auto feed = makeCue<InstagramCue>();
        scene.insertCues(feed);
        valueOf<AssetFolderSetting>(*feed, "Asset Files")->setAuthoringPath(fileUrl(assets));
        QList<QStringList> rows = posts;
        // The editor's table keeps an empty row for the next entry, which the export leaves out.
        rows << QStringList{};
        valueOf<TableDataSetting>(*feed, "Thread Data")->setDataList(rows);
        valueOf<SwitchSetting>(*feed, "Legacy Mode")->setIsOn(legacy);
    }
}

// The library's grid is the media folder; the video in it is no picture and stays out.
void addPost(Scene& scene, const QString& assets) {
    auto post = makeCue<InstagramPostCue>();
    scene.insertCues(post);
    valueOf<EnumSetting>(*post, "Image Source")->setSelectedTitle("Library");
    // Dark glyphs over the library's and the composer's white bars.
    valueOf<EnumSetting>(*post, "StatusBar")->setSelectedTitle("Black");
    valueOf<TextSetting>(*post, "Caption Text")->setText("Morning at the harbour");
    valueOf<ImageFileSetting>(*post, "Post Image")->setAuthoringPath(fileUrl(QDir(assets).filePath("harbour.png")));
    valueOf<AssetFolderSetting>(*post, "Library Images")->setAuthoringPath(fileUrl(assets));
}

// Picture, user name and comment of each live comment.
const QList<QStringList> liveComments = {
    {"avatar.png", "annamaria", "Hello from Lisbon!"}, {"avatar2.png", "benadams", "This view is amazing"},
    {"missing.png", "citynews", "We are watching"},     {"avatar.png", "annamaria", "Can you show the harbour?"},
    {"avatar2.png", "benadams", "Wow"},
};

template <class LiveCue>
void addLiveStream(Scene& scene, const QString& assets, const QString& mode) {
    auto live = makeCue<LiveCue>();
    scene.insertCues(live);
    QList<QStringList> rows = liveComments;
    rows << QStringList{};
    valueOf<TableDataSetting>(*live, "Data")->setDataList(rows);
    valueOf<AssetFolderSetting>(*live, "Assets")->setAuthoringPath(fileUrl(assets));
    valueOf<ImageFileSetting>(*live, "User Profile Pic")->setAuthoringPath(fileUrl(QDir(assets).filePath("avatar.png")));
    valueOf<TextSetting>(*live, "Profile Name")->setText("annamaria");
    valueOf<NumberSetting>(*live, "Starting Viewers")->setDefaultValue(998);
    valueOf<NumberSetting>(*live, "Viewers Increasing")->setDefaultValue(3);
    valueOf<EnumSetting>(*live, "Starting Mode")->setSelectedTitle(mode);
    valueOf<FileSetting>(*live, "Source Video")->setAuthoringPath(fileUrl(QDir(assets).filePath("waves.mov")));
    valueOf<SwitchSetting>(*live, "Loop Comments")->setIsOn(true);
    // Four comments a second, so several have come in when the stream is pictured: a whole number in the
    // Instagram stream, a decimal in the TikTok one.
    if (const auto rate = valueOf<NumberSetting>(*live, "Comment Rate")) rate->setDefaultValue(4);
    if (const auto rate = valueOf<FloatSetting>(*live, "Comment Rate")) rate->setDefaultValue(4.0f);
}

void addLiveStreams(Scene& scene, const QString& assets) {
    for (const QString mode : {"Pre-Recording", "Recording", "Viewing"}) {
        addLiveStream<InstagramLiveCue>(scene, assets, mode);
        addLiveStream<TiktokLiveCue>(scene, assets, mode);
    }
}

bool writeMedia(const QDir& media) {
    const media::testing::VideoFixture clip{.size = {180, 240}, .firstColor = QColor(40, 120, 220), .lastColor = QColor(30, 180, 200),
                                            .framesPerColour = 30};
    const auto video = media::testing::makeVideoFixture(media.filePath("waves.mov"), clip);
    if (!video) std::printf("make_instagram_project: %s\n", qPrintable(video.error()));
    return video && writeGradientPicture(media.filePath("avatar.png"), {120, 120}, QColor(240, 160, 90), QColor(90, 40, 120)) &&
           writeGradientPicture(media.filePath("avatar2.png"), {120, 120}, QColor(90, 200, 160), QColor(20, 60, 120)) &&
           writeGradientPicture(media.filePath("harbour.png"), {600, 600}, QColor(250, 200, 120), QColor(40, 90, 160)) &&
           writeGradientPicture(media.filePath("tram.png"), {600, 400}, QColor(230, 120, 100), QColor(120, 40, 60));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_instagram_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media");
    if (!QDir().mkpath(assets) || !writeMedia(QDir(assets))) {
        std::printf("make_instagram_project: cannot write the media in %s\n", qPrintable(out.path()));
        return 1;
    }
    registerCoreCueClasses();
    registerMediaCueClasses();
    const Look looks[] = {{"iOS 17", "os17"}, {"iOS 18", "os18"}, {"iOS 26", "os26"}, {"iOS 27", "os27"}};
    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Instagram");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("The Instagram feed in %1").arg(look.title));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, look.title);
        addFeeds(*scene, assets);
        addPost(*scene, assets);
        scene->insertCues(makeCue<SnapchatRecordCue>());
        addLiveStreams(*scene, assets);
        const QString projectPath = out.filePath(QStringLiteral("instagram_%1.vkosceneproj").arg(look.file));
        if (auto saved = writeProjectFile(scene, projectPath); !saved) {
            std::printf("make_instagram_project: %s\n", qPrintable(saved.error().message));
            return 1;
        }
        std::printf("make_instagram_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
