#include "Velkaro/cues/contact_initials.h"

#include <QPainter>
#include <QPainterPath>

namespace velkaro {

QString allInitials(const QString& name) {
    QString initials;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) initials += word.front().toUpper();
    return initials;
}

QString contactInitials(const QString& name) { return allInitials(name).left(2); }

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
