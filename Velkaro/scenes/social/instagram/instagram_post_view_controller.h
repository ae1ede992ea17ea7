#pragma once

#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "Velkaro/uikit/place_holder_text_view.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/scrolling/table_view_cell.h"
#include "platform/ui/images/image.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

// A row of the composer's table; the arrow at its right when it has one, or the sharing switches of
// the tall row, one a line.
class InstagramPostRowCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    std::shared_ptr<ui::ImageView> accessoryImageView;
    std::vector<std::pair<std::shared_ptr<ui::Label>, std::shared_ptr<ui::SwitchControl>>> shareSwitches;
    // Its views have passed the calibration once; a reused row is not calibrated again.
    bool isCalibrated = false;
    void showShareSwitches(const QStringList& services);
    void layoutSubviews() override;
};

// The "New Post" page: the picture beside the caption field over a short table. The first tap raises
// the imitated keyboard, and each key press then reveals more of the caption the flow prepared; "Share",
// or "OK" once the keyboard is up, ends the flow.
class InstagramPostViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    ui::LayoutConstraintPtr headerTopConstraint;
    std::shared_ptr<UIPlaceHolderTextView> textView;
    std::shared_ptr<ui::ImageView> headerImageView;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> headerView;
    std::shared_ptr<ui::View> tableViewCoverView;
    std::optional<ui::Image> postImage;
    bool hideSNS = false;
    QString text;
    bool isShownKeyboard = false;
    std::shared_ptr<VirtualKeyboardViewController> keyboardViewController;
    // Named pictures, found by the scene (calibrated, counted when missing).
    std::function<ui::Image(const QString& name)> pictureNamed;
    // Passes a view tree through the scene's colour calibration.
    std::function<void(ui::View&)> calibrate;

    void viewDidLoad() override;

    void showKeyboard(bool animated);
    void resetTyping();
    void updateCaret();
    void followHeader();
    void back();
    void share();
    // Whether a key press would still reveal more of the caption.
    bool hasTextToType() const;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

protected:
    void setUp() override;

private:
    std::weak_ptr<InstagramPostViewController> weakPage();
    void buildViews();
    void wireKeyboard();
    void applyTypedText(const QString& typed);
    void applyBackspace();
    ui::Image picture(const QString& name) const;
};

}  // namespace velkaro
