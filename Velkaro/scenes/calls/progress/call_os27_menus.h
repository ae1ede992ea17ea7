#pragma once

#include "Velkaro/scenes/calls/progress/call_audio_menu_view.h"
#include "Velkaro/scenes/calls/progress/call_more_menu_view.h"
#include "Velkaro/scenes/kit/screen_look.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// The os27 call's two menus over the whole screen: the audio route menu, which grows out of the audio
// button, and the "More" menu, out of the add-call place. Each goes into the screen's view once per
// step, once the view has its width; the screen says when.
class CallOS27Menus {
public:
    using Calibration = std::function<ui::Color(const ui::Color&)>;
    // What the route menu asks of the screen.
    struct RouteActions {
        std::function<void(int row)> select;
        std::function<void()> dismissed;
        std::function<void()> finishedDismissing;
    };

    const std::shared_ptr<CallAudioMenuView> routeMenu;
    const std::shared_ptr<CallMoreMenuView> moreMenu;

    CallOS27Menus();

    void setRouteActions(RouteActions actions) { actions_ = std::move(actions); }
    void setCalibration(Calibration calibration) { calibration_ = std::move(calibration); }

    // A new step: both menus hide at once and go into the view again.
    void reset();
    // The More menu over root, with the rows for the caller.
    void prepareMore(const std::shared_ptr<ui::View>& root, const QString& callerName);
    // The route menu over root; once it is in, a menu at rest takes the rows and the button's place again.
    void prepareRoute(const std::shared_ptr<ui::View>& root, const ui::View& audioButton,
                      const std::vector<CallAudioMenuView::Row>& rows, const ScreenLook& look);
    // The route menu's rows, its pictures, and its place on the audio button.
    void updateRoute(const std::shared_ptr<ui::View>& root, const ui::View& audioButton,
                     const std::vector<CallAudioMenuView::Row>& rows, const ScreenLook& look);

private:
    static bool putOver(const std::shared_ptr<ui::View>& root, const std::shared_ptr<ui::View>& menu, bool& prepared);

    RouteActions actions_;
    Calibration calibration_;
    bool routePrepared_ = false;
    bool morePrepared_ = false;
};

}  // namespace velkaro
