/*
 * Turns a symbol name into a template image. The name goes through the alias table to an SVG in
 * the compiled-in resources, the stroke widths in its text are rewritten for the asked weight, and
 * the result is rendered at a height taken from the system font. File lookups depend on the
 * resources being registered first, which symbolPath does on its first call.
 */
#include "platform/ui/images/symbol.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>


// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside ui.
static void initialiseSymbolResources() { Q_INIT_RESOURCE(symbols); }

namespace ui {

namespace {

const QString symbolFolder = QStringLiteral(":/ui/symbols/");

// Names the screens use for the same drawing.
const QHash<QString, QString>& symbolAliases() {
    static const QHash<QString, QString> aliases{
        {QStringLiteral("chevron.backward"), QStringLiteral("chevron.left")},
        {QStringLiteral("chevron.forward"), QStringLiteral("chevron.right")},
        {QStringLiteral("microphone"), QStringLiteral("mic")},
        {QStringLiteral("microphone.fill"), QStringLiteral("mic.fill")},
        {QStringLiteral("multiply"), QStringLiteral("xmark")},
    };
    return aliases;
}

// Registers the resources once, in the static's initialiser, before giving out a path. A name
// without an alias stands for itself, while "multiply" gives ":/ui/symbols/xmark.svg".
QString symbolPath(const QString& name) {
    static const bool registered = [] {
        initialiseSymbolResources();
        return true;
    }();
    Q_UNUSED(registered);
    return symbolFolder + symbolAliases().value(name, name) + QStringLiteral(".svg");
}

// Stroke width relative to the regular weight.
double strokeFactor(FontWeight weight) {
    switch (weight) {
    case FontWeight::UltraLight: return 0.35;
    case FontWeight::Thin: return 0.5;
    case FontWeight::Light: return 0.75;
    case FontWeight::Regular: return 1.0;
    case FontWeight::Medium: return 1.15;
    case FontWeight::Semibold: return 1.3;
    case FontWeight::Bold: return 1.5;
    case FontWeight::Heavy: return 1.75;
    case FontWeight::Black: return 2.0;
    }
    return 1.0;
}

double scaleFactor(SymbolScale scale) {
    switch (scale) {
    case SymbolScale::Small: return 0.8;
    case SymbolScale::Medium: return 1.0;
    case SymbolScale::Large: return 1.3;
    }
    return 1.0;
}

// Multiplies the stroke widths by the weight's factor in the SVG text itself: stroke-width="2"
// becomes "3" for Bold. It matches plain numbers in double-quoted attributes, so a width with a
// unit or inside a style attribute keeps its value, as do filled shapes without a stroke.
QByteArray weighted(QByteArray svg, FontWeight weight) {
    const double factor = strokeFactor(weight);
    static const QRegularExpression strokeWidth(QStringLiteral("stroke-width=\"([0-9.]+)\""));
    QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype last = 0;
    for (auto it = strokeWidth.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        result += QStringLiteral("stroke-width=\"%1\"").arg(match.captured(1).toDouble() * factor);
        // Marks where the copied text ends, so that what lies between two matches is carried over
        // unchanged.
        last = match.capturedEnd();
    }
    result += text.mid(last);
    return result.toUtf8();
}

}  // namespace

bool Symbol::exists(const QString& name) {
    // A slash is refused so that a name stays a plain file name in the symbol folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && QFile::exists(symbolPath(name));
}

Image Symbol::image(const QString& name, const SymbolConfiguration& configuration, double displayScale) {
    if (!exists(name)) return {};
    // Written as a negation so that NaN falls back to 1 along with zero and negative scales.
    if (!(displayScale > 0)) displayScale = 1;
    QFile file(symbolPath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSvgRenderer renderer(weighted(file.readAll(), configuration.weight));
    if (!renderer.isValid()) return {};
    // The drawing's height follows the cap height of the system font at the point size, enlarged a
    // little as glyph boxes are, then the scale.
    constexpr double boxOverCapHeight = 1.25;
    const double height = Font::systemFont(configuration.pointSize).capHeight() * boxOverCapHeight *
                          scaleFactor(configuration.scale);
    const QSizeF box = renderer.viewBoxF().size();
    // Keeps the view box's proportions: a 24 x 12 box at height 10 is 20 wide. A box without
    // height gives a square.
    const double width = box.height() > 0 ? height * box.width() / box.height() : height;
    const Image drawn = Image::drawn({width, height}, displayScale, false, [&](QPainter& painter) {
        renderer.render(&painter, QRectF(0, 0, width, height));
    });
    return drawn.markedAsSymbol().withAssetName(name);
}

QStringList Symbol::names() {
    // Called for its side effect: the folder can be listed only once the resources are registered.
    symbolPath(QString());
    QStringList names;
    for (const QString& file : QDir(symbolFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names.append(file.chopped(4));
    names.append(symbolAliases().keys());
    names.sort();
    return names;
}

}  // namespace ui
