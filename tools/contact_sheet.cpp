// Lays a render's pictures side by side in one PNG, in the order of their names, each scaled to one height
// and named below it, so a whole scene is seen at a glance.
//
//   contact-sheet RENDER_FOLDER OUT.png

#include "platform/foundation/display.h"
#include "platform/foundation/platform_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int pictureHeight = 480;
constexpr int picturesPerRow = 8;
constexpr int gap = 16;
constexpr int nameHeight = 28;
const QColor background(38, 38, 42);

}  // namespace

int main(int argc, char** argv) {
    // It draws into a file only: no display is needed, and the platform's notes on that are no news.
    foundation::useOffscreenDisplay();
    foundation::quietPlatformMessages();
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact-sheet RENDER_FOLDER OUT.png\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString sheetPath = QString::fromLocal8Bit(argv[2]);
    const QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "contact-sheet: %s holds no pictures\n", qPrintable(folder.path()));
        return 1;
    }
    QList<QImage> pictures;
    int cellWidth = 0;
    for (const QString& name : names) {
        const QImage picture(folder.filePath(name));
        if (picture.isNull()) {
            std::fprintf(stderr, "contact-sheet: %s is no picture\n", qPrintable(folder.filePath(name)));
            return 1;
        }
        pictures << picture.scaledToHeight(pictureHeight, Qt::SmoothTransformation);
        cellWidth = std::max(cellWidth, int(pictures.back().width()));
    }
    const int columns = std::min(picturesPerRow, int(pictures.size()));
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(gap + columns * (cellWidth + gap), gap + rows * (pictureHeight + nameHeight + gap), QImage::Format_RGB32);
    sheet.fill(background);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(nameHeight * 2 / 3);
    painter.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const int left = gap + (i % columns) * (cellWidth + gap);
        const int top = gap + (i / columns) * (pictureHeight + nameHeight + gap);
        painter.drawImage(left + (cellWidth - pictures[i].width()) / 2, top, pictures[i]);
        painter.drawText(QRect(left, top + pictureHeight, cellWidth, nameHeight), Qt::AlignCenter,
                         QFileInfo(names[i]).completeBaseName());
    }
    painter.end();
    if (!sheet.save(sheetPath, "PNG")) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    std::printf("%s\n", qPrintable(sheetPath));
    return 0;
}
