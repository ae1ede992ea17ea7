/*
 * Builds a label's attributed text in one pass over the characters: plain ones gather in a pending
 * run, while a digit or colon flushes that run and adds a picture attachment. The paragraph style
 * is laid over the whole result last, once the tallest picture is known.
 */
#include "Velkaro/uikit/inline_image_text.h"

#include "Velkaro/model/diagnostics.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr QChar hairSpace{0x200A};

}  // namespace

void setTextWithInlineImages(ui::Label& label, const QString& fullText, const InlineImageText& style,
                             const std::function<ui::Image(const QString& name)>& picture) {
    // Each digit is a picture the label lays out: past what any screen's clock can show, the rest
    // would only cost layout on every frame.
    QString text = fullText.left(maximumInlineImageTextLength);
    if (text.size() < fullText.size()) {
        // An emoji across the limit would leave its first half as the last unit; dropping it keeps
        // 63 units instead of 64.
        if (text.back().isHighSurrogate()) text.chop(1);
        writeDiagnosticLineOnce(QStringLiteral("the clock shows the first %1 of the time's %2 characters; no screen shows more")
                                    .arg(text.size())
                                    .arg(fullText.size()));
    }
    const ui::Font& font = label.font();
    const double capHeight = font.capHeight();
    const double baseHeight = std::max(1.0, style.heightFactor * capHeight);
    const ui::TextAttributes textAttributes{.font = font, .foregroundColor = label.textColor()};
    ui::AttributedString result;
    QString pending;
    double tallest = 0;
    const auto flushText = [&] {
        if (!pending.isEmpty()) result.append(pending, textAttributes);
        pending.clear();
    };
    for (const QChar character : text) {
        const bool colon = character == u':';
        // isDigit accepts decimal digits of other scripts too, and those are looked up under their
        // own character.
        if (!character.isDigit() && !colon) {
            pending += character;
            continue;
        }
        flushText();
        ui::Image image = picture(style.prefix + character);
        if (image.isNull()) continue;
        if (image.isTemplate()) image = image.withTintColor(label.tintColor());
        const double height = baseHeight * (colon ? style.colonScale : style.digitScale);
        const ui::Size natural = image.size();
        // Proportions are kept: 10 x 20 drawn 30 tall is 15 wide. A picture without height gets a
        // square.
        const double width = natural.height > 0 ? natural.width * height / natural.height : height;
        tallest = std::max(tallest, height);
        // Half the height left over centres the picture: cap height 28 and picture 14 give an
        // offset of 7.
        ui::TextAttachment attachment{image, {0, (capHeight - height) / 2 + style.baselineOffset, width, height}};
        result.append(ui::AttributedString::withAttachment(attachment, textAttributes));
        if (style.spacing != 0) {
            ui::TextAttributes kerned = textAttributes;
            kerned.kern = style.spacing;
            result.append(QString(hairSpace), kerned);
        }
    }
    flushText();
    ui::ParagraphStyle paragraph;
    paragraph.alignment = label.textAlignment();
    // Keeps pictures taller than the font's line from being given too little room.
    paragraph.minimumLineHeight = std::max(font.lineHeight(), tallest);
    result.modifyAttributes({0, result.length()}, [&](ui::TextAttributes& attributes) { attributes.paragraphStyle = paragraph; });
    label.setAttributedText(result);
}

}  // namespace velkaro
