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

// tooLarge: the frames, kept at the size they are shown, pass the animated picture limit.
enum class AnimatedImageError { unreadable, noFrames, tooLarge };

// Every frame of a GIF (or any format Qt reads frame by frame), fully composed and scaled to the size it
// is shown, as premultiplied ARGB32. Frame delays of 10 ms and less are read as 100 ms, the way browsers show such files.
std::expected<AnimatedImage, AnimatedImageError> decodeAnimatedImage(const QByteArray& bytes);
std::expected<AnimatedImage, AnimatedImageError> decodeAnimatedImageFile(const QString& path);

}  // namespace imaging
