#include "Velkaro/scenescreen/settings_view_controller.h"

#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/settingeditors/stepper.h"
#include "Velkaro/settingeditors/table_page.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/switch_control.h"

#include <QTextStream>

#include <cmath>

namespace velkaro {

const QString SettingsViewController::formTitle = QStringLiteral("Settings");
const QString SettingsViewController::closeTitle = QStringLiteral("Close");
const QString SettingsViewController::receiverRowTitle = QStringLiteral("Enable Keyboard Receiver");
const QString SettingsViewController::recentAmountRowTitle = QStringLiteral("Recents Scene Amount");
const QString SettingsViewController::feedbackRowTitle = QStringLiteral("Feedback");
const QString SettingsViewController::receiverKey = QStringLiteral("EnableKeyboardReceiver");
const QString SettingsViewController::feedbackLine = QStringLiteral("only works on real device.");

namespace {

// A form row: its title at the left and, where it has one, its control at the right.
class FormRow : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    std::shared_ptr<ui::View> control;
    std::shared_ptr<ui::Label> valueLabel;

    void layoutSubviews() override {
        ui::TableViewCell::layoutSubviews();
        const auto b = contentView()->bounds();
        double right = b.maxX() - 16;
        if (control) {
            const auto size = control->intrinsicContentSize();
            control->setFrame({right - size.width, (b.height() - size.height) / 2, size.width, size.height});
            right = control->frame().minX() - 8;
        }
        if (valueLabel) valueLabel->setFrame({right - 60, 0, 60, b.height()});
    }
};

}  // namespace

std::shared_ptr<ui::NavigationController> SettingsViewController::makeNavigation(SceneFileCoordinator& coordinator) {
    return ui::make<ui::NavigationController>(ui::make<SettingsViewController>(coordinator));
}

void SettingsViewController::loadView() { tableView_ = TablePage::load(*this); }

void SettingsViewController::viewDidLayoutSubviews() { TablePage::layout(*this, *tableView_); }

void SettingsViewController::viewDidLoad() {
    setTitle(formTitle);
    auto closeButton = ui::BarButtonItem::withTitle(closeTitle);
    std::weak_ptr<SettingsViewController> weak = std::static_pointer_cast<SettingsViewController>(shared_from_this());
    closeButton->setAction(foundation::guard(weak, [](SettingsViewController& form, ui::BarButtonItem&) { form.close(); }));
    ui::navigationItem(*this)->setRightBarButtonItem(closeButton);

    auto& preferences = foundation::Preferences::standard();
    receiverSwitch_ = ui::make<ui::SwitchControl>();
    receiverSwitch_->setOn(preferences.boolValue(receiverKey));
    receiverSwitch_->addAction(lifetime(), foundation::guard(weak, [](SettingsViewController& form, ui::Control& control) {
        form.receiverChanged(static_cast<ui::SwitchControl&>(control).isOn());
    }), ui::ControlEventValueChanged);
    recentAmountStepper_ = ui::make<Stepper>();
    recentAmountStepper_->setRange(0, recentAmountMaximum);
    recentAmountStepper_->setValue(double(preferences.integerValue(RecentScenes::recentSceneAmountKey)));
    recentAmountStepper_->addAction(lifetime(), foundation::guard(weak, [](SettingsViewController& form, ui::Control& control) {
        form.recentAmountChanged(static_cast<Stepper&>(control).value());
    }), ui::ControlEventValueChanged);

    tableView_->registerCell(QStringLiteral("FormRow"), [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<FormRow>(ui::TableViewCellStyle::Default, identifier);
    });
    TablePage::serve(*this, *tableView_);
}

std::shared_ptr<ui::TableViewCell> SettingsViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto row = std::static_pointer_cast<FormRow>(table.dequeueReusableCell(QStringLiteral("FormRow"), indexPath));
    if (row->control) row->control->removeFromSuperview();
    if (row->valueLabel) row->valueLabel->removeFromSuperview();
    row->control.reset();
    row->valueLabel.reset();
    if (indexPath.section == 1) {
        row->setText(feedbackRowTitle);
        return row;
    }
    row->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    if (indexPath.row() == 0) {
        row->setText(receiverRowTitle);
        row->control = receiverSwitch_;
    } else {
        row->setText(recentAmountRowTitle);
        row->control = recentAmountStepper_;
        row->valueLabel = ui::make<ui::Label>();
        row->valueLabel->setTextAlignment(ui::TextAlignment::Right);
        row->valueLabel->setTextColor(ui::Color::white(0.45));
        row->valueLabel->setText(QString::number(qint64(recentAmountStepper_->value())));
        row->contentView()->addSubview(row->valueLabel);
    }
    row->contentView()->addSubview(row->control);
    return row;
}

void SettingsViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (indexPath.section == 1) feedbackSelected();
}

void SettingsViewController::receiverChanged(bool on) {
    auto& preferences = foundation::Preferences::standard();
    preferences.setValue(receiverKey, on);
    preferences.sync();
    const auto receiver = RemoteControlServer::shared();
    if (on)
        receiver->enable();
    else
        receiver->stop();
}

void SettingsViewController::recentAmountChanged(double value) {
    coordinator_.recents().setAmount(std::isfinite(value) ? qint64(value) : 0);
    foundation::Preferences::standard().sync();
    coordinator_.reloadFolderList();
    tableView_->reloadRows({ui::IndexPath::forRow(1, 0)}, ui::TableViewRowAnimation::None);
}

void SettingsViewController::feedbackSelected() { QTextStream(stdout) << feedbackLine << Qt::endl; }

void SettingsViewController::close() {
    if (const auto navigation = navigationController()) navigation->dismiss(true);
}

}  // namespace velkaro
