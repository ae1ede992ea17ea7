#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/input/messages_input_look.h"
#include "Velkaro/uikit/kit_look.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/scrolling/flow_layout.h"

#include <memory>
#include <vector>

namespace velkaro {

class Language;

// One square picture of the photo panel: the picture and the number it is marked with.
class MessagesMediaInputImageCollectionViewCell : public ui::CollectionViewCell {
public:
    static constexpr double badgeEdge = 26;

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::ImageView> selectIconView;
    std::shared_ptr<ui::Label> selectionLabel;
    int selectedIndex = 0;

    // The numbered badge (os16 on) or the select icon (before).
    void build(bool numberedBadge);
    void refreshSelection();
    void layoutSubviews() override;

private:
    bool numberedBadge_ = true;
};

// The photo-library panel that takes the keyboard's place while pictures are attached: a grid from
// os16, a strip under "Recent Photos" before. Filled from the scene's pictures only.
class MessagesMediaInputViewController : public ui::ViewController,
                                         public ui::CollectionViewDataSource,
                                         public ui::CollectionViewDelegateFlowLayout {
public:
    struct LibraryImage {
        LibraryImage(ui::Image picture, QString pictureName) : name(std::move(pictureName)), image(std::move(picture)) {}
        int selectedIndex = 0;
        QString name;
        ui::Image image;
    };

    static inline const QString cellIdentifier = QStringLiteral("ImageCell");
    static inline const QString selectIconName = QStringLiteral("messages_library_select");
    static constexpr int append = -1;

    // Dark mode, calibration, words and pictures of the screen's look as the panel is made.
    MessagesMediaInputViewController(const ScreenLook& shown, const MessagesInputLook& look);

    std::shared_ptr<ui::CollectionView> collectionView;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Button> allButton;
    std::vector<LibraryImage> libraryImages;

    // A name already there moves to the front with the new picture and loses its mark; any other
    // index than append is clamped into the list.
    void addLibraryImage(const ui::Image& image, const QString& name, int index);
    void removeAllLibraryImages();
    // Marks the picture once its cell shows, else scrolls to it; false for a name not there or marked.
    bool selectLibraryImage(const QString& name);
    void clearSelection();
    // After a mark was taken off elsewhere: the shown cells copy their pictures' numbers.
    void refreshVisibleSelections();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(libraryImages.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    std::optional<ui::Size> sizeForItem(ui::CollectionView& view, ui::CollectionViewFlowLayout&, const ui::IndexPath&) override;

private:
    ui::Color calibrated(const ui::Color& color) const;
    std::vector<std::pair<ui::IndexPath, std::shared_ptr<MessagesMediaInputImageCollectionViewCell>>> visiblePanelCells() const;
    void reload();
    ui::CollectionViewScrollPosition leadingEdge() const;
    ui::CollectionViewScrollPosition trailingEdge() const;

    MessagesInputLook look_;
    bool dark_;
    KitCalibration calibration_;
    std::shared_ptr<const Language> language_;
    std::shared_ptr<ui::CollectionViewFlowLayout> layout_;
    std::shared_ptr<ui::View> hairline_, grabber_;
    ui::Image selectIconImage_;
    bool initializedOffset_ = false;
};

}  // namespace velkaro
