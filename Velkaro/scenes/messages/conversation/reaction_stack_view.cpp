#include "Velkaro/scenes/messages/conversation/reaction_stack_view.h"

#include "Velkaro/uikit/image_helpers.h"

#include <algorithm>
#include <iterator>

namespace velkaro {

namespace {

constexpr double slideDuration = 0.3;

}  // namespace

ReactionStackView::ReactionStackView() { setUserInteractionEnabled(false); }

std::shared_ptr<ReactionStackView> ReactionStackView::findSibling(const ui::View& view) {
    const auto parent = view.superview();
    if (!parent) return nullptr;
    for (const auto& sibling : parent->subviews())
        if (auto stack = std::dynamic_pointer_cast<ReactionStackView>(sibling)) return stack;
    return nullptr;
}

std::shared_ptr<ReactionStackView> ReactionStackView::attach(const std::shared_ptr<ui::View>& reactionImageView) {
    if (!reactionImageView) return nullptr;
    if (auto known = findSibling(*reactionImageView)) return known;
    const auto parent = reactionImageView->superview();
    if (!parent) return nullptr;
    auto stack = ui::make<ReactionStackView>();
    parent->insertSubviewBelow(stack, reactionImageView);
    stack->setFrame(reactionImageView->frame());
    return stack;
}

void ReactionStackView::setReactions(std::vector<ui::Image> images, const ui::Image& front, bool tailOnRight, int row,
                                     const ui::Color& borderColor, bool animate) {
    // Exactly one picture put in front of the list this row showed before.
    bool newOnFront = false;
    if (animate && row == row_ && !images.empty()) {
        const std::size_t kept = std::min(images_.size(), images.size() - 1);
        // The same list again puts nothing in front, one disc long or not.
        newOnFront = images.size() - 1 == kept && std::equal(images.begin() + 1, images.end(), images_.begin()) && images != images_;
    }
    images_ = std::move(images);
    row_ = row;
    front_ = front;
    tailOnRight_ = tailOnRight;
    for (const auto& disc : discs_) disc->removeFromSuperview();
    discs_.clear();
    for (const auto& image : images_) {
        auto disc = ui::make<ui::View>();
        disc->setClipsToBounds(true);
        disc->layer()->setBorderColor(borderColor);
        disc->addSubview(ui::make<ui::ImageView>(image));
        // The first picture's disc lies in front of the later ones.
        insertSubview(disc, 0);
        discs_.push_back(disc);
    }
    slotShift_ = newOnFront ? 0 : 1;
    setNeedsLayout();
    layoutIfNeeded();
    if (!newOnFront) return;
    slotShift_ = 1;
    const auto self = shared_from_this();
    ui::View::animate(slideDuration, 0, ui::AnimationOptionCurveEaseOut | ui::AnimationOptionBeginFromCurrentState, [self] {
        self->setNeedsLayout();
        self->layoutIfNeeded();
    });
}

void ReactionStackView::clear() {
    for (const auto& disc : discs_) disc->removeFromSuperview();
    discs_.clear();
    images_.clear();
    row_ = -1;
}

void ReactionStackView::layoutSubviews() {
    ui::View::layoutSubviews();
    layoutDiscs();
}

void ReactionStackView::layoutDiscs() {
    const ui::Rect b = bounds();
    // The mark's picture fitted into the view, centred.
    const ui::Size fitted = aspectFitSize(front_, b.width(), b.height(), true);
    if (fitted.height <= 0) return;
    const ui::Rect fit{b.midX() - fitted.width / 2, b.midY() - fitted.height / 2, fitted.width, fitted.height};
    const double k = fit.height() / designHeight;
    const double inset = glyphInset * k;
    const double anchorX = tailOnRight_ ? fit.maxX() - inset : fit.minX() + inset;
    const double anchorY = fit.minY() + glyphDrop * k;
    const double radius = discRadius * k;
    for (std::size_t i = 0; i < discs_.size(); ++i) {
        // Past the last slot the discs share it.
        const Slot& slot = slotTable[std::min<std::size_t>(std::size_t(slotShift_) + i, std::size(slotTable) - 1)];
        const auto& disc = discs_[i];
        const double step = slot.step * stepUnit * k * (tailOnRight_ ? -1 : 1);
        disc->setTransform(ui::AffineTransform::identity());
        disc->setBounds({0, 0, 2 * radius, 2 * radius});
        disc->setCenter({anchorX + step, anchorY});
        disc->setTransform(ui::AffineTransform::identity().scaledBy(slot.scale, slot.scale));
        disc->layer()->setCornerRadius(radius);
        disc->layer()->setBorderWidth(borderWidth * k);
        const auto glyph = std::static_pointer_cast<ui::ImageView>(disc->subviews().front());
        const ui::Size picture = glyph->image().size();
        if (picture.height <= 0) continue;
        const double w = fit.height() * picture.width / picture.height;
        const double x = tailOnRight_ ? radius - (w - inset) : radius - inset;
        glyph->setFrame({x, radius - glyphDrop * k, w, fit.height()});
    }
}

}  // namespace velkaro
