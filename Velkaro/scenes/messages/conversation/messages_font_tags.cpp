/*
 * Builds the fonts for tagged status text and turns such text into an attributed string.
 * messagesStatusFonts fills a table of weights; fontTaggedText cuts the source at each "<", looks
 * up what stands before the ">" in such a table and appends the rest in that font. No state is
 * kept between calls.
 */
#include "Velkaro/scenes/messages/conversation/messages_font_tags.h"

#include <QStringList>

namespace velkaro {

MessagesFontTable messagesStatusFonts(double size, const std::optional<ui::Font>& chosenFont) {
    MessagesFontTable fonts;
    const std::pair<const char*, ui::FontWeight> weights[] = {
        {"bold", ui::FontWeight::Bold}, {"semibold", ui::FontWeight::Semibold}, {"regular", ui::FontWeight::Regular}};
    for (const auto& [key, weight] : weights) {
        fonts.emplace(QString::fromLatin1(key), chosenFont ? chosenFont->withSize(size).withWeight(weight) : ui::Font::systemFont(size, weight));
    }
    return fonts;
}

ui::AttributedString fontTaggedText(const QString& source, const MessagesFontTable& fonts, const ui::Font& fallback,
                                    const ui::Color& color) {
    const auto fontFor = [&fonts](const QString& key) -> std::optional<ui::Font> {
        const auto found = fonts.find(key);
        return found == fonts.end() ? std::nullopt : std::optional(found->second);
    };
    const ui::Font standard = fontFor(QStringLiteral("semibold")).value_or(fontFor(QStringLiteral("regular")).value_or(fallback));
    QString text = source;
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    ui::AttributedString result;
    // "Read <regular>9:41" splits into "Read " and "regular>9:41", and the second piece has two
    // parts, key and text. A tag therefore holds just up to the next "<".
    for (const QString& piece : text.split(u'<')) {
        const QStringList parts = piece.split(u'>');
        if (parts.size() == 2) {
            result.append(parts[1], {.font = fontFor(parts[0].toLower()).value_or(standard), .foregroundColor = color});
        } else {
            // A piece with two or more ">" goes in whole, its ">" marks included.
            result.append(piece, {.font = standard, .foregroundColor = color});
        }
    }
    return result;
}

}  // namespace velkaro
