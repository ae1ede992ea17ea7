#pragma once

#include "platform/ui/text/attributed_string.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/text/text_measurement.h"

#include <optional>
#include <variant>

namespace ui {

enum class TextLayerTruncation { None, Start, End, Middle };

// Plain text takes the layer's font, size and colour; an attributed string keeps its own
// attributes and takes the layer's only for runs that carry none.
using TextLayerString = std::variant<QString, AttributedString>;

// Draws a string from the top of its bounds. "foregroundColor" and "fontSize" animate. The text is
// rasterised at contentsScale, so a layer left at scale 1 looks soft on a denser screen.
class TextLayer : public Layer {
public:
    static constexpr double defaultFontSize = 36;


    const TextLayerString& string() const { return string_; }
    void setString(TextLayerString string) { assign(u"string", string_, std::move(string)); }
    // The face to draw with; its own size is ignored in favour of fontSize. None: the system font.
    const std::optional<Font>& font() const { return font_; }
    void setFont(std::optional<Font> font) { assign(u"font", font_, std::move(font)); }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { setValue(QStringLiteral("fontSize"), size); }
    Color foregroundColor() const { return foregroundColor_; }
    void setForegroundColor(const Color& color) { setValue(QStringLiteral("foregroundColor"), color); }
    // Horizontal placement within the bounds' width; justified needs wrapping.
    TextAlignment alignmentMode() const { return alignmentMode_; }
    void setAlignmentMode(TextAlignment alignment) { assign(u"alignmentMode", alignmentMode_, alignment); }
    // Wrapped text breaks at the bounds' width; otherwise only line breaks in the text start new lines.
    bool isWrapped() const { return wrapped_; }
    void setWrapped(bool wrapped) { assign(u"wrapped", wrapped_, wrapped); }
    // Wrapped text truncates the last line that fits in the bounds' height; unwrapped text keeps one
    // line cut to the bounds' width. Start and middle apply when one line shows; more lines are cut at the end.
    TextLayerTruncation truncationMode() const { return truncationMode_; }
    void setTruncationMode(TextLayerTruncation mode) { assign(u"truncationMode", truncationMode_, mode); }

    // The text as drawn, laid out for the bounds; layoutOrigin() places it.
    TextMeasurement layout() const;
    // Where the layout's top-left goes in bounds coordinates.
    Point layoutOrigin(const TextMeasurement& layout) const;

    void drawInContext(QPainter& painter) const override;
    const LayerPropertyTable* ownProperties() const override;

protected:
    std::shared_ptr<Layer> makeCopy() const override;

private:
    AttributedString attributedText() const;
    TextLayoutOptions baseOptions() const;

    TextLayerString string_;
    std::optional<Font> font_;
    double fontSize_ = defaultFontSize;
    Color foregroundColor_ = Color::whiteColor();
    TextAlignment alignmentMode_ = TextAlignment::Natural;
    bool wrapped_ = false;
    TextLayerTruncation truncationMode_ = TextLayerTruncation::None;
};

}  // namespace ui
