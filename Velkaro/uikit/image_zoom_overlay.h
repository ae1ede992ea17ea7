#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/values/geometry.h"

#include <functional>
#include <memory>

namespace ui {
class GestureRecognizer;
class Window;
}

namespace velkaro {

// Makes a feed picture zoomable with two fingers: while the pinch lasts a copy floats above
// everything in the key window, follows the fingers and grows with them (never below the picture's
// size); when the fingers lift it shrinks back in 0.2 s and the picture shows again. One picture
// at a time; pinches on others are ignored until then.
class ImageZoomOverlay {
public:
    static inline const QString startedZoomNotification = QStringLiteral("ImageZoomOverlay_Started_Zoom_Notification");
    static inline const QString endedZoomNotification = QStringLiteral("ImageZoomOverlay_Ended_Zoom_Notification");
    static constexpr double resetDuration = 0.2;
    // The copy starts this far above the picture's place in the window.
    static constexpr double startingLift = 66;

    static ImageZoomOverlay& shared();

    // The owner of a pinch recognizer calls this on every state change of it.
    void gestureStateChanged(ui::GestureRecognizer& recognizer, const std::shared_ptr<ui::ImageView>& zoomImageView);
    void resetImageZoom();

    bool isHandlingGesture() const { return isHandlingGesture_; }
    bool isAnimatingReset() const { return isAnimatingReset_; }
    const std::shared_ptr<ui::ImageView>& currentImageView() const { return currentImageView_; }
    const ui::Rect& startingRect() const { return startingRect_; }

    std::function<void()> beginZoom;
    std::function<void()> endZoom;

    // The window copies go into; the key window unless one is given (tests, the inline host).
    void setWindowOverride(std::weak_ptr<ui::View> window) { windowOverride_ = std::move(window); }

private:
    std::shared_ptr<ui::View> hostWindow() const;
    void finishReset();

    std::shared_ptr<ui::ImageView> currentImageView_;
    std::shared_ptr<ui::ImageView> hostImageView_;
    bool isAnimatingReset_ = false;
    ui::Point firstCenterPoint_;
    ui::Rect startingRect_;
    bool isHandlingGesture_ = false;
    std::weak_ptr<ui::View> windowOverride_;
};

}  // namespace velkaro
