#pragma once

#include "Velkaro/scenes/phone/lists/phone_list_style.h"
#include "Velkaro/scenes/phone/lists/recents_root_scene_view_controller.h"
#include "Velkaro/scenes/phone/lists/recents_top_fade_view.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/segmented_control.h"

namespace velkaro {

// The Recents page: one row per call, with the call's direction and the All/Missed title control of
// its look, which filters nothing.
class RecentsSceneRecentsViewController : public RecentsRootSceneViewController {
public:
    static constexpr double toggleMinimumHalfWidth = 67.665, toggleHeight = 49.33;
    static constexpr double tabTitleWidth = 180, tabTitleHeight = 64, tabTitleTop = 20;

    ui::Image outgoingImage, facetimeImage, incomingImage;
    // The All/Missed segments before os26; made when the view loads.
    std::shared_ptr<ui::SegmentedControl> segmentedControl;
    // The search field above the rows from os18 on; it scrolls away with them.
    std::shared_ptr<ui::SearchBar> searchBar;
    std::shared_ptr<ui::View> titleControl;
    // The blurred strip under the bar from os27 on.
    std::shared_ptr<RecentsTopFadeView> topFade;
    const RecentsListStyle& style() const { return style_; }
    // Whether the player shows its screens without texts; the segments are made blank then.
    bool textLess = false;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void applyLook(const PhoneListStep& step) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return style_.rowHeight; }

private:
    std::shared_ptr<ui::View> makeTabBarTitle() const;
    std::shared_ptr<ui::View> makeFilterToggle() const;
    void colourSegments(bool dark, bool glass);

    RecentsListStyle style_ = RecentsListStyle::forLook(velkaro::Appearance::os16, false);
};

}  // namespace velkaro
