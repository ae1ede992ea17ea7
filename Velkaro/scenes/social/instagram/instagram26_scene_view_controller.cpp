/*
 * Builds the feed's newest look on top of the base Instagram scene. After the base has loaded its
 * views, the tab bar is made transparent and a white bar with its own icons is laid over the same
 * area, so the tab bar still decides where the bottom bar sits. For the posts, the identifier
 * chosen from a media name has to be one of the two registered with the table, so those two
 * overrides must change together.
 */
#include "Velkaro/scenes/social/instagram/instagram26_scene_view_controller.h"

#include "Velkaro/scenes/social/instagram/instagram_home26_image_table_view_cell.h"
#include "Velkaro/scenes/social/instagram/instagram_home26_movie_table_view_cell.h"

#include <QFileInfo>
#include <QUrl>
#include "platform/ui/layers/make.h"

namespace velkaro {

void Instagram26SceneViewController::viewDidLoad() {
    InstagramSceneViewController::viewDidLoad();
    const auto& root = view();
    // Only the alpha changes: the tab bar stays in the layout because the bottom bar takes its top
    // and bottom from it below.
    tabBar->setAlpha(0);
    bottomBar = ui::make<ui::View>();
    bottomBar->setBackgroundColor(ui::Color::whiteColor());
    bottomBar->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Placed under the dark overlay, so that the overlay also covers the new bar.
    root->insertSubviewBelow(bottomBar, darkOverlayView);
    bottomIcons = ui::make<ui::StackView>();
    bottomIcons->setDistribution(ui::StackViewDistribution::FillEqually);
    bottomIcons->setTranslatesAutoresizingMaskIntoConstraints(false);
    const InstagramFeedLook feedLook = buildLook();
    const ScreenLook shown = screenLook();
    // Shown as they are; a missing icon leaves its share to the others.
    for (const QString& name : feedLook.bottomBarImages) {
        const ui::Image picture = shown.rawPicture(name);
        // An empty picture would still take a slot in the equally filled stack. Between insets of
        // 20 on a view 390 wide, five icons get 70 each before any spacing, and four get 87.5.
        if (picture.size().width <= 0) continue;
        auto icon = ui::make<ui::ImageView>(picture);
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        bottomIcons->addArrangedSubview(icon);
    }
    bottomBar->addSubview(bottomIcons);
    const auto edges = ui::anchors(root), bar = ui::anchors(bottomBar), tabs = ui::anchors(tabBar), icons = ui::anchors(bottomIcons);
    // Activated only after both views are in the tree, since constraints between views need a
    // common ancestor. The icon row has no bottom or height constraint, so its height comes from
    // the pictures.
    ui::LayoutConstraint::activate({bar.top.constraintEqualTo(tabs.top), bar.bottom.constraintEqualTo(tabs.bottom),
                                    bar.left.constraintEqualTo(edges.left), bar.right.constraintEqualTo(edges.right),
                                    icons.top.constraintEqualTo(bar.top, bottomIconsTop),
                                    icons.left.constraintEqualTo(bar.left, bottomIconsInset),
                                    icons.right.constraintEqualTo(bar.right, -bottomIconsInset)});
}

void Instagram26SceneViewController::registerPostCells(ui::TableView& table) const {
    table.registerCell(image26Cell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<InstagramHome26ImageTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    table.registerCell(movie26Cell, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<InstagramHome26MovieTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
}

QString Instagram26SceneViewController::postCellIdentifier(const InstagramPost& post) const {
    // A media file the folder lacks keeps the kind its name gives.
    const QString name = post.data.mediaURL ? QUrl(*post.data.mediaURL).path() : post.data.media;
    // The URL's path drops any query and the suffix is compared in lower case: "clip.MP4?size=2"
    // as a media URL gives "clip.MP4", then "mp4", so a movie row. A name without an extension, or
    // an empty one, gets an image row.
    const QString extension = QFileInfo(name).suffix().toLower();
    const bool video = extension == QLatin1String("mp4") || extension == QLatin1String("m4v") || extension == QLatin1String("mov");
    return video ? movie26Cell : image26Cell;
}

std::vector<ui::LayoutConstraintPtr> Instagram26SceneViewController::placeLeftImage(const ui::LayoutAnchors& left,
                                                                                  const ui::LayoutAnchors& bar,
                                                                                  const ui::LayoutAnchors& right) const {
    // The vertical position is borrowed from the right image, so moving that one moves both.
    return {left.left.constraintEqualTo(bar.left, barImageInset), left.centerY.constraintEqualTo(right.centerY)};
}

}  // namespace velkaro
