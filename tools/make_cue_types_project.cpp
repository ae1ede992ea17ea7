// Writes the cue-types project (testdata/cue-types): one cue of every screen, call, overlay and device
// cue type, with the data files and pictures those that read files need, the media beside the project.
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
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Every cue type the player runs with its own preparation or run, in scene order. The pop-up follows
// a screen so it has one to lie over, and the call in progress follows it.
const QStringList tags = {
    "HomeScreen", "Signal", "AudioPlayerLockScreen", "TiktokLive", "Special", "Flashlight", "Alert", "OverlayImage",
    "NotificationOverlay", "VideoRecord", "ImageStack", "EmailList", "ScrollingImage", "ScrollingImageSeries",
    "ScrollingVideoSeries", "AnimatedScrollingImage", "VideoCamera", "Camera", "SnapchatRecord", "InstagramPost",
    "ContactCard", "Dialer", "TypeOn", "HingeMessages", "InstagramMessages", "LockScreen", "ScrollingHomeScreen",
    "FullscreenImage", "InstagramLive", "CallWaiting", "MultipleNotification", "FaceTime", "PowerOff", "Email",
    "WriteOnImage", "Alarm", "Photos", "Stopwatch", "Tiktok", "AppSwitcher", "Photo", "Sleep", "Instructions",
    "SwipeRight", "PagedImages", "OnlyFanMessages", "CustomMessages", "Incoming", "IncomingCallPopup", "Progress",
    "MultipleCallInProgress", "CallFailed", "FullscreenVideo", "ScrollingWebPage", "AppleNews",
};

bool writePicture(const QString& path, QColor colour) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawRect(12, 12, 24, 24);
    painter.end();
    return image.save(path);
}

void setText(const Cue& cue, const QString& name, const QString& text) {
    if (auto value = valueOf<TextSetting>(cue, name)) value->setText(text);
}

void setTable(const Cue& cue, const QString& name, const QList<QStringList>& rows) {
    if (auto table = valueOf<TableDataSetting>(cue, name)) table->setDataList(rows);
}

void setFile(const Cue& cue, const QString& name, const QString& path) {
    if (auto file = valueOf<FileSetting>(cue, name)) file->setAuthoringPath(fileUrl(path));
}

void setFolder(const Cue& cue, const QString& name, const QString& path) {
    if (auto folder = valueOf<AssetFolderSetting>(cue, name)) folder->setAuthoringPath(fileUrl(path));
}

// The files and texts of the cues that read them.
void fill(const Cue& cue, const QString& tag, const QString& assets) {
    if (auto folder = valueOf<AssetFolderSetting>(cue, "Asset Files")) folder->setAuthoringPath(fileUrl(assets));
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
        setFolder(cue, "Stack of Images", assets);
    } else if (tag == "ImageStack" || tag == "PagedImages") {
        setFolder(cue, "Image Assets", assets);
    } else if (tag == "ScrollingImageSeries") {
        setFolder(cue, "Contents", assets);
    } else if (tag == "ScrollingWebPage") {
        setText(cue, "URL", "https://example.test/");
    }
    // The light screens and the pictures whose plain top lies under the clock take dark glyphs; the
    // catalogue's white ones stay for the rest.
    static const QStringList darkGlyphs = {"EmailList", "ScrollingVideoSeries", "Dialer", "TypeOn",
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
    const QString assets = out.filePath("media/assets");
    if (!QDir().mkpath(assets) || !writePicture(QDir(assets).filePath("photo.png"), QColor(40, 120, 220)) ||
        !writePicture(QDir(assets).filePath("icon.png"), QColor(60, 180, 90))) {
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
        fill(*cue, tag, assets);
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
