#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/collection_view_cell.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <functional>
#include <memory>

namespace velkaro {

// One card of the app switcher: the app's snapshot with rounded corners and a soft shadow, its icon and
// names above it. An upward fling on the snapshot throws the card away: it flies off the top, hides and
// tells its owner.
class AppSwitcherCollectionViewCell : public ui::CollectionViewCell, public ui::GestureRecognizerDelegate {
public:
    static inline const QString nibName = QStringLiteral("AppSwitcherCollectionViewCell");
    static constexpr double flyLength = 0.3;
    static void registerNib();

    std::shared_ptr<ui::ImageView> iconView;
    std::shared_ptr<ui::Label> titleView;
    std::shared_ptr<ui::Label> subtitleView;
    std::shared_ptr<ui::ImageView> imageView;
    std::shared_ptr<ui::Label> centralTitleView;
    bool isCalibrated = false;
    std::shared_ptr<ui::View> containerView;
    double initialY = 0;
    std::function<void()> didRemoveCallback;

    // One update of the card's vertical pan: its translation and velocity in the superview.
    void handlePan(ui::GestureRecognizerState state, double translationY, double velocityY);
    // The label colours through the calibration, once for the life of the cell.
    void calibrateColors(const std::function<ui::Color(const ui::Color&)>& calibrated);
    // The snapshot takes the aspect of the phone's screen.
    void fitSnapshotsTo(ui::Size screen);

    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void didPan(ui::GestureRecognizer& pan);
    // The snapshot's width per point of height: the screen's aspect.
    double snapshotAspect_ = 0.5;
};

}  // namespace velkaro
