// Writes the demo project (testdata/demo), the scene `make run` shows: a handful of the player's screens in
// the newest look under a readable status bar: a notification arriving on the lock screen, the Messages
// conversation with the answer typed key by key (her reply follows it in the script), then an incoming call
// answered that goes on as a call in progress. Every cue has its screen and every picture it asks for.
//
//   make_demo_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/group_setting_reference.h"
#include "tools/messaging_project_parts.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_demo_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assetsPath = out.filePath("media/assets");
    const QString avatarPath = QDir(assetsPath).filePath("anna.png");
    const QString wallpaperPath = out.filePath("media/wallpaper.png");
    if (!QDir().mkpath(assetsPath) || !writeFace(avatarPath, QColor(90, 140, 230)) ||
        !writeGradientPicture(wallpaperPath, {390, 844}, QColor(30, 60, 140), QColor(200, 110, 70))) {
        std::printf("make_demo_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    registerAllCueClasses();
    // The call cues' group template is registered by the first incoming-call cue.
    const auto registersCallData = makeCue<IncomingCallCue>();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Demo");
    valueOf<TextSetting>(*data, "Scene name")->setText("What the player plays");
    valueOf<TextSetting>(*data, "Description")
        ->setText("A message arrives on the lock screen, the answer is typed key by key, then a call comes in and is "
                  "answered, in the newest look. Space or the right arrow steps on; Control-Q ends the scene.");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    if (const auto theme = addTheme(*scene, "iOS 26")) {
        valueOf<TextSetting>(*theme, "CarrierName")->setText("Velkaro");
        valueOf<ImageFileSetting>(*theme, "Lock Screen Wallpaper")->setAuthoringPath(fileUrl(wallpaperPath));
    }

    // The message on the lock screen, under the bar's light content over the dark wallpaper.
    auto notification = makeCue<NotificationScreenCue>();
    scene->insertCues(notification);
    if (const auto group = groupOf(*scene, *notification, "Notification data")) {
        valueOf<TextSetting>(*group, "Sender name")->setText("Anna Maria");
        valueOf<TextSetting>(*group, "Message")->setText("Are you on your way?");
        valueOf<EnumSetting>(*group, "Icon type")->setSelectedTitle("Message");
    }
    valueOf<EnumSetting>(*notification, "StatusBar")->setSelectedTitle("White");

    // The conversation: her message shown, the answer typed key by key, her reply after it.
    auto conversation = tableCue("Messages", assetsPath, "Message Thread Data",
                                 {{"<time>", "Today 9:41"},
                                  {"Anna Maria", "Are you on your way?"},
                                  {"Me", "Leaving now!"},
                                  {"Anna Maria", "Perfect, I'll call you"}});
    if (!conversation) {
        std::printf("make_demo_project: the catalogue has no Messages cue\n");
        return 1;
    }
    valueOf<NumberSetting>(*conversation, "Starting Message")->setDefaultValue(1);
    valueOf<SwitchSetting>(*conversation, "Show Keyboard at Start")->setIsOn(true);
    valueOf<TextSetting>(*conversation, "Recipient Name for Title")->setText("Anna Maria");
    valueOf<ImageFileSetting>(*conversation, "Recipient Image")->setAuthoringPath(fileUrl(avatarPath));
    // Dark content over the white page.
    valueOf<EnumSetting>(*conversation, "StatusBar")->setSelectedTitle("Black");
    scene->insertCues(conversation);

    // Her call, answered: the ringing phone, then the call in progress on the same caller.
    auto incoming = makeCue<IncomingCallCue>();
    scene->insertCues(incoming);
    const auto call = groupOf(*scene, *incoming, "Call data");
    if (!call) {
        std::printf("make_demo_project: the incoming call has no call group\n");
        return 1;
    }
    valueOf<TextSetting>(*call, "Caller name")->setText("Anna Maria");
    valueOf<SwitchSetting>(*call, "Was locked")->setIsOn(false);
    valueOf<SwitchSetting>(*call, "Is incoming call")->setIsOn(true);
    valueOf<EnumSetting>(*call, "Vibrate")->setSelectedTitle("Off");
    valueOf<ImageFileSetting>(*call, "BubbleProfilePic")->setAuthoringPath(fileUrl(avatarPath));
    auto talking = makeCue<CallInProgressCue>();
    scene->insertCues(talking);
    if (const auto reference = valueOf<GroupSettingReference>(*talking, "Call data")) {
        reference->setGroupName(valueOf<GroupSettingReference>(*incoming, "Call data")->groupName());
    }

    const QString projectPath = out.filePath("demo.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_demo_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_demo_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
