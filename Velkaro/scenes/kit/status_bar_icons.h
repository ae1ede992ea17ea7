#pragma once

#include "platform/ui/values/geometry.h"

#include <memory>

namespace ui {
class View;
}

namespace velkaro {

class ScenePlayerStatusBarView;
class ScreenHost;

// The status bar a screen's host shows, as a screen lines its own views up with the bar's icons or
// puts the bar into the lock screen's mode. Without a bar every answer is empty and every change goes
// nowhere.
class StatusBarIcons {
public:
    explicit StatusBarIcons(const ScreenHost& host);

    explicit operator bool() const { return bar_ != nullptr; }
    // Shown, and not in airplane mode: the bar's right icons are on show.
    bool showsRightIcons() const;
    // The lock screen's mode: the bar's own look for it, and the clock the cue hides.
    void setLockScreenMode(bool locked) const;
    // The line notched phones show under the right icons: 2.5 pt tall, 8 pt below the signal, from the
    // signal's middle to the battery's (from edge to edge without service).
    void pinUnderRightIcons(const std::shared_ptr<ui::View>& line) const;
    static void pinUnderRightIcons(const std::shared_ptr<ui::View>& line, const ScenePlayerStatusBarView& bar);
    // Whether the view is one of the bar's own, as an accessory the host put there is.
    bool holds(const ui::View& view) const;
    // The classic line's span in the holder's space, laid out first: from the middle of the signal bars
    // (of the Wi-Fi icon when fromWifi) plus the icons' spacing, to 10 pt past the battery's left edge.
    struct Span {
        double x = 0, width = 0;
    };
    Span classicLineSpan(const ui::View& holder, bool fromWifi) const;

private:
    std::shared_ptr<ScenePlayerStatusBarView> bar_;
};

}  // namespace velkaro
