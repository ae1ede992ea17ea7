/*
 * Converts dates and attributed text to and from keyed archive records. Text is stored as its
 * characters plus an ordered list of runs, each written by a helper class private to this code.
 * Decoding mirrors this: the archive rebuilds the run objects, and the text decoder lays them end
 * to end over the string. Damaged input either makes a decoder return null or falls back to a
 * default, depending on the field.
 */
#include "Velkaro/scenes/messages/kit/kvt_message_coding.h"

#include <cmath>

namespace velkaro {

namespace {

// Fixed in UTC, so stored seconds do not depend on the machine's time zone.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
// A run longer than any text is refused rather than spread over memory.
constexpr qint64 maximumRunLength = 1 << 24;

foundation::ArchivedValueMap colorValues(const ui::Color& color) {
    return {{QStringLiteral("red"), color.red()},
            {QStringLiteral("green"), color.green()},
            {QStringLiteral("blue"), color.blue()},
            {QStringLiteral("alpha"), color.alpha()}};
}

std::optional<ui::Color> colorFromValues(const std::optional<foundation::ArchivedValueMap>& values) {
    if (!values) return std::nullopt;
    // A channel that is missing or not stored as a double stays 0, alpha included. Unknown keys
    // are ignored. Only a wholly absent map yields no colour.
    double channels[4] = {0, 0, 0, 0};
    const QString names[4] = {QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("alpha")};
    for (const auto& [key, value] : *values) {
        for (int index = 0; index < 4; ++index) {
            if (key == names[index] && std::holds_alternative<double>(value)) channels[index] = std::get<double>(value);
        }
    }
    return ui::Color(channels[0], channels[1], channels[2], channels[3]);
}

// One run: the attributes over `length` characters.
class ArchivedTextRun : public foundation::Coding {
public:
    ArchivedTextRun(qsizetype length, ui::TextAttributes attributes) : length_(length), attributes_(std::move(attributes)) {}
    qsizetype length() const { return length_; }
    const ui::TextAttributes& attributes() const { return attributes_; }
    QString archiveClassName() const override { return ArchivedAttributedString::runClassName; }

    // Optional attributes are written only when set, so that absence in the archive means absence
    // in the run. The two line styles are always written.
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override {
        coder.encodeInt64(QStringLiteral("length"), length_);
        if (const auto& font = attributes_.font) {
            // Builds the system font of the same size, weight and slant and compares names. A
            // match is recorded as a flag, so that decode asks for the system font instead of
            // looking it up by name.
            const bool system = ui::Font::systemFont(font->pointSize(), font->weight()).withItalic(font->isItalic()).fontName() ==
                                font->fontName();
            coder.encodeString(QStringLiteral("fontName"), font->fontName());
            coder.encodeDouble(QStringLiteral("fontSize"), font->pointSize());
            coder.encodeInt64(QStringLiteral("fontWeight"), static_cast<qint64>(font->weight()));
            coder.encodeBool(QStringLiteral("fontItalic"), font->isItalic());
            coder.encodeBool(QStringLiteral("fontMonospacedDigits"), font->hasMonospacedDigits());
            coder.encodeBool(QStringLiteral("fontSystem"), system);
        }
        if (attributes_.foregroundColor) coder.encodeValueMap(QStringLiteral("foregroundColor"), colorValues(*attributes_.foregroundColor));
        if (attributes_.backgroundColor) coder.encodeValueMap(QStringLiteral("backgroundColor"), colorValues(*attributes_.backgroundColor));
        if (attributes_.underlineColor) coder.encodeValueMap(QStringLiteral("underlineColor"), colorValues(*attributes_.underlineColor));
        if (attributes_.kern) coder.encodeDouble(QStringLiteral("kern"), *attributes_.kern);
        coder.encodeInt64(QStringLiteral("underline"), static_cast<qint64>(attributes_.underlineStyle));
        coder.encodeInt64(QStringLiteral("strikethrough"), static_cast<qint64>(attributes_.strikethroughStyle));
        if (attributes_.link) coder.encodeString(QStringLiteral("link"), *attributes_.link);
        if (const auto& style = attributes_.paragraphStyle) {
            coder.encodeInt64(QStringLiteral("alignment"), static_cast<qint64>(style->alignment));
            coder.encodeDouble(QStringLiteral("lineSpacing"), style->lineSpacing);
            coder.encodeDouble(QStringLiteral("paragraphSpacing"), style->paragraphSpacing);
            coder.encodeInt64(QStringLiteral("lineBreakMode"), static_cast<qint64>(style->lineBreakMode));
        }
    }

    static foundation::CodingPtr decode(foundation::KeyedUnarchiver& coder) {
        const qint64 length = coder.decodeInt64(QStringLiteral("length"));
        if (length < 0 || length > maximumRunLength) return nullptr;
        ui::TextAttributes attributes;
        if (const auto name = coder.decodeString(QStringLiteral("fontName"))) {
            const double size = coder.decodeDouble(QStringLiteral("fontSize"));
            const qint64 weight = coder.decodeInt64(QStringLiteral("fontWeight"));
            // Checked before the cast, since a number outside the enum must not become a
            // FontWeight. A weight added above Black would need this bound raised, or runs using
            // it would be refused.
            if (!std::isfinite(size) || weight < 0 || weight > static_cast<qint64>(ui::FontWeight::Black)) return nullptr;
            const auto fontWeight = static_cast<ui::FontWeight>(weight);
            const bool italic = coder.decodeBool(QStringLiteral("fontItalic"));
            std::optional<ui::Font> font = coder.decodeBool(QStringLiteral("fontSystem"))
                                               ? std::optional(ui::Font::systemFont(size, fontWeight))
                                               : ui::Font::named(*name, size);
            // A named font that cannot be found here leaves the run without a font, and its other
            // attributes are still restored.
            if (font) {
                font = font->withWeight(fontWeight).withItalic(italic);
                if (coder.decodeBool(QStringLiteral("fontMonospacedDigits"))) font = font->withMonospacedDigits();
                attributes.font = font;
            }
        }
        attributes.foregroundColor = colorFromValues(coder.decodeValueMap(QStringLiteral("foregroundColor")));
        attributes.backgroundColor = colorFromValues(coder.decodeValueMap(QStringLiteral("backgroundColor")));
        attributes.underlineColor = colorFromValues(coder.decodeValueMap(QStringLiteral("underlineColor")));
        // The presence test keeps an explicit kern of 0 apart from no kern at all.
        if (coder.containsValue(QStringLiteral("kern"))) attributes.kern = coder.decodeDouble(QStringLiteral("kern"));
        // An unknown line style becomes None, unlike a bad font weight, which refuses the run.
        const auto lineStyle = [&](const QString& key) {
            const qint64 raw = coder.decodeInt64(key);
            return raw >= 0 && raw <= static_cast<qint64>(ui::UnderlineStyle::DoubleLine) ? static_cast<ui::UnderlineStyle>(raw)
                                                                                         : ui::UnderlineStyle::None;
        };
        attributes.underlineStyle = lineStyle(QStringLiteral("underline"));
        attributes.strikethroughStyle = lineStyle(QStringLiteral("strikethrough"));
        attributes.link = coder.decodeString(QStringLiteral("link"));
        // The encoder writes the four paragraph values together, so the alignment key stands for
        // the whole style. Without it the run gets no paragraph style, rather than a default one.
        if (coder.containsValue(QStringLiteral("alignment"))) {
            ui::ParagraphStyle style;
            const qint64 alignment = coder.decodeInt64(QStringLiteral("alignment"));
            const qint64 lineBreak = coder.decodeInt64(QStringLiteral("lineBreakMode"));
            // An alignment or line break outside its enum keeps the default from ParagraphStyle.
            if (alignment >= 0 && alignment <= static_cast<qint64>(ui::TextAlignment::Justified))
                style.alignment = static_cast<ui::TextAlignment>(alignment);
            if (lineBreak >= 0 && lineBreak <= static_cast<qint64>(ui::LineBreakMode::ByTruncatingMiddle))
                style.lineBreakMode = static_cast<ui::LineBreakMode>(lineBreak);
            style.lineSpacing = coder.decodeDouble(QStringLiteral("lineSpacing"));
            style.paragraphSpacing = coder.decodeDouble(QStringLiteral("paragraphSpacing"));
            attributes.paragraphStyle = style;
        }
        return std::make_shared<ArchivedTextRun>(length, std::move(attributes));
    }

private:
    qsizetype length_;
    ui::TextAttributes attributes_;
};

}  // namespace

void ArchivedDate::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    // Dividing by 1000.0 keeps the milliseconds: 1500 ms after the reference is stored as 1.5.
    // Earlier dates come out negative.
    coder.encodeDouble(QStringLiteral("NS.time"), referenceDate.msecsTo(date_) / 1000.0);
}

foundation::CodingPtr ArchivedDate::decode(foundation::KeyedUnarchiver& coder) {
    // The limit also protects the conversion below: 9e15 seconds is 9e18 milliseconds, just under
    // the qint64 maximum of about 9.22e18. The finite check comes first because NaN would pass the
    // comparison.
    const double seconds = coder.decodeDouble(QStringLiteral("NS.time"));
    // Beyond about ±285 million years QDateTime cannot hold the instant.
    if (!std::isfinite(seconds) || std::abs(seconds) > 9e15) return nullptr;
    // Rounds instead of truncating, because a decimal fraction of a second may sit slightly below
    // its true value as a double and would lose a millisecond.
    return std::make_shared<ArchivedDate>(referenceDate.addMSecs(static_cast<qint64>(std::llround(seconds * 1000))));
}

void ArchivedAttributedString::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    coder.encodeString(QStringLiteral("NSString"), text_.string());
    // Runs carry a length but no start, so their order in this list is what places them.
    std::vector<foundation::CodingPtr> runs;
    text_.enumerateRuns([&](ui::TextRange range, const ui::TextAttributes& attributes) {
        runs.push_back(std::make_shared<ArchivedTextRun>(range.length, attributes));
        return true;
    });
    coder.encodeObjectList(QStringLiteral("runs"), runs);
}

foundation::CodingPtr ArchivedAttributedString::decode(foundation::KeyedUnarchiver& coder) {
    const auto string = coder.decodeString(QStringLiteral("NSString"));
    if (!string) return nullptr;
    ui::AttributedString text(*string);
    const auto runs = coder.decodeObjectList(QStringLiteral("runs"));
    qsizetype location = 0;
    // A missing list is treated as empty, which gives the bare characters without attributes.
    for (const auto& object : runs.value_or(std::vector<foundation::CodingPtr>{})) {
        const auto run = std::dynamic_pointer_cast<ArchivedTextRun>(object);
        // Each run must fit in what is left of the string. For 11 characters with runs of 5 and 6,
        // the second is tested as 6 > 11 - 5, which is false, and location ends at 11. A third run
        // of 1 would be refused. Runs that stop short are accepted, and the rest of the text stays
        // unstyled.
        if (!run || run->length() > text.length() - location) return nullptr;
        text.setAttributes({location, run->length()}, run->attributes());
        location += run->length();
    }
    return std::make_shared<ArchivedAttributedString>(std::move(text));
}

// The run class has to be registered here, since its type is not visible outside this code and the
// text decoder depends on it for its list.
void registerArchivedValueClasses(foundation::ClassRegistry& registry) {
    registry.registerClass(ArchivedDate::className, &ArchivedDate::decode);
    registry.registerClass(ArchivedAttributedString::className, &ArchivedAttributedString::decode);
    registry.registerClass(ArchivedAttributedString::runClassName, &ArchivedTextRun::decode);
}

}  // namespace velkaro
