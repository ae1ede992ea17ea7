/*
 * Puts an overlay picture on its parent through four constraints (left, top, height, width) whose
 * constants do all the sizing and moving. configure() reads a cue's settings, places the picture
 * or frames for the start, and builds a pair of transitions; show() and hide() then run that pair,
 * animated or at once. isVisible_ is the state they share: it turns a repeated show() or hide()
 * into a no-op, and loading new content clears it so that the next show() takes effect. Attaching
 * to a parent has to come first, since sizing and transitions do nothing while the constraints are
 * missing.
 */
#include "Velkaro/chrome/scene_player_overlay_image_view.h"

#include "Velkaro/chrome/frame_range_looper.h"
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/file_io.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/layout/layout_anchor.h"

#include <cmath>

namespace velkaro {

void ScenePlayerOverlayImageView::setUp() {
    ui::ImageView::setUp();
    setContentMode(ui::ContentMode::ScaleAspectFill);
    setUserInteractionEnabled(true);
    // The view keeps the recognizer and the recognizer keeps this callback, so a strong pointer
    // here would form a cycle and the view would not be freed.
    std::weak_ptr<ScenePlayerOverlayImageView> weak = std::static_pointer_cast<ScenePlayerOverlayImageView>(shared_from_this());
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weak, [](ScenePlayerOverlayImageView& self, ui::GestureRecognizer& recognizer) {
            if (recognizer.state() != ui::GestureRecognizerState::Recognized || !self.tapAction) return;
            // Called through a copy: the action may lead to configure(), which resets tapAction,
            // and a std::function must not be destroyed while it runs.
            const auto action = self.tapAction;
            action();
        })));
}

void ScenePlayerOverlayImageView::didMoveToSuperview() {
    ui::ImageView::didMoveToSuperview();
    attachToSuperview();
}

// Builds the constraints once. didMoveToSuperview() and outside callers may both get here;
// topSpaceConstraint_ marks the work as done, so a second call does not add a competing set. Width
// and height start at 0 until content arrives.
void ScenePlayerOverlayImageView::attachToSuperview() {
    const auto parent = superview();
    if (!parent || topSpaceConstraint_) return;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(std::static_pointer_cast<ui::View>(shared_from_this())), outer = ui::anchors(parent);
    leftSpaceConstraint_ = own.left.constraintEqualTo(outer.left);
    topSpaceConstraint_ = own.top.constraintEqualTo(outer.top);
    heightConstraint_ = own.height.constraintEqualToConstant(0);
    widthConstraint_ = own.width.constraintEqualToConstant(0);
    ui::LayoutConstraint::activate({leftSpaceConstraint_, topSpaceConstraint_, heightConstraint_, widthConstraint_});
}

std::vector<QByteArray> ScenePlayerOverlayImageView::frameFiles(const SettingRead& setting, const QString& name) {
    std::vector<QByteArray> files;
    // A setting that is absent or of another kind yields no frames and is not reported as
    // unresolved.
    const auto folder = setting.as<AssetFolderSetting>();
    if (!folder) return files;
    for (const QString& url : folder->fileURLs()) {
        if (auto bytes = foundation::readFile(url)) files.push_back(std::move(*bytes));
    }
    // A folder the cue names that brings no frame leaves the overlay still: the render must say so.
    if (files.empty() && !folder->fileName.isEmpty()) PlayerAssets::recordUnresolved(name + QStringLiteral(": ") + folder->fileName);
    return files;
}

// Applies one cue's settings to a view that is reused from cue to cue. Picture, size and switches
// that the settings leave out keep their earlier values, while the looper, the transitions and the
// tap action are replaced on each call. A null cue is read as an empty settings map.
void ScenePlayerOverlayImageView::configure(const OverlaySettings& settings, const std::shared_ptr<Cue>& cue) {
    const ScreenSettings own = screenSettingsTable().read(cue ? cue->settingsByName() : SettingsByName{});
    ScenePlayer::sharedPlayer()->applyCommonSettings(screenSettingsTable().read(settings), own, own.statusBar.choice<StatusBarChoice>(), cue, false);
    const OverlayImageCue::Settings values = OverlayImageCue::settingsTable().read(settings);

    if (const auto image = values.image.as<ImageFileSetting>()) {
        const QImage picture = image->loadImage();
        // A picture that fails to load leaves the earlier image and its size in place.
        if (!picture.isNull()) setOverlayImage(ui::Image(picture));
    }

    const auto& table = OverlayImageCue::settingsTable();
    // Intro and loop frames share one list, intro first, so a single index addresses both. The
    // list is held by shared_ptr because decode outlives this call inside the looper.
    auto frames = std::make_shared<std::vector<QByteArray>>(
        frameFiles(values.introImages, table.name(&OverlayImageCue::Settings::introImages)));
    const int introCount = static_cast<int>(frames->size());
    for (auto& loop : frameFiles(values.loopImages, table.name(&OverlayImageCue::Settings::loopImages))) {
        frames->push_back(std::move(loop));
    }
    const int loopCount = static_cast<int>(frames->size()) - introCount;

    // The old looper is stopped even when the new settings bring no frames; otherwise it would go
    // on replacing the picture just set.
    if (animationImageManager_) animationImageManager_->stop(false);
    animationImageManager_.reset();

    // This asks whether a rate was given, not whether it is usable: a rate of 0 enters the block
    // and ends in the still-frame branch, while a missing rate skips the frames altogether.
    if (values.frameRate && !frames->empty()) {
        const double fps = values.frameRate.number();
        const auto decode = [frames](int index) {
            if (index < 0 || index >= static_cast<int>(frames->size())) return ui::Image();
            return ui::Image::fromData((*frames)[index]);
        };
        // Runs after setOverlayImage(), so when a cue has both a picture and frames, the
        // full-screen size wins.
        fillSuperview();
        if (std::isfinite(fps) && fps > 0) {
            std::weak_ptr<ui::ImageView> weakSelf = std::static_pointer_cast<ui::ImageView>(shared_from_this());
            // With 3 intro and 4 loop frames at 10 per second, the ranges are 0 to 2 and 3 to 6,
            // lasting 0.3 and 0.4 seconds. Without an intro the first range is 0 to -1, which is
            // empty, with a duration of 0.
            animationImageManager_ = std::make_shared<FrameRangeLooper>(
                weakSelf, FrameRange{0, introCount - 1}, FrameRange{introCount, introCount + loopCount - 1},
                introCount / fps, loopCount / fps, decode);
            animationImageManager_->start();
        } else {
            // No rate to play at: the first frame stands still.
            setImage(decode(0));
        }
    }

    if (values.enableAnimation) enableAnimation = values.enableAnimation.on();
    if (values.hideWhenGotoNextCue) hideWhenMoveCue_ = values.hideWhenGotoNextCue.on();
    if (values.enableAppearAnimation) enableAppearAnimation = values.enableAppearAnimation.on();
    // Unlike the switches around it, the transition does not carry over: without a type the pair
    // goes back to the default slide from the top.
    setTransitionPair(values.transitionType.choice<ScreenTransition>());
    if (values.enableDisappearAnimation) enableDisappearAnimation = values.enableDisappearAnimation.on();

    // Clears what the previous cue left, including touches turned off by its tap choice. Without a
    // choice here the view stays enabled but a tap does nothing.
    setUserInteractionEnabled(true);
    tapAction = nullptr;
    if (const auto tap = values.tapAction.choice<OverlayImageCue::TapAction>()) {
        std::weak_ptr<ScenePlayerOverlayImageView> weak =
            std::static_pointer_cast<ScenePlayerOverlayImageView>(shared_from_this());
        if (*tap == OverlayImageCue::TapAction::dismissOverlay) {
            tapAction = foundation::guard(weak, [](ScenePlayerOverlayImageView& self) { self.hide({}); });
        } else if (*tap == OverlayImageCue::TapAction::gotoNextCue) {
            // didEndAction is looked up when the hide finishes, not when the cue is configured, so
            // a later assignment counts. A second tap during the animation finds isVisible_ false
            // in hide(), and its completion is dropped, so the action runs once per showing.
            tapAction = foundation::guard(weak, [weak](ScenePlayerOverlayImageView& self) {
                self.hide(foundation::guard(weak, [](ScenePlayerOverlayImageView& ended) {
                    if (!ended.didEndAction) return;
                    const auto action = ended.didEndAction;
                    action();
                }));
            });
        } else {
            setUserInteractionEnabled(false);
        }
    }
}

// Builds the two end states that show() and hide() move between. An empty type equals none of the
// enum values and so falls to the last branch, which slides in from above the parent.
void ScenePlayerOverlayImageView::setTransitionPair(std::optional<ScreenTransition> type) {
    std::weak_ptr<ScenePlayerOverlayImageView> weak = std::static_pointer_cast<ScenePlayerOverlayImageView>(shared_from_this());
    // Each state sets some of hidden, alpha, left and top (absent: left alone), then lays the parent out
    // so that, inside an animation block, the change animates.
    struct State {
        std::optional<bool> hidden;
        std::optional<double> alpha;
        std::function<double(double height, double width, ui::Size parent)> left, top;
    };
    const auto make = [weak](State state) -> Transition {
        return foundation::guard(weak, [state](ScenePlayerOverlayImageView& self) {
            if (!self.topSpaceConstraint_) return;
            // Sizes are read when the transition runs, not when it is built, so a pair made before
            // the picture is resized still uses the new size.
            const double height = self.bounds().height(), width = self.bounds().width();
            const ui::Size parent = self.superviewSize();
            if (state.hidden) self.setHidden(*state.hidden);
            if (state.alpha) self.setAlpha(*state.alpha);
            if (state.left) self.leftSpaceConstraint_->setConstant(state.left(height, width, parent));
            if (state.top) self.topSpaceConstraint_->setConstant(state.top(height, width, parent));
            self.layoutSuperview();
        });
    };
    const auto zero = [](double, double, ui::Size) { return 0.0; };
    const auto minusHeight = [](double h, double, ui::Size) { return -h; };
    const auto plusHeight = [](double h, double, ui::Size) { return h; };
    const auto minusWidth = [](double, double w, ui::Size) { return -w; };
    const auto plusWidth = [](double, double w, ui::Size) { return w; };
    if (type == ScreenTransition::slideUp) {
        appearAnimation_ = make({false, {}, {}, [](double h, double, ui::Size parent) { return parent.height - h; }});
        // The alpha of 1 in a slide's disappear state matters on showing: show() runs this state
        // first when animated, which undoes the 0 left by an earlier fade.
        disappearAnimation_ = make({{}, 1.0, zero, plusHeight});
    } else if (type == ScreenTransition::slideRight) {
        appearAnimation_ = make({false, {}, zero, {}});
        disappearAnimation_ = make({{}, 1.0, minusWidth, zero});
    } else if (type == ScreenTransition::slideLeft) {
        // For a picture as wide as its parent, 393 on 393, the left constant is 0 when shown; the
        // disappear state moves it to 393, just past the right edge.
        appearAnimation_ = make({false, {}, [](double, double w, ui::Size parent) { return parent.width - w; }, {}});
        disappearAnimation_ = make({false, 1.0, plusWidth, zero});
    } else if (type == ScreenTransition::fade) {
        appearAnimation_ = make({false, 1.0, {}, {}});
        disappearAnimation_ = make({{}, 0.0, zero, zero});
    } else if (type == ScreenTransition::cut) {
        appearAnimation_ = make({false, 1.0, zero, zero});
        disappearAnimation_ = make({true, 0.0, zero, zero});
    } else {
        appearAnimation_ = make({false, {}, {}, zero});
        disappearAnimation_ = make({{}, 1.0, zero, minusHeight});
    }
}

// Gives a zero size without a parent, so the sizes derived from it collapse to 0 instead of
// dereferencing null.
ui::Size ScenePlayerOverlayImageView::superviewSize() const {
    const auto parent = superview();
    return parent ? parent->bounds().size : ui::Size{0, 0};
}

void ScenePlayerOverlayImageView::layoutSuperview() {
    if (const auto parent = superview()) parent->layoutIfNeeded();
}

void ScenePlayerOverlayImageView::fillSuperview() {
    if (!widthConstraint_) return;
    const ui::Size parent = superviewSize();
    widthConstraint_->setConstant(parent.width);
    heightConstraint_->setConstant(parent.height);
    topSpaceConstraint_->setConstant(0);
    layoutSuperview();
    // Content has been replaced, so the overlay counts as not shown and the next show() runs its
    // transition again.
    isVisible_ = false;
}

// Fits the picture to the parent's width and keeps its ratio: 300 by 100 on a width of 393 gives a
// height of 131. The top constant becomes -131, which parks it just above the parent, where the
// default transition starts.
void ScenePlayerOverlayImageView::setOverlayImage(const ui::Image& image) {
    if (!widthConstraint_) return;
    const double width = superviewSize().width;
    const ui::Size size = image.size();
    // A picture without width has no ratio: it gets no height rather than an endless one.
    const double height = size.width > 0 ? size.height / size.width * width : 0;
    widthConstraint_->setConstant(width);
    heightConstraint_->setConstant(height);
    topSpaceConstraint_->setConstant(-height);
    setImage(image);
    layoutSuperview();
    isVisible_ = false;
}

void ScenePlayerOverlayImageView::show() {
    if (isVisible_) return;
    isVisible_ = true;
    // Covers a show() before any configure(); calling an empty std::function would throw.
    if (!appearAnimation_) setTransitionPair({});
    if (enableAnimation && enableAppearAnimation) {
        // Run outside the animation block, this jumps to the hidden state so that the animation
        // has a place to start from.
        disappearAnimation_();
        ui::View::animate(transitionDuration, appearAnimation_);
    } else {
        appearAnimation_();
    }
}

// Clears isVisible_ at the start, not when the animation ends, so a show() in between is accepted.
// If the overlay is not visible, the completion is discarded without being called.
void ScenePlayerOverlayImageView::hide(std::function<void()> completion) {
    if (!isVisible_) return;
    isVisible_ = false;
    if (!disappearAnimation_) setTransitionPair({});
    if (enableAnimation && enableDisappearAnimation) {
        // The completion runs whatever the animation's flag says, and may be empty, as it is when
        // called from hide() without arguments.
        ui::View::animate(transitionDuration, disappearAnimation_, [completion = std::move(completion)](bool) {
            if (completion) completion();
        });
    } else {
        disappearAnimation_();
        if (completion) completion();
    }
}

// Dropping the looper makes a repeated call harmless. Visibility and constraints stay as they are,
// so hiding remains a separate step.
void ScenePlayerOverlayImageView::stopAnimation() {
    if (animationImageManager_) animationImageManager_->stop(true);
    animationImageManager_.reset();
}

}  // namespace velkaro
