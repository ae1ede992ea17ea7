/*
 * Shows the same text twice on one strip and slides the strip left without end when the text is
 * too wide. The setters change both labels through forBoth, which asks for a new layout.
 * layoutSubviews then measures the text, chooses between still and scrolling, places the strip and
 * starts the animation. setUp has to run before the rest, since the other methods use the labels
 * it makes.
 */
#include "Velkaro/uikit/marquee_label.h"

#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"

#include <limits>

namespace velkaro {

void MarqueeLabel::setUp() {
    ui::View::setUp();
    strip_ = ui::make<ui::View>();
    label_ = ui::make<ui::Label>();
    repeat_ = ui::make<ui::Label>();
    fade_ = ui::make<ui::GradientLayer>();
    setClipsToBounds(true);
    strip_->setUserInteractionEnabled(false);
    addSubview(strip_);
    strip_->addSubview(label_);
    strip_->addSubview(repeat_);
    forBoth([](ui::Label& label) {
        label.setNumberOfLines(1);
        label.setLineBreakMode(ui::LineBreakMode::ByClipping);
    });
    fade_->setStartPoint({0, 0.5});
    fade_->setEndPoint({1, 0.5});
    fade_->setColors({ui::Color::clear(), ui::Color::whiteColor(), ui::Color::whiteColor(), ui::Color::clear()});
}

// The two labels have to look alike, or the jump from the end of one cycle to the start of the
// next would show.
void MarqueeLabel::forBoth(const std::function<void(ui::Label&)>& change) {
    change(*label_);
    change(*repeat_);
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void MarqueeLabel::setText(const QString& text) {
    forBoth([&](ui::Label& label) { label.setText(text); });
}
void MarqueeLabel::setFont(const ui::Font& font) {
    forBoth([&](ui::Label& label) { label.setFont(font); });
}
void MarqueeLabel::setTextColor(const ui::Color& color) {
    forBoth([&](ui::Label& label) { label.setTextColor(color); });
}
void MarqueeLabel::setTextAlignment(ui::TextAlignment alignment) {
    forBoth([&](ui::Label& label) { label.setTextAlignment(alignment); });
}

ui::Size MarqueeLabel::intrinsicContentSize() const { return label_->intrinsicContentSize(); }

void MarqueeLabel::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect box = bounds();
    const double textWidth = label_->sizeThatFits({std::numeric_limits<double>::infinity(), box.height()}).width;
    // A zero rate would divide by zero in the duration below, and an empty box would do so in the
    // fade.
    const bool scrolls = textWidth > box.width() && box.width() > 0 && rate > 0;
    // Each layout drops the running animation, so a scroll begins again from its start with the
    // new widths.
    strip_->layer()->removeAnimation(scrollKey);
    scrolling_ = scrolls;
    ui::View::performWithoutAnimation([&] {
        if (!scrolls) {
            strip_->setFrame(box);
            label_->setFrame({0, 0, box.width(), box.height()});
            repeat_->setHidden(true);
            layer()->setMask(nullptr);
            return;
        }
        // With text 200 wide and a gap of 20, a cycle is 220, the repeat starts at 220 and the
        // strip is 420 wide.
        const double cycle = textWidth + trailingBuffer;
        strip_->setFrame({0, 0, cycle + textWidth, box.height()});
        label_->setFrame({0, 0, textWidth, box.height()});
        repeat_->setFrame({cycle, 0, textWidth, box.height()});
        repeat_->setHidden(false);
        // Capped at half the width, so the four locations below stay in order.
        const double edge = std::clamp(fadeLength / box.width(), 0.0, 0.5);
        fade_->setFrame(box);
        fade_->setLocations({0, edge, 1 - edge, 1});
        layer()->setMask(fadeLength > 0 ? fade_ : nullptr);
    });
    if (!scrolls) return;
    const double cycle = textWidth + trailingBuffer;
    auto scroll = std::make_shared<ui::BasicAnimation>(QStringLiteral("position.x"));
    // Read after the frame is set, because the frame decides the position.
    const double restingX = strip_->layer()->position().x;
    scroll->fromValue = restingX;
    scroll->toValue = restingX - cycle;
    scroll->duration = cycle / rate;
    scroll->repeatCount = ui::Animation::infinity;
    scroll->timingFunction = ui::MediaTimingFunction::linear();
    strip_->layer()->addAnimation(scroll, scrollKey);
}

}  // namespace velkaro
