/*
 * Registers named shots, each a function that brings a ShotStage to one state of the scene or
 * settings screens. Apart from the preferences shot, they build on one chain: openDemo writes a
 * demo scene to disk and loads it, showDemo puts it on the stage, showCueSettings opens the cue in
 * row 1, and editorPage goes one page deeper. Screens are driven through the same handlers a tap
 * would reach, followed by stage.pump before the result is checked or left for the picture.
 * Failures travel back up the chain as the error text of std::expected.
 */
#include "Velkaro/app/shots.h"

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/setup_progress.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/scenescreen/scene_screen_segues.h"
#include "Velkaro/scenescreen/scene_view_controller.h"
#include "Velkaro/scenescreen/settings_view_controller.h"
#include "Velkaro/settingeditors/file_setting_view_controller.h"
#include "Velkaro/settingeditors/group_setting_list_view_controller.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "platform/ui/controllers/navigation_controller.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace velkaro {

namespace {

// Names the demo's folder under scenesDirectory, so a later shot in the same library writes over
// the same files and does not add a second scene.
const QString demoName = QStringLiteral("Demo Show");

// A scene with a cue of most kinds and one cue holding a setting of every editor's kind.
const QByteArray demoDescription = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2025\/11\/02",
 "GroupSettings": [
  {"GroupName": "Scene", "GroupTypeID": "SceneData", "Settings": [{"SettingName": "Description",
    "SettingType": {"TypeID": "TextSetting", "Text": "Opening act: the call from Mum, then the chat"}, "CanEdit": true}]},
  {"GroupName": "Mum", "GroupTypeID": "Contact", "Settings": [{"SettingName": "Description",
    "SettingType": {"TypeID": "TextSetting", "Text": "Mum, mobile"}, "CanEdit": true}]},
  {"GroupName": "Ada", "GroupTypeID": "Contact", "Settings": []},
  {"GroupName": "Office", "GroupTypeID": "Contact", "Settings": []}],
 "Cues": [
  {"TypeTag": "LockScreen", "LabelTag": "start", "Selected": true, "Settings": []},
  {"TypeTag": "Incoming", "LabelTag": "Mum calls", "Selected": true, "Settings": [
    {"SettingName": "Caller", "SettingType": {"TypeID": "GroupSetting", "GroupName": "Mum", "GroupTypeID": "Contact"}, "CanEdit": true},
    {"SettingName": "Caller Name", "SettingType": {"TypeID": "TextSetting", "Text": "Mum"}, "CanEdit": true},
    {"SettingName": "Ring Tone", "SettingType": {"TypeID": "EnumSetting", "SelectedValue": "Opening", "List": ["Opening", "Reflection", "Radar", "Silk"]}, "CanEdit": true},
    {"SettingName": "Vibrate", "SettingType": {"TypeID": "SwitchSetting", "IsOn": true}, "CanEdit": true},
    {"SettingName": "Rings", "SettingType": {"TypeID": "NumberSetting", "Minimum": 1, "Maximum": 10, "DefaultValue": 3}, "CanEdit": true},
    {"SettingName": "Delay seconds", "SettingType": {"TypeID": "FloatSetting", "Minimum": 0, "Maximum": 60, "DefaultValue": 2.5}, "CanEdit": true},
    {"SettingName": "Volume", "SettingType": {"TypeID": "SliderSetting", "Value": 70}, "CanEdit": true},
    {"SettingName": "Accent", "SettingType": {"TypeID": "ColorSetting", "Red": 0.2, "Green": 0.78, "Blue": 0.35, "Alpha": 1}, "CanEdit": true},
    {"SettingName": "Wallpaper", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "sunset.png"}, "CanEdit": true},
    {"SettingName": "Message Thread Data", "SettingType": {"TypeID": "TextFileSetting", "FileName": "chat.txt"}, "CanEdit": true},
    {"SettingName": "Ring Sound", "SettingType": {"TypeID": "AudioFileSetting", "FileName": "ring.m4a"}, "CanEdit": true},
    {"SettingName": "Photos", "SettingType": {"TypeID": "OrderedAssetFolderSetting", "FileName": "Holiday", "Order": ["beach.png", "dinner.png", "boat.png", "hotel.png"], "Excluded": ["boat.png"]}, "CanEdit": true},
    {"SettingName": "Caller ID", "SettingType": {"TypeID": "TextSetting", "Text": "+44 20 7946 0958"}, "CanEdit": false}]},
  {"TypeTag": "Progress", "LabelTag": "Call", "Selected": true, "Settings": []},
  {"TypeTag": "Messages", "LabelTag": "Chat with Ada", "Selected": true, "Settings": []},
  {"TypeTag": "Wait", "LabelTag": "", "Selected": true, "Settings": []},
  {"TypeTag": "HomeScreen", "LabelTag": "Home", "Selected": true, "Settings": []},
  {"TypeTag": "FullscreenImage", "LabelTag": "Poster", "Selected": true, "Settings": []},
  {"TypeTag": "Sleep", "LabelTag": "Finale", "Selected": true, "Settings": []}]})";

// Returns PNG bytes of a 360 by 640 portrait picture: a vertical gradient with a translucent white
// circle low in it. The circle's radius of 90 around (180, 420) makes it span 90 to 270 across and
// 330 to 510 down.
QByteArray picture(QColor top, QColor bottom) {
    QImage image(360, 640, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 640);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    // A QImage made from a size starts with undefined pixels, so this fill has to cover the whole
    // rectangle with opaque colours before anything translucent is blended on top.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawEllipse(QPointF(180, 420), 90, 90);
    // Painting has to be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Creates the parent folders first, since QFile::open makes none; mkpath also succeeds when they
// exist already. WriteOnly truncates an older file, and a short write counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The demo scene, written beside the library's scenes and opened as the library opens one.
std::expected<std::shared_ptr<Scene>, QString> openDemo(ShotStage& stage) {
    const QString folder = QDir(stage.coordinator().scenesDirectory).filePath(demoName);
    // The names are relative to the scene folder, and their subfolders come into being through
    // writeFile. sunset.png, chat.txt and ring.m4a are the files the call cue's settings name; the
    // other pictures, texts and sounds give the file editors more than one entry. Audio and video
    // entries hold just a few letters, enough for a name in a list but not for playback.
    const std::vector<std::pair<QString, QByteArray>> files{
        {QStringLiteral("output.json"), demoDescription},
        {QStringLiteral("Images/sunset.png"), picture(QColor(255, 149, 0), QColor(255, 45, 85))},
        {QStringLiteral("Images/city.png"), picture(QColor(88, 86, 214), QColor(20, 20, 60))},
        {QStringLiteral("Images/forest.png"), picture(QColor(52, 199, 89), QColor(0, 80, 40))},
        {QStringLiteral("Texts/chat.txt"), "Ada\tAre you coming tonight?\nMe\tOn my way!\nAda\tBring the cake \xF0\x9F\x8E\x82\n"},
        {QStringLiteral("Texts/reply.txt"), "Me\tRunning late\nAda\tNo worries\n"},
        {QStringLiteral("Audios/ring.m4a"), "m4a"},
        {QStringLiteral("Audios/knock.wav"), "wav"},
        {QStringLiteral("Videos/intro.mov"), "mov"}};
    for (const auto& [name, bytes] : files) {
        if (!writeFile(QDir(folder).filePath(name), bytes)) return std::unexpected(QStringLiteral("cannot write ") + name);
    }
    // Loading comes after the files are written because the scene is read back from the folder. A
    // failed load shows up in loadError, not as an exception or a null pointer, so it is checked
    // before the scene is handed on.
    auto scene = std::make_shared<Scene>(folder, CueRegistry::makeRecord);
    if (scene->loadError()) return std::unexpected(QStringLiteral("cannot read the demo scene: ") + *scene->loadError());
    // Set only after a clean load, so a failure leaves the coordinator's earlier opening scene in
    // place.
    stage.coordinator().openingScene = scene;
    return scene;
}

// The navigation controller on the stage together with the scene screen at its root, kept so that
// callers can act on the screen and then ask the navigation what came on top.
struct DemoScreen {
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<SceneViewController> screen;
};

// Writes and loads the demo anew on each call, so a shot does not depend on what an earlier one
// did to its screen. The segues are registered before any screen exists that could perform one.
std::expected<DemoScreen, QString> showDemo(ShotStage& stage) {
    registerSceneScreenSegues();
    auto scene = openDemo(stage);
    if (!scene) return std::unexpected(scene.error());
    auto navigation = makeSceneNavigation(*scene);
    stage.show(navigation);
    // The cast is unchecked: it relies on makeSceneNavigation having put a SceneViewController on
    // top.
    return DemoScreen{navigation, std::static_pointer_cast<SceneViewController>(navigation->topViewController())};
}

// The settings of the demo's call cue, as a tap on its row opens them.
std::expected<std::shared_ptr<CueViewController>, QString> showCueSettings(ShotStage& stage) {
    auto demo = showDemo(stage);
    if (!demo) return std::unexpected(demo.error());
    const auto& table = demo->screen->cueListTableView();
    table->layoutIfNeeded();
    // Row 1 counts from zero, so it is the second cue, "Mum calls", the one whose settings cover
    // the editors. Reordering the cues in demoDescription means changing this row too.
    demo->screen->didSelectRow(*table, ui::IndexPath::forRow(1, 0));
    stage.pump(1);
    // The cast doubles as the check that the tap worked. If nothing was pushed, the top is still
    // the scene screen, the cast gives null and the shot fails with a message.
    auto list = std::dynamic_pointer_cast<CueViewController>(demo->navigation->topViewController());
    if (!list) return std::unexpected(QStringLiteral("the cue row opened no settings"));
    return list;
}

// An editor page as the settings list opens it from the named setting's row.
ShotMaker editorPage(const QString& settingName) {
    // The name is captured by copy because the registry runs this function later, when the
    // caller's temporary string is gone.
    return [settingName](ShotStage& stage) -> std::expected<void, QString> {
        auto list = showCueSettings(stage);
        if (!list) return std::unexpected(list.error());
        const auto& settings = (*list)->cue->settings;
        const auto found = std::find_if(settings.begin(), settings.end(), [&](const auto& setting) { return setting->settingName == settingName; });
        if (found == settings.end()) return std::unexpected(QStringLiteral("no setting ") + settingName);
        // The setting's position in the cue is its row, which holds as long as the list shows one
        // row per setting, in order, in section 0. "Ring Tone", third in the demo's JSON, gives
        // row 2.
        const auto path = ui::IndexPath::forRow(int(found - settings.begin()), 0);
        const auto& table = (*list)->tableView();
        // Lower settings can lie outside the visible part of the list, so the row is scrolled in
        // and laid out before it is selected. Without animation the position is final at once.
        table->scrollToRow(path, ui::TableViewScrollPosition::Middle, false);
        table->layoutIfNeeded();
        (*list)->didSelectRow(*table, path);
        stage.pump(1);
        // Compares controllers, not types, since each setting kind has its own editor. If the list
        // itself is still on top, no page was pushed and the picture would show the wrong screen.
        if ((*list)->navigationController()->topViewController() == *list) return std::unexpected(settingName + QStringLiteral(" opened no page"));
        return {};
    };
}

std::expected<void, QString> sceneScreen(ShotStage& stage) {
    auto demo = showDemo(stage);
    if (!demo) return std::unexpected(demo.error());
    return {};
}

std::expected<void, QString> sceneScreenEditing(ShotStage& stage) {
    auto demo = showDemo(stage);
    if (!demo) return std::unexpected(demo.error());
    // This flips the state, so it relies on the new screen from showDemo starting outside editing.
    demo->screen->toggleEditing();
    stage.pump(1);
    return {};
}

std::expected<void, QString> sceneScreenSkipping(ShotStage& stage) {
    auto demo = showDemo(stage);
    if (!demo) return std::unexpected(demo.error());
    demo->screen->toggleCueSkipping();
    const auto& table = demo->screen->cueListTableView();
    table->layoutIfNeeded();
    // Rows 2 and 5 are the "Call" and "Home" cues. Both start selected in the JSON, so deselecting
    // them leaves a mix of played and skipped rows. The table is changed first and the screen is
    // then told by hand, as a tap would do both.
    for (int row : {2, 5}) {
        table->deselectRow(ui::IndexPath::forRow(row, 0), false);
        demo->screen->didDeselectRow(*table, ui::IndexPath::forRow(row, 0));
    }
    stage.pump(1);
    return {};
}

std::expected<void, QString> preparationProgress(ShotStage& stage) {
    auto demo = showDemo(stage);
    if (!demo) return std::unexpected(demo.error());
    // Shown before the first post, so the progress view is there when the steps arrive.
    demo->screen->showPreparationProgress();
    // The first of two passes done, the second under way.
    const QStringList cues{"Lock Screen", "Incoming Call", "Call in Progress", "Messages", "Wait", "HomeScreen", "Full Screen Image", "Sleep"};
    // Progress is nested: an outer count of 2 passes, and within each an inner count of the 8
    // cues.
    SetupProgress::postBegin(2);
    SetupProgress::postBegin(cues.size());
    for (const auto& cue : cues) SetupProgress::postStep(QStringLiteral("Preparing ") + cue);
    SetupProgress::postEnd();
    // With the inner count ended, this step belongs to the outer one and marks the first pass as
    // done; its text is empty because it names no cue.
    SetupProgress::postStep(QString());
    SetupProgress::postBegin(cues.size());
    // Stops after 3 of 8 cues and leaves both counts open, so the picture catches the work midway:
    // one pass of two done, three cues into the second.
    for (const auto& cue : cues.mid(0, 3)) SetupProgress::postStep(QStringLiteral("Taking screenshot of ") + cue);
    stage.pump(1);
    return {};
}

}  // namespace

// Adds the shots under the names they are asked for by. Registering shows nothing yet; the stage
// is touched when a maker runs.
void addSceneScreenShots(ShotRegistry& registry) {
    registry.add(QStringLiteral("scene-screen"), sceneScreen);
    registry.add(QStringLiteral("scene-screen-edit"), sceneScreenEditing);
    registry.add(QStringLiteral("scene-screen-skip"), sceneScreenSkipping);
    registry.add(QStringLiteral("preparation-progress"), preparationProgress);
    registry.add(QStringLiteral("setting-list"), [](ShotStage& stage) -> std::expected<void, QString> {
        auto list = showCueSettings(stage);
        if (!list) return std::unexpected(list.error());
        return {};
    });
    // editorPage only builds the maker here. The names have to match a SettingName in
    // demoDescription exactly, or the shot ends with "no setting".
    registry.add(QStringLiteral("choice-list"), editorPage(QStringLiteral("Ring Tone")));
    registry.add(QStringLiteral("asset-order"), editorPage(QStringLiteral("Photos")));
    registry.add(QStringLiteral("image-file"), editorPage(QStringLiteral("Wallpaper")));
    registry.add(QStringLiteral("text-file"), editorPage(QStringLiteral("Message Thread Data")));
    registry.add(QStringLiteral("audio-file"), editorPage(QStringLiteral("Ring Sound")));
    registry.add(QStringLiteral("group-setting-list"), editorPage(QStringLiteral("Caller")));
    // Needs no demo scene, just the stage's coordinator.
    registry.add(QStringLiteral("preferences"), [](ShotStage& stage) -> std::expected<void, QString> {
        stage.show(SettingsViewController::makeNavigation(stage.coordinator()));
        return {};
    });
}

}  // namespace velkaro
