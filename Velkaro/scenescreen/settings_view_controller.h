#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <memory>
#include <vector>

namespace ui {
class NavigationController;
class SwitchControl;
}  // namespace ui

namespace velkaro {

class SceneFileCoordinator;
class Stepper;

// The player's preference form: whether the Bluetooth remote receiver runs, how many recent scenes the
// library keeps, and a feedback row.
class SettingsViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static const QString formTitle;                // "Settings"
    static const QString closeTitle;               // "Close"
    static const QString receiverRowTitle;         // "Enable Keyboard Receiver"
    static const QString recentAmountRowTitle;     // "Recents Scene Amount"
    static const QString feedbackRowTitle;         // "Feedback"
    static const QString receiverKey;              // "EnableKeyboardReceiver"
    static const QString feedbackLine;             // "only works on real device."
    static constexpr double recentAmountMaximum = 100;

    explicit SettingsViewController(SceneFileCoordinator& coordinator) : coordinator_(coordinator) {}

    // The form as the library opens it: the top of a navigation stack.
    static std::shared_ptr<ui::NavigationController> makeNavigation(SceneFileCoordinator& coordinator);

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ui::SwitchControl>& receiverSwitch() const { return receiverSwitch_; }
    const std::shared_ptr<Stepper>& recentAmountStepper() const { return recentAmountStepper_; }

    void receiverChanged(bool on);
    void recentAmountChanged(double value);
    void feedbackSelected();
    void close();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    int numberOfSections(ui::TableView&) override { return 2; }
    int numberOfRowsInSection(ui::TableView&, int section) override { return section == 0 ? 2 : 1; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    SceneFileCoordinator& coordinator_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<ui::SwitchControl> receiverSwitch_;
    std::shared_ptr<Stepper> recentAmountStepper_;
};

}  // namespace velkaro
