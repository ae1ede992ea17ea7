/*
 * Runs the stopwatch page: a StopwatchClock holds the time and the laps, and the views are redrawn
 * from it. play takes the cue's values into the clock and resets it; toggleStartStop, stop, reset
 * and skip change the clock first and then refresh what depends on it. While the clock runs, a
 * display link calls updateTimeDisplay, which works the time out from the uptime again. setUp must
 * have made the views before viewDidLoad styles and places them.
 */
#include "Velkaro/scenes/system/stopwatch_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/system/lap_cell.h"
#include "Velkaro/scenes/system/system_pictures.h"
#include "platform/foundation/clock.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

void StopwatchSceneViewController::registerScreen() {
    registerSystemPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<StopwatchSceneViewController>(); });
}

void StopwatchSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    timeLabel = ui::make<ui::Label>();
    resetLapButton = ui::make<InstantHighlightButton>();
    startStopButton = ui::make<InstantHighlightButton>();
    pageDots = ui::make<ui::PageControl>();
    tableView = ui::make<ui::TableView>();
    tabBar = ui::make<ui::TabBar>();
}

// The one source of uptime here; start, stop and the display must read the same clock, or their
// differences mean nothing.
double StopwatchSceneViewController::now() const { return foundation::Clock::shared().now(); }

void StopwatchSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    const ScreenLook look = screenLook();

    timeLabel->setTextColor(look.color(ui::Color::whiteColor()));
    timeLabel->setFont(StopwatchLook::timeFont());
    timeLabel->setTextAlignment(ui::TextAlignment::Center);
    timeLabel->setAdjustsFontSizeToFitWidth(true);
    // A long time such as 10:00:00.00 can shrink to fit, down to 0.5 × 84 = 42 points.
    timeLabel->setMinimumScaleFactor(StopwatchLook::timeMinimumScale);

    const auto screen = self<StopwatchSceneViewController>();
    // A radius of 40 on an 80 point side makes a circle, and the mask clips the fill to it.
    const auto round = [](InstantHighlightButton& button) {
        button.titleLabel()->setFont(StopwatchLook::buttonFont());
        button.layer()->setCornerRadius(StopwatchLook::buttonCornerRadius);
        button.layer()->setMasksToBounds(true);
    };
    round(*resetLapButton);
    round(*startStopButton);
    resetLapButton->addTarget(screen, &StopwatchSceneViewController::didTapResetLap, ui::ControlEventTouchUpInside,
                              QStringLiteral("didTapResetLap"));
    startStopButton->addTarget(screen, &StopwatchSceneViewController::didTapStartStop, ui::ControlEventTouchUpInside,
                               QStringLiteral("didTapStartStop"));

    pageDots->setNumberOfPages(2);
    pageDots->setCurrentPage(0);
    // With touches off, a tap on the dots cannot move them away from page 0.
    pageDots->setUserInteractionEnabled(false);
    pageDots->setPageIndicatorTintColor(look.color(StopwatchLook::pageDot));
    pageDots->setCurrentPageIndicatorTintColor(look.color(ui::Color::whiteColor()));

    tableView->setBackgroundColor(ui::Color::black());
    tableView->setRowHeight(StopwatchLook::lapRowHeight);
    tableView->registerCell(LapCell::reuseIdentifier, [](const QString& identifier) { return ui::make<LapCell>(identifier); });
    tableView->setDataSource(screen);
    tableView->setTableDelegate(screen);

    tabBar->setBarStyle(ui::BarStyle::Black);
    tabBar->setTranslucent(true);
    std::vector<std::shared_ptr<ui::TabBarItem>> items;
    for (const auto& tab : StopwatchLook::tabs()) {
        items.push_back(std::make_shared<ui::TabBarItem>(tab.title, look.picture(tab.picture), int(items.size())));
    }
    tabBar->setItems(std::move(items));

    const auto separatorLine = ui::make<ui::View>();
    separatorLine->setBackgroundColor(look.color(StopwatchLook::separator));
    // The line lies along the laps' top edge, so it goes over the table.
    for (const std::shared_ptr<ui::View>& piece :
         {std::static_pointer_cast<ui::View>(timeLabel), std::static_pointer_cast<ui::View>(resetLapButton),
          std::static_pointer_cast<ui::View>(startStopButton), std::static_pointer_cast<ui::View>(pageDots),
          std::static_pointer_cast<ui::View>(tableView), std::static_pointer_cast<ui::View>(tabBar), separatorLine}) {
        // A piece joins root before its constraints become active, since a constraint needs a
        // common ancestor for both its views. Turning off the autoresizing translation keeps
        // constraints made from frames from fighting these.
        root->addSubview(piece);
        piece->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    buildConstraints(separatorLine);
    // Nothing has run yet, so this shows a dimmed Lap beside Start.
    applyStoppedButtons();
    updateTimeDisplay();
}

void StopwatchSceneViewController::buildConstraints(const std::shared_ptr<ui::View>& separatorLine) {
    using L = StopwatchLook;
    const auto& root = view();
    // Spans the screen from the top edge to the tab bar; the buttons' tops sit on its middle. With
    // the tab bar starting at 760 the middle is 380: the buttons fill 380 to 460, the time ends at
    // 380 − 92 = 288, the line lies at 480, and the laps run from 480 to 752.
    const auto above = std::make_shared<ui::LayoutGuide>();
    ui::addLayoutGuide(root, above);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), tabs = ui::anchors(tabBar);
    const auto space = ui::anchors(above), time = ui::anchors(timeLabel);
    const auto left = ui::anchors(resetLapButton), right = ui::anchors(startStopButton), line = ui::anchors(separatorLine);
    const auto dots = ui::anchors(pageDots), laps = ui::anchors(tableView);
    // The tab bar's top is measured from the safe area but its bottom from the screen's edge, so
    // it also fills the strip below the safe area.
    ui::LayoutConstraint::activate({
        tabs.leading.constraintEqualTo(edges.leading), tabs.trailing.constraintEqualTo(edges.trailing),
        tabs.bottom.constraintEqualTo(edges.bottom), tabs.top.constraintEqualTo(safe.bottom, -ui::TabBar::barHeight),
        space.top.constraintEqualTo(edges.top), space.bottom.constraintEqualTo(tabs.top),
        space.leading.constraintEqualTo(edges.leading), space.trailing.constraintEqualTo(edges.trailing),
        time.leading.constraintEqualTo(edges.leading, L::timeInset), time.trailing.constraintEqualTo(edges.trailing, -L::timeInset),
        time.bottom.constraintEqualTo(left.top, -L::timeAboveButtons),
        left.leading.constraintEqualTo(edges.leading, L::buttonInset), right.trailing.constraintEqualTo(edges.trailing, -L::buttonInset),
        left.width.constraintEqualToConstant(L::buttonSize), left.height.constraintEqualToConstant(L::buttonSize),
        right.width.constraintEqualToConstant(L::buttonSize), right.height.constraintEqualToConstant(L::buttonSize),
        left.top.constraintEqualTo(space.centerY), right.top.constraintEqualTo(space.centerY),
        line.height.constraintEqualToConstant(L::separatorHeight), line.top.constraintEqualTo(right.bottom, L::separatorBelowButtons),
        line.leading.constraintEqualTo(left.leading), line.trailing.constraintEqualTo(right.trailing),
        dots.centerX.constraintEqualTo(edges.centerX), dots.centerY.constraintEqualTo(left.centerY),
        laps.leading.constraintEqualTo(edges.leading), laps.trailing.constraintEqualTo(edges.trailing),
        laps.top.constraintEqualTo(left.bottom, L::lapsBelowButtons), laps.bottom.constraintEqualTo(tabs.top, -L::lapsAboveTabBar),
    });
}

void StopwatchSceneViewController::play(const Step& step) {
    forceInterfaceStyle(ui::UserInterfaceStyle::Dark);
    didSetupStatusBar = true;
    step.host.changeStatusBar([](StatusBarState& bar) { bar.statusBarStyle = StatusBarState::Content::light; });
    // Every tab bar's selected title takes one colour; the phone app's screens set theirs as they show.
    const ui::Color selected = step.screenLook.color(StopwatchLook::orange);
    ui::TabBarItem::setSelectedTitleColorAppearance(selected);
    tabBar->setTintColor(selected);
    tabBar->setUnselectedItemTintColor(step.screenLook.color(StopwatchLook::unselectedTab));
    tabBar->setSelectedItem(tabBar->items()[StopwatchLook::selectedTab]);
    // A cue that gives no value leaves the clock's last one in place, as reset clears neither
    // startTime nor skipTime.
    if (const auto seconds = writtenSeconds(step.settings.startAt)) clock_.startTime = *seconds;
    if (const auto seconds = writtenSeconds(step.settings.skipAhead)) clock_.skipTime = *seconds;
    // Comes after startTime is set, so the label shows the new start value and not the old one; it
    // also drops laps left from the cue before.
    reset();
}

void StopwatchSceneViewController::endScene(bool sameScreenFollows) {
    stop();
    // The base ends the step, and with it the frame link bound to it.
    SceneScreen::endScene(sameScreenFollows);
}

void StopwatchSceneViewController::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    stopDisplayLink();
}

void StopwatchSceneViewController::toggleStartStop() {
    if (clock_.isRunning()) {
        stop();
        return;
    }
    // Read before start, which adds lap 1 when the list is empty; only then does the table gain a
    // row here and need reloading.
    const bool firstLap = clock_.laps().empty();
    clock_.start(now());
    if (firstLap) tableView->reloadData();
    startDisplayLink();
    applyRunningButtons();
}

// The clock banks the run first, because applyStoppedButtons asks canReset, which needs the banked
// time. endScene calls this on a stopped clock too, where the bank stays as it was.
void StopwatchSceneViewController::stop() {
    clock_.stop(now());
    stopDisplayLink();
    applyStoppedButtons();
    updateTimeDisplay();
}

void StopwatchSceneViewController::reset() {
    // Laps go before the reload, so the table counts zero rows. This works on a running clock as
    // well, since the clock's reset clears its running flag.
    clock_.reset();
    tableView->reloadData();
    stopDisplayLink();
    applyStoppedButtons();
    updateTimeDisplay();
}

void StopwatchSceneViewController::resetWhenStopped() {
    // Does nothing while running, when the left button reads Lap and not Reset.
    if (!clock_.isRunning()) reset();
}

void StopwatchSceneViewController::skip(int steps) {
    clock_.skip(steps);
    updateTimeDisplay();
    // A jump can carry the banked time across resettableTime, which turns Reset on or off. While
    // running the buttons are left alone, as this call would bring Start back.
    if (!clock_.isRunning()) applyStoppedButtons();
}

void StopwatchSceneViewController::startDisplayLink() {
    // One link at a time; a second would redraw twice a frame and leave the first with nothing to
    // invalidate it.
    if (displayLink_) return;
    displayLink_ = ui::DisplayLink::create(
        stepLifetime(), foundation::guard(weakSelf<StopwatchSceneViewController>(),
                                          [](StopwatchSceneViewController& screen, ui::DisplayLink&) { screen.updateTimeDisplay(); }));
    displayLink_->start();
}

void StopwatchSceneViewController::stopDisplayLink() {
    // The field is cleared before invalidate, so a second call finds null and does nothing, and
    // startDisplayLink can make a new link.
    if (const auto link = std::exchange(displayLink_, nullptr)) link->invalidate();
}

void StopwatchSceneViewController::updateTimeDisplay() {
    const QString shown = formatStopwatchTime(clock_.displayedTime(now()));
    timeLabel->setText(shown);
    // The newest lap runs along with the display.
    if (const auto newest = std::dynamic_pointer_cast<LapCell>(tableView->cellForRow(ui::IndexPath::forRow(0, 0)))) {
        // Row 0 is the newest lap; without such a cell the cast gives null and just the large
        // label changes.
        newest->rightLabel->setText(shown);
    }
}

void StopwatchSceneViewController::applyButton(InstantHighlightButton& button, const QString& title,
                                               const StopwatchButtonColors& colors) {
    const ScreenLook look = screenLook();
    const auto calibrated = [&](const std::optional<ui::Color>& color) {
        return color ? std::optional(look.color(*color)) : std::nullopt;
    };
    button.setTitle(title, ui::ControlStateNormal);
    button.setColors({.title = look.color(colors.title), .highlightedTitle = calibrated(colors.highlightedTitle),
                      .background = look.color(colors.background), .highlightedBackground = calibrated(colors.highlightedBackground)});
}

void StopwatchSceneViewController::applyRunningButtons() {
    applyButton(*resetLapButton, StopwatchLook::lapTitle, StopwatchLook::whiteButton());
    // Lap is enabled whatever canReset says, and alpha returns to 1 because the stopped state may
    // have dimmed the button.
    resetLapButton->setEnabled(true);
    resetLapButton->setAlpha(1);
    applyButton(*startStopButton, StopwatchLook::stopTitle, StopwatchLook::stopButton());
}

// Title and state are chosen apart: after a reset the left button is a dimmed Lap, after a 5
// second run an enabled Reset, and after skipping that back to zero a dimmed Reset. startTime does
// not count, so a clock resting at a start value of 30 has nothing to reset.
void StopwatchSceneViewController::applyStoppedButtons() {
    const bool hasLaps = !clock_.laps().empty();
    applyButton(*resetLapButton, hasLaps ? StopwatchLook::resetTitle : StopwatchLook::lapTitle, StopwatchLook::whiteButton());
    const bool resettable = clock_.canReset();
    resetLapButton->setEnabled(resettable);
    resetLapButton->setAlpha(resettable ? 1 : StopwatchLook::disabledAlpha);
    applyButton(*startStopButton, StopwatchLook::startTitle, StopwatchLook::startButton());
}

int StopwatchSceneViewController::numberOfRowsInSection(ui::TableView&, int) { return int(clock_.laps().size()); }

std::shared_ptr<ui::TableViewCell> StopwatchSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(LapCell::reuseIdentifier, indexPath);
    const auto lap = std::dynamic_pointer_cast<LapCell>(cell);
    const auto& laps = clock_.laps();
    // For a row outside the laps, or a cell of another type, the cell goes back as dequeued, with
    // no text written.
    if (lap && indexPath.row() >= 0 && indexPath.row() < int(laps.size())) {
        const StopwatchClock::Lap& shown = laps[indexPath.row()];
        lap->leftLabel->setText(StopwatchLook::lapRowPrefix + QString::number(shown.index));
        lap->rightLabel->setText(formatStopwatchTime(shown.time));
    }
    return cell;
}

}  // namespace velkaro
