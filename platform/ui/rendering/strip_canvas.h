#pragma once

#include <QImage>
#include <QSize>

namespace ui {

// A picture of one strip's size that each painting thread keeps and paints strip after strip: the raster
// engine a painter starts on it stays with it, with the buffers its clips and paths grew, where a picture
// made over each strip's rows starts a fresh engine every time.
class StripCanvas {
public:
    // This thread's picture of the size, premultiplied ARGB32, held until the canvas goes: a strip painted
    // within the strip (a group inside the group) gets another. What it holds is left from its last use.
    // Pictures far larger than a strip are made for this canvas alone.
    explicit StripCanvas(QSize size);
    ~StripCanvas();
    StripCanvas(const StripCanvas&) = delete;
    StripCanvas& operator=(const StripCanvas&) = delete;

    QImage& image() { return *image_; }
    // Copies all of the picture's rows into rows of a picture of its width and format at bits, stride bytes apart.
    void copyRowsTo(uchar* bits, qsizetype stride) const;

private:
    QImage* image_;
    bool* held_;
    QImage own_;  // when all this thread keeps are held, or the picture is too large to keep
};

}  // namespace ui
