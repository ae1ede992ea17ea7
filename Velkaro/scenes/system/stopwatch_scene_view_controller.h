#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/instant_highlight_button.h"
#include "Velkaro/scenes/system/stopwatch_clock.h"
#include "Velkaro/scenes/system/stopwatch_look.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/page_control.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>

namespace velkaro {

// The clock app's stopwatch page in its dark style: the running time, a round Lap/Reset button on the
// left and Start/Stop on the right, the laps and the tab bar. Enter starts and stops, the arrow keys jump
// the time by "Skip ahead", the period key resets; the next-step command moves the scene on.
class StopwatchSceneViewController : public SceneScreen<StopwatchCue::Settings, StopwatchLook>,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
public:
    static inline const QString& sceneKey = scene_keys::stopwatch;
    static void registerScreen();

    StopwatchSceneViewController() : SceneScreen(StopwatchCue::settingsTable()) {}

    std::shared_ptr<ui::Label> timeLabel;
    std::shared_ptr<InstantHighlightButton> resetLapButton;
    std::shared_ptr<InstantHighlightButton> startStopButton;
    std::shared_ptr<ui::PageControl> pageDots;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::TabBar> tabBar;

    const StopwatchClock& clock() const { return clock_; }
    // Whether the frame link runs.
    bool isTicking() const { return displayLink_ != nullptr; }

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void endScene(bool sameScreenFollows) override;

    void handleEnterKey() override { toggleStartStop(); }
    void handleUpKey() override { skip(1); }
    void handleDownKey() override { skip(-1); }
    void handlePeriodKey() override { resetWhenStopped(); }

    void didTapStartStop(ui::Control&) { toggleStartStop(); }
    void didTapResetLap(ui::Control&) { resetWhenStopped(); }

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return StopwatchLook::lapRowHeight; }
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override { table.deselectRow(indexPath, true); }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void buildConstraints(const std::shared_ptr<ui::View>& separatorLine);
    void toggleStartStop();
    void stop();
    void reset();
    void resetWhenStopped();
    void skip(int steps);
    void startDisplayLink();
    void stopDisplayLink();
    void updateTimeDisplay();
    void applyRunningButtons();
    void applyStoppedButtons();
    void applyButton(InstantHighlightButton& button, const QString& title, const StopwatchButtonColors& colors);
    double now() const;

    StopwatchClock clock_;
    std::shared_ptr<ui::DisplayLink> displayLink_;
};

}  // namespace velkaro
