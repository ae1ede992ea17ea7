#pragma once

#include "platform/imaging/image_ops.h"

#include <QImage>

namespace imaging {

// A Gaussian blur of standard deviation `sigma` pixels: edges clamped (pixels beyond the border
// repeat the border), the result cropped to the source's size, premultiplied ARGB32, the source's
// device pixel ratio kept. Small sigmas convolve with the sampled kernel; larger ones use three
// successive box passes, whose cost does not grow with sigma, so a full phone screen at sigma 250
// is fine on a worker thread. sigma <= 0 returns the picture unchanged.
QImage gaussianBlur(const QImage& image, double sigma);
// The same with its lines handed out by split, for callers with threads of their own.
QImage gaussianBlur(const QImage& image, double sigma, const RowSplitter& split);
// How many pixels to each side gaussianBlur reads for one pixel: a band of a picture cut that far beyond
// the rows it needs, wherever it begins, blurs those rows exactly as the whole picture would.
int gaussianBlurReach(double sigma);

// The same blur computed on a copy box-reduced by a whole factor so the working sigma is about
// 2 pixels, then stretched back bilinearly, all on the calling thread: for shadows and blurred
// groups made while a frame is painted, where speed beats exactness and hand-offs to other
// threads cost more than the work.
QImage fastBlur(const QImage& image, double sigma);

// The same blur worked out on a copy box-reduced by a whole factor so the working sigma is about
// `workingSigma` pixels, then stretched back bilinearly, both steps on worker threads: for one
// wide blur of a large picture (a wallpaper at sigma 64), where the reduction costs nothing
// visible. Falls back to gaussianBlur when the reduction would be below 2.
QImage reducedBlur(const QImage& image, double sigma, double workingSigma = 8);

}  // namespace imaging
