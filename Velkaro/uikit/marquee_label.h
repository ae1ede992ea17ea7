#pragma once

#include "Velkaro/engine/view_calibration.h"

#include "platform/ui/controls/label.h"
#include "platform/ui/layers/gradient_layer.h"

namespace velkaro {

// A one-line label that scrolls text too long for its width round and round: the text, a gap, the
// text again, at a steady rate, its edges faded. Text that fits sits still, aligned, unfaded. The
// calibration walk leaves it as its owner coloured it.
class MarqueeLabel : public ui::View, public KeepsOwnCalibration {
public:
    static inline const QString scrollKey = QStringLiteral("marquee");

    double trailingBuffer = 20;  // points between the end of the text and its next start
    double rate = 20;            // points per second
    double fadeLength = 20;      // points faded at each edge while scrolling

    QString text() const { return label_->text(); }
    void setText(const QString& text);
    void setFont(const ui::Font& font);
    void setTextColor(const ui::Color& color);
    void setTextAlignment(ui::TextAlignment alignment);

    bool isScrolling() const { return scrolling_; }
    // The strip that moves, holding the text and its repeat.
    const std::shared_ptr<ui::View>& scrollView() const { return strip_; }
    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<ui::Label>& repeatLabel() const { return repeat_; }
    const std::shared_ptr<ui::GradientLayer>& fadeMask() const { return fade_; }

    ui::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void forBoth(const std::function<void(ui::Label&)>& change);

    std::shared_ptr<ui::View> strip_;
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::Label> repeat_;
    std::shared_ptr<ui::GradientLayer> fade_;
    bool scrolling_ = false;
};

}  // namespace velkaro
