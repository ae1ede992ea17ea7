#pragma once

// Shared by the tools that draw the player's own pictures: pictures drawn in point coordinates at the phone's
// 3× scale, written as "<name>@3x.png" into the one output folder the tool is given.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>

namespace picture_drawing {

constexpr double scale = 3;

struct Output {
    QString folder;
    int written = 0;
    bool failed = false;
};
inline Output output;

// Takes the tool's one argument, the output folder, and makes it; otherwise says why on stderr and returns the
// exit code (2 for a wrong use, 1 when the folder cannot be made). 0 when the tool may draw.
inline int openOutput(int argc, char** argv, const char* usage) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    output.folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(output.folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    return 0;
}

enum class Storage { colours, palette };

// A picture of size (points). A palette picture takes a quarter of the bytes, for frame sequences that a scene
// inflates by the hundred.
inline void draw(const QString& name, double width, double height, const std::function<void(QPainter&)>& body,
                 Storage storage = Storage::colours) {
    QImage image(static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    body(painter);
    painter.end();
    if (storage == Storage::palette) image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::PreferDither);
    const QString path = QDir(output.folder).filePath(name + QStringLiteral("@3x.png"));
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        output.failed = true;
        return;
    }
    ++output.written;
}

// Says how many pictures were written and gives the tool's exit code: 1 when any could not be written.
inline int finish() {
    std::printf("%d pictures written to %s\n", output.written, qPrintable(output.folder));
    return output.failed ? 1 : 0;
}

}  // namespace picture_drawing
