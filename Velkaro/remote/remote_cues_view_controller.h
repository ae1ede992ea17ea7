#pragma once

#include "Velkaro/remote/keyboard_sender.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>

namespace ui {
class ImageView;
class Label;
}  // namespace ui

namespace velkaro {

// One receiver in the device list: its state icon and name.
class RemoteCuesTableViewCell : public ui::TableViewCell {
public:
    static const QString reuseIdentifier;  // "Main"
    static const QString enabledImageName;   // "icon_remote_cues_green"
    static const QString disabledImageName;  // "icon_remote_cues_red"

    explicit RemoteCuesTableViewCell(const QString& identifier);
    void show(const QString& name, bool enabled);
    void layoutSubviews() override;

    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::Label> label;
    bool isEnabled = true;

protected:
    void setUp() override;
};

// The remote's device list: the receivers the sender found, each switched on or off by a tap, and two
// pictures that open the keyboard and the keypad remote.
class RemoteCuesViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // The sender and how its central manager is made; by default the shared sender on the adapter.
    std::shared_ptr<KeyboardSender> sender = KeyboardSender::shared();
    std::function<std::shared_ptr<bluetooth::CentralManager>()> makeCentralManager = bluetooth::makeSystemCentralManager;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::ImageView> keyboardView;
    std::shared_ptr<ui::ImageView> keypadView;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Presents the remote of the identifier ("Keyboard" or "Keypad") full screen.
    void presentRemote(const QString& identifier);

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    void addPictureTap(const std::shared_ptr<ui::ImageView>& picture, const QString& identifier);
};

}  // namespace velkaro
