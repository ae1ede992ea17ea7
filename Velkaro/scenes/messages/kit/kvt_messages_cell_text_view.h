#pragma once

#include "platform/ui/text/attributed_string.h"
#include "platform/ui/text/text_measurement.h"
#include "platform/ui/views/view.h"

#include <optional>

namespace velkaro {

// The text of a message bubble: attributed text inside a container inset, with the platform text
// view's line padding. Measured and drawn from one layout, so a bubble sized by it fits what it draws.
class KvtMessagesCellTextView : public ui::View {
public:
    static constexpr double lineFragmentPadding = 5;

    const ui::AttributedString& attributedText() const { return text_; }
    void setAttributedText(const ui::AttributedString& text);
    const ui::EdgeInsets& textContainerInset() const { return inset_; }
    void setTextContainerInset(const ui::EdgeInsets& inset);
    // Default colour and font of runs that carry none.
    void setTextColor(const ui::Color& color);
    const ui::Font& font() const { return font_; }
    void setFont(const ui::Font& font);

    // The tight size of the text wrapped at the width (unbounded for 0), insets and padding included.
    ui::Size sizeThatFits(ui::Size size) const override;
    void draw(QPainter& painter, const ui::Rect& rect) override;

private:
    ui::TextLayoutOptions options(double width) const;
    // The layout drawn last, kept while text, look and width stay: a view moved to a new place is
    // drawn again without laying its text out again.
    const ui::TextMeasurement& layout(double width);
    void forgetLayout() { layout_.reset(); }

    ui::AttributedString text_;
    ui::EdgeInsets inset_{8, 0, 8, 0};
    ui::Color textColor_ = ui::Color::black();
    ui::Font font_ = ui::Font::systemFont(17);
    std::optional<ui::TextMeasurement> layout_;
    double layoutWidth_ = 0;
};

}  // namespace velkaro
