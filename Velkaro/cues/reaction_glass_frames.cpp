/*
 * Takes pictures drawn over a flat colour, removes that colour with a matte and keeps the cropped
 * results packed in one process-wide cache. prepare fills the cache through buildSet, which mattes
 * the frames of a set concurrently, applies the optional calibration and shifts the rectangles.
 * The readers unpack copies under the cache's lock and return empty sets until prepare has stored
 * something. A changed key empties the cache, while an unchanged one builds just the sets and
 * types not yet held.
 */
#include "Velkaro/cues/reaction_glass_frames.h"

#include "platform/foundation/concurrent_each.h"
#include "platform/imaging/packed_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

namespace velkaro {

namespace {

const QString fallbackType = QStringLiteral("heart");
const QString typePrefix = QStringLiteral("to_");
const QString typeSuffix = QStringLiteral("_left");

struct PackedFrame {
    imaging::PackedPicture pixels;
    // Stored beside the pixels because the packed picture is made from the raw pixels alone, and
    // unpacked needs the scale to make the image again.
    double scale = 1;
    ui::Rect rect;
};
using PackedFrames = std::vector<PackedFrame>;

// The lock guards the other members. Sets are built outside it and moved in under it, so a reader
// waits for a move and not for the matting of a whole set.
struct Caches {
    std::mutex lock;
    PackedFrames showBar, showBubble, reactionBubble;
    // Keyed by the type strings exactly as given to prepare. An entry may hold an empty vector:
    // that type was tried and had no frames.
    std::map<QString, PackedFrames> reactions;
    // Unset until the first prepare, so the first key counts as a change.
    std::optional<QString> key;
};

Caches& caches() {
    static Caches held;
    return held;
}

// Called with the cache lock held. A slot without pixels becomes an empty frame instead of being
// skipped, so indexes still match the source sequence.
ReactionGlassFrames::Frames unpacked(const PackedFrames& frames) {
    ReactionGlassFrames::Frames result;
    result.reserve(frames.size());
    for (const auto& frame : frames) {
        if (frame.pixels.isNull()) result.push_back({});
        else result.push_back({ui::Image(frame.pixels.unpacked(), frame.scale), frame.rect});
    }
    return result;
}

qsizetype bytesOf(const PackedFrames& frames) {
    qsizetype total = 0;
    for (const auto& frame : frames) total += frame.pixels.byteCount();
    return total;
}

// Without a format argument std::to_chars writes the shortest text that reads back as the same
// double, whatever the locale: 1 gives "1" and 0.1 gives "0.1". Equal calibrations therefore give
// equal keys.
QString shortest(double value) {
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return QString::fromLatin1(text, int(end - text));
}

// Each worker unpacks and mattes the next source frame into its slot.
PackedFrames buildSet(const ReactionFrames::PackedSequence& sources, const int (&background)[3], ui::Point offset,
                      const ReactionGlassFrames::Calibration& calibrate) {
    // Sized before the workers start, so they write to separate elements and need no lock. A frame
    // with nothing visible leaves its slot as it was made here, which keeps the order.
    PackedFrames result(sources.count);
    foundation::forEachConcurrently(sources.count, [&](size_t i) {
        ReactionGlassFrames::Frame frame =
            ReactionGlassFrames::extractFrame(sources.frame(i), background[0], background[1], background[2]);
        if (!frame.image) return;
        if (calibrate) {
            // An absent or null answer keeps the uncalibrated picture. Several workers may be
            // inside calibrate at once, and the rectangle stays that of the crop even if the
            // answer has another size.
            if (auto shown = calibrate(*frame.image); shown && !shown->isNull()) frame.image = std::move(shown);
        }
        result[i] = PackedFrame{imaging::PackedPicture(frame.image->pixels()), frame.image->scale(),
                                {frame.rect.origin.x + offset.x, frame.rect.origin.y + offset.y, frame.rect.width(), frame.rect.height()}};
    });
    return result;
}

}  // namespace

ReactionGlassFrames::Frame ReactionGlassFrames::extractFrame(const ui::Image& image, int red, int green, int blue) {
    // The picture over the background colour, premultiplied, row by row: the source-over blend done here
    // rather than through a painter, so no full-size canvas is held.
    const QImage source = image.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull() || source.width() <= 0 || source.height() <= 0) return {};
    const int width = source.width();
    const int height = source.height();
    const float backgroundOf[3] = {float(red), float(green), float(blue)};
    const auto composite = [&](QRgb pixel, float (&c)[3]) {
        // The source channels are already multiplied by alpha, so only the background is weighted.
        // Red 128 at alpha 128 over 41 gives 128 + 0.498 * 41, rounded to 148.
        const float keep = 1 - float(qAlpha(pixel)) / 255;
        c[0] = std::round(float(qRed(pixel)) + keep * backgroundOf[0]);
        c[1] = std::round(float(qGreen(pixel)) + keep * backgroundOf[1]);
        c[2] = std::round(float(qBlue(pixel)) + keep * backgroundOf[2]);
    };
    // The largest relative departure from the background over the three channels, lighter or darker.
    float lighter[3], darker[3];
    for (int k = 0; k < 3; ++k) {
        // The reciprocal of the room between the background and the channel's limit. A background
        // of 255 has no room above and 0 none below; the zero stands in for a division by zero.
        lighter[k] = backgroundOf[k] < 255 ? 1 / (255 - backgroundOf[k]) : 0;
        darker[k] = backgroundOf[k] > 0 ? -1 / backgroundOf[k] : 0;
    }
    // The smallest alpha that could have produced the colour: less would need a channel outside 0
    // to 255. On 41, a value of 42 gives 1/214, which is under the floor and counts as clear.
    const auto alphaOf = [&](const float (&c)[3]) {
        float alpha = 0;
        for (int k = 0; k < 3; ++k) {
            const float departure = c[k] - backgroundOf[k];
            if (backgroundOf[k] < 255) alpha = std::max(alpha, departure * lighter[k]);
            if (backgroundOf[k] > 0) alpha = std::max(alpha, departure * darker[k]);
        }
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        return alpha < alphaFloor ? 0.0f : alpha;
    };
    // qRgb sets alpha to 255, so the shortcut below matches opaque background pixels and leaves
    // translucent ones to the full calculation.
    const QRgb backgroundPixel = qRgb(red, green, blue);
    // left and right start outside the picture so that the first visible row replaces both; top
    // stays -1 if no pixel is visible.
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            // Most of a frame is clear or the bar colour itself: nothing departs there.
            if (qAlpha(line[x]) == 0 || line[x] == backgroundPixel) continue;
            float c[3];
            composite(line[x], c);
            if (alphaOf(c) <= 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    const int boxWidth = right - left + 1;
    const int boxHeight = bottom - top + 1;

    QImage result(boxWidth, boxHeight, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) return {};
    const auto toByte = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 255.0f))); };
    // Second pass, over the crop alone. Pixels under the floor inside it get alpha 0, and the cap
    // below then forces their channels to 0 too.
    for (int y = 0; y < boxHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(top + y)) + left;
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < boxWidth; ++x) {
            float c[3];
            composite(line[x], c);
            const float alpha = alphaOf(c);
            int channel[3];
            // Solves the blend for the premultiplied foreground: c - background + alpha *
            // background. For green 200 on a grey of 128, alpha is 72/127, so green becomes 72 +
            // 72.6, about 145, and the untouched red 73. The cap at alpha * 255 keeps the
            // premultiplied rule that no channel exceeds alpha.
            for (int k = 0; k < 3; ++k)
                channel[k] = toByte(std::min(std::max((c[k] - backgroundOf[k]) + alpha * backgroundOf[k], 0.0f), alpha * 255));
            out[x] = qRgba(channel[0], channel[1], channel[2], toByte(alpha * 255));
        }
    }
    return {ui::Image(result, image.scale()), {double(left), double(top), double(boxWidth), double(boxHeight)}};
}

// prepare compares this text and never reads it back, so whatever changes the built pictures has
// to be part of it.
QString ReactionGlassFrames::cacheKey(bool dark, bool calibrate, const ui::Color& calibration) {
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{flag(dark), flag(calibrate), shortest(calibration.red()), shortest(calibration.green()),
                       shortest(calibration.blue()), shortest(calibration.alpha())}
        .join(QLatin1Char(' '));
}

QString ReactionGlassFrames::reactionKey(const QString& type) {
    // Lowering comes first so that the affixes match in any case. Each is removed at most once,
    // the prefix first: "to_left" becomes "left", which no longer ends in "_left".
    QString key = type.toLower();
    if (key.startsWith(typePrefix)) key.remove(0, typePrefix.size());
    if (key.endsWith(typeSuffix)) key.chop(typeSuffix.size());
    return key;
}

void ReactionGlassFrames::prepare(const QString& key, const QStringList& types, bool dark, const Calibration& calibrate) {
    Caches& held = caches();
    {
        std::lock_guard guard(held.lock);
        if (held.key != key) {
            held.showBar.clear();
            held.showBubble.clear();
            held.reactionBubble.clear();
            held.reactions.clear();
            held.key = key;
        }
    }
    // Only the two bubble sets follow the mode; the bar and the reactions below use the dark
    // sources and darkBar in both modes.
    const int(&mode)[3] = dark ? darkBar : white;
    struct Set {
        PackedFrames Caches::*slot;
        ReactionFrames::PackedSequence (*source)(bool);
        bool sourceDark;
        const int (&background)[3];
        ui::Point offset;
    };
    const Set sets[] = {
        {&Caches::showBar, &ReactionFrames::packedMenuBeginFrames, true, darkBar, {1, 1}},
        {&Caches::showBubble, &ReactionFrames::packedMenuBeginTailFrames, dark, mode, {0, 0}},
        {&Caches::reactionBubble, &ReactionFrames::packedMenuTailEndFrames, dark, mode, {0, 0}},
    };
    for (const Set& set : sets) {
        {
            std::lock_guard guard(held.lock);
            // A set whose source had no frames stays empty and is tried again by the next prepare.
            if (!(held.*set.slot).empty()) continue;
        }
        PackedFrames built = buildSet(set.source(set.sourceDark), set.background, set.offset, calibrate);
        std::lock_guard guard(held.lock);
        held.*set.slot = std::move(built);
    }
    for (const QString& type : types) {
        {
            std::lock_guard guard(held.lock);
            // The type is used as it stands, whereas reactionFrames looks up its reactionKey form,
            // so types must arrive in that form: "haha", not "to_haha_left". Unlike the sets
            // above, a type that came out empty is not tried again under the same key.
            if (held.reactions.contains(type)) continue;
        }
        PackedFrames built = buildSet(ReactionFrames::packedMenuFrames(type, true), darkBar, {0, 0}, calibrate);
        std::lock_guard guard(held.lock);
        held.reactions[type] = std::move(built);
    }
}

// The key stays. The next prepare finds everything empty and rebuilds it even if its key is the
// same.
void ReactionGlassFrames::clear() {
    Caches& held = caches();
    std::lock_guard guard(held.lock);
    held.showBar.clear();
    held.showBubble.clear();
    held.reactionBubble.clear();
    held.reactions.clear();
}

ReactionGlassFrames::Frames ReactionGlassFrames::showBarFrames() {
    std::lock_guard guard(caches().lock);
    return unpacked(caches().showBar);
}

ReactionGlassFrames::Frames ReactionGlassFrames::showBubbleFrames() {
    std::lock_guard guard(caches().lock);
    return unpacked(caches().showBubble);
}

ReactionGlassFrames::Frames ReactionGlassFrames::reactionBubbleFrames() {
    std::lock_guard guard(caches().lock);
    return unpacked(caches().reactionBubble);
}

ReactionGlassFrames::Frames ReactionGlassFrames::reactionFrames(const std::optional<QString>& type) {
    Caches& held = caches();
    std::lock_guard guard(held.lock);
    for (const QString& key : {reactionKey(type.value_or(QString())), fallbackType}) {
        // An empty entry counts as missing, so a type prepared without frames also falls back.
        if (const auto found = held.reactions.find(key); found != held.reactions.end() && !found->second.empty()) return unpacked(found->second);
    }
    return {};
}

qsizetype ReactionGlassFrames::heldBytes() {
    Caches& held = caches();
    std::lock_guard guard(held.lock);
    // Counts the packed form; the unpacked copies given to callers are not included.
    qsizetype total = bytesOf(held.showBar) + bytesOf(held.showBubble) + bytesOf(held.reactionBubble);
    for (const auto& [type, frames] : held.reactions) total += bytesOf(frames);
    return total;
}

std::optional<ReactionGlassFrames::Frame> ReactionGlassFrames::frameAt(const Frames& frames, int i) {
    // Needed before the clamp, whose upper bound would be -1 for an empty set. With two frames,
    // index -3 gives the first and 7 the second.
    if (frames.empty()) return std::nullopt;
    return frames[size_t(std::clamp(i, 0, int(frames.size()) - 1))];
}

}  // namespace velkaro
