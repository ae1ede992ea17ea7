#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QPaintDevice;

namespace ui {

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

// A font face at a size in points. The system font is Inter (Inter Display from 20 points up, as the
// phone switches optical sizes there); the families the screens name are aliases of bundled faces.
// Colour emoji come from Noto Color Emoji as a fallback family of every font.
class Font {
public:
    Font();  // the system font at 17 points

    static Font systemFont(double size, FontWeight weight = FontWeight::Regular);
    static Font boldSystemFont(double size) { return systemFont(size, FontWeight::Bold); }
    static Font italicSystemFont(double size);
    // Digits all take the width of the widest one, so counters and clocks do not jiggle.
    static Font monospacedDigitSystemFont(double size, FontWeight weight = FontWeight::Regular);
    static Font monospacedSystemFont(double size, FontWeight weight = FontWeight::Regular);

    // A font by name: "Family-Weight" with or without the family's spaces ("HelveticaNeue-Light",
    // "SFProRounded-Bold", "Inter-SemiBold"), "Family Weight" ("SF Pro Rounded Medium"), or a family
    // alone (its regular face). None when the family is neither an alias nor installed, or the weight
    // name is not one.
    static std::optional<Font> named(const QString& name, double size);
    static bool familyExists(const QString& family);
    // The fallback family of every font that colour emoji come from.
    static QString emojiFamily();
    // Installed families plus the alias families, sorted.
    static QStringList familyNames();

    Font withSize(double size) const;
    Font withWeight(FontWeight weight) const;
    Font withMonospacedDigits() const;
    Font withItalic(bool italic) const;

    double pointSize() const { return size_; }
    FontWeight weight() const { return weight_; }
    bool isItalic() const { return italic_; }
    bool hasMonospacedDigits() const { return monospacedDigits_; }
    // The name asked for, or "Face-Weight" of the system face ("Inter-Regular", "InterDisplay-Bold").
    const QString& fontName() const { return name_; }
    // The family the screens see ("SF Pro Display" for an alias), and the bundled one drawn with.
    const QString& familyName() const { return family_; }
    const QString& faceFamily() const { return faceFamily_; }

    // Metrics in points, as the phone reports them: descender is negative, lineHeight is
    // ascender - descender + leading.
    double ascender() const;
    double descender() const;
    double leading() const;
    double lineHeight() const;
    double capHeight() const;
    double xHeight() const;

    // The Qt font for laying text out on textLayoutDevice(), where one device pixel is one of our points.
    QFont qFont() const;

    friend bool operator==(const Font&, const Font&) = default;

private:
    QString systemFaceName() const;

    QString name_;
    QString family_;
    QString faceFamily_;
    double size_ = 17;
    FontWeight weight_ = FontWeight::Regular;
    bool italic_ = false;
    bool monospacedDigits_ = false;
    bool systemFace_ = false;  // follows the optical size switch and names itself
};

// Text is laid out against this device, whose pixels are our points, whatever the resolution it is
// later drawn at. Measure with QFontMetricsF(font.qFont(), textLayoutDevice()).
QPaintDevice* textLayoutDevice();

// "Regular", "Bold"… as in font names.
QString fontWeightName(FontWeight weight);

}  // namespace ui
