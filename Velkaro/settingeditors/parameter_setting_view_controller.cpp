/*
 * Gives setting pages a common start and end: loading sets the background and titles, then calls
 * the loadSetting() hook, and disappearing calls storeSetting(). A subclass that overrides either
 * lifecycle method must call this version to keep that behaviour.
 */
#include "Velkaro/settingeditors/parameter_setting_view_controller.h"

#include "Velkaro/model/setting.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/table_page.h"

namespace velkaro {

void ParameterSettingViewController::viewDidLoad() {
    view()->setBackgroundColor(TablePage::groupedBackground());
    if (const auto bar = SceneNavigationBar::of(*this)) {
        SceneNavigationBar::crossDissolve(bar->titleLabel(), setting ? setting->settingName : QString());
        SceneNavigationBar::crossDissolve(bar->subtitleLabel(),
                                          setting && setting->settingType ? setting->settingType->typeID : QString());
    }
    loadSetting();
}

void ParameterSettingViewController::viewWillDisappear(bool animated) { storeSetting(); }

}  // namespace velkaro
