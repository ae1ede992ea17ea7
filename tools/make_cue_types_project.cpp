// Writes the cue-types project (testdata/cue-types): one cue of every screen, call, overlay and device
// cue type, with the data files, pictures and clips those that read files need, the media beside the project.
//
//   make_cue_types_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_manager.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "platform/media/test_video_fixture.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Every cue type the player runs with its own preparation or run, in scene order. The pop-up follows
// a screen so it has one to lie over, and the call in progress follows it. The video series comes late:
// each screen after it takes the render about a second more.
const QStringList tags = {
    "HomeScreen", "Signal", "AudioPlayerLockScreen", "TiktokLive", "Special", "Flashlight", "Alert", "OverlayImage",
    "NotificationOverlay", "VideoRecord", "ImageStack", "EmailList", "ScrollingImage", "ScrollingImageSeries",
    "AnimatedScrollingImage", "VideoCamera", "Camera", "SnapchatRecord", "InstagramPost",
    "ContactCard", "Dialer", "TypeOn", "HingeMessages", "InstagramMessages", "LockScreen", "ScrollingHomeScreen",
    "FullscreenImage", "InstagramLive", "CallWaiting", "MultipleNotification", "FaceTime", "PowerOff", "Email",
    "WriteOnImage", "Alarm", "Photos", "Stopwatch", "Tiktok", "AppSwitcher", "Photo", "Sleep", "Instructions",
    "SwipeRight", "PagedImages", "OnlyFanMessages", "CustomMessages", "Incoming", "IncomingCallPopup", "Progress",
    "MultipleCallInProgress", "CallFailed", "FullscreenVideo", "ScrollingWebPage", "ScrollingVideoSeries", "AppleNews",
};

// The folders of media beside the project: pictures, the video cues' clips, the feed's clip and poster,
// and the app switcher's icons and app pictures.
struct MediaFolders {
    QString assets, clips, feed, switcher;
};

const QStringList clipNames = {"sea.mov", "dusk.mov"};
const QStringList switcherApps = {"Messages", "Photos", "Mail"};

bool writePicture(const QString& path, QColor colour) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawRect(12, 12, 24, 24);
    painter.end();
    return image.save(path);
}

// A two-second clip from one colour to another.
bool writeClip(const QString& path, QSize size, QColor first, QColor last) {
    const media::testing::VideoFixture fixture{.size = size, .firstColor = first, .lastColor = last, .framesPerColour = 10};
    const auto made = media::testing::makeVideoFixture(path, fixture);
    if (!made) std::printf("make_cue_types_project: %s\n", qPrintable(made.error()));
    return made.has_value();
}

bool writeMedia(const MediaFolders& folders) {
    for (const QString& folder : {folders.assets, folders.clips, folders.feed, folders.switcher}) {
        if (!QDir().mkpath(folder)) return false;
    }
    const QDir assets(folders.assets), clips(folders.clips), feed(folders.feed), switcher(folders.switcher);
    bool written = writePicture(assets.filePath("photo.png"), QColor(40, 120, 220)) &&
                   writePicture(assets.filePath("icon.png"), QColor(60, 180, 90)) &&
                   writeGradientPicture(assets.filePath("page.png"), {390, 844}, QColor(30, 60, 110), QColor(90, 40, 120)) &&
                   writeClip(clips.filePath(clipNames[0]), {320, 180}, QColor(40, 120, 220), QColor(30, 180, 200)) &&
                   writeClip(clips.filePath(clipNames[1]), {240, 320}, QColor(240, 130, 40), QColor(200, 60, 90)) &&
                   writeClip(feed.filePath("feed.mov"), {180, 320}, QColor(250, 160, 80), QColor(60, 90, 170)) &&
                   writePicture(feed.filePath("avatar.png"), QColor(200, 90, 140));
    const QColor hues[] = {QColor(52, 199, 89), QColor(255, 149, 0), QColor(0, 122, 255)};
    for (int app = 0; written && app < switcherApps.size(); ++app) {
        const QString name = switcherApps[app].toLower();
        written = writePicture(switcher.filePath(name + "_icon.png"), hues[app]) &&
                  writeGradientPicture(switcher.filePath(name + "_shot.png"), {390, 844}, hues[app], QColor(245, 245, 247));
    }
    return written;
}

void setText(const Cue& cue, const QString& name, const QString& text) {
    if (auto value = valueOf<TextSetting>(cue, name)) value->setText(text);
}

void setTable(const Cue& cue, const QString& name, const QList<QStringList>& rows) {
    if (auto table = valueOf<TableDataSetting>(cue, name)) table->setDataList(rows);
}

// A file or folder setting.
void setFile(const Cue& cue, const QString& name, const QString& path) {
    if (auto file = valueOf<FileSetting>(cue, name)) file->setAuthoringPath(fileUrl(path));
}

void setSwitch(const Cue& cue, const QString& name, bool on) {
    if (auto toggle = valueOf<SwitchSetting>(cue, name)) toggle->setIsOn(on);
}

// The files and texts of the cues that read them.
void fill(const Cue& cue, const QString& tag, const MediaFolders& folders) {
    const QString& assets = folders.assets;
    setFile(cue, "Asset Files", assets);
    setText(cue, "Caller name", "Ann Lee");
    if (tag == "Alert") {
        setText(cue, "Title", "Low Battery");
        setText(cue, "Message", "10% of battery remaining");
        setTable(cue, "Button Data File", {{"Close", "y", "cancel"}, {"Low Power Mode", "y", "default"}});
    } else if (tag == "MultipleNotification") {
        setTable(cue, "Notification Data", {{"Are you coming?", "Ann", "now", "Messages"},
                                            {"Missed call", "Bob", "2m ago", "Custom", "icon.png", "photo"},
                                            {"too", "short"}});
        // The render pictures a screen before the first timed card lands, so the first card comes at once.
        if (auto first = valueOf<NumberSetting>(cue, "Starting Notification Number")) first->setDefaultValue(1);
    } else if (tag == "FullscreenImage") {
        setFile(cue, "Image file", QDir(assets).filePath("photo.png"));
    } else if (tag == "AnimatedScrollingImage") {
        // The screens that show only the pictures they are given.
        setFile(cue, "Scrolling Image", QDir(assets).filePath("photo.png"));
    } else if (tag == "WriteOnImage") {
        setFile(cue, "Background Image", QDir(assets).filePath("photo.png"));
    } else if (tag == "SwipeRight") {
        setFile(cue, "Background Image", QDir(assets).filePath("photo.png"));
        setFile(cue, "Stack of Images", assets);
    } else if (tag == "ImageStack" || tag == "PagedImages") {
        setFile(cue, "Image Assets", assets);
    } else if (tag == "ScrollingImageSeries") {
        setFile(cue, "Contents", assets);
    } else if (tag == "TypeOn") {
        setFile(cue, "Background Image", QDir(assets).filePath("page.png"));
        setText(cue, "Hero Text", "On my way");
        setSwitch(cue, "Show Keyboard at Start", true);
        // Light text in a band below the status bar, over the dark page.
        if (auto colour = valueOf<ColorSetting>(cue, "Text Color")) colour->setColor(ColorValue::rgb(1, 1, 1, 1));
        const std::pair<const char*, float> frame[] = {{"Text Frame Origin X", 5}, {"Text Frame Origin Y", 12},
                                                       {"Text Frame Size Width", 90}, {"Text Frame Size Height", 20}};
        for (const auto& [name, percent] : frame) valueOf<FloatSetting>(cue, name)->setDefaultValue(percent);
    } else if (tag == "FullscreenVideo") {
        setFile(cue, "Video file", QDir(folders.clips).filePath(clipNames[0]));
        setSwitch(cue, "Autoplay", true);
    } else if (tag == "ScrollingVideoSeries") {
        if (auto contents = valueOf<OrderedAssetFolderSetting>(cue, "Contents")) {
            contents->setAuthoringPath(fileUrl(folders.clips));
            contents->setOrder(clipNames);
        }
    } else if (tag == "Tiktok") {
        setFile(cue, "Assets", folders.feed);
        setTable(cue, "Contents", {{"feed.mov", "avatar.png", "12.4K", "342", "annlee", "Sunrise over the harbour",
                                    "Harbour Lights - Ann Lee", "avatar.png", "1,024", "88"}});
    } else if (tag == "AppSwitcher") {
        setFile(cue, "Asset Files", folders.switcher);
        QList<QStringList> apps;
        for (const QString& app : switcherApps) apps.append({app, {}, app.toLower() + "_icon.png", app.toLower() + "_shot.png"});
        setTable(cue, "App Data", apps);
        setTable(cue, "Dock Data", {{"messages_icon.png"}, {"photos_icon.png"}, {"mail_icon.png"}});
    } else if (tag == "ScrollingWebPage") {
        setText(cue, "URL", "https://example.test/");
    }
    // The light screens and the pictures whose plain top lies under the clock take dark glyphs; the
    // catalogue's white ones stay for the rest.
    static const QStringList darkGlyphs = {"EmailList", "ScrollingVideoSeries", "Dialer",
                                           "Photos", "PagedImages", "SwipeRight", "ScrollingImageSeries"};
    if (darkGlyphs.contains(tag)) {
        if (auto style = valueOf<EnumSetting>(cue, "StatusBar")) style->setSelectedTitle("Black");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_cue_types_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const MediaFolders folders{out.filePath("media/assets"), out.filePath("media/clips"), out.filePath("media/feed"),
                               out.filePath("media/switcher")};
    if (!writeMedia(folders)) {
        std::printf("make_cue_types_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Cue types");
    valueOf<TextSetting>(*data, "Scene name")->setText("Every screen, call and overlay cue once");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    for (const QString& tag : tags) {
        auto cue = CueData::makeCueForTypeTag(tag);
        if (!cue) {
            std::printf("make_cue_types_project: the catalogue has no cue type %s\n", qPrintable(tag));
            return 1;
        }
        fill(*cue, tag, folders);
        scene->insertCues(cue);
        // A call cue's group, made as the cue joined the scene, names the caller.
        const auto reference = valueOf<GroupSettingReference>(*cue, "Call data");
        const auto group = reference ? scene->groupSettingManager()->groupSettingNamed(reference->groupName()) : nullptr;
        if (group) {
            if (auto name = valueOf<TextSetting>(*group, "Caller name")) name->setText("Ann Lee");
        }
    }

    // A new theme group draws its battery level at random and shows no time; fixed ones keep the pictures
    // from run to run and put a clock in the status bar.
    for (const auto& group : scene->groupSettingManager()->sortedGroupSettings()) {
        if (auto level = valueOf<NumberSetting>(*group, "Battery Level")) {
            level->setDefaultValue(69);
            if (auto time = valueOf<TextSetting>(*group, "Time")) time->setText("9:41");
        }
    }

    const QString projectPath = out.filePath("cue_types.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_cue_types_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_cue_types_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
