#pragma once

#include "Velkaro/cues/series_cues.h"
#include "Velkaro/cues/tap_type_choice.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/media/images/picture_refresh_control.h"
#include "Velkaro/scenes/media/series/series_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/table_view.h"

#include <QImage>

#include <functional>
#include <map>
#include <memory>

namespace velkaro {

// What the scrolling series and the editable list share: a list as wide as the screen under an overlay
// pinned to the top left, a pull to refresh that spins for a set time before its action, a tap of a
// chosen kind and the actions the two may run ("None", "Next Cue"). CueType is the cue class a screen
// reads its prepared media from.
template <class CueType = Cue>
class SeriesSceneScreen : public SceneScreen<SeriesCue::Settings, SeriesLook, NoRun, ScenePlayerViewController, CueType>,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate,
                          public ui::GestureRecognizerDelegate {
public:
    static inline const QString mainCell = QStringLiteral("MainCell");
    // A refresh control switched off leaves this much later.
    static constexpr double refreshDetachDelay = 0.5;
    // The height of a row without a picture.
    static constexpr double emptyRowHeight = 44;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::ImageView> overlayImageView;
    std::shared_ptr<PictureRefreshControl> refreshControl;
    double refreshDelay = 1.0;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::map<ScreenAction, std::function<void()>> tapActions, refreshActions;
    std::function<void()> currentTapAction, currentRefreshAction;
    ui::LayoutConstraintPtr overlayHeightLayout;
    bool enableLoop = false;

    void viewDidLoad() override;

    void refreshPage(ui::Control&);
    void didTap(ui::GestureRecognizer&);
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
    void scrollViewDidScroll(ui::ScrollView& scrolled) override { refreshControl->scrollViewDidScroll(scrolled); }
    void scrollViewDidEndDragging(ui::ScrollView& scrolled, bool) override { refreshControl->scrollViewDidScroll(scrolled); }

protected:
    using Screen = SceneScreen<SeriesCue::Settings, SeriesLook, NoRun, ScenePlayerViewController, CueType>;
    using Step = typename Screen::Step;
    using Screen::Screen;
    void setUp() override;

    // Set-up's first steps: the refresh control ready again, the list at its top.
    void resetList();
    // The picture of an image setting, none when it does not decode.
    static QImage pictureOf(const SettingRead& setting);
    void applyOverlay(const Step& step);
    // "Pull to Refresh", "RefreshControl Tint Color", "Refresh Delay", "Refresh Action" and "Tap Action".
    void applyRefreshAndTapAction(const Step& step);
    void applyTapType(const Step& step);
    // A row as wide as the list, as tall as the picture's sides ask.
    double rowHeightFor(double aspect) const;
};

extern template class SeriesSceneScreen<Cue>;
extern template class SeriesSceneScreen<ScrollingVideoSeriesCue>;

}  // namespace velkaro
