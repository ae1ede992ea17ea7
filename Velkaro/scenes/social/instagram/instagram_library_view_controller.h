#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/scrolling/collection_view_cell.h"
#include "platform/ui/scrolling/flow_layout.h"
#include "platform/ui/images/image.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One thumbnail of the library grid.
class InstagramLibraryViewCell : public ui::CollectionViewCell {
public:
    std::shared_ptr<ui::ImageView> imageView;

protected:
    void setUp() override;
};

// The library page of the new-post flow: the picture to post, large, over a grid of thumbnails four
// across. "Next" opens the composer with the large picture; "Cancel" ends the flow.
class InstagramLibraryViewController : public ui::ViewController, public ui::CollectionViewDataSource, public ui::CollectionViewDelegateFlowLayout {
public:
    std::shared_ptr<ui::CollectionView> collectionView;
    std::shared_ptr<ui::ImageView> mainImageView;
    std::vector<ui::Image> libraryImages;
    std::optional<ui::Image> mainImage;
    // Named pictures of the bar, found by the scene (calibrated, counted when missing).
    std::function<ui::Image(const QString& name)> pictureNamed;
    // Passes a view tree through the scene's colour calibration; the composer gets it too.
    std::function<void(ui::View&)> calibrate;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void next();
    void cancel();
    void openComposer();

    int numberOfItemsInSection(ui::CollectionView&, int section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    std::optional<ui::Size> sizeForItem(ui::CollectionView& view, ui::CollectionViewFlowLayout&, const ui::IndexPath&) override;

private:
    double laidOutWidth_ = 0;
};

}  // namespace velkaro
