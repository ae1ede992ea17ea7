#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/engine/status_bar_host.h"

#include <QLocale>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ui {
class View;
class ViewController;
class Window;
}  // namespace ui

namespace velkaro {

class ChromeStatusBarHost;
class ScenePlayer;
class ScenePlayerStatusBarView;

// The phone's own status bar over the app's screens, with the hardware's island or notch: the time,
// full signal and battery, in the look of the system the app runs on, light or dark as the screen on
// top prefers, and gone while that screen prefers none (a playing scene draws its own).
class ShellStatusBar {
public:
    using TimeText = std::function<QString()>;
    // A time as the phone's bar writes it in that language: its short form without a day half.
    static QString timeText(const QTime& time, const QLocale& locale);
    static QString timeNow();
    // The newest look of a system no later than the given version.
    static Appearance lookOfSystem(int majorVersion);

    ShellStatusBar(std::shared_ptr<ui::Window> window, std::shared_ptr<ui::ViewController> root, TimeText time = timeNow);
    ~ShellStatusBar();

    // Lays the bar over everything in the window and follows the screen on top; cheap when nothing changed.
    void refresh();
    // The bar with the island or notch; and the bar alone.
    std::shared_ptr<ui::View> view() const;
    const std::shared_ptr<ScenePlayerStatusBarView>& bar() const;

private:
    std::weak_ptr<ui::Window> window_;
    std::weak_ptr<ui::ViewController> root_;
    TimeText time_;
    std::shared_ptr<ScenePlayer> phone_;
    std::unique_ptr<ChromeStatusBarHost> host_;
    std::optional<std::pair<StatusBarState::Content, QString>> shown_;
};

}  // namespace velkaro
