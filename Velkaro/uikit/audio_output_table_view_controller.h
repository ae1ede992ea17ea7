#pragma once

#include "Velkaro/uikit/kit_look.h"

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/image.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One audio route of the list. A part left unset leaves a reused row's part as it was.
struct AudioOutputItem {
    std::optional<QString> title;
    std::optional<ui::Image> image;
    std::optional<bool> selected;
    // What the call screen's audio button shows while this route is the chosen one.
    std::optional<ui::Image> buttonImage{};
    std::optional<ui::Image> selectedButtonImage{};
    std::optional<QString> selectedButtonLabel{};
};

// The call screens' audio route list, shown in a popover beside the speaker button: a check mark
// at the active route. The owner fills the items and hears of a choice, or of the list going away
// without one; it can also step the choice with keys while the list is closed.
class AudioOutputTableViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static inline const QString cellIdentifier = QStringLiteral("MainCell");
    static constexpr double rowHeight = 44;
    static constexpr double presentedWidth = 250;

    class Cell : public ui::TableViewCell {
    public:
        explicit Cell(KitLook look);
        const KitLook look;
        std::shared_ptr<ui::Label> label;
        std::shared_ptr<ui::ImageView> checkedMarkView;
        std::shared_ptr<ui::ImageView> iconView;
        bool hidesTopSeparator = false;
        bool hidesBottomSeparator = false;

        void layoutSubviews() override;
        // The last row shows no line under it, whatever the table asks as it places the row.
        void setSeparatorHidden(bool hidden) override;

    protected:
        void setUp() override;
    };

    std::vector<AudioOutputItem> items;
    std::function<void(const ui::IndexPath&, const AudioOutputItem&)> didSelect;
    std::function<void()> willDisappear;
    std::shared_ptr<ui::TableView> tableView;
    bool selected = false;

    // Builds the table into the view (loading it) in the owner's look; the owner calls it once while its
    // own view loads.
    void setUpTableView(const KitLook& look);
    // Chooses by position without the list showing; the index wraps at both ends.
    void selectItem(int index);
    // Chooses as a tap on the row does; a row outside the list does nothing.
    void selectRow(int row);
    // The size the call screens present it at: 250 wide, a default row per item.
    ui::Size presentedContentSize() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

private:
    // Clears every mark, then marks and reports the chosen item when someone listens.
    bool choose(int index);

    ui::Color separatorColor_;
};

}  // namespace velkaro
