#pragma once

#include "Velkaro/scenes/phone/lists/phone_list_style.h"
#include "Velkaro/scenes/phone/lists/recents_root_scene_view_controller.h"
#include "platform/ui/controls/image_view.h"

namespace velkaro {

// The Recents page: one row per call, with the call's direction and the All/Missed title control of
// its look, which filters nothing.
class RecentsSceneRecentsViewController : public RecentsRootSceneViewController {
public:
    using RecentsRootSceneViewController::RecentsRootSceneViewController;

    ui::Image outgoingImage, facetimeImage, incomingImage;
    std::shared_ptr<ui::View> titleControl;
    // The blurred strip under the bar from os27 on.
    std::shared_ptr<ui::View> topFade;
    const RecentsListStyle& style() const { return style_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void applyLook(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return style_.rowHeight; }

private:
    std::shared_ptr<ui::View> makeTitleControl(RecentsTitleControl kind) const;

    RecentsListStyle style_ = RecentsListStyle::forLook(velkaro::Appearance::os16, false);
};

}  // namespace velkaro
