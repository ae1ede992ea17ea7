// Draws the cue icons of the authoring program's library and outline (Orbisk/resources/CueIcons): one
// picture per icon name the cue classes give, a tile in a colour of its own with the cue's initials.
//
//   make_cue_icons OUT_FOLDER

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/cue_icons.h"
#include "Orbisk/model/cue_classes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <map>

using namespace orbisk;

namespace {

// A hue that stays the same from run to run (QString's own hash is seeded per process).
int hueOf(const QString& name) {
    unsigned value = 2166136261u;
    for (const QChar c : name) value = (value ^ c.unicode()) * 16777619u;
    return static_cast<int>(value % 360);
}

// The first letters of the first two words, or of the one word and its next capital.
QString initialsOf(const QString& title) {
    const QStringList words = title.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    if (words.size() >= 2) return QString(words[0][0]) + words[1][0];
    const QString& word = words[0];
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (word[i].isUpper()) return QString(word[0]) + word[i];
    }
    return word.left(1);
}

QImage tile(const QString& name, const QString& title) {
    const int size = CueIcons::pixelSize;
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(4, 4, size - 8, size - 8);
    QPainterPath shape;
    shape.addRoundedRect(box, size * 0.22, size * 0.22);
    const int hue = hueOf(name);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor::fromHsv(hue, title.isEmpty() ? 0 : 150, 225));
    fill.setColorAt(1, QColor::fromHsv((hue + 25) % 360, title.isEmpty() ? 0 : 200, 150));
    painter.fillPath(shape, fill);
    if (title.isEmpty()) {
        // The blank screen: a phone's outline.
        painter.setPen(QPen(Qt::white, size * 0.05));
        painter.drawRoundedRect(QRectF(size * 0.34, size * 0.2, size * 0.32, size * 0.6), size * 0.06, size * 0.06);
    } else {
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(size * 0.38);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, initialsOf(title));
    }
    painter.end();
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cue_icons <repo>/Orbisk/resources/CueIcons\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_cue_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    registerAllCueClasses();
    // Every name counts as present, so each class answers the name of its own icon.
    CueClasses::setIconLookup([](const QString&) { return std::optional<QImage>(QImage(1, 1, QImage::Format_ARGB32)); });
    std::map<QString, QString> titles{{Cue::blankScreenIcon, QString()}};
    for (const CueClass& cueClass : CueClasses::all()) {
        const CuePtr cue = cueClass.make();
        const QString name = cue->iconName();
        // A shared icon takes the initials of the class it is named after.
        if (name.endsWith(cue->exportTypeTag(), Qt::CaseInsensitive)) titles[name] = cue->defaultTitle();
        else titles.emplace(name, cue->defaultTitle());
    }
    for (const auto& [name, title] : titles) {
        const QString path = out.filePath(name + QStringLiteral(".png"));
        if (!tile(name, title).save(path, "PNG")) {
            std::fprintf(stderr, "make_cue_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("make_cue_icons: %zu icons written to %s\n", titles.size(), qPrintable(out.path()));
    return 0;
}
