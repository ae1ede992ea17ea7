#include "Velkaro/cues/contact_initials.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

namespace velkaro {

namespace {

// The whole first character a reader sees: a surrogate pair, a letter with its combining marks, an
// emoji sequence.
QString firstGrapheme(const QString& word) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return word.left(end > 0 ? end : word.size());
}

// The first characters of the first maxWords words.
QString initialsOf(const QString& name, qsizetype maxWords) {
    QString initials;
    qsizetype taken = 0;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (taken++ == maxWords) break;
        initials += firstGrapheme(word).toUpper();
    }
    return initials;
}

}  // namespace

QString allInitials(const QString& name) { return initialsOf(name, name.size()); }

QString contactInitials(const QString& name) { return initialsOf(name, 2); }

ui::Image makeContactInitialsImage(const QString& initials, double scale, const QImage& background) {
    constexpr double side = 40;
    return ui::Image::drawn({side, side}, scale, false, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF disc(0, 0, side, side);
        if (background.isNull()) {
            painter.setBrush(QColor(164, 170, 181));
            painter.drawEllipse(disc);
        } else {
            QPainterPath round;
            round.addEllipse(disc);
            painter.setClipPath(round);
            painter.drawImage(disc, background);
            painter.setClipping(false);
        }
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(side * 0.45));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, initials);
    });
}

}  // namespace velkaro
