#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <expected>
#include <vector>

namespace imaging {

// The frames of an animated picture with how long each stays on screen.
struct AnimatedImage {
    std::vector<QImage> frames;
    std::vector<double> frameDurations;  // seconds, one per frame
    int loopCount = -1;                  // repeats after the first showing; -1 forever

    double totalDuration() const;
    const QImage& lastFrame() const;  // null image when there are no frames
};

enum class AnimatedImageError { unreadable, noFrames };

// Every frame of a GIF (or any format Qt reads frame by frame), fully composed, as premultiplied
// ARGB32. Frame delays of 10 ms and less are read as 100 ms, the way browsers show such files.
std::expected<AnimatedImage, AnimatedImageError> decodeAnimatedImage(const QByteArray& bytes);
std::expected<AnimatedImage, AnimatedImageError> decodeAnimatedImageFile(const QString& path);

}  // namespace imaging
