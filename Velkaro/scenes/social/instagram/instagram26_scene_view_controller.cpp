#include "Velkaro/scenes/social/instagram/instagram26_scene_view_controller.h"

#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void Instagram26SceneViewController::viewDidLoad() {
    InstagramSceneViewController::viewDidLoad();
    const auto& root = view();
    tabBar->setAlpha(0);
    bottomBar = ui::make<ui::View>();
    bottomBar->setBackgroundColor(ui::Color::whiteColor());
    bottomBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->insertSubviewBelow(bottomBar, darkOverlayView);
    bottomIcons = ui::make<ui::StackView>();
    bottomIcons->setDistribution(ui::StackViewDistribution::FillEqually);
    bottomIcons->setTranslatesAutoresizingMaskIntoConstraints(false);
    const InstagramFeedLook feedLook = InstagramFeedLook::forLook(screenLook().look(), metrics(), settings());
    // Shown as they are; a missing icon leaves its share to the others.
    for (const QString& name : feedLook.bottomBarImages) {
        const ui::Image picture = ui::AssetCatalog::shared().image(name);
        if (picture.size().width <= 0) continue;
        auto icon = ui::make<ui::ImageView>(picture);
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        bottomIcons->addArrangedSubview(icon);
    }
    bottomBar->addSubview(bottomIcons);
    const auto edges = ui::anchors(root), bar = ui::anchors(bottomBar), tabs = ui::anchors(tabBar), icons = ui::anchors(bottomIcons);
    ui::LayoutConstraint::activate({bar.top.constraintEqualTo(tabs.top), bar.bottom.constraintEqualTo(tabs.bottom),
                                    bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    icons.top.constraintEqualTo(bar.top, bottomIconsTop),
                                    icons.left.constraintEqualTo(bar.left, bottomIconsInset),
                                    icons.right.constraintEqualTo(bar.right, -bottomIconsInset)});
}

std::vector<ui::LayoutConstraintPtr> Instagram26SceneViewController::placeLeftImage(const ui::LayoutAnchors& left,
                                                                                  const ui::LayoutAnchors& bar,
                                                                                  const ui::LayoutAnchors& right) const {
    return {left.left.constraintEqualTo(bar.left, barImageInset), left.centerY.constraintEqualTo(right.centerY)};
}

}  // namespace velkaro
