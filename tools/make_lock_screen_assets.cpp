// Draws the lock screens' pictures as PNGs at the phone's 3× scale, and the animated padlock of the
// home-button phones as a GIF:
//   make_lock_screen_assets <repo>/Velkaro/scenes/lockscreen/common/resources
// Frame sequences: the padlock opening for Face ID phones ("unlock_plain_os16_%03d" 60-120, the
// swipe-hint form "unlock_swipe_os17_%04d" 0-42), the top bar's padlock ("Velkaro - Unlock Anim-%03d.png"
// 0-41) and the bottom hints that sweep in and out ("press_to_unlock_anim%02d", "press_to_open_anim%02d"
// and their "_end%02d" runs); the stills (keypad dots, icons, clock digits, the notification overlay, the
// mouse look's Messages icon on notifications).
#include "picture_drawing.h"
#include "platform/foundation/display.h"

#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using picture_drawing::draw;

// A padlock centred in a box of `size`; `open` from 0 (shut) to 1 lifts the shackle's right leg out.
void padlock(QPainter& painter, double cx, double cy, double size, double open, const QColor& colour) {
    const double bodyWidth = size * 0.72, bodyHeight = size * 0.52;
    const QRectF body(cx - bodyWidth / 2, cy - bodyHeight * 0.05, bodyWidth, bodyHeight);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, size * 0.1, size * 0.1);
    painter.fillPath(bodyPath, colour);
    const double shackle = bodyWidth * 0.66, lift = open * size * 0.16;
    const double left = cx - shackle / 2, top = body.top() - size * 0.42 - lift;
    QPainterPath path;
    path.moveTo(left + shackle, body.top() + 1 - (open > 0 ? lift + size * 0.12 * open : 0));
    path.lineTo(left + shackle, top + shackle / 2);
    path.arcTo(QRectF(left, top, shackle, shackle), 0, 180);
    path.lineTo(left, body.top() + 1);
    painter.setPen(QPen(colour, size * 0.11, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
}

double eased(double p) { return 1 - std::pow(1 - std::clamp(p, 0.0, 1.0), 3); }

void padlockFrames() {
    // Face ID phones: 61 frames, shut for the first third, then opening.
    for (int number = 60; number <= 120; ++number) {
        const double open = eased((number - 80) / 40.0);
        draw(QString::asprintf("unlock_plain_os16_%03d", number), 27, 27,
             [&](QPainter& painter) { padlock(painter, 13.5, 15, 24, open, Qt::white); }, picture_drawing::Storage::palette);
    }
    // The swipe form: the padlock opens, then a small chevron rises under it.
    for (int number = 0; number <= 42; ++number) {
        const double open = eased(number / 20.0), chevron = eased((number - 20) / 22.0);
        draw(QString::asprintf("unlock_swipe_os17_%04d", number), 27, 27, [&](QPainter& painter) {
            padlock(painter, 13.5, 12, 20, open, Qt::white);
            if (chevron <= 0) return;
            QColor ink(Qt::white);
            ink.setAlphaF(chevron);
            painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const double y = 25 - 2 * chevron;
            painter.drawPolyline(QPolygonF({QPointF(10, y), QPointF(13.5, y - 2.5), QPointF(17, y)}));
        }, picture_drawing::Storage::palette);
    }
    // Home-button phones: the small padlock of the top bar, 42 frames.
    for (int number = 0; number <= 41; ++number) {
        const double open = eased((number - 10) / 31.0);
        draw(QString::asprintf("Velkaro - Unlock Anim-%03d.png", number), 16, 16,
             [&](QPainter& painter) { padlock(painter, 8, 9, 14, open, Qt::white); }, picture_drawing::Storage::palette);
    }
}

// A hint line whose letters light up in a sweep from the left (the run) and fade out again (the end).
void hintFrames(const char* prefix, const QString& text, int runFrames) {
    const double width = 240, height = 24;
    const auto frame = [&](const QString& name, double sweep, double fade) {
        draw(name, width, height, [&](QPainter& painter) {
            QFont font(QStringLiteral("Inter"));
            font.setPixelSize(17);
            painter.setFont(font);
            QLinearGradient light(0, 0, width, 0);
            const double edge = std::clamp(sweep, 0.0, 1.0);
            QColor lit(255, 255, 255, int(255 * (1 - fade))), dim(255, 255, 255, int(90 * (1 - fade)));
            light.setColorAt(0, lit);
            light.setColorAt(std::max(edge - 0.001, 0.0), lit);
            light.setColorAt(std::min(edge + 0.08, 1.0), dim);
            light.setColorAt(1, dim);
            painter.setPen(QPen(QBrush(light), 1));
            painter.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, text);
        }, picture_drawing::Storage::palette);
    };
    for (int index = 0; index < runFrames; ++index) {
        frame(QString::asprintf("%s%02d", prefix, index), eased(index / double(runFrames - 1)) * 1.1, 0);
    }
    for (int index = 0; index < 12; ++index) {
        frame(QString::asprintf("%s_end%02d", prefix, index), 1.1, index / 11.0);
    }
}

void stillPictures() {
    draw(QStringLiteral("keypad_dot"), 13, 13, [](QPainter& painter) {
        painter.setPen(QPen(Qt::white, 1.2));
        painter.drawEllipse(QRectF(0.8, 0.8, 11.4, 11.4));
    });
    draw(QStringLiteral("keypad_dot_on"), 13, 13, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(0.2, 0.2, 12.6, 12.6));
    });
    draw(QStringLiteral("LockTopIcon"), 16, 16, [](QPainter& painter) { padlock(painter, 8, 9, 14, 0, Qt::white); });
    // A home-button phone's lock screen has no home bar: its bottom icon is the row of page dots, the
    // lock screen's page lit between the widgets and the camera.
    const auto pageDots = [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        for (int dot = 0; dot < 3; ++dot) {
            painter.setBrush(QColor(255, 255, 255, dot == 1 ? 255 : 110));
            painter.drawEllipse(QRectF(2 + dot * 8, 1, 5, 5));
        }
    };
    for (const QString& name : {QStringLiteral("LockBottomIcon"), QStringLiteral("LockBottomIcon_os16")}) draw(name, 24, 7, pageDots);
    // The flashlight and the camera of the bottom corners; the newer looks draw them a little rounder.
    for (const QString& suffix : {QString(), QStringLiteral("_os17"), QStringLiteral("_os26")}) {
        const double round = suffix.isEmpty() ? 0.8 : 1.6;
        draw(QStringLiteral("lock_light_iphonex") + suffix, 26, 26, [round](QPainter& painter) {
            QPainterPath head, body;
            head.moveTo(7, 3);
            head.lineTo(19, 3);
            head.lineTo(19, 8);
            head.lineTo(16, 12);
            head.lineTo(10, 12);
            head.lineTo(7, 8);
            head.closeSubpath();
            body.addRoundedRect(QRectF(10, 12, 6, 12), round, round);
            painter.fillPath(head.united(body), Qt::white);
            painter.fillRect(QRectF(12.2, 15, 1.6, 3), QColor(0, 0, 0, 160));
        });
        draw(QStringLiteral("lock_camera_iphonex") + suffix, 22, 22, [round](QPainter& painter) {
            QPainterPath camera;
            camera.addRoundedRect(QRectF(1, 6, 20, 13), round * 1.5, round * 1.5);
            camera.addRoundedRect(QRectF(7, 3.5, 8, 4), 1, 1);
            QPainterPath lens;
            lens.addEllipse(QPointF(11, 12.5), 4, 4);
            painter.fillPath(camera.subtracted(lens), Qt::white);
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(11, 12.5), 2.4, 2.4);
        });
    }
    draw(QStringLiteral("icon_lock_page_iphone_legacy"), 24, 7, pageDots);
    // The darkening the notification screens of the newest looks lay over the wallpaper, stretched to the
    // screen: light at the top, deepest at the bottom where the notifications pile up.
    draw(QStringLiteral("bg_overlay_notification_os26"), 40, 88, [](QPainter& painter) {
        QLinearGradient shade(0, 0, 0, 88);
        shade.setColorAt(0, QColor(0, 0, 0, 40));
        shade.setColorAt(0.55, QColor(0, 0, 0, 90));
        shade.setColorAt(1, QColor(0, 0, 0, 150));
        painter.fillRect(QRectF(0, 0, 40, 88), shade);
    });
    // The Messages icon the notification cards of the mouse look show: a white speech bubble on green.
    draw(QStringLiteral("mouse_icon_notif_messages"), 38, 38, [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient green(0, 0, 0, 38);
        green.setColorAt(0, QColor(98, 230, 110));
        green.setColorAt(1, QColor(36, 190, 60));
        QPainterPath tile;
        tile.addRoundedRect(QRectF(0, 0, 38, 38), 9, 9);
        painter.fillPath(tile, green);
        QPainterPath bubble;
        bubble.addEllipse(QRectF(7, 8, 24, 19));
        QPainterPath tail;
        tail.moveTo(11, 22);
        tail.lineTo(8, 29);
        tail.lineTo(16, 25);
        tail.closeSubpath();
        painter.fillPath(bubble.united(tail), Qt::white);
    });
    // The clock of the newest looks, one picture per character.
    for (const QString& character : {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                                     QStringLiteral("8"), QStringLiteral("9"), QStringLiteral(":")}) {
        const double width = character == QStringLiteral(":") ? 24 : 56;
        draw(QStringLiteral("lock_time_digit_") + character, width, 80, [&](QPainter& painter) {
            QFont font(QStringLiteral("Inter"));
            font.setPixelSize(92);
            font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(0, -8, width, 96), Qt::AlignCenter, character);
        });
    }
}

// A GIF of white padlock frames on a clear ground: a two-colour table, one transparent index, and the
// image data as 9-bit codes with a clear code often enough that the table never grows.
QByteArray gifOf(const std::vector<QImage>& frames, int delayHundredths) {
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    const int width = frames.front().width(), height = frames.front().height();
    word(width);
    word(height);
    gif.append(char(0xF0));  // a global table of 2 colours
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray::fromHex("000000ffffff"));
    gif.append(QByteArray::fromHex("21ff0b4e45545343415045322e300301000000"));  // loop for ever
    for (const QImage& frame : frames) {
        gif.append(QByteArray::fromHex("21f904"));
        gif.append(char(0x09));  // restore to the ground, transparent index
        word(delayHundredths);
        gif.append(char(0));  // transparent index 0
        gif.append(char(0));
        gif.append(char(0x2C));
        word(0);
        word(0);
        word(width);
        word(height);
        gif.append(char(0));
        gif.append(char(8));  // minimum code size: 8 bits, so literals are the indices 0 and 1
        QByteArray codes;
        std::uint32_t bits = 0;
        int count = 0;
        const auto put = [&](int code) {
            bits |= std::uint32_t(code) << count;
            count += 9;
            while (count >= 8) {
                codes.append(char(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        };
        int sinceClear = 0;
        put(256);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (sinceClear == 250) {
                    put(256);
                    sinceClear = 0;
                }
                put(qAlpha(frame.pixel(x, y)) > 110 ? 1 : 0);
                ++sinceClear;
            }
        }
        put(257);
        if (count > 0) codes.append(char(bits & 0xFF));
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

void bigUnlockAnimation() {
    std::vector<QImage> frames;
    for (int index = 0; index < 12; ++index) {
        QImage frame(114, 114, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(picture_drawing::scale, picture_drawing::scale);
        padlock(painter, 19, 21, 32, eased((index - 4) / 7.0), Qt::white);
        painter.end();
        frames.push_back(frame);
    }
    const QString path = QDir(picture_drawing::output.folder).filePath(QStringLiteral("iOS-13-Lock-Screen.gif"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gifOf(frames, 8)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        picture_drawing::output.failed = true;
        return;
    }
    ++picture_drawing::output.written;
}

}  // namespace

int main(int argc, char** argv) {
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (const int refused = picture_drawing::openOutput(argc, argv, "make_lock_screen_assets <repo>/Velkaro/scenes/lockscreen/common/resources")) {
        return refused;
    }
    padlockFrames();
    hintFrames("press_to_unlock_anim", QStringLiteral("Press home to unlock"), 31);
    hintFrames("press_to_open_anim", QStringLiteral("Press home to open"), 28);
    stillPictures();
    bigUnlockAnimation();
    return picture_drawing::finish();
}
