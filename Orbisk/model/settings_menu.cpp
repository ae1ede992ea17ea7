/*
 * Keeps one presenter function for the whole process and forwards menus to it.
 */
#include "Orbisk/model/settings_menu.h"

namespace orbisk {

namespace {

// A local static is built on first use, so install also works during static initialisation.
SettingsMenuPresenter::Present& installed() {
    static SettingsMenuPresenter::Present present;
    return present;
}

}  // namespace

void SettingsMenuPresenter::install(Present present) { installed() = std::move(present); }

void SettingsMenuPresenter::present(const std::vector<SettingsMenuItem>& menu, const SettingsMenuEvent& event) {
    if (installed()) installed()(menu, event);
}

}  // namespace orbisk
