/*
 * Holds what the series screens have in common: the list, the overlay, the pull to refresh and the
 * tap. Set-up makes the views, and viewDidLoad wires them and fills the two maps from a setting's
 * choice to the function it runs. A step then picks its current actions from those maps, and a
 * pull or a tap runs the one picked last. Settings left unset mostly keep what an earlier step
 * chose, so the refresh delay, the tint and the actions carry over, while the tap recognizer is
 * made anew each time.
 */
#include "Velkaro/scenes/media/series/series_scene_screen.h"

#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/media/images/pinned_header.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

template <class CueType>
void SeriesSceneScreen<CueType>::setUp() {
    this->ScenePlayerViewController::setUp();
    // Made here because viewDidLoad and the steps use these views without checking for null.
    tableView = ui::make<ui::TableView>();
    overlayImageView = ui::make<ui::ImageView>();
    refreshControl = ui::make<PictureRefreshControl>();
}

template <class CueType>
void SeriesSceneScreen<CueType>::viewDidLoad() {
    Screen::viewDidLoad();
    const auto screen = this->template self<SeriesSceneScreen>();
    refreshControl->addTarget(screen, &SeriesSceneScreen::refreshPage, ui::ControlEventValueChanged, QStringLiteral("refreshPageWithSender:"));
    this->view()->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    tableView->setDataSource(screen);
    tableView->setTableDelegate(screen);
    tableView->setAllowsSelection(false);
    // With no inset added by the system, offset 0 is the top of the list, which resetList counts
    // on.
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    pinHeader(overlayImageView, this->view());

    const auto weak = this->template weakSelf<SeriesSceneScreen>();
    const std::function<void()> none = [] {};
    // The screen stores this function in its own maps, so a strong pointer captured here would
    // keep the screen alive for good.
    const std::function<void()> nextCue = foundation::guard(weak, [](SeriesSceneScreen& self) { self.callDidEndAction(); });
    tapActions = {{ScreenAction::none, none}, {ScreenAction::nextCue, nextCue}};
    refreshActions = tapActions;
}

template <class CueType>
void SeriesSceneScreen<CueType>::resetList() {
    // A refresh of the step before ends with it; the control takes pulls again.
    refreshControl->endRefreshing();
    refreshControl->setEnabled(true);
    // A list scrolled down to 300 goes back to 0, while one still pulled to -40 stays there and is
    // left to settle without a jump.
    tableView->setContentOffset({0, std::min(tableView->contentOffset().y, 0.0)});
}

template <class CueType>
QImage SeriesSceneScreen<CueType>::pictureOf(const SettingRead& setting) {
    // A setting of another kind, or none, gives the null picture as well.
    const auto image = setting.as<ImageFileSetting>();
    return image ? image->loadImage() : QImage();
}

template <class CueType>
void SeriesSceneScreen<CueType>::applyOverlay(const Step& step) { showHeader(overlayImageView, overlayHeightLayout, step.settings.overlayImage); }

template <class CueType>
void SeriesSceneScreen<CueType>::applyRefreshAndTapAction(const Step& step) {
    const SeriesCue::Settings& settings = step.settings;
    // Three cases: on attaches the control, off detaches it after a delay, and an unset switch
    // leaves it as it is.
    if (const auto on = settings.pullToRefresh.onIfSet()) {
        if (*on) {
            refreshControl->attach(tableView);
        } else {
            this->template after<SeriesSceneScreen>(refreshDetachDelay, [](SeriesSceneScreen& self) { self.refreshControl->detach(); });
        }
    }
    if (const auto tint = settings.refreshControlTintColor.as<ColorSetting>()) {
        refreshControl->setSpinnerColor(step.screenLook.color(ui::Color(tint->red, tint->green, tint->blue, tint->alpha)));
    }
    // A delay below nothing waits nothing.
    if (const auto delay = settings.refreshDelay.numberIfSet()) refreshDelay = std::isfinite(*delay) ? std::max(0.0, *delay) : 0.0;
    // An unset setting keeps the current action. A set one that names no known choice, or one
    // missing from the map, clears it to an empty function. "None" is found in the map and gives a
    // function that does nothing.
    const auto pick = [](const std::map<ScreenAction, std::function<void()>>& actions, const SettingRead& setting, std::function<void()>& current) {
        if (!setting) return;
        const auto choice = setting.choice<ScreenAction>();
        const auto found = choice ? actions.find(*choice) : actions.end();
        current = found == actions.end() ? std::function<void()>() : found->second;
    };
    pick(refreshActions, settings.refreshAction, currentRefreshAction);
    pick(tapActions, settings.tapAction, currentTapAction);
}

template <class CueType>
void SeriesSceneScreen<CueType>::applyTapType(const Step& step) {
    const SeriesCue::Settings& settings = step.settings;
    // The old recognizer leaves the list before its pointer is dropped; otherwise it would stay
    // there and one tap could run the action twice. With no tap kind set, the list is left without
    // one.
    if (tapGesture) tableView->removeGestureRecognizer(tapGesture);
    tapGesture.reset();
    const std::optional<TapKind> kind = tapKindForSetting(settings.tapType);
    if (!kind) return;
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(this->template self<SeriesSceneScreen>(), &SeriesSceneScreen::didTap);
    tapGesture->setNumberOfTapsRequired(kind->taps);
    tapGesture->setNumberOfTouchesRequired(kind->touches);
    // The screen owns the recognizer, so the delegate is handed over as a weak pointer. As
    // delegate the screen lets gestures run together, so the tap does not have to win over the
    // list's own scrolling.
    tapGesture->setDelegate(this->template weakSelf<SeriesSceneScreen>());
    tableView->addGestureRecognizer(tapGesture);
}

template <class CueType>
double SeriesSceneScreen<CueType>::rowHeightFor(double aspect) const {
    const double height = tableView->bounds().size.width * aspect;
    // A list 320 wide and an aspect of 0.75 give 240. A list without width yet, or an aspect that
    // is zero, negative or not a number, falls back to the height of an empty row.
    return std::isfinite(height) && height > 0 ? height : emptyRowHeight;
}

template <class CueType>
void SeriesSceneScreen<CueType>::refreshPage(ui::Control&) {
    // The wait is the step's: it waits on the clock and goes with the step.
    this->template after<SeriesSceneScreen>(refreshDelay, [](SeriesSceneScreen& self) {
        self.refreshControl->endRefreshing();
        // Empty until a step sets an action, and calling an empty std::function throws. The
        // spinner has ended by now either way.
        if (self.currentRefreshAction) self.currentRefreshAction();
    });
}

template <class CueType>
void SeriesSceneScreen<CueType>::didTap(ui::GestureRecognizer&) {
    if (currentTapAction) currentTapAction();
}

// The template's bodies are in this source, and the header declares these two instances extern. A
// screen with another cue class needs its own line in both places, or it will not link.
template class SeriesSceneScreen<Cue>;
template class SeriesSceneScreen<ScrollingVideoSeriesCue>;

}  // namespace velkaro
