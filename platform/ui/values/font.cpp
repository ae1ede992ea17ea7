/*
 * Turns font requests into immutable-style values and those into QFont objects for layout. System
 * fonts choose their face by size and derive their name from it, whereas fonts made by named keep
 * the face and name they were found with. Changes of size, weight and slant return a copy that
 * passes through withSize, the place where a system font's face and name are brought up to date.
 * Metrics are measured on one shared layout device, so they come out in the same points as the
 * font size.
 */
#include "platform/ui/values/font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {

const QString textFace = QStringLiteral("Inter");
const QString displayFace = QStringLiteral("Inter Display");
const QString monospacedFace = QStringLiteral("DejaVu Sans Mono");
const QString emojiFace = QStringLiteral("Noto Color Emoji");

// The phone switches the system font to its display cut from this size up.
constexpr double displayCutSize = 20;
// Floor for requested sizes, since Qt refuses a point size of zero or less.
constexpr double smallestSize = 0.1;

// The layout device has 144 dpi: two device pixels per Qt point, so a Qt point size of half our size
// gives one device pixel per point. (At exactly 72 dpi Qt 6.4 drops absolute letter spacing.)
constexpr int layoutDotsPerMeter = 5669;
constexpr double qtPointsPerPoint = 0.5;

struct FamilyAlias {
    const char* family;
    const char* face;
};

// Families the screens name, drawn with bundled faces.
constexpr std::array<FamilyAlias, 19> familyAliases{{
    {"SF Pro", "Inter"},
    {"SF Pro Text", "Inter"},
    {"SF Pro Display", "Inter Display"},
    {"SF Pro Rounded", "Inter"},
    {"SF UI Text", "Inter"},
    {"SF UI Display", "Inter Display"},
    {"SF Compact", "Inter"},
    {"SF Compact Text", "Inter"},
    {"SF Compact Display", "Inter Display"},
    {"SF Compact Rounded", "Inter"},
    {"Helvetica Neue", "Inter"},
    {"Helvetica", "Inter"},
    {"Arial", "Inter"},
    {"Apple SD Gothic Neo", "Inter"},
    {"SF Mono", "DejaVu Sans Mono"},
    {"Menlo", "DejaVu Sans Mono"},
    {"Courier", "DejaVu Sans Mono"},
    {"Courier New", "DejaVu Sans Mono"},
    {"Apple Color Emoji", "Noto Color Emoji"},
}};

// One accepted spelling of a weight. parseStyle compares it with squeezed text, so a name with a
// capital or a space would never match.
struct WeightName {
    const char* name;  // lower case, no spaces
    FontWeight weight;
};

// The empty name at the end stands for a style with no weight word: "Italic" is empty once its
// suffix is cut off, and so counts as regular.
constexpr std::array<WeightName, 16> weightNames{{
    {"ultralight", FontWeight::UltraLight}, {"extralight", FontWeight::UltraLight}, {"thin", FontWeight::Thin},
    {"light", FontWeight::Light},           {"regular", FontWeight::Regular},       {"roman", FontWeight::Regular},
    {"book", FontWeight::Regular},          {"medium", FontWeight::Medium},         {"semibold", FontWeight::Semibold},
    {"demibold", FontWeight::Semibold},     {"bold", FontWeight::Bold},             {"heavy", FontWeight::Heavy},
    {"extrabold", FontWeight::Heavy},       {"black", FontWeight::Black},           {"ultrabold", FontWeight::Heavy},
    {"", FontWeight::Regular},
}};

// Makes "Helvetica Neue", "HelveticaNeue" and "helvetica neue" compare equal. Hyphens stay, so
// named has to split them off first.
QString squeezed(const QString& text) { return QString(text).remove(QLatin1Char(' ')).toLower(); }

QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
    // Thin is the lightest weight in Qt, with ExtraLight next. UltraLight therefore maps to Thin
    // and Thin to ExtraLight, which keeps the two in order although the names cross.
    case FontWeight::UltraLight: return QFont::Thin;
    case FontWeight::Thin: return QFont::ExtraLight;
    case FontWeight::Light: return QFont::Light;
    case FontWeight::Regular: return QFont::Normal;
    case FontWeight::Medium: return QFont::Medium;
    case FontWeight::Semibold: return QFont::DemiBold;
    case FontWeight::Bold: return QFont::Bold;
    case FontWeight::Heavy: return QFont::ExtraBold;
    case FontWeight::Black: return QFont::Black;
    }
    return QFont::Normal;
}

// The family is the name the font reports, and the face is the one it is drawn with. They differ
// for aliases, as with "Menlo" and "DejaVu Sans Mono".
struct ResolvedFamily {
    QString family;
    QString face;
};

// The alias or installed family whose name matches, ignoring spaces and case.
std::optional<ResolvedFamily> resolveFamily(const QString& requested) {
    const QString key = squeezed(requested);
    if (key.isEmpty()) return std::nullopt;
    // Aliases are tried before installed families, so "Arial" is drawn with Inter even on a
    // machine that has Arial. This keeps text the same width from one machine to another.
    for (const auto& alias : familyAliases)
        if (squeezed(QString::fromLatin1(alias.family)) == key)
            return ResolvedFamily{QString::fromLatin1(alias.family), QString::fromLatin1(alias.face)};
    for (const QString& installed : QFontDatabase::families())
        if (squeezed(installed) == key) return ResolvedFamily{installed, installed};
    return std::nullopt;
}

struct ParsedStyle {
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
};

// Cuts a slant suffix off and looks the rest up as a weight: "Semibold Italic" becomes
// "semibolditalic", then "semibold" with italic set. The rest must match a name in full, so an
// unknown word gives no style instead of falling back to regular.
std::optional<ParsedStyle> parseStyle(const QString& text) {
    QString key = squeezed(text);
    ParsedStyle style;
    for (const QString& suffix : {QStringLiteral("italic"), QStringLiteral("oblique")}) {
        if (key.endsWith(suffix)) {
            style.italic = true;
            key.chop(suffix.size());
        }
    }
    for (const auto& entry : weightNames) {
        if (key == QLatin1String(entry.name)) {
            style.weight = entry.weight;
            return style;
        }
    }
    return std::nullopt;
}

}  // namespace

// The image exists only to give Qt a fixed resolution to measure against, so layout doesn't depend
// on the screen. It is built on the first call and lives until the program ends, so callers may
// keep the pointer but must not delete it.
QPaintDevice* textLayoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(layoutDotsPerMeter);
        image.setDotsPerMeterY(layoutDotsPerMeter);
        return image;
    }();
    return &device;
}

QString fontWeightName(FontWeight weight) {
    switch (weight) {
    case FontWeight::UltraLight: return QStringLiteral("UltraLight");
    case FontWeight::Thin: return QStringLiteral("Thin");
    case FontWeight::Light: return QStringLiteral("Light");
    case FontWeight::Regular: return QStringLiteral("Regular");
    case FontWeight::Medium: return QStringLiteral("Medium");
    case FontWeight::Semibold: return QStringLiteral("Semibold");
    case FontWeight::Bold: return QStringLiteral("Bold");
    case FontWeight::Heavy: return QStringLiteral("Heavy");
    case FontWeight::Black: return QStringLiteral("Black");
    }
    return {};
}

// The name is built in the body because systemFaceName reads the face, weight and slant, which
// must be set by then.
Font::Font() : family_(textFace), faceFamily_(textFace), systemFace_(true) { name_ = systemFaceName(); }


// The face "Inter Display" in semibold italic gives "InterDisplay-SemiboldItalic".
QString Font::systemFaceName() const {
    return QString(faceFamily_).remove(QLatin1Char(' ')) + QLatin1Char('-') + fontWeightName(weight_) +
           (italic_ ? QStringLiteral("Italic") : QString());
}

Font Font::systemFont(double size, FontWeight weight) {
    Font font;
    font.weight_ = weight;
    // Setting the size last also picks the face and rebuilds the name with the new weight. Size 17
    // gives Inter, and 20 gives Inter Display.
    return font.withSize(size);
}

Font Font::italicSystemFont(double size) {
    Font font;
    font.italic_ = true;
    return font.withSize(size);
}

Font Font::monospacedDigitSystemFont(double size, FontWeight weight) { return systemFont(size, weight).withMonospacedDigits(); }

Font Font::monospacedSystemFont(double size, FontWeight weight) {
    // The name is in the alias table, so the lookup always succeeds. Without that entry, value()
    // would throw on a machine that has no such family.
    Font font = Font::named(QStringLiteral("SF Mono"), size).value();
    return font.withWeight(weight);
}

// Accepts "Family-Style", a bare family, or a family followed by a weight in words. Gives nothing
// when either the family or the style is unknown, so callers have to handle a missing font.
std::optional<Font> Font::named(const QString& name, double size) {
    std::optional<ResolvedFamily> family;
    // Starts as regular and upright, which is what a bare family such as "Menlo" keeps. Starting
    // empty would make the check further down reject it.
    std::optional<ParsedStyle> style = ParsedStyle{};
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    // A hyphen at the very start leaves no family before it, so such a name is treated as having
    // none.
    if (dash > 0) {
        family = resolveFamily(name.left(dash));
        style = parseStyle(name.mid(dash + 1));
    } else if (!(family = resolveFamily(name))) {
        // "Family Weight": the weight is the last one or two words.
        const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // At least one word is left for the family. In "SF Pro Semi Bold" the word "Bold" parses
        // but "SF Pro Semi" is normally no family, so the second round tries "SemiBold" with "SF
        // Pro" and succeeds.
        for (qsizetype styleWords = 1; styleWords <= 2 && styleWords < words.size() && !family; ++styleWords) {
            style = parseStyle(words.mid(words.size() - styleWords).join(QString()));
            if (style) family = resolveFamily(words.mid(0, words.size() - styleWords).join(QLatin1Char(' ')));
        }
    }
    if (!family || !style) return std::nullopt;
    Font font;
    // Keeps withSize from switching the face at the display size or replacing the requested name.
    font.systemFace_ = false;
    font.name_ = name;
    font.family_ = family->family;
    font.faceFamily_ = family->face;
    font.weight_ = style->weight;
    font.italic_ = style->italic;
    font.size_ = std::max(size, smallestSize);
    return font;
}

bool Font::familyExists(const QString& family) { return resolveFamily(family).has_value(); }

QStringList Font::familyNames() {
    QStringList names = QFontDatabase::families();
    for (const auto& alias : familyAliases) names.append(QString::fromLatin1(alias.family));
    // An alias such as "Helvetica" may also be installed, and would then be listed twice.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

Font Font::withSize(double size) const {
    Font font = *this;
    font.size_ = std::max(size, smallestSize);
    if (font.systemFace_) {
        // Compares the size after the floor is applied: 19.9 gives the text face and 20 the
        // display face.
        font.faceFamily_ = font.size_ >= displayCutSize ? displayFace : textFace;
        font.name_ = font.systemFaceName();
    }
    return font;
}

Font Font::withWeight(FontWeight weight) const {
    Font font = *this;
    font.weight_ = weight;
    // The size stays as it was; the call is made to rebuild a system font's name, which contains
    // the weight.
    return font.withSize(size_);
}

Font Font::withMonospacedDigits() const {
    Font font = *this;
    font.monospacedDigits_ = true;
    return font;
}

Font Font::withItalic(bool italic) const {
    Font font = *this;
    font.italic_ = italic;
    return font.withSize(size_);
}

QString Font::emojiFamily() { return emojiFace; }

QFont Font::qFont() const {
    QFont font;
    // Characters the first face lacks, emoji above all, are looked up in the second.
    font.setFamilies({faceFamily_, emojiFace});
    font.setWeight(qtWeight(weight_));
    font.setItalic(italic_);
    // Size 17 is set as 8.5 Qt points, which on the 144 dpi layout device come to 17 pixels.
    font.setPointSizeF(size_ * qtPointsPerPoint);
    // Hinting fits glyphs to whole pixels, and at one pixel per point that could shift the
    // measured sizes noticeably.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

double Font::ascender() const { return QFontMetricsF(qFont(), textLayoutDevice()).ascent(); }
// Qt gives the descent as a positive distance below the baseline. The sign is turned here, so a
// descent of 4 is returned as -4 and the glyph height is ascender minus descender.
double Font::descender() const { return -QFontMetricsF(qFont(), textLayoutDevice()).descent(); }
double Font::leading() const { return QFontMetricsF(qFont(), textLayoutDevice()).leading(); }
// Qt's line spacing already includes the leading, so callers must not add it again.
double Font::lineHeight() const { return QFontMetricsF(qFont(), textLayoutDevice()).lineSpacing(); }
double Font::capHeight() const { return QFontMetricsF(qFont(), textLayoutDevice()).capHeight(); }
double Font::xHeight() const { return QFontMetricsF(qFont(), textLayoutDevice()).xHeight(); }

}  // namespace ui
