#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/collection_view_cell.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <functional>
#include <memory>

namespace ui {
class LongPressGestureRecognizer;
}

namespace velkaro {

// One app icon of a home-screen page: the picture, its title below and a badge at its top-right
// corner. A target icon darkens while pressed and reports a press released without moving.
class HomeScreenCollectionViewCell : public ui::CollectionViewCell, public ui::GestureRecognizerDelegate {
public:
    static inline const QString nibName = QStringLiteral("HomeScreenCollectionViewCell");
    // The builder of the nib, registered once.
    static void registerNib();

    HomeScreenCollectionViewCell();

    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::Label> countLabel;
    std::shared_ptr<ui::View> darkView;
    bool isTarget = false;
    std::function<void()> didTap;
    // The press under way has moved or been cancelled.
    bool moved = false;

    // The picture's side in the cell, set by the page for the device.
    double iconSide = 60;

    void layoutSubviews() override;
    void prepareForReuse() override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

protected:
    void setUp() override;

private:
    void pressed(ui::GestureRecognizer& press);
};

}  // namespace velkaro
