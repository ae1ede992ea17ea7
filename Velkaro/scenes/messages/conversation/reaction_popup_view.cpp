/*
 * Shows the framed tapback menu: a blur over the page, a copy of the message bubble, a menu of
 * rows below it and a bar of reactions played as picture sequences above it. setupViews builds the
 * views once, show places and opens them for a cell, playReaction swaps the opening frames for
 * those of the chosen reaction, and close shrinks and fades the menu. hideNow drops everything at
 * once. It also raises generation_, which the retry, the reaction's completion and the closing
 * handlers compare with the value they started with, so that late callbacks don't touch a newer
 * showing.
 */
#include "Velkaro/scenes/messages/conversation/reaction_popup_view.h"

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/scenes/messages/conversation/messages_send_snapshot.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/images/symbol.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double titleFontSize = 17;
constexpr double titleMinimumScale = 0.1;
constexpr double collapsedScale = 0.01;
constexpr double showSpringDuration = 0.4;
constexpr double showDamping = 0.9;
constexpr double closeSpringDuration = 0.5;
constexpr double closeDamping = 0.6;
constexpr double springVelocity = 1.0;
constexpr double fadeDuration = 0.3;
// The fade waits 0.2 s and takes 0.3 s, so it ends together with the 0.5 s closing spring.
constexpr double closeFadeDelay = 0.2;
// The pause between stopping the opening frames and starting the reaction's.
constexpr double retryDelay = 0.01;
// The menu starts half visible, and the opening keyframes take it to full.
constexpr double openingMenuAlpha = 0.5;
// The bar overlaps the bubble copy from the os18 look on, and floats over it before.
constexpr double barOverlapNewer = 4;
constexpr double barGapOlder = 8;
constexpr double tailRise = 36;
constexpr double tailGap = 4;

// As in UIKit, the scale added last acts on the points first, so the shift isn't scaled down. A
// menu of 200 x 100 moves by (-100, -50) and shrinks to 2 x 1 points around its former top left
// corner.
ui::AffineTransform collapsed(const ui::Size& size) {
    return ui::AffineTransform::identity().translatedBy(-size.width / 2, -size.height / 2).scaledBy(collapsedScale, collapsedScale);
}

double durationOf(const std::vector<ui::Image>& frames) { return double(frames.size()) / ReactionPopupView::framesPerSecond; }

// Plays the frames once and rests on the last; an empty set shows nothing.
void playOnce(ui::ImageView& view, const std::vector<ui::Image>& frames) {
    // The order matters: the first frame stands in until the run starts, and the still image set
    // after the start is what remains when the single run is over. pictureSize also reads that
    // still image, so the view is sized by the last frame.
    view.setAnimationImages(frames);
    view.setAnimationRepeatCount(1);
    view.setImage(frames.empty() ? ui::Image() : frames.front());
    view.setAnimationDuration(durationOf(frames));
    view.startAnimating();
    view.setImage(frames.empty() ? ui::Image() : frames.back());
}


// The still image takes precedence over the running frames. With neither, the size is zero and the
// view takes up no room.
ui::Size pictureSize(const ui::ImageView& view) {
    if (!view.image().isNull()) return view.image().size();
    return view.animationImages().empty() ? ui::Size{} : view.animationImages().front().size();
}

}  // namespace

// The bubble alone: the cell paints its bubble's views in the page colour, which the copy leaves out.
std::optional<ui::Image> ReactionPopupView::bubbleSnapshot(KvtMessagesCollectionViewCell& cell) {
    // The container must not be null, since it is dereferenced below; show checks it first. The
    // image view may be null.
    const std::shared_ptr<ui::View> painted[] = {cell.messageBubbleContainerView, cell.messageBubbleImageView};
    std::vector<std::optional<ui::Color>> colours;
    for (const auto& view : painted) {
        // A null view still adds an entry, which keeps the colours at the same index as their
        // views. An empty colour is remembered too, so a view without a background gets none back.
        colours.push_back(view ? view->backgroundColor() : std::nullopt);
        if (view) view->setBackgroundColor(std::nullopt);
    }
    // The result is kept until the colours are restored, so the cell looks as before even when no
    // copy could be made.
    std::optional<ui::Image> copy = toImage2(*cell.messageBubbleContainerView);
    for (std::size_t i = 0; i < std::size(painted); ++i)
        if (painted[i]) painted[i]->setBackgroundColor(colours[i]);
    return copy;
}

// --- rows ---

void ReactionPopupView::PopupIitemView::layoutRow() {
    // Call this once per row, after useBorder and dark are set: both are read here and not looked
    // at again.
    addSubview(titleLabel);
    addSubview(iconView);
    iconView->setTintColor(ui::Color::black());
    titleLabel->setFont(ui::Font::systemFont(titleFontSize, ui::FontWeight::Regular));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    // Long titles may shrink to a tenth of the font size, 1.7 points, before they are cut off.
    titleLabel->setMinimumScaleFactor(titleMinimumScale);
    if (useBorder) {
        border_ = ui::make<ui::View>();
        border_->setBackgroundColor(dark ? ui::Color::white(0.1, 0.8) : ui::Color::white(0.7, 0.5));
        addSubview(border_);
    }
    setNeedsLayout();
}

void ReactionPopupView::PopupIitemView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    // The icons differ in size but share one centre line. One of 25 points starts 3.5 points
    // further left than one of 18.
    const double iconLeft = b.width() - iconCentreFromRight - imageSize / 2;
    iconView->setFrame({iconLeft, b.midY() - imageSize / 2, imageSize, imageSize});
    const double titleHeight = titleLabel->sizeThatFits(b.size).height;
    // The title ends 20 points before the icon. In a row too narrow for both its width becomes
    // zero instead of negative.
    titleLabel->setFrame({titleLeft, b.midY() - titleHeight / 2, std::max(0.0, iconLeft - 20 - titleLeft), titleHeight});
    if (border_) border_->setFrame({0, b.height() - borderHeight, b.width(), borderHeight});
}

// --- the menu ---

const std::vector<ReactionPopupView::Row>& ReactionPopupView::rowTable() {
    // Rows appear from top to bottom in this order, and gapAfter counts in it, so inserting or
    // moving an entry also changes which rows the gap separates.
    static const std::vector<Row> rows{
        {"Reply", "icon_messages_menu_reply", false, true, 18, true},
        {"Add Sticker", "icon_messages_menu_sticker", false, false, 20, true},
        {"Copy", "icon_messages_menu_copy", false, true, 20, true},
        {"Translate", "icon_messages_menu_translate", false, false, 25, true},
        {"Speak", "rectangle.3.group.bubble", true, true, 20, true},
        {"More...", "ellipsis.circle", true, true, 20, false},
    };
    return rows;
}

ReactionPopupView::ReactionPopupView()
    : backgroundBlurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      stackBackgroundBlurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      stackView(ui::make<ui::View>()),
      stackParentView(ui::make<ui::View>()),
      imageView(ui::make<ui::ImageView>()),
      animationImageView(ui::make<ui::ImageView>()),
      animationTailView(ui::make<ui::ImageView>()) {}

// For work handed to the clock: a waiting callback then doesn't keep the popup alive. The popup
// must already be owned by a shared_ptr.
std::weak_ptr<ReactionPopupView> ReactionPopupView::weakSelf() {
    return std::static_pointer_cast<ReactionPopupView>(shared_from_this());
}

void ReactionPopupView::setupViews(const ScreenLook& shown) {
    // Later calls change nothing, even with another look; the look and darkness of the first call
    // stay for the life of the view.
    if (built_) return;
    built_ = true;
    look_ = ReactionPopupLook::forLook(shown.look());
    dark_ = shown.isDark();
    const bool newer = look_.tailed;
    addSubview(backgroundBlurView);
    backgroundBlurView->setFrame(bounds());
    backgroundBlurView->setAlpha(0);
    stackView->layer()->setCornerRadius(cornerRadius);
    stackView->setClipsToBounds(true);
    stackBackgroundBlurView->setClipsToBounds(true);
    stackBackgroundBlurView->layer()->setCornerRadius(cornerRadius);
    stackBackgroundBlurView->setBackgroundColor(ui::Color::clear());

    const ui::Color iconColor = dark_ ? ui::Color::whiteColor() : ui::Color::black();
    for (std::size_t i = 0; i < rowTable().size(); ++i) {
        const Row& entry = rowTable()[i];
        // The gap goes in front of the row with this index, so gapAfter rows stand above it. It
        // joins rows_ as a plain view, and the layout tells it from a row by the failed cast.
        if (i == gapAfter) {
            gap_ = ui::make<ui::View>();
            gap_->setBackgroundColor(!newer ? ui::Color::white(0.9, 0.5) : dark_ ? ui::Color::white(0.1, 0.4) : ui::Color::white(0.7, 0.5));
            stackView->addSubview(gap_);
            rows_.push_back(gap_);
        }
        auto row = ui::make<PopupIitemView>();
        row->useBorder = entry.useBorder;
        row->imageSize = entry.imageSize;
        row->dark = dark_;
        const QString name = QString::fromLatin1(entry.icon);
        ui::Image icon = entry.symbol ? ui::Symbol::image(name) : shown.optionalPicture(name);
        // Tinting comes first, so the tint colour passes through shown.picture along with the rest
        // of the icon. A missing picture skips both steps and leaves the row with its title alone.
        if (!icon.isNull()) icon = tintedImage(icon, iconColor);
        if (!icon.isNull() && entry.calibrated) icon = shown.picture(icon);
        row->iconView->setImage(icon);
        row->iconView->setContentMode(ui::ContentMode::ScaleAspectFit);
        row->titleLabel->setText(QString::fromLatin1(entry.title));
        row->titleLabel->setTextColor(dark_ ? ui::Color::whiteColor() : ui::Color::black());
        row->layoutRow();
        stackView->addSubview(row);
        rows_.push_back(row);
    }
    // In the dark newer look the rows' own view is darkened. In the light one the blur behind them
    // is whitened and the page blur darkened. Older looks keep the bare blurs.
    if (newer) {
        if (dark_) {
            stackView->setBackgroundColor(ui::Color::black().withAlpha(0.6));
        } else {
            stackBackgroundBlurView->setBackgroundColor(ui::Color::whiteColor().withAlpha(0.5));
            backgroundBlurView->setBackgroundColor(ui::Color::black().withAlpha(0.5));
        }
    }
    // The holder rounds its plate too: the blur behind the rows draws square otherwise.
    stackParentView->layer()->setCornerRadius(cornerRadius);
    stackParentView->setClipsToBounds(true);
    // The blur goes in before the rows, or it would cover them.
    stackParentView->addSubview(stackBackgroundBlurView);
    stackParentView->addSubview(stackView);
    addSubview(stackParentView);
    // A starting value; layoutSubviews replaces it with the size from stackSize at menuOrigin_.
    stackParentView->setFrame({-300, -300, 300, 300});
    // Added after the menu, so the bubble copy lies above the page blur, and the bar and tail
    // added below lie above the copy where they overlap it.
    addSubview(imageView);
    setAlpha(0);
    addSubview(animationImageView);
    addSubview(animationTailView);
    setNeedsLayout();
}

// Adds up the same heights that layoutSubviews stacks. The two must agree, or the last row would
// miss the menu's bottom edge and be clipped or leave a strip.
ui::Size ReactionPopupView::stackSize() const {
    double height = 0;
    for (const auto& row : rows_) {
        const auto item = std::dynamic_pointer_cast<PopupIitemView>(row);
        height += item ? item->rowHeight() : gapHeight;
    }
    return {stackMinimumWidth, height};
}

void ReactionPopupView::layoutSubviews() {
    ui::View::layoutSubviews();
    backgroundBlurView->setFrame(bounds());
    const ui::Size size = stackSize();
    // Bounds and centre, so the open and shut transforms act about the menu's middle.
    stackParentView->setBounds({0, 0, size.width, size.height});
    stackParentView->setCenter({menuOrigin_.x + size.width / 2, menuOrigin_.y + size.height / 2});
    stackBackgroundBlurView->setFrame(stackParentView->bounds());
    stackView->setFrame(stackParentView->bounds());
    double y = 0;
    for (const auto& row : rows_) {
        const auto item = std::dynamic_pointer_cast<PopupIitemView>(row);
        const double height = item ? item->rowHeight() : gapHeight;
        row->setFrame({0, y, size.width, height});
        y += height;
    }
    // The bar and tail hang on the bubble copy's frame and are placed anew with each layout.
    placeAnimationViews();
}

void ReactionPopupView::placeAnimationViews() {
    const ui::Rect bubble = imageView->frame();
    const ui::Size bar = pictureSize(*animationImageView);
    // Positive moves down. For a bubble top at 300 the bar ends at 304 in the tailed looks and at
    // 292 in the older ones, and the tail starts 36 above that, at 268 or 256.
    const double barBottom = bubble.minY() + (look_.tailed ? barOverlapNewer : -barGapOlder);
    animationImageView->setFrame({bubble.minX(), barBottom - bar.height, bar.width, bar.height});
    const ui::Size tail = pictureSize(*animationTailView);
    animationTailView->setFrame({bubble.maxX() + tailGap, barBottom - tailRise, tail.width, tail.height});
}

bool ReactionPopupView::show(const std::shared_ptr<KvtMessagesCollectionViewCell>& cell) {
    // A page blur at full strength marks a popup that is already up. close and hideNow bring it
    // back to 0, which lets the next show through.
    if (backgroundBlurView->alpha() == 1) return false;
    setAlpha(1);
    if (!cell) return false;
    // The end of close and hideNow both take the menu out of the view, so a later showing has to
    // put it back.
    if (!stackParentView->superview()) addSubview(stackParentView);
    const auto& container = cell->messageBubbleContainerView;
    const std::optional<ui::Image> copy = container ? bubbleSnapshot(*cell) : std::nullopt;
    if (!copy) return false;
    imageView->setImage(*copy);
    // The container's frame is in its parent's coordinates and has to be converted to the popup's.
    // The size then comes from the copy, so the picture isn't stretched.
    const ui::Rect bubble = container->superview() ? container->superview()->convertRect(container->frame(), this) : container->frame();
    imageView->setFrame({bubble.origin.x, bubble.origin.y, copy->size().width, copy->size().height});
    // The menu is put in its final place at once; inside a surrounding animation it would
    // otherwise slide there from its last position.
    ui::View::performWithoutAnimation([&] {
        // The menu's left edge is the cell's, for either side.
        const double cellLeft = cell->superview() ? cell->superview()->convertPoint(cell->frame().origin, this).x : cell->frame().origin.x;
        // Needs the bubble copy's new frame from above, as the menu hangs below its bottom edge.
        menuOrigin_ = {cellLeft, imageView->frame().maxY() + menuGap};
        stackParentView->setTransform(ui::AffineTransform::identity());
        stackParentView->setAlpha(openingMenuAlpha);
        setNeedsLayout();
        // Layout can't wait, because collapsed below works from the menu's laid out size.
        layoutIfNeeded();
    });
    stackParentView->setTransform(collapsed(stackParentView->bounds().size));
    playOnce(*animationImageView, ReactionFrames::calibratedMenuBeginFrames(dark_));
    // The older looks' bar has no tail.
    playOnce(*animationTailView, look_.tailed ? ReactionFrames::menuBeginTailFrames(dark_) : FrameList{});
    // The layout above placed the bar and tail by their earlier pictures. Their sizes may have
    // changed with the new frames.
    placeAnimationViews();
    // The animation blocks hold the popup strongly, unlike the callbacks given to the clock.
    const auto self = std::static_pointer_cast<ReactionPopupView>(shared_from_this());
    ui::View::animateWithSpring(showSpringDuration, 0, showDamping, springVelocity,
                                ui::AnimationOptionLayoutSubviews | ui::AnimationOptionAllowAnimatedContent,
                                [self] { self->resetStackParentTransform(); });
    ui::View::animateKeyframes(fadeDuration, 0, ui::KeyframeAnimationOptionCalculationModeCubic | ui::AnimationOptionLayoutSubviews,
                               [self] { self->addShowKeyframes(); });
    return true;
}

double ReactionPopupView::openingDuration() const {
    // The opening counts as over when both the bar's frames and the menu's spring have ended. With
    // no frames loaded that is the spring's 0.4 s.
    return std::max(double(ReactionFrames::packedMenuBeginFrames(dark_).count) / framesPerSecond, showSpringDuration);
}

void ReactionPopupView::resetStackParentTransform() {
    stackParentView->setTransform(ui::AffineTransform::identity());
    stackParentView->layoutIfNeeded();
    layoutIfNeeded();
}

void ReactionPopupView::addShowKeyframes() {
    const auto self = shared_from_this();
    // Times are fractions of the 0.3 s fade: the menu is fully visible after 0.15 s, the blur
    // after the whole 0.3 s. Holding self keeps the raw this valid.
    ui::View::addKeyframe(0, 0.5, [self, this] { stackParentView->setAlpha(1); });
    ui::View::addKeyframe(0, 1, [self, this] { backgroundBlurView->setAlpha(1); });
}

void ReactionPopupView::playReaction(const std::shared_ptr<MessageRecord>& message, std::function<void()> completion) {
    isClosing_ = true;
    // Captured now, so a hideNow before the retry or before the end of the frames makes this
    // call's callbacks void.
    const long long generation = generation_;
    const auto weak = weakSelf();
    // The opening frames still run: they stop, and the reaction starts afresh a moment later.
    if (animationImageView->isAnimating()) {
        animationImageView->stopAnimating();
        // With the opening frames stopped and removed, the retry finds nothing animating and goes
        // on past this branch.
        animationImageView->setAnimationImages({});
        foundation::Clock::shared().schedule(
            retryDelay, foundation::guard(weak, [generation, message, completion = std::move(completion)](ReactionPopupView& popup) {
                popup.continueIfCurrent(generation, message, completion);
            }));
        return;
    }
    const QString key = message ? message->reactionType : fallbackReaction;
    // A type without frames of its own plays the fallback reaction. If that is missing too, the
    // list is empty and the completion comes after a delay of zero.
    const std::vector<ui::Image> frames =
        ReactionFrames::menuFrames(key, dark_).value_or(ReactionFrames::menuFrames(fallbackReaction, dark_).value_or(FrameList{}));
    animationImageView->setAnimationImages(frames);
    if (look_.tailed) animationTailView->setAnimationImages(ReactionFrames::menuTailEndFrames(dark_));
    for (const auto& view : {animationTailView, animationImageView}) {
        // Each view's duration comes from its own frame count, so bar and tail run at the same
        // rate even when one has more frames.
        view->setAnimationDuration(durationOf(view->animationImages()));
        view->setAnimationRepeatCount(1);
        view->startAnimating();
    }
    // Sets the last frames as still images once this call has returned, so the views rest on them
    // after the single run.
    foundation::Clock::shared().schedule(0, foundation::guard(weak, [](ReactionPopupView& popup) { popup.setAnimationFrames(); }));
    // The bar's length alone decides when the completion is due; the tail's isn't considered.
    foundation::Clock::shared().schedule(animationImageView->animationDuration(),
                                         foundation::guard(weak, [generation, completion = std::move(completion)](ReactionPopupView& popup) {
                                             if (popup.generation_ == generation && completion) completion();
                                         }));
}

void ReactionPopupView::continueIfCurrent(long long generation, const std::shared_ptr<MessageRecord>& message,
                                          std::function<void()> completion) {
    // After a hideNow the reaction isn't started and its completion is dropped.
    if (generation_ == generation) playReaction(message, std::move(completion));
}

void ReactionPopupView::setAnimationFrames() {
    for (const auto& view : {animationImageView, animationTailView}) {
        const auto& frames = view->animationImages();
        view->setImage(frames.empty() ? ui::Image() : frames.back());
    }
    // The still images have just changed, and the frames are derived from their sizes.
    placeAnimationViews();
}

void ReactionPopupView::close(std::function<void()> completion) {
    const long long generation = generation_;
    const auto self = std::static_pointer_cast<ReactionPopupView>(shared_from_this());
    // Two animations run side by side: the end of the spring takes the menu out, the end of the
    // fade finishes the close and reports it.
    ui::View::animateWithSpring(closeSpringDuration, 0, closeDamping, springVelocity, 0, [self] { self->shrinkStackParent(); },
                                [self, generation](bool) { self->removeStackParentIfCurrent(generation); });
    ui::View::animateKeyframes(fadeDuration, closeFadeDelay, ui::KeyframeAnimationOptionCalculationModeCubic | ui::AnimationOptionLayoutSubviews,
                               [self] { self->addCloseKeyframes(); },
                               [self, generation, completion = std::move(completion)](bool) { self->finishClose(generation, completion); });
}

void ReactionPopupView::shrinkStackParent() {
    stackParentView->setTransform(collapsed(stackParentView->bounds().size));
    stackParentView->layoutIfNeeded();
    layoutIfNeeded();
}

void ReactionPopupView::removeStackParentIfCurrent(long long generation) {
    // Without this check a close overtaken by hideNow and a new show would take the new menu away.
    if (generation_ != generation) return;
    // Restored before the removal, so the menu doesn't come back at a hundredth of its size.
    stackParentView->setTransform(ui::AffineTransform::identity());
    stackParentView->removeFromSuperview();
}

void ReactionPopupView::addCloseKeyframes() {
    const auto self = shared_from_this();
    ui::View::addKeyframe(0, 1, [self, this] {
        backgroundBlurView->setAlpha(0);
        stackParentView->setAlpha(0);
    });
}

void ReactionPopupView::finishClose(long long generation, const std::function<void()>& completion) {
    // A close overtaken by hideNow neither hides the popup again nor calls its completion.
    if (generation_ != generation) return;
    setAlpha(0);
    isClosing_ = false;
    if (completion) completion();
}

void ReactionPopupView::hideNow() {
    // Raised before the animations are removed, because removing them can run their end handlers,
    // which must already find an outdated generation.
    ++generation_;
    isClosing_ = false;
    animationImageView->stopAnimating();
    animationTailView->stopAnimating();
    // Running animations go first, so that the values set below show at once.
    backgroundBlurView->layer()->removeAllAnimations();
    stackParentView->layer()->removeAllAnimations();
    backgroundBlurView->setAlpha(0);
    stackParentView->setAlpha(0);
    stackParentView->setTransform(ui::AffineTransform::identity());
    stackParentView->removeFromSuperview();
    setAlpha(0);
    setHidden(true);
}

}  // namespace velkaro
