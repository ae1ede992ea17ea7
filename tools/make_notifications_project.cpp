// Writes the notification projects (testdata/notifications), one per look, since the key of a notification cue
// depends on the look and the root builds a scene's screens once: "Notification" cues with a link, a group
// count, an attachment, a custom icon and a clear, and a "MultipleNotification" cue over a small table with
// an interval and the island's charging moment, then the classic notification screen of a "Special" cue; with
// a wallpaper, an app icon, an attachment and a custom picture beside them.
//
//   make_notifications_project OUT_FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

struct Media {
    QString wallpaper, icon, attachment, assets;
};

bool writeIcon(const QString& path, QColor colour) {
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(30, 30, 60, 60));
    painter.end();
    return image.save(path);
}

void addTheme(Scene& scene, const QString& look, const Media& media) {
    if (const auto group = project_building::addTheme(scene, look)) {
        valueOf<ImageFileSetting>(*group, "Lock Screen Wallpaper")->setAuthoringPath(fileUrl(media.wallpaper));
        valueOf<TextSetting>(*group, "Date")->setText("Thursday, December 31");
    }
}

// One "Notification" cue; `change` fills its group.
template <class Change>
void addNotification(Scene& scene, const QString& sender, const QString& message, Change change) {
    auto cue = makeCue<NotificationScreenCue>();
    scene.insertCues(cue);
    const auto group = groupOf(scene, *cue, "Notification data");
    if (!group) return;
    valueOf<TextSetting>(*group, "Sender name")->setText(sender);
    valueOf<TextSetting>(*group, "Message")->setText(message);
    valueOf<SwitchSetting>(*group, "Clear Previous Notifications")->setIsOn(false);
    change(*group);
}

void addNotifications(Scene& scene, const Media& media) {
    addNotification(scene, "Ann Lee", "See [link]example.test/plan[/link] before we go", [](GroupSetting& group) {
        valueOf<SwitchSetting>(group, "Clear Previous Notifications")->setIsOn(true);
    });
    addNotification(scene, "Family", "Three new messages", [](GroupSetting& group) { valueOf<NumberSetting>(group, "Group Count")->setDefaultValue(2); });
    addNotification(scene, "Bob", "The photo from today", [&media](GroupSetting& group) {
        valueOf<ImageFileSetting>(group, "Attachment Image")->setAuthoringPath(fileUrl(media.attachment));
        valueOf<NumberSetting>(group, "Attachment Size")->setDefaultValue(40);
    });
    addNotification(scene, "Weather", "Rain begins at 4 pm", [&media](GroupSetting& group) {
        valueOf<EnumSetting>(group, "Icon type")->setSelectedTitle("Custom");
        valueOf<ImageFileSetting>(group, "Custom icon")->setAuthoringPath(fileUrl(media.icon));
    });
    addNotification(scene, "Carol", "Cleared the earlier ones", [](GroupSetting& group) {
        valueOf<SwitchSetting>(group, "Clear Previous Notifications")->setIsOn(true);
    });

    auto several = makeCue<MultipleNotificationScreenCue>();
    if (auto table = valueOf<TableDataSetting>(*several, "Notification Data")) {
        table->setDataList({{"Are you coming?", "Ann", "now", "Messages"},
                            {"Missed call", "Bob", "2m ago", "Phone"},
                            {"Rain later", "Weather", "5m ago", "Custom", "icon.png"}});
    }
    if (auto folder = valueOf<AssetFolderSetting>(*several, "Asset Files")) folder->setAuthoringPath(fileUrl(media.assets));
    // Spaced closely enough that all three have arrived when the cue is pictured.
    valueOf<FloatSetting>(*several, "Seconds Between Notifications")->setDefaultValue(0.05f);
    // The island phone plays the charging moment on the newest looks' screen.
    valueOf<SwitchSetting>(*several, "Dynamic Island Charging")->setIsOn(true);
    scene.insertCues(several);
}

// The classic notification screen: a "Special" cue of the type "NotificationScreen", which the authoring
// program does not offer, with the settings the screen reads by name for its one notification.
void addClassicNotificationScreen(Scene& scene) {
    auto special = makeCue<SpecialCue>();
    const auto type = valueOf<EnumSetting>(*special, "Type");
    type->setList(type->list() + QStringList{"NotificationScreen"});
    type->setSelectedTitle("NotificationScreen");
    declareSettings(*special, {declare::text("Sender name", "Ann Lee"), declare::text("App Name", "MESSAGES"),
                               declare::text("Message", "On my way,\\nsee you at eight"), declare::text("When", "now"),
                               declare::choice("Icon type", {"Phone", "Message", "Custom"}, "Message"),
                               declare::decimal("Delay before unlock", 0.0f, 10.0f, 1.0f)});
    scene.insertCues(special);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_notifications_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Media media{out.filePath("media/wallpaper.png"), out.filePath("media/assets/icon.png"), out.filePath("media/attachment.png"),
                      out.filePath("media/assets")};
    const bool written = QDir().mkpath(media.assets) &&
                         writeGradientPicture(media.wallpaper, {390, 844}, QColor(30, 60, 140), QColor(200, 110, 70)) &&
                         writeIcon(media.icon, QColor(60, 150, 230)) &&
                         writeGradientPicture(media.attachment, {160, 160}, QColor(250, 200, 40), QColor(40, 160, 90));
    if (!written) {
        std::printf("make_notifications_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();

    struct Project {
        const char* file;
        const char* look;
    };
    const Project projects[] = {{"notifications_os9", "iOS 9"},   {"notifications_os10", "iOS 10"}, {"notifications_os12", "iOS 12"},
                                {"notifications_os14", "iOS 14"}, {"notifications_os15", "iOS 15"}, {"notifications_os16", "iOS 16"}, {"notifications_os18", "iOS 18"},
                                {"notifications_os26", "iOS 26"}, {"notifications_os27", "iOS 27"}};
    for (const auto& [file, look] : projects) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Notifications");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("Notifications in %1").arg(look));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, QString::fromLatin1(look), media);
        addNotifications(*scene, media);
        addClassicNotificationScreen(*scene);
        const QString path = out.filePath(QString::fromLatin1(file) + ".vkosceneproj");
        if (auto saved = writeProjectFile(scene, path); !saved) {
            std::printf("make_notifications_project: %s\n", qPrintable(saved.error().message));
            return 1;
        }
        std::printf("make_notifications_project: wrote %s\n", qPrintable(path));
    }
    return 0;
}
