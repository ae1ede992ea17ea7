/*
 * Lays the cards out on a canvas 1000 points square, paints the pictures onto them and keeps just
 * the part of the canvas the cards reach. photoStackCards fixes how many cards there are and where
 * each lies; makePhotoStackPicture filters the pictures first, so card i and usable picture i
 * belong together. tiltOf serves both the measuring and the painting, which keeps the cut size in
 * step with what is drawn.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_stack.h"

#include "Velkaro/scenes/messages/conversation/messages_photo_look.h"
#include "Velkaro/uikit/image_helpers.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velkaro {

namespace {

constexpr double canvasEdge = 1000;
constexpr double cardWidth = 480;
constexpr double cardHeight = 640;
constexpr double cardCornerRadius = 40;
constexpr double fittedEdge = 640;
constexpr double degreesPerCard = 3;

// Qt applies the last call first: the corner moves to the origin, the card turns clockwise there
// and then moves back.
QTransform tiltOf(const PhotoStackCard& card) {
    const QPointF pivot(card.rect.maxX(), card.rect.maxY());
    return QTransform().translate(pivot.x(), pivot.y()).rotate(card.degrees).translate(-pivot.x(), -pivot.y());
}

}  // namespace

std::vector<PhotoStackCard> photoStackCards(int count, Appearance look) {
    const int most = MessagesPhotoLook::forLook(look).stackedCards;
    std::vector<PhotoStackCard> cards;
    for (int i = 0; i < std::min(count, most); ++i) {
        // Later cards share the right edge 500, 20 past the front card's 480, and all cards share
        // the vertical centre 680. Card 1 has s = 0.9: 432 by 576 at (68, 392).
        const double s = 1 - 0.1 * i;
        const ui::Point origin = i == 0 ? ui::Point{0, 360} : ui::Point{cardWidth - cardWidth * s + 20, 680 - 320 * s};
        cards.push_back({{origin.x, origin.y, cardWidth * s, cardHeight * s}, degreesPerCard * i});
    }
    return cards;
}

ui::Image makePhotoStackPicture(const std::vector<ui::Image>& pictures, Appearance look) {
    std::vector<ui::Image> usable;
    for (const auto& picture : pictures)
        if (!picture.isNull() && picture.size().width > 0 && picture.size().height > 0) usable.push_back(scaledDownToFit(picture, fittedEdge, fittedEdge));
    const auto cards = photoStackCards(int(usable.size()), look);
    if (cards.empty()) return {};
    double right = 0;
    double top = canvasEdge;
    for (const auto& card : cards) {
        const QRectF box = tiltOf(card).mapRect(QRectF(card.rect.origin.x, card.rect.origin.y, card.rect.size.width, card.rect.size.height));
        right = std::max(right, box.right());
        top = std::min(top, box.top());
    }
    // No card reaches below the canvas bottom, so only the top is cut: the front card starts at
    // 360, which gives a height of 640, and the translate below moves 360 up to 0.
    const double height = canvasEdge - std::max(0.0, top);
    return ui::Image::drawn({right, height}, 1, false, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(0, -(canvasEdge - height));
        // Each later card lies behind the ones before it.
        for (int i = int(cards.size()) - 1; i >= 0; --i) {
            const PhotoStackCard& card = cards[i];
            const QRectF rect(card.rect.origin.x, card.rect.origin.y, card.rect.size.width, card.rect.size.height);
            painter.save();
            painter.setTransform(tiltOf(card), true);
            // Aspect fill: the picture covers the card, centred. The card is filled with the picture as its
            // brush rather than clipped to, so its tilted edges are smoothed like any drawn shape.
            const ui::Size size = usable[i].size();
            // A 640 by 400 picture on the 480 by 640 front card takes the larger of 0.75 and 1.6:
            // it is drawn 1024 by 640 and loses 272 on each side.
            const double fill = std::max(rect.width() / size.width, rect.height() / size.height);
            const QSizeF drawn(size.width * fill, size.height * fill);
            const QRectF target(rect.center().x() - drawn.width() / 2, rect.center().y() - drawn.height() / 2, drawn.width(), drawn.height());
            // In pixels: the brush's transform below does the scaling.
            QImage pixels = usable[i].uprightPixels();
            pixels.setDevicePixelRatio(1);
            QBrush picture(pixels);
            // Puts the picture's first pixel on the target's corner. The target covers the whole
            // card, so the repeats of a texture brush never show inside it.
            picture.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(target.width() / pixels.width(), target.height() / pixels.height()));
            QPainterPath shape;
            shape.addRoundedRect(rect, cardCornerRadius, cardCornerRadius);
            painter.setPen(Qt::NoPen);
            painter.setBrush(picture);
            painter.drawPath(shape);
            painter.restore();
        }
    });
}

}  // namespace velkaro
