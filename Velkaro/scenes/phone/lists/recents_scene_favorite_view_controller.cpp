/*
 * Fills the favourites table and dresses it for a look. Loading the view registers the cells under
 * two names; applying a look then picks one name, the bar buttons and the separators, and each row
 * is filled from the record at its index. The style chosen by applyLook is kept in a field because
 * the row icons and the row height read it later, so a look is applied before the table loads its
 * rows.
 */
#include "Velkaro/scenes/phone/lists/recents_scene_favorite_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void RecentsSceneFavoriteViewController::viewDidLoad() {
    RecentsRootSceneViewController::viewDidLoad();
    for (const bool os18 : {false, true}) {
        // Both names build the same cell class with the same flag, so only the name differs here.
        tableView->registerCell(os18 ? QStringLiteral("DefaultOS18") : QStringLiteral("Default"), [](const QString& identifier) {
            return std::static_pointer_cast<ui::TableViewCell>(ui::make<RecentsSceneRecentsCell>(identifier, true));
        });
    }
    setTitle(look().language().favorites());
}

void RecentsSceneFavoriteViewController::applyLook(const PhoneListStep& step) {
    const ScreenLook& screenLook = step.screenLook;
    style_ = FavoritesListStyle::forLook(screenLook.look(), dynamic_cast<const FrenchLanguage*>(&screenLook.language()) != nullptr);
    defaultCellName = style_.cellName;
    const auto item = ui::navigationItem(*this);
    auto add = ui::BarButtonItem::withSystemItem(ui::BarButtonSystemItem::Add);
    item->setLeftBarButtonItem(style_.editOnLeft ? editButton() : add);
    item->setRightBarButtonItem(style_.editOnLeft ? add : editButton());
    separatorColor = calibrated(screenLook.isDark() ? ui::Color(50 / 255.0, 50 / 255.0, 53 / 255.0) : style_.lightSeparatorColor);
    // A style without a left inset leaves the separators and the header view as they were. Dark
    // mode runs the line to the right edge, inset 0, whatever the style gives for light mode.
    if (style_.separatorLeftInset) {
        tableView->setSeparatorInset({0, *style_.separatorLeftInset, 0, screenLook.isDark() ? 0 : style_.lightSeparatorRightInset});
        tableView->setTableHeaderView(ui::make<ui::View>());
    }
}

std::shared_ptr<ui::TableViewCell> RecentsSceneFavoriteViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = RecentsRootSceneViewController::cellForRow(table, indexPath);
    const auto row = std::dynamic_pointer_cast<RecentsSceneRecentsCell>(cell);
    // The bounds are tested before the index is cast to an unsigned type, where a negative row
    // would turn into a huge one.
    if (!row || indexPath.row() < 0 || indexPath.row() >= static_cast<int>(dataList_.size())) return cell;
    const auto& record = dataList_[static_cast<std::size_t>(indexPath.row())];
    const ScreenLook screenLook = look();
    row->nameLabel->setText(record.name);
    row->nameLabel->setTextColor(labelColor(screenLook.isDark()));
    row->subLabel->setText(record.source);
    row->userIconView->setImage(record.photo.value_or(ui::Image()));
    row->dateLabel->setText(QString());
    // The FaceTime icon needs both a style that has one and a record that is a FaceTime call;
    // otherwise the mode alone decides.
    const QString icon = style_.faceTimeIcon && record.isFaceTime ? *style_.faceTimeIcon
                         : screenLook.isDark()                    ? QStringLiteral("icon_recents_call_dark")
                                                                  : QStringLiteral("icon_recents_call_os15");
    row->iconView->setImage(screenLook.picture(icon));
    row->setNeedsLayout();
    return cell;
}

}  // namespace velkaro
