#pragma once

#include "Velkaro/cues/reaction_frames.h"
#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkaro {

// The newest looks' tapback draws its glass live and takes only icons, small bubbles and their shading
// from pictures: the older menu's frames with their opaque bar colour taken out again, each cropped to
// its visible pixels and placed by its rectangle. Built once per mode and calibration on the preparing
// thread, held packed, read on the main thread while the scene plays.
class ReactionGlassFrames {
public:
    // A frame without visible pixels has no image and a zero rectangle. The rectangle is in pixels of
    // the source frame.
    struct Frame {
        std::optional<ui::Image> image;
        ui::Rect rect;
    };
    using Frames = std::vector<Frame>;
    // The picture as the player shows it; none keeps it as it is.
    using Calibration = std::function<std::optional<ui::Image>(const ui::Image&)>;

    // The colours the source frames were drawn over: the dark bar, and white.
    static constexpr int darkBar[3] = {41, 38, 43};
    static constexpr int white[3] = {255, 255, 255};
    // Faint anti-aliasing below this alpha would only widen the crop.
    static constexpr float alphaFloor = 1.0f / 107.0f;

    // Splits the picture from its flat background by how far each pixel departs from it; the rectangle
    // carries no offset.
    static Frame extractFrame(const ui::Image& image, int red, int green, int blue);

    // "<dark> <calibrate> r g b a", the doubles in their shortest form.
    static QString cacheKey(bool dark, bool calibrate, const ui::Color& calibration);
    // A reaction type as the table keys it: lower case, without "to_" before or "_left" after.
    static QString reactionKey(const QString& type);

    // Fills what the key and the types need from the loaded reaction frames; a new key drops everything
    // built before. The frames of a set are built concurrently.
    static void prepare(const QString& key, const QStringList& types, bool dark, const Calibration& calibrate);
    static void clear();

    static Frames showBarFrames();
    static Frames showBubbleFrames();
    static Frames reactionBubbleFrames();
    // The type's frames, else the "heart" frames, else none; no type counts as the empty one.
    static Frames reactionFrames(const std::optional<QString>& type);
    // What the held frames take in memory.
    static qsizetype heldBytes();

    // The frame at index i limited to the set; none for an empty set.
    static std::optional<Frame> frameAt(const Frames& frames, int i);
};

}  // namespace velkaro
