#pragma once

#include "platform/ui/images/image.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velkaro {

using FrameList = std::vector<ui::Image>;

// The Messages reaction frame sequences, shared by every Messages cue of a scene: filled once per scene
// and emptied when the next scene is prepared. Preparation may run on several threads, so every access
// holds one lock and readers get copies.
class ReactionFrames {
public:
    // A picture by asset name; none when the app has no such picture. Asked from several threads at once.
    using PictureSource = std::function<std::optional<ui::Image>(const QString& name)>;

    // The scale the newer looks' menu frames are decoded at.
    static constexpr double dataAssetScale = 3;

    static const QStringList& reactionWords();
    // The asset names of frame number frame of each sequence.
    static QString bubbleFrameName(const QString& word, bool newerLook, bool dark, int frame);
    static QString plainFrameName(const QString& word, bool newerLook, bool dark, int frame);
    static QString menuEndFrameName(const QString& word, bool newerLook, bool dark, int frame);
    static QString menuBeginFrameName(bool newerLook, bool dark, int frame);
    // The menu's tail, in the OS 18 and later looks only.
    static QString menuBeginTailFrameName(bool dark, int frame);
    static QString menuTailEndFrameName(bool dark, int frame);

    // Whether a picture of the name is there, without looking it up; asked from several threads at once.
    using PictureProbe = std::function<bool(const QString& name)>;

    // Fills the caches unless they are filled; newerLook: the OS 18 and later looks. With a probe, a
    // sequence's frames after its first are asked of the probe before the source, so the look-up that
    // finds a sequence's end never counts as a missing picture.
    static void preload(bool newerLook, const PictureSource& source, const PictureProbe& probe = {});
    static void clear();
    static bool isFilled();
    // What the held frames take in memory: each sequence once, packed.
    static qsizetype heldBytes();

    // The frames of a reaction key ("heart", "heart_Left", "to_heart", "to_heart_Left"); none for an
    // unknown key.
    static std::optional<FrameList> bubbleFrames(const QString& key, bool dark);
    static std::optional<FrameList> menuFrames(const QString& key, bool dark);
    static FrameList menuBeginFrames(bool dark);
    static FrameList menuBeginTailFrames(bool dark);
    static FrameList menuTailEndFrames(bool dark);

    // A held sequence that unpacks one frame at a time when asked, on any thread: for work over every
    // frame that should not hold them all unpacked at once.
    struct PackedSequence {
        std::size_t count = 0;
        std::function<ui::Image(std::size_t index)> frame;
    };
    static PackedSequence packedMenuFrames(const QString& key, bool dark);
    static PackedSequence packedMenuBeginFrames(bool dark);
    static PackedSequence packedMenuBeginTailFrames(bool dark);
    static PackedSequence packedMenuTailEndFrames(bool dark);

    // The menu's opening frames as the player shows them; a frame the calibration gives nothing for
    // is left out. Every Messages cue's preparation renews them; the calibration is asked from several
    // threads at once.
    using Calibration = std::function<std::optional<ui::Image>(const ui::Image&)>;
    static void calibrateMenuBeginFrames(const Calibration& calibrate);
    static FrameList calibratedMenuBeginFrames(bool dark);

    // A mirrored frame made upright: its outline stays mirrored, its inner part is the unmirrored picture
    // moved to the mirrored place. Anything else comes back unchanged.
    static ui::Image flattenMirroredFrame(const ui::Image& frame);
    // The frames flattened concurrently, in their order.
    static FrameList unmirrorReactionFrames(const FrameList& frames);
    // For each output pixel the index of its source pixel; none for a picture without an opaque pixel.
    static std::optional<std::vector<qsizetype>> mirrorSourceMap(const std::vector<quint32>& pixels, int width, int height);
    static int maxChannelDifference(quint32 a, quint32 b);
};

}  // namespace velkaro
