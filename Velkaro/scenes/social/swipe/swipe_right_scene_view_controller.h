#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/swipe_right_cue.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/social/swipe/card_stack_view.h"
#include "Velkaro/scenes/social/swipe/swipe_right_look.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// A dating app's swipe cards: photo cards stacked over a background picture, under a full-screen
// picture of the app's chrome. A tap in the left or right fifth (or a drag) throws the top card off
// with a stamp; the step ends on the "Tap Type" gesture, on the swipe of a chosen card or by the
// next-step command.
class SwipeRightSceneViewController : public SceneScreen<SwipeRightCue::Settings, SwipeRightLook>,
                                      public CardStackDataSource,
                                      public CardStackDelegate,
                                      public ui::GestureRecognizerDelegate {
public:
    static inline const QString& sceneKey = scene_keys::swipeRight;
    // Cards of an endless stack: the photos over and over.
    static constexpr int loopCardCount = 1073741824;
    static void registerScreen();

    // A card's stamp: the left picture for a card going left, the right one otherwise.
    class OverlayImageView : public CardOverlayView {
    public:
        std::shared_ptr<ui::ImageView> imageView;
        // Empty pictures where the scene gives none.
        ui::Image leftImage, rightImage;
        void setOverlayState(std::optional<SwipeDirection> direction) override;

    protected:
        void setUp() override;
    };

    // The stack appears at once, without a fade.
    class Animator : public CardStackAnimator {
    public:
        explicit Animator(std::weak_ptr<CardStackView> stack) : stack_(std::move(stack)) {}
        void applyAppearAnimation(CardStackView& stack, std::function<void(bool)> completion) override;

    private:
        std::weak_ptr<CardStackView> stack_;
    };

    std::vector<ui::Image> images;
    std::shared_ptr<CardStackView> rootView;
    std::shared_ptr<ui::ImageView> backgroundView;
    std::shared_ptr<ui::ImageView> overlayView;
    ui::Image leftSwipeImage, rightSwipeImage;
    bool useLoop = false;
    std::shared_ptr<Animator> animator;
    qint64 advanceIndex = -1;
    bool useSwipeOverlay = false;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    std::shared_ptr<ui::ImageView> swipeOverlayImageView;

    SwipeRightSceneViewController() : SceneScreen(SwipeRightCue::settingsTable()) {}

    void viewDidLoad() override;

    // The side-zone tap and the "Tap Type" gesture.
    void didTap2(ui::GestureRecognizer& sender);
    void didTap(ui::GestureRecognizer&) { callDidEndAction(); }
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }

    int cardCount(CardStackView&) override;
    std::shared_ptr<ui::View> cardView(CardStackView& stack, int index) override;
    std::shared_ptr<CardOverlayView> cardOverlayView(CardStackView&, int index) override;
    void didSwipeCard(CardStackView&, int index, SwipeDirection direction) override;

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    // The stamp fades in, the card is thrown, and after a moment the stamp fades out.
    void swipeWithStamp(SwipeDirection direction, const ui::Image& stamp, const StampTiming& timing);
    void swipeCardAndFadeOverlay(SwipeDirection direction, const StampTiming& timing);
};

}  // namespace velkaro
