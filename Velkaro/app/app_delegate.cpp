/*
 * Launches the player and looks after the screen while it is in front. startUp registers defaults,
 * gives the coordinator its library folders and only then hands scene files to the importer, whose
 * installs end on later turns of the main loop. setActive leads to didBecomeActive or
 * willResignActive, which pass the brightness between system and app and start or stop the timer
 * that calls resetSleep. Delayed steps hold the delegate weakly, so a shared_ptr must own it
 * before startUp runs.
 */
#include "Velkaro/app/app_delegate.h"

#include "Velkaro/app/inline_host.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/remote/remote_file_receiver.h"
#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/devices/screen_services.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/values/device.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace velkaro {

// Settings are stored under these strings, so changing one cuts off the value already stored. A
// changed copiedPresetKey would have the presets imported again at the next launch.
const QString AppDelegate::enableUpdateAlertKey = QStringLiteral("EnableUpdateAlert");
const QString AppDelegate::enableKeyboardReceiverKey = QStringLiteral("EnableKeyboardReceiver");
const QString AppDelegate::frequentlyUsedEmojiKey = QStringLiteral("FrequentlyUsedEmoji");
const QString AppDelegate::copiedPresetKey = QStringLiteral("CopiedPreset2");
const QString AppDelegate::openOnLaunchKey = QStringLiteral("OpenSceneFileOnLaunch");
const QString AppDelegate::presetFolderName = QStringLiteral("PresetScenes");
const QString AppDelegate::fontAlertMessage = QStringLiteral(
    "Custom Font File isn't available right now. Please reinstall or restart app if specific font is important.");

const QStringList AppDelegate::builtInFrequentlyUsedEmoji = QStringLiteral(
    "😀 😃 😄 😁 😆 😅 😂 😢 😊 😇 😛 🤑 🤓 😎 🤗 😏 😶 😐 😑 😒 🙄 🤔 😳 😞 😟 😠 😡 😔 😕 🙁").split(u' ');
// The space that ends the first literal is needed: the two literals are joined before the split,
// and without it the last emoji of one and the first of the other would become a single entry.
const QStringList AppDelegate::defaultEmojiTable = QStringLiteral(
    "😀 😬 😁 😂 😃 😄 😅 😆 😇 😉 😊 🙂 🙃 ☺️ 😋 😌 😍 😘 😗 😙 😚 😜 😝 😛 🤑 🤓 😎 🤗 😏 😶 😐 😑 😒 🙄 🤔 😳 😞 "
    "😟 😠 😡 😔 😕 🙁 ☹️ 😣 😖 😫 😩 😤 😮 😱 😨 😰 😯 😦 😧 😢 😥 😪 😓 😭 😵 😲 🤐 😷 🤒 🤕 😴 💤 💩").split(u' ');

namespace {

// Held weakly so that this static does not keep a delegate alive; appDelegate() answers null
// before the first launch and after the delegate is gone.
std::weak_ptr<AppDelegate>& launched() {
    static std::weak_ptr<AppDelegate> delegate;
    return delegate;
}

// Names of the subfolders of PresetScenes. System version 26 or later takes the first, anything
// below it the second.
const QString newerPresets = QStringLiteral("OS26");
const QString olderPresets = QStringLiteral("OS18");
constexpr int newerPresetsVersion = 26;

struct RequiredFace {
    const char* family;
    ui::FontWeight weight;
};

// The array size has to match the entries: a larger one would compile and leave faces with a null
// family at the end.
constexpr std::array<RequiredFace, 11> requiredFaces{{
    {"SF Pro Rounded", ui::FontWeight::Regular}, {"SF Pro Rounded", ui::FontWeight::Medium},
    {"SF Pro Rounded", ui::FontWeight::Semibold}, {"SF Pro Rounded", ui::FontWeight::Bold},
    {"SF Pro Text", ui::FontWeight::Bold},        {"SF Pro Text", ui::FontWeight::Light},
    {"SF Pro Display", ui::FontWeight::Thin},     {"SF Pro Display", ui::FontWeight::Light},
    {"SF Pro Display", ui::FontWeight::Regular},  {"SF Pro Display", ui::FontWeight::Medium},
    {"SF Compact Display", ui::FontWeight::Regular},
}};

// The result becomes part of a font's name in fontForFamilyWeight. A weight without a case of its
// own, such as Heavy, is looked up as Regular.
QString weightName(ui::FontWeight weight) {
    switch (weight) {
        case ui::FontWeight::Medium: return QStringLiteral("Medium");
        case ui::FontWeight::Semibold: return QStringLiteral("Semibold");
        case ui::FontWeight::Bold: return QStringLiteral("Bold");
        case ui::FontWeight::Light: return QStringLiteral("Light");
        case ui::FontWeight::Thin: return QStringLiteral("Thin");
        default: return QStringLiteral("Regular");
    }
}

// The visible entries of a folder, in listing order; none when it cannot be listed.
std::optional<QStringList> visibleEntries(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return std::nullopt;
    // Hidden entries are left out because QDir::Hidden is not among the filters. An existing
    // folder without entries gives an empty list, not nullopt.
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
}

}  // namespace

// The importer's function captures the shared holder, not the screen in it, so a root screen set
// later is still found. This relies on rootScreen_ being declared before importer_: members are
// initialised in the order of their declaration.
AppDelegate::AppDelegate(SceneFileCoordinator& coordinator, foundation::Preferences& preferences, QString documents,
                         QString resourceDirectory)
    : documentsDirectory(std::move(documents)), coordinator_(coordinator), preferences_(preferences),
      resourceDirectory_(std::move(resourceDirectory)),
      importer_(std::make_shared<SceneImporter>(coordinator, [root = rootScreen_] { return root->lock(); })) {}

std::shared_ptr<AppDelegate> AppDelegate::appDelegate() { return launched().lock(); }

bool AppDelegate::startUp(const LaunchOptions& options) {
    // Registered values only answer for keys that have no stored value, so this has to come before
    // the first read but overwrites no choice of the user.
    preferences_.registerDefaults({{RecentScenes::recentSceneAmountKey, RecentScenes::defaultAmount}, {enableUpdateAlertKey, true}});
    if (!missingFontFaces().isEmpty()) scheduleFontAlert();
    launched() = shared_from_this();
    devices::IdleTimer::shared()->setDisabled(true);
    applicationBrightness = devices::ScreenBrightness::shared()->brightness();
    globalBrightness = devices::ScreenBrightness::shared()->brightness();

    const QVariant storedEmoji = preferences_.value(frequentlyUsedEmojiKey);
    if (storedEmoji.typeId() == QMetaType::QStringList ||
        (storedEmoji.typeId() == QMetaType::QVariantList &&
         std::all_of(storedEmoji.toList().begin(), storedEmoji.toList().end(),
                     [](const QVariant& item) { return item.typeId() == QMetaType::QString; }))) {
        setFrequentlyUsedEmoji(storedEmoji.toStringList());
    }


    scenesDirectory = QDir(documentsDirectory).filePath(SceneFileCoordinator::scenesFolderName);
    const QString folders = QDir(documentsDirectory).filePath(SceneFileCoordinator::foldersFolderName);
    // mkpath also makes missing parents and succeeds when the folder exists. A failure is only
    // logged and the launch goes on.
    if (!QDir().mkpath(scenesDirectory)) {
        writeDiagnosticLine(QStringLiteral("cannot make ") + scenesDirectory);
    } else if (!QDir().mkpath(folders)) {
        writeDiagnosticLine(QStringLiteral("cannot make ") + folders);
    }
    coordinator_.scenesDirectory = scenesDirectory;
    coordinator_.foldersDirectory = folders;
    // Needs the directories set just above, and runs before this launch begins imports of its own.
    SceneInstaller(coordinator_).clearInterruptedInstalls();

    // Web addresses and files with another extension are passed over without a message.
    if (options.url && options.url->isLocalFile() &&
        QFileInfo(options.url->toLocalFile()).suffix() == SceneFileCoordinator::sceneFileExtension) {
        const bool openOnLaunch = preferences_.boolValue(openOnLaunchKey);
        // With the switch off the file is imported without replacing by force, and the empty
        // completion means nothing opens afterwards.
        importSceneFile(options.url->toLocalFile(), openOnLaunch,
                        openOnLaunch ? SceneImporter::Completion(SceneImporter::postOpenNewSceneFile) : SceneImporter::Completion());
    }
    if (!preferences_.boolValue(copiedPresetKey)) copyPresetScenes();
    if (fileReceiver && !InlineHost::isInlineHost()) fileReceiver->start();
    // The Bluetooth remote receiver is asked for at launch when the performer switched it on; it begins
    // advertising once Bluetooth reports powered on.
    if (!InlineHost::isInlineHost() && preferences_.boolValue(enableKeyboardReceiverKey)) RemoteControlServer::shared()->enable();
    ui::TabBarItem::setSelectedTitleColorAppearance(ui::Color::white(1));
    return true;
}

// active_ starts as false, so a first setActive(false) does nothing and the idle timer stays
// disabled as startUp left it.
void AppDelegate::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) didBecomeActive();
    else willResignActive();
}

void AppDelegate::didBecomeActive() {
    // A second activation replaces the timer instead of leaving one behind.
    if (resetSleepTimer_) resetSleepTimer_->invalidate();
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    resetSleepTimer_ = foundation::Clock::shared().schedule(
        resetSleepInterval, [weak] { if (auto self = weak.lock()) self->resetSleep(); }, lifetime_.token(), resetSleepInterval);
    // The timer first fires after a full interval of 20 s, so the first reset is done by hand.
    resetSleep();
    const auto screen = devices::ScreenBrightness::shared();
    if (changedBrightness) {
        // Read before the app writes its own value; the other way round, willResignActive would
        // hand the app's brightness back as the system's.
        globalBrightness = screen->brightness();
        // A step on the way to the wanted value: with applicationBrightness 0.4 the screen goes to
        // 0.3 now and to 0.4 after the settle delay.
        screen->setBrightness(applicationBrightness * 0.5 + 0.1);
    }
    foundation::DispatchQueue::main().asyncAfter(
        brightnessSettleDelay,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            const auto settled = devices::ScreenBrightness::shared();
            // The flag is read again here because a scene may have taken or released the
            // brightness during the delay. Without such a scene the app adopts whatever the screen
            // shows.
            if (self->changedBrightness) settled->setBrightness(self->applicationBrightness);
            else self->applicationBrightness = settled->brightness();
        },
        lifetime_.token());
}

void AppDelegate::willResignActive() {
    if (changedBrightness) devices::ScreenBrightness::shared()->setBrightness(globalBrightness);
    // The timer has to stop as well: each tick ends by disabling the idle timer, which would undo
    // the release below.
    if (resetSleepTimer_) resetSleepTimer_->invalidate();
    resetSleepTimer_.reset();
    devices::IdleTimer::shared()->setDisabled(false);
}

void AppDelegate::resetSleep() {
    const auto timer = devices::IdleTimer::shared();
    // The order matters, since the last call decides the state that remains.
    timer->setDisabled(false);
    timer->setDisabled(true);
}

void AppDelegate::scheduleFontAlert() {
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    // No lifetime token is passed, so the weak pointer alone guards against a delegate that is
    // gone. The delay gives the window time to set its root screen; without one, no alert appears.
    foundation::DispatchQueue::main().asyncAfter(fontAlertDelay, [weak] {
        auto self = weak.lock();
        const auto root = self ? self->rootViewController() : nullptr;
        if (!root) return;
        auto alert = ui::make<ui::AlertController>(InstallAlert::title, fontAlertMessage, ui::AlertController::Style::Alert);
        alert->addAction(ui::AlertAction::create(SceneImporter::okTitle, ui::AlertAction::Style::Default));
        root->present(alert, true);
    });
}

void AppDelegate::copyPresetScenes() {
    // Returning here leaves copiedPresetKey unset, so a launch that finds no resource folder lets
    // the next one try again.
    if (resourceDirectory_.isEmpty() || !QFileInfo(resourceDirectory_).isDir()) return;
    const QString presets = QDir(resourceDirectory_).filePath(presetFolderName);
    const QString wanted = ui::Device::current().isSystemVersionAtLeast(newerPresetsVersion) ? newerPresets : olderPresets;
    if (const auto entries = visibleEntries(presets)) {
        for (const QString& entry : *entries) {
            if (entry != wanted) continue;
            const QString subfolder = QDir(presets).filePath(entry);
            const auto files = visibleEntries(subfolder);
            if (!files) break;
            // Passing true replaces a same-named scene without a question.
            for (const QString& file : *files) importSceneFile(QDir(subfolder).filePath(file), true);
        }
    }
    preferences_.setValue(copiedPresetKey, true);
    preferences_.sync();
}

void AppDelegate::importSceneFile(const QString& source, bool replace, SceneImporter::Completion completion,
                                  SceneImporter::Ended ended) {
    importer_->importSceneFile(source, replace, std::move(completion), std::move(ended));
}

bool AppDelegate::handleSceneURL(const QUrl& url) {
    launched() = shared_from_this();
    return importer_->handleSceneURL(url);
}

void AppDelegate::setFrequentlyUsedEmoji(const QStringList& emoji) {
    frequentlyUsedEmoji_ = emoji;
    preferences_.setValue(frequentlyUsedEmojiKey, frequentlyUsedEmoji_);
}

// Moves a known emoji to the front or puts a new one there at the cost of the last. The list is
// then cut or filled to 30, so a stored list of another length is also brought to size here.
void AppDelegate::addFrequentlyUsedEmoji(const QString& emoji) {
    QStringList list = frequentlyUsedEmoji_;
    if (list.contains(emoji)) {
        list.removeOne(emoji);
        list.prepend(emoji);
    } else {
        // The last entry goes even when the list is short: adding to three entries keeps the new
        // one and the first two.
        list.prepend(emoji);
        list.removeLast();
    }
    while (list.size() > frequentlyUsedEmojiCount) list.removeLast();
    // Fills in table order and skips emoji already listed, so no filler appears twice.
    for (const QString& filler : defaultEmojiTable) {
        if (list.size() >= frequentlyUsedEmojiCount) break;
        if (!list.contains(filler)) list.append(filler);
    }
    setFrequentlyUsedEmoji(list);
}

// Tries the full name first, such as "SF Pro Rounded Medium", then the PostScript style,
// "SFProRounded-Medium". Answers nullopt when neither is found.
std::optional<ui::Font> AppDelegate::fontForFamilyWeight(const QString& family, double size, ui::FontWeight weight) {
    const QString weightText = weightName(weight);
    if (auto font = ui::Font::named(family + u' ' + weightText, size)) return font;
    // remove changes the string it is called on, hence the copy of family.
    return ui::Font::named(QString(family).remove(u' ') + u'-' + weightText, size);
}

// Only asks whether each face can be found, so the size of 1.0 has no bearing on the result.
QStringList AppDelegate::missingFontFaces() {
    QStringList missing;
    for (const auto& face : requiredFaces) {
        const QString family = QString::fromUtf8(face.family);
        if (!fontForFamilyWeight(family, 1.0, face.weight)) missing.append(family + u' ' + weightName(face.weight));
    }
    return missing;
}

}  // namespace velkaro
