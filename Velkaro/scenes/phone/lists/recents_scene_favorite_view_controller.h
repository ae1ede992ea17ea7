#pragma once

#include "Velkaro/scenes/phone/lists/phone_list_style.h"
#include "Velkaro/scenes/phone/lists/recents_root_scene_view_controller.h"

namespace velkaro {

// The Favourites page: one row per record with its photo, name, source and call icon.
class RecentsSceneFavoriteViewController : public RecentsRootSceneViewController {
public:
    void viewDidLoad() override;
    void applyLook(const PhoneListStep& step) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return style_.rowHeight; }

private:
    FavoritesListStyle style_ = FavoritesListStyle::forLook(velkaro::Appearance::os16, false);
};

}  // namespace velkaro
