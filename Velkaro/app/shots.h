#pragma once

#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace foundation {
class VirtualClock;
}

namespace ui {
class ViewController;
class Window;
}  // namespace ui

namespace velkaro {

class SceneFileCoordinator;
class ShellStatusBar;

// Where one shot is taken: a window of the device's screen on the virtual clock, over a sample library
// in a temporary folder (loose scenes, a performer's folder, recent scenes).
class ShotStage {
public:
    ShotStage(SceneFileCoordinator& coordinator, foundation::VirtualClock& clock);
    ~ShotStage();

    SceneFileCoordinator& coordinator() const { return coordinator_; }
    const std::shared_ptr<ui::Window>& window() const { return window_; }
    // Shows the screen as the window's root and lets it settle.
    void show(const std::shared_ptr<ui::ViewController>& screen);
    const std::shared_ptr<ui::ViewController>& screen() const { return screen_; }
    // Turns the main queue while the clock moves on.
    void pump(double seconds);

private:
    SceneFileCoordinator& coordinator_;
    foundation::VirtualClock& clock_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::ViewController> screen_;
    std::unique_ptr<ShellStatusBar> statusBar_;
};

// Sets up the screen of one shot on its stage; the error says what went wrong.
using ShotMaker = std::function<std::expected<void, QString>(ShotStage& stage)>;

// The app's own screens as PNGs (`Velkaro --shots DIR`): every page is a named maker, in the order added.
class ShotRegistry {
public:
    static ShotRegistry& shared();
    void add(const QString& name, ShotMaker maker);
    const std::vector<std::pair<QString, ShotMaker>>& shots() const { return shots_; }

private:
    std::vector<std::pair<QString, ShotMaker>> shots_;
};

// The library's pages.
void addLibraryShots(ShotRegistry& registry);
// The scene screen's and the setting editors' pages.
void addSceneScreenShots(ShotRegistry& registry);

struct Shots {
    // The sample library's scenes, in the scenes folder and in the folder "Tour".
    static const QStringList sampleScenes;
    static const QStringList sampleFolderScenes;
    static const QString sampleFolder;  // "Tour"

    // Writes DIR/<name>.png for every page, printing each file's name; the device is the one named, else the
    // default phone.
    static std::expected<void, QString> write(const QString& outputFolder, const QString& device);
};

}  // namespace velkaro
