#pragma once

#include "Velkaro/scenes/media/photos/expanded_center_flow_layout.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/scrolling/collection_view_cell.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class GradientLayer;
}

namespace velkaro {

// One thumbnail of the strip: the picture filling the cell, cropped, with small round corners.
class ThumbnailCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<ui::ImageView> imageView;

    void layoutSubviews() override;

protected:
    void setUp() override;
};

// The strip of small thumbnails under a full-screen photo, one per photo. The thumbnail of the photo on
// display is square and centred with room around it; a drag narrows them all and reports the one under
// the middle as it goes, and at rest the middle one grows again, exactly centred.
class ThumbnailsViewController : public ui::ViewController, public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static inline const QString cellIdentifier = QStringLiteral("ThumbnailCell");
    static constexpr double thumbnailWidth = 24, thumbnailAspect = 1.4, stripPadding = 20;
    static constexpr double resizeDuration = 0.2, settleDelay = 0.1;

    std::shared_ptr<ui::CollectionView> collectionView;
    std::shared_ptr<ExpandedCenterFlowLayout> layout;
    std::vector<ui::Image> images;
    std::function<void(int index)> didUpdateIndex;
    bool isDragging = false;
    bool isDecereling = false;
    // The finger's velocity when the last drag let go.
    ui::Point lastVelocity;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // Marks the thumbnail and centres it, without reporting it; an index the strip has not is left alone.
    void selectIndex(int index, bool animated);
    void collapseExpandedItem();
    void expandAndCenterItem(int index);
    void settleOnCenterItem();

    int numberOfItemsInSection(ui::CollectionView&, int) override { return static_cast<int>(images.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& path) override;
    void scrollViewWillBeginDragging(ui::ScrollView&) override;
    void scrollViewDidScroll(ui::ScrollView&) override;
    void scrollViewWillEndDragging(ui::ScrollView&, ui::Point velocity, ui::Point& targetContentOffset) override;
    void scrollViewDidEndDecelerating(ui::ScrollView&) override;

private:
    bool hasItem(int index) const { return index >= 0 && index < static_cast<int>(images.size()); }
    // The thumbnail under the middle of the strip.
    std::optional<int> centerItem() const;
    // One thumbnail on in the direction the finger moved, not past either end.
    int stepAlongVelocity(int item) const;
    void report(int index) const;
    // The insets that let either end reach the middle, once the strip has its width.
    void placeEnds();

    bool hasInsets_ = false;
    std::shared_ptr<ui::GradientLayer> fade_;
};

}  // namespace velkaro
