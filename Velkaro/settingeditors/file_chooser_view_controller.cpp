/*
 * Fills a popover table from items, with a title and a thumbnail per row, and passes a tapped row
 * to didSelect. The table is made in loadView, gets its cell type in viewDidLoad and then asks
 * cellForRow for its rows. The list does not dismiss itself after a choice; that is left to the
 * callback.
 */
#include "Velkaro/settingeditors/file_chooser_view_controller.h"

#include "Velkaro/settingeditors/table_page.h"
#include "platform/ui/controllers/popover_presentation_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/values/device.h"

namespace velkaro {

const QString FileChooserViewController::cellIdentifier = QStringLiteral("MainCell");

namespace {

// A row with a thumbnail at its right end.
class ChooserCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    std::shared_ptr<ui::ImageView> thumbnail;

    void layoutSubviews() override {
        // The base class lays out first, then the thumbnail is placed 16 from the right edge and
        // centred in height. In a content view of 300 x 44 it lands at x 248, y 4.
        ui::TableViewCell::layoutSubviews();
        const auto b = contentView()->bounds();
        const double size = FileChooserViewController::thumbnailSize;
        thumbnail->setFrame({b.maxX() - 16 - size, (b.height() - size) / 2, size, size});
    }

protected:
    void setUp() override {
        ui::TableViewCell::setUp();
        thumbnail = ui::make<ui::ImageView>();
        thumbnail->setContentMode(ui::ContentMode::ScaleAspectFill);
        thumbnail->setClipsToBounds(true);
        contentView()->addSubview(thumbnail);
    }
};

}  // namespace

void FileChooserViewController::loadView() { tableView_ = TablePage::load(*this); }

void FileChooserViewController::viewDidLoad() {
    // Takes 0.66 of the screen each way: 390 x 844 gives about 257 x 557.
    const auto screen = ui::Device::current().screenSize();
    setPreferredContentSize({screen.width * screenFraction, screen.height * screenFraction});
    view()->setBackgroundColor(ui::Color::whiteColor());
    tableView_->setBackgroundColor(ui::Color::clear());
    // Every cell under this identifier must be a ChooserCell, since cellForRow casts to it without
    // a check.
    tableView_->registerCell(cellIdentifier, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<ChooserCell>(ui::TableViewCellStyle::Default, identifier);
    });
    TablePage::serve(*this, *tableView_);
}

void FileChooserViewController::presentFrom(ui::ViewController& presenter, ui::Point location) {
    // Needs the list to be owned by a shared_ptr already.
    const auto self = shared_from_this();
    const auto popover = ui::PopoverPresentationController::prepare(self);
    popover->setSourceView(presenter.view());
    popover->setSourceRect({location.x, location.y, 1, 1});
    presenter.present(self, true);
}

std::shared_ptr<ui::TableViewCell> FileChooserViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto row = table.dequeueReusableCell(cellIdentifier, indexPath);
    const auto& item = items.at(indexPath.row());
    row->setText(item.title);
    row->setBackgroundColor(ui::Color::clear());
    // Set for rows without an image too, so a reused cell does not keep the thumbnail of its
    // former row.
    std::static_pointer_cast<ChooserCell>(row)->thumbnail->setImage(item.image);
    return row;
}

void FileChooserViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // A row past the end of items, or an unset didSelect, reports nothing; the row is deselected
    // regardless.
    if (indexPath.row() < int(items.size()) && didSelect) didSelect(indexPath.row(), items.at(indexPath.row()));
    table.deselectRow(indexPath, true);
}

}  // namespace velkaro
