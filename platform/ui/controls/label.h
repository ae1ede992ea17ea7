#pragma once

#include "platform/ui/text/attributed_string.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/trait_collection.h"
#include "platform/ui/views/view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ui {

enum class LabelVerticalAlignment { Center, Top, Bottom };

// Read-only text: one line by default, tail truncation, centred vertically in its bounds.
// Measuring (sizeThatFits, intrinsic size, baselines) and drawing use the same layout.
class Label : public View, public BaselineProvider {
public:
    Label();
    explicit Label(const Rect& frame);

    // Plain text takes the label's font, colour and alignment; attributed text keeps its own where set.
    QString text() const { return text_.string(); }
    void setText(const QString& text);
    const AttributedString& attributedText() const { return text_; }
    void setAttributedText(const AttributedString& text);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    const std::optional<Color>& highlightedTextColor() const { return highlightedTextColor_; }
    void setHighlightedTextColor(std::optional<Color> color);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);  // 0: unlimited
    LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(LineBreakMode mode);
    // One-line labels shrink their fonts down to minimumScaleFactor to fit the width.
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSize_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor);
    // The width multi-line text wraps at for its intrinsic size; 0: the bounds width once laid out.
    double preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(double width);

    // Replaces the ellipsis on truncated lines.
    const std::optional<AttributedString>& truncationToken() const { return truncationToken_; }
    void setTruncationToken(std::optional<AttributedString> token);
    // Room kept free around the text, inside the bounds.
    const EdgeInsets& textInsets() const { return insets_; }
    void setTextInsets(const EdgeInsets& insets);
    LabelVerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setVerticalAlignment(LabelVerticalAlignment alignment);

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;
    void draw(QPainter& painter, const Rect& rect) override;
    // A multi-line label without a preferred width wraps at its bounds: a new width changes its height.
    void layoutSubviews() override;

    double firstBaselineFromTop() const override;
    double lastBaselineFromBottom() const override;

    // The text as laid out in the current bounds less the insets (after shrinking), and where it is drawn.
    TextMeasurement currentLayout() const;
    Rect textRect() const;

    // How many layouts of its text the label has made. Drawing and measuring an unchanged label
    // again reuse the kept ones; a change of text, attributes, font, width, line limit, colour or
    // traits makes a new one.
    std::uint64_t layoutGeneration() const { return layoutGeneration_; }

private:
    // Everything a layout depends on; a kept layout serves while its key holds.
    // The text itself is compared in place, so checking a kept layout copies nothing.
    struct LayoutKey {
        TextLayoutOptions options;
        TraitCollection traits;
        std::optional<double> shrinkDownTo;  // the minimum scale when shrinking to fit
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    struct KeptLayout {
        AttributedString text;
        LayoutKey key;
        TextMeasurement layout;
    };
    // The layout of the label's own text at a width, made once per key.
    TextMeasurement measuredLayout(double width) const;
    // The kept layout of the key, the most recently used first, or a new one in place of the least.
    TextMeasurement keptLayout(std::span<std::optional<KeptLayout>> layouts, LayoutKey key) const;

    TextLayoutOptions options(double width) const;
    double wrapWidth() const;
    Size withInsets(Size text) const;
    AttributedString shrunkText() const;
    void textChanged();

    AttributedString text_;
    bool plain_ = true;
    Font font_ = Font::systemFont(17);
    Color textColor_ = Color::black();
    std::optional<Color> highlightedTextColor_;
    bool highlighted_ = false;
    TextAlignment alignment_ = TextAlignment::Natural;
    int numberOfLines_ = 1;
    LineBreakMode lineBreakMode_ = LineBreakMode::ByTruncatingTail;
    bool adjustsFontSize_ = false;
    double minimumScaleFactor_ = 0;
    double preferredMaxLayoutWidth_ = 0;
    std::optional<AttributedString> truncationToken_;
    EdgeInsets insets_;
    LabelVerticalAlignment verticalAlignment_ = LabelVerticalAlignment::Center;
    mutable double intrinsicWrapWidth_ = 0;  // the width the last intrinsic size wrapped at
    mutable std::optional<KeptLayout> drawnLayout_;
    // Two: a row laying out asks for a label's size unbounded, then at the width it gives it.
    mutable std::array<std::optional<KeptLayout>, 2> measuredLayouts_;
    mutable std::uint64_t layoutGeneration_ = 0;
};

}  // namespace ui
