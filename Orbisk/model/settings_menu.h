#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace orbisk {

// A cue's settings menu as the cue describes it; the editor shows it.
struct SettingsMenuItem {
    QString title;
    std::function<void()> action;  // none for an item that only holds a submenu
    std::vector<SettingsMenuItem> submenu;
};

// The secondary click a settings menu answers: where it happened, in screen coordinates.
struct SettingsMenuEvent {
    QPoint globalPosition;
};

// Shows settings menus. The editor installs the presenter; without one no menu appears.
class SettingsMenuPresenter {
public:
    using Present = std::function<void(const std::vector<SettingsMenuItem>& menu, const SettingsMenuEvent& event)>;
    static void install(Present present);
    static void present(const std::vector<SettingsMenuItem>& menu, const SettingsMenuEvent& event);
};

}  // namespace orbisk
