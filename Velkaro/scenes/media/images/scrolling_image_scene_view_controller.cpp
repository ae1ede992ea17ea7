/*
 * Shows a tall picture in a scroll view and applies each step's settings to views that outlive the
 * step. setUp makes the views, viewDidLoad wires them once, and play runs per step through the
 * apply methods. Most settings have three states: on, off, and unset, which keeps what the step
 * before left. Scroll events go to the refresh control and to the pull-up check; refresh, pull-up
 * and tap each run a stored action that the step has picked.
 */
#include "Velkaro/scenes/media/images/scrolling_image_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/media/images/pinned_header.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

ui::Image shown(const QImage& picture) { return picture.isNull() ? ui::Image() : ui::Image(picture); }

// The tall picture's setting: "Scrolling Image" with a file, else the older "Background Image" with one,
// else "Scrolling Image" as it is.
std::shared_ptr<ImageFileSetting> tallPicture(const ScrollingImageCue::Settings& settings) {
    const auto scrolling = settings.scrollingImage.as<ImageFileSetting>();
    if (scrolling && !scrolling->fileName.isEmpty()) return scrolling;
    const auto older = settings.backgroundImage.as<ImageFileSetting>();
    if (older && !older->fileName.isEmpty()) return older;
    // The two empty results differ: a setting without a file name still makes applyPicture replace
    // the picture, while null leaves the old one up.
    return scrolling;
}

ui::Color colorOf(const ColorSetting& color, const ScreenLook& look) {
    return look.color(ui::Color(color.red, color.green, color.blue, color.alpha));
}

}  // namespace

void ScrollingImageSceneViewController::registerScreen() {
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<ScrollingImageSceneViewController>(); });
}

// The views exist from here on, before the screen's view loads; viewDidLoad only arranges them.
void ScrollingImageSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    scrollView = ui::make<ui::ScrollView>();
    contentImageView = ui::make<ui::ImageView>();
    overlayImageView = ui::make<ui::ImageView>();
    refreshControl = ui::make<PictureRefreshControl>();
    lastPhotoOverlayImageView = ui::make<ui::ImageView>();
}

void ScrollingImageSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    const auto screen = self<ScrollingImageSceneViewController>();
    scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    // The screen is the delegate because it needs the scroll events itself; it hands them on to
    // the refresh control.
    scrollView->setDelegate(screen);
    root->addSubview(scrollView);
    pinEdgesToSuperview(scrollView);
    refreshControl->addTarget(screen, &ScrollingImageSceneViewController::refreshPage, ui::ControlEventValueChanged,
                              QStringLiteral("refreshPageWithSender:"));

    contentImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    scrollView->addSubview(contentImageView);

    // Added after the scroll view, and the last photo after this, so the overlay lies over the
    // picture and the photo over both.
    pinHeader(overlayImageView, root);

    lastPhotoOverlayImageView->setUserInteractionEnabled(false);
    lastPhotoOverlayImageView->setBackgroundColor(ui::Color::clear());
    root->addSubview(lastPhotoOverlayImageView);

    // Weak, because the screen itself stores these actions; a strong reference would keep it alive
    // for good.
    const auto weak = weakSelf<ScrollingImageSceneViewController>();
    const std::function<void()> none = [] {};
    const std::function<void()> nextCue = foundation::guard(weak, [](ScrollingImageSceneViewController& self) { self.callDidEndAction(); });
    // A choice outside this map finds no entry, and applyActions then leaves that action empty.
    tapActions = {{ScreenAction::none, none}, {ScreenAction::nextCue, nextCue}};
    refreshActions = tapActions;
}

void ScrollingImageSceneViewController::play(const Step& step) {
    // First of all, because ending a refresh takes the control's 60 off the current top inset.
    // After applyInset had set 20, that would leave -40.
    refreshControl->endRefreshing();
    // The picture's first point comes into view.
    scrollView->setContentOffset({0, std::min(scrollView->contentOffset().y, 0.0)});
    if (const auto& background = backgroundImageView()) background->setBackgroundColor(ui::Color::clear());
    scrollView->setContentInsetAdjustmentBehavior(step.settings.adjustInset.on() ? ui::ContentInsetAdjustmentBehavior::Always
                                                                                  : ui::ContentInsetAdjustmentBehavior::Never);
    applyPicture(step);
    if (const auto background = step.settings.staticBackgroundImage.as<ImageFileSetting>()) {
        // The background view is shown again only when the step brings a picture for it.
        if (const auto& view = backgroundImageView()) view->setHidden(false);
        // Through the calibration, as the screen's other pictures.
        setBackgroundImage(step.screenLook.picture(ui::Image(background->loadImage())).pixels());
    }
    showHeader(overlayImageView, overlayHeightLayout, step.settings.overlayImage);
    scrollView->setBackgroundColor(ui::Color::clear());
    if (const auto color = step.settings.backgroundColor.as<ColorSetting>()) view()->setBackgroundColor(colorOf(*color, step.screenLook));
    applyRefresh(step);
    applyActions(step);
    applyInset(step);
    applyTapType(step);
    if (const auto offset = step.settings.scrollOffset.numberIfSet()) {
        // Run later, so the sizes and insets are read when it fires and not while the step is
        // still being applied. With content 2000 high in a frame of 800, an offset of 50 gives
        // half of 1200, so 600 less the top inset.
        after<ScrollingImageSceneViewController>(0, [fraction = *offset / 100](ScrollingImageSceneViewController& self) {
            const auto& scroll = *self.scrollView;
            // A picture shorter than the screen has no way to scroll, so its bottom is 0 and not
            // negative.
            const double bottom = std::max(0.0, scroll.contentSize().height - scroll.frame().size.height);
            self.scrollView->setContentOffset({0, fraction * bottom - scroll.adjustedContentInset().top});
        });
    }
    applyLastPhoto(step);
}

void ScrollingImageSceneViewController::applyPicture(const Step& step) {
    const auto picture = tallPicture(step.settings);
    if (!picture) return;
    const QImage image = picture->loadImage();
    contentImageView->setImage(shown(image));
    // Height over width, so 600 by 1800 gives 3. The 0 for a picture that did not load makes
    // layoutPicture collapse the content to no height.
    pictureAspect_ = image.isNull() || image.width() <= 0 ? 0 : double(image.height()) / image.width();
    // Needed here because a new picture changes the proportions without changing the bounds, so no
    // layout pass need follow.
    layoutPicture();
}

void ScrollingImageSceneViewController::applyRefresh(const Step& step) {
    const auto& settings = step.settings;
    // Unset leaves the control attached or detached as it was; attaching it again to the same
    // scroll view does nothing.
    if (const auto on = settings.pullToRefresh.onIfSet()) {
        if (*on) {
            refreshControl->attach(scrollView);
        } else {
            after<ScrollingImageSceneViewController>(refreshDetachDelay, [](ScrollingImageSceneViewController& self) {
                self.refreshControl->detach();
            });
        }
    }
    if (const auto tint = settings.refreshControlTintColor.as<ColorSetting>()) refreshControl->setSpinnerColor(colorOf(*tint, step.screenLook));
    // A delay below nothing waits nothing.
    if (const auto delay = settings.refreshDelay.numberIfSet()) refreshDelay = std::max(0.0, *delay);
}

void ScrollingImageSceneViewController::applyActions(const Step& step) {
    // An unset setting keeps the action of the step before; one that is set but names no known
    // action clears it, so that gesture then does nothing.
    const auto pick = [](const std::map<ScreenAction, std::function<void()>>& actions, const SettingRead& setting,
                         std::function<void()>& current) {
        if (!setting) return;
        const auto choice = setting.choice<ScreenAction>();
        const auto found = choice ? actions.find(*choice) : actions.end();
        current = found == actions.end() ? std::function<void()>() : found->second;
    };
    pick(refreshActions, step.settings.refreshAction, currentRefreshAction);
    // Pull-up has no map of its own and shares the refresh actions.
    pick(refreshActions, step.settings.pullUpAction, currentPullUpAction);
    pick(tapActions, step.settings.tapAction, currentTapAction);
    if (const auto bars = step.settings.useScrollBar.onIfSet()) {
        scrollView->setShowsVerticalScrollIndicator(*bars);
        scrollView->setShowsHorizontalScrollIndicator(*bars);
    }
}

void ScrollingImageSceneViewController::applyInset(const Step& step) {
    // The screen has no top inset of its own: the cue's takes the place of the one before instead of
    // adding to it, so a screen set up again does not pile it up.
    if (const auto top = step.settings.contentInsetTop.numberIfSet()) {
        // Starts from the present inset so that only the top changes and the other sides stay.
        ui::EdgeInsets inset = scrollView->contentInset();
        inset.top = *top;
        scrollView->setContentInset(inset);
    }
    // Done even when the cue sets no top, so the scroll bars match whatever inset is in force.
    scrollView->setScrollIndicatorInsets(scrollView->contentInset());
}

void ScrollingImageSceneViewController::applyTapType(const Step& step) {
    // The recognizer of the step before goes first, or after a few steps one tap would be reported
    // several times. A tap type without a kind then leaves the screen with none.
    if (tapGesture) scrollView->removeGestureRecognizer(tapGesture);
    tapGesture.reset();
    const std::optional<TapKind> kind = tapKindForSetting(step.settings.tapType);
    if (!kind) return;
    tapGesture = std::make_shared<ui::TapGestureRecognizer>();
    tapGesture->addTarget(self<ScrollingImageSceneViewController>(), &ScrollingImageSceneViewController::didTap);
    tapGesture->setNumberOfTapsRequired(kind->taps);
    tapGesture->setNumberOfTouchesRequired(kind->touches);
    // As delegate the screen lets the tap be recognised together with other gestures, so the
    // scroll view's own do not shut it out.
    tapGesture->setDelegate(weakSelf<ScrollingImageSceneViewController>());
    scrollView->addGestureRecognizer(tapGesture);
}

void ScrollingImageSceneViewController::applyLastPhoto(const Step& step) {
    const auto& settings = step.settings;
    const auto& photo = lastPhotoOverlayImageView;
    photo->setContentMode(ui::ContentMode::ScaleAspectFill);
    if (const auto on = settings.overlayLastPhoto.onIfSet()) {
        // Switched off, or on without a cue, the picture is cleared; unset, the photo already
        // there stays.
        photo->setImage(*on && step.cue ? shown(step.cue->lastPhotoImage) : ui::Image());
    }
    if (const auto radius = step.look.lastPhoto.cornerRadius) photo->layer()->setCornerRadius(*radius);
    // The rounded corners cut the picture only with clipping on, and aspect fill would otherwise
    // spill over the frame.
    photo->setClipsToBounds(true);
    if (settings.useLastPhotoInScrollView.on()) {
        // Inside the scroll view the photo moves with the picture, and its frame counts from the
        // top of the content instead of the screen.
        photo->removeFromSuperview();
        scrollView->addSubview(photo);
        photo->setUserInteractionEnabled(false);
    }
    // Set after any change of parent, since the frame is read in the parent's coordinates.
    photo->setFrame(step.look.lastPhoto.frame);
}

void ScrollingImageSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    // The picture's size depends on the scroll view's width, which is known only once layout has
    // run and may change with it.
    layoutPicture();
}

void ScrollingImageSceneViewController::layoutPicture() {
    const double width = scrollView->bounds().size.width;
    // A width of 400 and an aspect of 2.5 give 400 by 1000. The comparisons below skip the setters
    // when nothing has changed, so a repeated layout pass causes no further work.
    const ui::Size size{width, width * pictureAspect_};
    if (contentImageView->frame().size != size) contentImageView->setFrame({{0, 0}, size});
    if (scrollView->contentSize() != size) scrollView->setContentSize(size);
}

void ScrollingImageSceneViewController::scrollViewDidScroll(ui::ScrollView& scrolled) {
    refreshControl->scrollViewDidScroll(scrolled);
    const double bottom = std::max(0.0, scrolled.contentSize().height - scrolled.frame().size.height);
    // With content 2000 high in a frame of 800 the bottom is 1200, so the action runs from an
    // offset of 1288. The test for an empty function matters, as calling one throws.
    if (scrolled.contentOffset().y >= bottom + pullUpDistance && currentPullUpAction) currentPullUpAction();
}

void ScrollingImageSceneViewController::scrollViewDidEndDragging(ui::ScrollView& scrolled, bool) {
    // Lets the control look at the pull once more as the finger lifts, even if the offset does not
    // move then.
    refreshControl->scrollViewDidScroll(scrolled);
}

void ScrollingImageSceneViewController::refreshPage(ui::Control&) {
    // Called by the control's value-changed event once it has begun to spin; the delay is how long
    // it stays down.
    after<ScrollingImageSceneViewController>(refreshDelay, [](ScrollingImageSceneViewController& self) {
        // The control is put back before the action runs, because that action may end the step.
        self.refreshControl->endRefreshing();
        if (self.currentRefreshAction) self.currentRefreshAction();
    });
}

void ScrollingImageSceneViewController::didTap(ui::GestureRecognizer&) {
    if (currentTapAction) currentTapAction();
}

}  // namespace velkaro
