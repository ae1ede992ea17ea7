/*
 * Plays a step of swipe cards: play loads the step's pictures and rebuilds the stack, which then
 * asks this screen for its cards and their stamps. A tap near a side goes through didTap2 to
 * swipeWithStamp and on to the stack's swipe, while a drag is handled inside the stack itself.
 * Both report back through didSwipeCard, which ends the step at the chosen card. The same screen
 * can play several steps in a row, so play has to undo what the step before left behind.
 */
#include "Velkaro/scenes/social/swipe/swipe_right_scene_view_controller.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace velkaro {

namespace {

// The picture an image setting gives: none when it is missing, an empty one when it does not decode.
std::optional<ui::Image> pictureOf(const SettingRead& setting) {
    const auto file = setting.as<ImageFileSetting>();
    if (!file) return std::nullopt;
    return ui::Image(file->loadImage());
}

}  // namespace

void SwipeRightSceneViewController::OverlayImageView::setUp() {
    CardOverlayView::setUp();
    imageView = ui::make<ui::ImageView>();
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Has to come before the pinning, which needs a superview to pin to.
    addSubview(imageView);
    pinEdgesToSuperview(imageView);
}

// Straight up, straight down and no direction at all take the right picture too. For a card at
// rest this does not show, as the stack gives its overlay alpha 0.
void SwipeRightSceneViewController::OverlayImageView::setOverlayState(std::optional<SwipeDirection> direction) {
    CardOverlayView::setOverlayState(direction);
    const bool goesLeft = direction == SwipeDirection::left || direction == SwipeDirection::topLeft ||
                          direction == SwipeDirection::bottomLeft;
    imageView->setImage(goesLeft ? leftImage : rightImage);
}

// Sets the final state directly and reports it as finished. The stack's reload passes an empty
// completion, hence the check; the throw and the way back are inherited unchanged.
void SwipeRightSceneViewController::Animator::applyAppearAnimation(CardStackView& stack, std::function<void(bool)> completion) {
    stack.setAlpha(1);
    if (completion) completion(true);
}

void SwipeRightSceneViewController::registerScreen() {
    // The factory ignores the appearance, as one screen serves them all.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<SwipeRightSceneViewController>(); });
}

// The views are made here rather than in viewDidLoad, which already hands rootView to the animator
// and adds all four to the tree.
void SwipeRightSceneViewController::setUp() {
    SceneScreen::setUp();
    rootView = ui::make<CardStackView>();
    backgroundView = ui::make<ui::ImageView>();
    overlayView = ui::make<ui::ImageView>();
    swipeOverlayImageView = ui::make<ui::ImageView>();
}

void SwipeRightSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    animator = std::make_shared<Animator>(rootView);
    rootView->setAnimator(animator);
    const auto& root = view();
    swipeOverlayImageView->setUserInteractionEnabled(false);
    swipeOverlayImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    overlayView->setUserInteractionEnabled(false);
    // The order is the stacking order, from the background at the bottom to the overlay picture on
    // top. The two pictures above the cards had their touches switched off so that drags and taps
    // reach the stack.
    for (const std::shared_ptr<ui::View>& layer : std::initializer_list<std::shared_ptr<ui::View>>{
             backgroundView, rootView, swipeOverlayImageView, overlayView}) {
        root->addSubview(layer);
        pinEdgesToSuperview(layer);
    }
    const auto screen = self<SwipeRightSceneViewController>();
    rootView->setDelegate(std::static_pointer_cast<CardStackDelegate>(screen));
    rootView->setDataSource(std::static_pointer_cast<CardStackDataSource>(screen));
    leftSwipeImage = {};
    rightSwipeImage = {};
    // This recognizer stays for the life of the screen, unlike tapGesture, which play replaces for
    // each step.
    const auto sideTap = std::make_shared<ui::TapGestureRecognizer>();
    sideTap->addTarget(screen, &SwipeRightSceneViewController::didTap2);
    sideTap->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(screen));
    ui::GestureRecognizer::add(root, sideTap);
}

// Pictures and stamps have to be set before the reload at the end, since the stack makes its first
// cards during that call and each card takes its pictures then.
void SwipeRightSceneViewController::play(const Step& step) {
    const auto& values = step.settings;
    images.clear();
    if (const auto stack = values.stackOfImages.as<OrderedAssetFolderSetting>()) {
        // The cards together are bounded as a scene's pictures are, the cut said in one line.
        const DecodedImageCache::Scope bounded;
        for (const QString& file : stack->fileURLs()) {
            // A file that gives no picture is left out, so card indices, and with them the advance
            // index, count only the pictures that loaded.
            if (const auto picture = pictureAt(file)) images.push_back(*picture);
        }
    }
    // A setting without a picture leaves the current one in place, and so do the advance index and
    // the stamp switch below when they are unset; the loop alone goes back to off.
    if (const auto picture = pictureOf(values.backgroundImage)) backgroundView->setImage(*picture);
    if (const auto picture = pictureOf(values.leftSwipeImage)) leftSwipeImage = *picture;
    if (const auto picture = pictureOf(values.rightSwipeImage)) rightSwipeImage = *picture;
    if (const auto picture = pictureOf(values.overlayImage)) overlayView->setImage(*picture);
    useLoop = values.loop.onIfSet().value_or(false);
    if (const auto index = values.advanceOnPhotoIndex.numberIfSet()) advanceIndex = static_cast<qint64>(*index);
    if (const auto overlay = values.useSwipeOverlay.onIfSet()) useSwipeOverlay = *overlay;
    // Without this the recognizer of the step before would go on ending steps by its own tap
    // count.
    if (tapGesture) ui::GestureRecognizer::remove(view(), tapGesture);
    tapGesture = nullptr;
    // No requirement means that no tap gesture ends this step.
    if (const auto requirement = SwipeRightCue::tapRequirement(values)) {
        tapGesture = std::make_shared<ui::TapGestureRecognizer>();
        const auto screen = self<SwipeRightSceneViewController>();
        tapGesture->addTarget(screen, &SwipeRightSceneViewController::didTap);
        tapGesture->setNumberOfTapsRequired(requirement->taps);
        tapGesture->setNumberOfTouchesRequired(requirement->touches);
        tapGesture->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(screen));
        ui::GestureRecognizer::add(view(), tapGesture);
    }
    // The reload starts from the current index, so the reset must come first or the new step would
    // open at the card the last one stopped at.
    rootView->resetCurrentCardIndex();
    rootView->reloadData();
    // Hides a stamp that the step before may have left showing.
    swipeOverlayImageView->setAlpha(0);
}

int SwipeRightSceneViewController::cardCount(CardStackView&) {
    // An endless stack repeats the photos, so without any there is nothing to show.
    if (images.empty()) return 0;
    // The loop's count is huge but costs little, because the stack makes just the few cards that
    // show.
    return useLoop ? loopCardCount : static_cast<int>(images.size());
}

std::shared_ptr<ui::View> SwipeRightSceneViewController::cardView(CardStackView&, int index) {
    if (images.empty() || index < 0) return nullptr;
    // The remainder repeats the photos: with three of them, card 7 shows the picture at 1.
    const ui::Image& picture = images[static_cast<std::size_t>(index) % images.size()];
    const auto card = ui::make<ui::ScrollView>();
    card->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    card->setShowsVerticalScrollIndicator(false);
    card->setShowsHorizontalScrollIndicator(false);
    const auto photo = ui::make<ui::ImageView>(picture);
    photo->setContentMode(ui::ContentMode::ScaleAspectFit);
    const double width = view()->bounds().size.width;
    const ui::Size size = picture.size();
    // A picture without width has no height to scale to.
    const double height = size.width > 0 ? width * size.height / size.width : 0;
    // The photo fills the width and keeps its proportions: 30 by 40 pixels at a width of 300 gives
    // a height of 400. Where that is more than the card's height, the card scrolls.
    photo->setFrame({0, 0, width, height});
    card->addSubview(photo);
    card->setContentSize({width, height});
    return card;
}

// The stamps are set when the card is made, so a later change of leftSwipeImage or rightSwipeImage
// does not reach cards already in the stack.
std::shared_ptr<CardOverlayView> SwipeRightSceneViewController::cardOverlayView(CardStackView&, int) {
    const auto overlay = ui::make<OverlayImageView>();
    overlay->leftImage = leftSwipeImage;
    overlay->rightImage = rightSwipeImage;
    return overlay;
}

void SwipeRightSceneViewController::didSwipeCard(CardStackView&, int index, SwipeDirection) {
    // -1 stands for no such card. In a loop the index keeps counting past the photos: with three
    // of them, an advance index of 4 waits for the second showing of the second photo.
    if (advanceIndex != -1 && index == advanceIndex) callDidEndAction();
}

void SwipeRightSceneViewController::didTap2(ui::GestureRecognizer& sender) {
    if (sender.state() != ui::GestureRecognizerState::Recognized) return;
    const double x = sender.location(view().get()).x;
    const double width = view()->frame().size.width;
    const SwipeRightLook& layout = look();
    // On a width of 400 with a zone of 0.2, taps left of 80 and right of 320 throw the card, and
    // those between do nothing here.
    if (x < layout.sideZone * width) {
        swipeWithStamp(SwipeDirection::left, leftSwipeImage, layout.leftStamp);
    } else if (x > (1 - layout.sideZone) * width) {
        swipeWithStamp(SwipeDirection::right, rightSwipeImage, layout.rightStamp);
    }
}

void SwipeRightSceneViewController::swipeWithStamp(SwipeDirection direction, const ui::Image& stamp, const StampTiming& timing) {
    // Without the full-screen stamp the card goes at once and shows the stamp of its own overlay.
    if (!useSwipeOverlay) {
        rootView->swipe(direction);
        return;
    }
    swipeOverlayImageView->setImage(stamp);
    const auto weak = weakSelf<SwipeRightSceneViewController>();
    // The card is thrown from the completion, once the stamp is fully in. Direction and timing are
    // captured by value because that runs after this call has returned.
    ui::View::animate(timing.fadeIn, foundation::guard(weak, [](SwipeRightSceneViewController& screen) {
                          screen.swipeOverlayImageView->setAlpha(1);
                      }),
                      foundation::bound(stepLifetime(), foundation::guard(weak, [direction, timing](SwipeRightSceneViewController& screen, bool) {
                                            screen.swipeCardAndFadeOverlay(direction, timing);
                                        })));
}

void SwipeRightSceneViewController::swipeCardAndFadeOverlay(SwipeDirection direction, const StampTiming& timing) {
    rootView->swipe(direction);
    // The hold counts from the start of the throw, not its end. At 0.3 against a flight of 0.35
    // seconds, the stamp begins to fade just before the card is gone.
    after<SwipeRightSceneViewController>(timing.hold, [fadeOut = timing.fadeOut](SwipeRightSceneViewController& screen) {
        const auto weak = screen.weakSelf<SwipeRightSceneViewController>();
        ui::View::animate(fadeOut, foundation::guard(weak, [](SwipeRightSceneViewController& faded) {
                              faded.swipeOverlayImageView->setAlpha(0);
                          }));
    });
}

}  // namespace velkaro
