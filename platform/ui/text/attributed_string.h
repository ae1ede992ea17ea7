#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"
#include "platform/ui/values/geometry.h"
#include "platform/ui/images/image.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// A range of UTF-16 code units.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;

    qsizetype end() const { return location + length; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

enum class TextAlignment { Natural, Left, Center, Right, Justified };

enum class LineBreakMode { ByWordWrapping, ByCharWrapping, ByClipping, ByTruncatingHead, ByTruncatingTail, ByTruncatingMiddle };

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::Natural;
    double lineSpacing = 0;       // extra space between the lines of a paragraph
    double paragraphSpacing = 0;  // extra space after a paragraph
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;  // 0: no maximum
    double lineHeightMultiple = 0;  // 0: natural
    double firstLineHeadIndent = 0;
    double headIndent = 0;
    LineBreakMode lineBreakMode = LineBreakMode::ByWordWrapping;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

enum class UnderlineStyle { None, Single, Thick, DoubleLine };

// A picture standing in the text for one object replacement character (U+FFFC). bounds.y lifts it
// above the baseline (negative values drop it below); an empty bounds size takes the image's size.
struct TextAttachment {
    Image image;
    Rect bounds;
};

struct TextAttributes {
    std::optional<Font> font{};
    std::optional<Color> foregroundColor{};
    std::optional<Color> backgroundColor{};
    std::optional<double> kern{};  // points added after every character
    UnderlineStyle underlineStyle = UnderlineStyle::None;
    std::optional<Color> underlineColor{};
    UnderlineStyle strikethroughStyle = UnderlineStyle::None;
    // Percent of the font size, as the phone has it: positive strokes only, negative fills and strokes.
    std::optional<double> strokeWidth{};
    std::optional<Color> strokeColor{};
    std::optional<ParagraphStyle> paragraphStyle{};
    std::optional<QString> link{};
    std::shared_ptr<const TextAttachment> attachment{};
    QVariantMap custom{};  // keys of the screens' own, carried along untouched

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// Text with attributes over ranges. Runs are kept merged: neighbours never have equal attributes.
class AttributedString {
public:
    static constexpr QChar attachmentCharacter{0xFFFC};

    AttributedString() = default;
    AttributedString(const QString& text, const TextAttributes& attributes = {});
    static AttributedString withAttachment(const TextAttachment& attachment, const TextAttributes& attributes = {});
    // HTML read by QTextDocument with every external resource refused (no images, style sheets or
    // network). Runs carry the base font at their own size in points (the base size when none is
    // given) with bold and italic kept, colours, underlines and link targets; blocks end in "\n".
    // Safe on worker threads.
    static AttributedString fromHtml(const QString& html, const Font& baseFont);
    static AttributedString fromHtmlUtf8(const QByteArray& html, const Font& baseFont);

    // Every run that has a font takes the base font's family and size, keeping its own weight and italic.
    void applyBaseFont(const Font& base);

    const QString& string() const { return text_; }
    qsizetype length() const { return text_.size(); }
    bool isEmpty() const { return text_.isEmpty(); }

    void append(const AttributedString& other);
    void append(const QString& text, const TextAttributes& attributes = {});
    void replace(TextRange range, const AttributedString& replacement);
    AttributedString substring(TextRange range) const;

    // Changes the attributes over a range (clamped to the text) through a function.
    void modifyAttributes(TextRange range, const std::function<void(TextAttributes&)>& change);
    void setAttributes(TextRange range, const TextAttributes& attributes);
    void setFont(TextRange range, const Font& font);
    void setForegroundColor(TextRange range, const Color& color);
    void setKern(TextRange range, double kern);
    void setParagraphStyle(TextRange range, const ParagraphStyle& style);
    void setCustomAttribute(TextRange range, const QString& key, const QVariant& value);

    // Attributes at an index, and the run they hold over. Out-of-range indices give empty attributes.
    TextAttributes attributesAt(qsizetype index, TextRange* effectiveRange = nullptr) const;
    // Each run in order; return false from the visitor to stop.
    void enumerateRuns(const std::function<bool(TextRange, const TextAttributes&)>& visitor) const;
    qsizetype runCount() const { return static_cast<qsizetype>(runs_.size()); }

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    struct Run {
        qsizetype length;
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };
    void splitAt(qsizetype index);
    void merge();

    QString text_;
    std::vector<Run> runs_;
};

}  // namespace ui
