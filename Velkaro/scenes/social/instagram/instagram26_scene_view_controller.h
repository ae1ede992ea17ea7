#pragma once

#include "Velkaro/scenes/social/instagram/instagram_scene_view_controller.h"

namespace velkaro {

// The Instagram home feed from the newest look on: the newest icons in the top bar whatever "Legacy
// Mode" says, the left one level with the right one, and a white bottom bar of five fixed icons over
// the clear tab bar, which keeps the calibrated tabs and the custom profile picture unseen.
class Instagram26SceneViewController : public InstagramSceneViewController {
public:
    static inline const QString image26Cell = QStringLiteral("Image26Cell");
    static inline const QString movie26Cell = QStringLiteral("Movie26Cell");
    static constexpr double bottomIconsTop = 18;
    static constexpr double bottomIconsInset = 20;

    std::shared_ptr<ui::View> bottomBar;
    std::shared_ptr<ui::StackView> bottomIcons;

    void viewDidLoad() override;

protected:
    void registerPostCells(ui::TableView& table) const override;
    // A video row for a media file named as a video, whether or not it plays; a picture row otherwise.
    QString postCellIdentifier(const InstagramPost& post) const override;
    std::vector<ui::LayoutConstraintPtr> placeLeftImage(const ui::LayoutAnchors& left, const ui::LayoutAnchors& bar,
                                                        const ui::LayoutAnchors& right) const override;
};

}  // namespace velkaro
