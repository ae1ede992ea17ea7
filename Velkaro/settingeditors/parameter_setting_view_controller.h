#pragma once

#include "platform/ui/controllers/view_controller.h"

#include <memory>

namespace velkaro {

class Setting;

// The base of the pages that edit one setting the list could not change in its row. The page changes the
// setting's value in memory; the list below it writes the scene when it disappears.
class ParameterSettingViewController : public ui::ViewController {
public:
    std::shared_ptr<Setting> setting;

    // Fills the page from its setting, after the titles are set.
    virtual void loadSetting() {}
    // Writes what the page holds back into the setting when it goes.
    virtual void storeSetting() {}

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
};

}  // namespace velkaro
