/*
 * Renders the app's screens to PNG files over a throwaway sample library. Shots::write() sets the
 * device, preferences, clock and shared coordinator in turn, then gives each registered maker a
 * fresh ShotStage, lets it settle and renders its window. All pages share one library and one
 * clock, so what a maker changes there is still changed for the pages after it. The first failure
 * ends the run with its message.
 */
#include "Velkaro/app/shots.h"

#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/shell_status_bar.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/file_io.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace velkaro {

// In plain character order "Show 10" comes before "Show 2" and "alpha" after "Zeta", so a natural,
// case-blind order can be told apart from a plain one.
const QStringList Shots::sampleScenes = {QStringLiteral("Demo"),   QStringLiteral("Show 10"), QStringLiteral("Show 2"),
                                          QStringLiteral("Zeta"),   QStringLiteral("alpha"),
                                          QStringLiteral("The Mind Reader's Phone Call in the Second Act")};
const QStringList Shots::sampleFolderScenes = {QStringLiteral("Finale"), QStringLiteral("Opening")};
const QString Shots::sampleFolder = QStringLiteral("Tour");

namespace {

const QByteArray sampleDescription = R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
    "GroupSettings": [], "Cues": [{"TypeTag": "Wait", "LabelTag": "", "Settings": [{"SettingName": "Delay seconds",
    "SettingType": {"TypeID": "FloatSetting", "DefaultValue": 2.5}, "CanEdit": true}]}]})";

// mkpath() also makes missing parents and accepts a folder that exists. A short write counts as
// failure, as the byte counts are compared.
bool writeSampleScene(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    QFile description(QDir(folder).filePath(QStringLiteral("output.json")));
    return description.open(QIODevice::WriteOnly) && description.write(sampleDescription) == sampleDescription.size();
}

std::expected<void, QString> writeSampleLibrary(SceneFileCoordinator& coordinator, const QString& documents) {
    // Comes first because the scenes and folders directories used below are read from the
    // coordinator after this call.
    if (!coordinator.useDocumentsDirectory(documents)) return std::unexpected(QStringLiteral("cannot make the sample library"));
    for (const QString& name : Shots::sampleScenes) {
        if (!writeSampleScene(QDir(coordinator.scenesDirectory).filePath(name))) return std::unexpected(QStringLiteral("cannot write ") + name);
    }
    const QString folder = QDir(coordinator.foldersDirectory).filePath(Shots::sampleFolder);
    for (const QString& name : Shots::sampleFolderScenes) {
        if (!writeSampleScene(QDir(folder).filePath(name))) return std::unexpected(QStringLiteral("cannot write ") + name);
    }
    // Recorded from last to first, so "Demo" ends up as the latest import and the long title as
    // the earliest.
    for (auto name = Shots::sampleScenes.rbegin(); name != Shots::sampleScenes.rend(); ++name) {
        coordinator.recents().recordImport(*name);
    }
    return {};
}

}  // namespace

// The window takes the current device's screen size once, here, so the device must be chosen
// before a stage is made. The coordinator and clock are held by reference and must outlive the
// stage.
ShotStage::ShotStage(SceneFileCoordinator& coordinator, foundation::VirtualClock& clock)
    : coordinator_(coordinator), clock_(clock),
      window_(ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()})) {}

// Defined here, where ShellStatusBar is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ShotStage::~ShotStage() = default;

void ShotStage::show(const std::shared_ptr<ui::ViewController>& screen) {
    screen_ = screen;
    screen->showAsRoot(window_);
    // The phone's bar over the app's screens, at the time the phone's own pictures show.
    statusBar_ = std::make_unique<ShellStatusBar>(window_, screen, [] { return QStringLiteral("9:41"); });
    pump(1);
}

void ShotStage::pump(double seconds) {
    // In small steps, so animations and delayed work run as they would.
    constexpr double step = 0.05;
    foundation::pumpMainLoop(clock_, seconds, step);
    // Runs after the clock has moved, so the bar follows a screen presented meanwhile; layout
    // comes last, so the window is laid out when pump() returns. There is no bar until show() is
    // called.
    if (statusBar_) statusBar_->refresh();
    window_->layoutIfNeeded();
}

ShotRegistry& ShotRegistry::shared() {
    // Built once, on first use; the order of these calls is the order in which the pages are
    // rendered.
    static ShotRegistry registry = [] {
        ShotRegistry pages;
        addLibraryShots(pages);
        addSceneScreenShots(pages);
        return pages;
    }();
    return registry;
}

// Repeated names are not checked for. The name becomes the file name, so two pages with the same
// one would share a path.
void ShotRegistry::add(const QString& name, ShotMaker maker) { shots_.emplace_back(name, std::move(maker)); }

std::expected<void, QString> Shots::write(const QString& outputFolder, const QString& device) {
    if (!device.isEmpty()) ui::Device::current().setProfile(ui::Device::profileFor(device));
    installPlayerScreens();
    // Deletes its folder when it goes out of scope, on the error returns as well.
    QTemporaryDir documents;
    if (!documents.isValid()) return std::unexpected(QStringLiteral("cannot make a temporary library"));
    // The shots never touch the performer's own library or preferences.
    foundation::Preferences::setStandard(
        std::make_shared<foundation::Preferences>(QDir(documents.path()).filePath(QStringLiteral("preferences.ini"))));
    foundation::ScopedVirtualClock clock;
    auto& coordinator = SceneFileCoordinator::shared();
    coordinator.setCueMaker(CueRegistry::makeRecord);
    coordinator.recents().registerDefaults();
    if (auto written = writeSampleLibrary(coordinator, documents.path()); !written) return written;
    if (auto made = foundation::makeFolder(outputFolder); !made) return std::unexpected(made.error().message);

    QTextStream out(stdout);
    for (const auto& [name, maker] : ShotRegistry::shared().shots()) {
        ShotStage stage(coordinator, clock.clock());
        if (auto made = maker(stage); !made) return std::unexpected(name + QStringLiteral(": ") + made.error());
        // Gives every page one more second after its maker, and with it a last bar refresh and
        // layout before rendering.
        stage.pump(1);
        const QString file = QDir(outputFolder).filePath(name + QStringLiteral(".png"));
        if (auto rendered = ui::OffscreenHost(stage.window()).renderPng(file); !rendered) return std::unexpected(rendered.error());
        out << file << Qt::endl;
        // Ends this page's screen before the next stage is made; a maker that never called show()
        // leaves it null.
        if (stage.screen()) stage.screen()->endLifetime();
    }
    // Dropped before the return, while the temporary library folder still exists.
    coordinator.watcher.reset();
    return {};
}

}  // namespace velkaro
