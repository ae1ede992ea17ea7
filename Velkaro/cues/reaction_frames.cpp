/*
 * Loads named picture sequences once, keeps them packed in one process-wide cache and unpacks them
 * when a reader asks. preload() lists each sequence's names, decodes the pictures concurrently
 * without the lock and then files the results under word keys, mirrored keys sharing the frames of
 * the plain ones. Readers copy a Sequence, which is just a shared pointer and a flag, under the
 * cache lock and unpack it afterwards. The last part works on pixels: it flattens a mirrored frame
 * by taking each output pixel either from the mirrored picture or from the unmirrored one moved
 * sideways.
 */
#include "Velkaro/cues/reaction_frames.h"

#include "platform/foundation/concurrent_each.h"
#include "platform/imaging/packed_picture.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace velkaro {

namespace {

// The most frames one sequence may have; a folder of many more is not a reaction.
constexpr int maximumSequenceFrames = 1000;
constexpr int newerMenuBeginFrames = 55;
constexpr int olderMenuBeginFrames = 90;
constexpr int tailEndFrameCount = 20;
const QString leftSuffix = QStringLiteral("_Left");
const QString towardPrefix = QStringLiteral("to_");

// A frame held packed between scenes' cues: most of a reaction frame is clear, so it packs small.
struct PackedFrame {
    imaging::PackedPicture pixels;
    double scale = 1;
    ui::ImageOrientation orientation = ui::ImageOrientation::Up;
    QString assetName;
};

// One list of packed frames, shared by the keys that show it, unpacked only when asked for.
struct Sequence {
    // The list is const and reference counted: a copy taken by a reader stays valid after the
    // cache is cleared. It starts as an empty list, not null, so an unfilled sequence unpacks to
    // no frames.
    std::shared_ptr<const std::vector<PackedFrame>> frames = std::make_shared<const std::vector<PackedFrame>>();
    bool mirrored = false;

    static PackedFrame pack(const ui::Image& frame) {
        return {imaging::PackedPicture(frame.pixels()), frame.scale(), frame.orientation(), frame.assetName()};
    }
    static Sequence of(std::vector<PackedFrame> packedFrames) {
        return {std::make_shared<const std::vector<PackedFrame>>(std::move(packedFrames)), false};
    }
    // Shares the packed list and changes only the flag, so a mirrored key costs no second set of
    // pixels.
    Sequence asMirrored() const { return {frames, true}; }
    ui::Image frame(size_t index) const {
        const PackedFrame& stored = (*frames)[index];
        // Mirroring is an orientation put on the unpacked image and replaces the stored one; the
        // pixels are the same for both.
        const ui::Image image(stored.pixels.unpacked(), stored.scale, mirrored ? ui::ImageOrientation::UpMirrored : stored.orientation);
        return stored.assetName.isEmpty() ? image : image.withAssetName(stored.assetName);
    }
    FrameList unpacked() const {
        FrameList list;
        list.reserve(frames->size());
        for (size_t index = 0; index < frames->size(); ++index) list.push_back(frame(index));
        return list;
    }
};

// Per appearance (light, dark): the sequence each key shows.
using KeyedSequences = std::map<QString, Sequence>[2];

struct Appearances {
    KeyedSequences bubbles;
    KeyedSequences menus;
    Sequence menuBegin[2];
    Sequence menuBeginTail[2];
    Sequence menuTailEnd[2];
    // Written by calibrateMenuBeginFrames(), not by preload(); empty until then and again after a
    // clear.
    Sequence calibratedMenuBegin[2];
};

QMutex& cacheLock() {
    static QMutex lock;
    return lock;
}

Appearances& caches() {
    static Appearances appearances;
    return appearances;
}

QString lookPart(bool newerLook) { return newerLook ? QStringLiteral("_os18") : QString(); }
QString darkPart(bool dark) { return dark ? QStringLiteral("_dark") : QString(); }
// Pads with zeros on the left: frame 7 with 5 digits gives 00007.
QString frameNumber(int frame, int digits) { return QStringLiteral("%1").arg(frame, digits, 10, QChar(u'0')); }

// The frames of one sequence to load, each into its own slot so that they may be decoded side by side.
// A fixed sequence leaves its missing frames out; one that ends at its first missing frame keeps the
// frames before it. Its names are found with the probe, which asks no source; without a probe the
// source is asked frame after frame, as one piece of work.
class SequenceLoad {
public:
    using Name = std::function<QString(int)>;

    // The slots get their final size here, before any loading, so concurrent loadPiece() calls
    // write to separate elements of a vector that does not grow.
    static SequenceLoad fixed(const ReactionFrames::PictureSource& source, int count, const Name& name) {
        SequenceLoad load(source, false);
        for (int frame = 0; frame < count; ++frame) load.names_.push_back(name(frame));
        load.slots_.resize(load.names_.size());
        return load;
    }
    static SequenceLoad untilMissing(const ReactionFrames::PictureSource& source, const ReactionFrames::PictureProbe& probe,
                                     const Name& name) {
        SequenceLoad load(source, true);
        if (!probe) {
            load.name_ = name;
        } else {
            for (int frame = 0; frame < maximumSequenceFrames; ++frame) {
                QString frameName = name(frame);
                // Frame 0 is listed without asking the probe. With frames 0 to 2 present, the
                // probe says yes to 1 and 2 and no to 3, which leaves three names.
                if (frame > 0 && !probe(frameName)) break;
                load.names_.push_back(std::move(frameName));
            }
        }
        load.slots_.resize(load.names_.size());
        return load;
    }

    // Pieces of work that may run side by side, on any thread.
    std::size_t pieces() const { return name_ ? 1 : names_.size(); }
    // A set name_ marks the sequence whose end is not known yet; otherwise piece is an index into
    // both names_ and slots_.
    void loadPiece(std::size_t piece) {
        if (!name_) {
            slots_[piece] = packedPicture(names_[piece]);
            return;
        }
        // Here the whole sequence is one piece, so a single thread grows slots_. The frames must
        // be asked in order, since the first one missing ends the sequence.
        for (int frame = 0; frame < maximumSequenceFrames; ++frame) {
            auto packed = packedPicture(name_(frame));
            if (!packed) break;
            slots_.push_back(std::move(packed));
        }
    }
    // Once every piece is loaded; takes the frames.
    Sequence take() {
        std::vector<PackedFrame> frames;
        for (auto& slot : slots_) {
            // If slot 1 of three is empty, a fixed sequence yields frames 0 and 2, while one that
            // ends at its first missing frame yields frame 0 alone. This also covers a name the
            // probe accepted but the source gave no picture for.
            if (slot) frames.push_back(std::move(*slot));
            else if (endsAtFirstMissing_) break;
        }
        return Sequence::of(std::move(frames));
    }

private:
    SequenceLoad(const ReactionFrames::PictureSource& source, bool endsAtFirstMissing)
        : source_(&source), endsAtFirstMissing_(endsAtFirstMissing) {}

    std::optional<PackedFrame> packedPicture(const QString& name) const {
        const auto picture = (*source_)(name);
        // A null image counts as missing, just like no picture at all.
        if (!picture || picture->isNull()) return std::nullopt;
        return Sequence::pack(*picture);
    }

    // Held by pointer, so the source passed to the factory must outlive the load.
    const ReactionFrames::PictureSource* source_;
    bool endsAtFirstMissing_;
    std::vector<QString> names_;
    Name name_;
    std::vector<std::optional<PackedFrame>> slots_;
};

// Copied out under the lock, unpacked outside it.
Sequence sequenceOf(const Sequence& stored) {
    // The parameter is a reference into the cache, so this copy is the first read of its contents
    // and has to happen under the lock. Callers may form the reference unlocked because caches()
    // returns the same static object every time.
    QMutexLocker locker(&cacheLock());
    return stored;
}

// The member pointer picks the bubble or the menu table. An unknown key gives no value; a known
// key without pictures gives an empty list, and callers can tell the two apart.
std::optional<FrameList> keyedFrames(KeyedSequences Appearances::*table, const QString& key, bool dark) {
    std::optional<Sequence> found;
    {
        QMutexLocker locker(&cacheLock());
        const auto& keys = (caches().*table)[dark ? 1 : 0];
        // Copied while locked, because a clear on another thread would invalidate the iterator.
        if (const auto it = keys.find(key); it != keys.end()) found = it->second;
    }
    if (!found) return std::nullopt;
    return found->unpacked();
}

// The alpha channel is the top byte: 0x80102030 gives 128.
int alphaOf(quint32 pixel) { return static_cast<int>(pixel >> 24); }

}  // namespace

const QStringList& ReactionFrames::reactionWords() {
    // preload() matches loads to words by their position in this list.
    static const QStringList words{"exclamation", "heart", "haha", "question", "thumbsdown", "thumbsup"};
    return words;
}

// For "heart", newer look, dark, frame 7 this gives icon_messages_heart_bubble_os18_dark_00007.
QString ReactionFrames::bubbleFrameName(const QString& word, bool newerLook, bool dark, int frame) {
    return QStringLiteral("icon_messages_") + word + QStringLiteral("_bubble") + lookPart(newerLook) + darkPart(dark) + u'_' +
           frameNumber(frame, 5);
}

QString ReactionFrames::plainFrameName(const QString& word, bool newerLook, bool dark, int frame) {
    return QStringLiteral("icon_messages_") + word + QStringLiteral("_anim") + lookPart(newerLook) + darkPart(dark) + u'_' +
           frameNumber(frame, 5);
}

QString ReactionFrames::menuEndFrameName(const QString& word, bool newerLook, bool dark, int frame) {
    // The newer names put the dark part before _os18_, the reverse of the bubble names, and use
    // three digits: ..._end_heart_dark_os18_007 against the older ..._heart_dark_00007.
    if (newerLook) {
        return QStringLiteral("icon_messages_menu_reaction_incoming_end_") + word + darkPart(dark) + QStringLiteral("_os18_") +
               frameNumber(frame, 3);
    }
    return QStringLiteral("icon_messages_menu_reaction_incoming_") + word + darkPart(dark) + u'_' + frameNumber(frame, 5);
}

QString ReactionFrames::menuBeginFrameName(bool newerLook, bool dark, int frame) {
    if (newerLook) {
        return QStringLiteral("icon_messages_menu_reaction_incoming_begin") + darkPart(dark) + QStringLiteral("_os18_") +
               frameNumber(frame, 5);
    }
    // The older name has no dark part and no underscore before the number, as in ..._begin00007.
    return QStringLiteral("icon_messages_menu_reaction_incoming_begin") + frameNumber(frame, 5);
}

QString ReactionFrames::menuBeginTailFrameName(bool dark, int frame) {
    return QStringLiteral("icon_messages_menu_reaction_incoming_begin_tail") + darkPart(dark) + QStringLiteral("_os18_") +
           frameNumber(frame, 3);
}

QString ReactionFrames::menuTailEndFrameName(bool dark, int frame) {
    return QStringLiteral("icon_messages_menu_reaction_incoming_tail_end") + darkPart(dark) + QStringLiteral("_os18_") +
           frameNumber(frame, 3);
}

void ReactionFrames::preload(bool newerLook, const PictureSource& source, const PictureProbe& probe) {
    // Several threads may pass this check together and each load everything; the check under the
    // lock at the end keeps one result and drops the others.
    if (isFilled()) return;
    // Loading takes long; it runs unlocked and the first finished filling wins.
    Appearances loaded;
    // The newer looks' menu frames are stored data, decoded at a fixed scale whatever the screen's.
    const PictureSource menuSource = !newerLook ? source : [&source](const QString& name) -> std::optional<ui::Image> {
        const auto picture = source(name);
        // Missing and null pictures pass through unchanged, so the loader still sees them as
        // missing. The image built below takes over only the pixels, not the source's scale,
        // orientation or asset name.
        if (!picture || picture->isNull()) return picture;
        return ui::Image(picture->pixels(), dataAssetScale);
    };
    // Every frame is decoded on its own, into its own slot, so a long sequence takes no longer than the
    // others; the sequences are keyed once all are in.
    const QStringList& words = reactionWords();
    std::vector<SequenceLoad> loads;
    // Six words make 2 * (3 + 18) = 42 loads in the newer looks; the older ones have no tails and
    // need 38.
    loads.reserve(std::size_t(2 * (3 + 3 * words.size())));
    // These hold indices into loads, one per word in the order of words, so that the results can
    // be found again after the concurrent part.
    std::vector<std::size_t> ends[2], bubbles[2], plains[2];
    const auto add = [&loads](SequenceLoad load) {
        loads.push_back(std::move(load));
        return loads.size() - 1;
    };
    std::size_t menuBegin[2] = {}, menuBeginTail[2] = {}, menuTailEnd[2] = {};
    for (int dark = 0; dark < 2; ++dark) {
        const int count = newerLook ? newerMenuBeginFrames : olderMenuBeginFrames;
        // In the older looks both appearances ask for the same 90 names, and each gets its own
        // packed list.
        menuBegin[dark] = add(SequenceLoad::fixed(menuSource, count, [=](int f) { return menuBeginFrameName(newerLook, newerLook && dark, f); }));
        if (newerLook) {
            menuBeginTail[dark] = add(SequenceLoad::fixed(menuSource, count, [=](int f) { return menuBeginTailFrameName(dark, f); }));
            menuTailEnd[dark] = add(SequenceLoad::fixed(menuSource, tailEndFrameCount, [=](int f) { return menuTailEndFrameName(dark, f); }));
        }
        for (const QString& word : words) {
            ends[dark].push_back(add(SequenceLoad::untilMissing(menuSource, probe, [=](int f) { return menuEndFrameName(word, newerLook, dark, f); })));
            bubbles[dark].push_back(add(SequenceLoad::untilMissing(source, probe, [=](int f) { return bubbleFrameName(word, newerLook, dark, f); })));
            plains[dark].push_back(add(SequenceLoad::untilMissing(source, probe, [=](int f) { return plainFrameName(word, newerLook, dark, f); })));
        }
    }
    // Flattens the loads into (load, piece) pairs, so that one concurrent run covers every
    // sequence. Loads of 3 and 2 pieces give (0,0), (0,1), (0,2), (1,0), (1,1). Without a probe, a
    // sequence of unknown length is a single pair.
    std::vector<std::pair<std::size_t, std::size_t>> frames;
    for (std::size_t load = 0; load < loads.size(); ++load)
        for (std::size_t frame = 0; frame < loads[load].pieces(); ++frame) frames.emplace_back(load, frame);
    // loads must not grow from here on, as the workers hold references into it. The take() calls
    // below rely on every piece being done when this returns.
    foundation::forEachConcurrently(frames.size(), [&](std::size_t i) { loads[frames[i].first].loadPiece(frames[i].second); });
    for (int dark = 0; dark < 2; ++dark) {
        loaded.menuBegin[dark] = loads[menuBegin[dark]].take();
        if (newerLook) {
            loaded.menuBeginTail[dark] = loads[menuBeginTail[dark]].take();
            loaded.menuTailEnd[dark] = loads[menuTailEnd[dark]].take();
        }
        for (qsizetype w = 0; w < words.size(); ++w) {
            const QString& word = words[w];
            const Sequence bubble = loads[bubbles[dark][std::size_t(w)]].take();
            const Sequence plain = loads[plains[dark][std::size_t(w)]].take();
            const Sequence end = loads[ends[dark][std::size_t(w)]].take();
            auto& keyed = loaded.bubbles[dark];
            // The two kinds are mirrored the opposite way round: the bare word shows the bubble as
            // stored and its _Left key mirrors it, while the to_ key mirrors the plain frames and
            // to_..._Left shows them as stored. Every word gets its keys even when no picture was
            // found, and that is what marks the cache as filled.
            keyed[word] = bubble;
            keyed[word + leftSuffix] = bubble.asMirrored();
            keyed[towardPrefix + word] = plain.asMirrored();
            keyed[towardPrefix + word + leftSuffix] = plain;
            // The menu's end frames are the same for all four keys and are not mirrored.
            for (const QString& key : {word, word + leftSuffix, towardPrefix + word, towardPrefix + word + leftSuffix}) {
                loaded.menus[dark][key] = end;
            }
        }
    }
    QMutexLocker locker(&cacheLock());
    // Checked again under the lock, since another thread may have filled the cache while this one
    // was loading.
    if (caches().bubbles[0].empty()) caches() = std::move(loaded);
}

void ReactionFrames::clear() {
    QMutexLocker locker(&cacheLock());
    // Sequences that readers have already copied keep their frames alive through their own
    // references.
    caches() = Appearances{};
}

qsizetype ReactionFrames::heldBytes() {
    QMutexLocker locker(&cacheLock());
    std::set<const std::vector<PackedFrame>*> counted;
    qsizetype bytes = 0;
    const auto add = [&](const Sequence& sequence) {
        // Keys that share a list are told by its address: the four menu keys of a word add their
        // frames once.
        if (!counted.insert(sequence.frames.get()).second) return;
        for (const auto& frame : *sequence.frames) bytes += frame.pixels.byteCount();
    };
    const Appearances& held = caches();
    for (int dark = 0; dark < 2; ++dark) {
        for (const auto& [key, sequence] : held.bubbles[dark]) add(sequence);
        for (const auto& [key, sequence] : held.menus[dark]) add(sequence);
        for (const auto* sequence : {&held.menuBegin[dark], &held.menuBeginTail[dark], &held.menuTailEnd[dark], &held.calibratedMenuBegin[dark]}) {
            add(*sequence);
        }
    }
    return bytes;
}

bool ReactionFrames::isFilled() {
    QMutexLocker locker(&cacheLock());
    // Tells filled from empty by the keys, not by the frames, so a fill that found no pictures
    // still counts and is not repeated.
    return !caches().bubbles[0].empty();
}

std::optional<FrameList> ReactionFrames::bubbleFrames(const QString& key, bool dark) {
    return keyedFrames(&Appearances::bubbles, key, dark);
}

std::optional<FrameList> ReactionFrames::menuFrames(const QString& key, bool dark) {
    return keyedFrames(&Appearances::menus, key, dark);
}

FrameList ReactionFrames::menuBeginFrames(bool dark) { return sequenceOf(caches().menuBegin[dark ? 1 : 0]).unpacked(); }

FrameList ReactionFrames::menuBeginTailFrames(bool dark) { return sequenceOf(caches().menuBeginTail[dark ? 1 : 0]).unpacked(); }

FrameList ReactionFrames::menuTailEndFrames(bool dark) { return sequenceOf(caches().menuTailEnd[dark ? 1 : 0]).unpacked(); }

namespace {
ReactionFrames::PackedSequence packedOf(const Sequence& sequence) {
    // The function captures its own copy of the sequence, so it still works after a clear. The
    // index is not checked and must be below the count.
    return {sequence.frames->size(), [sequence](std::size_t index) { return sequence.frame(index); }};
}
}  // namespace

ReactionFrames::PackedSequence ReactionFrames::packedMenuFrames(const QString& key, bool dark) {
    QMutexLocker locker(&cacheLock());
    const auto& keys = caches().menus[dark ? 1 : 0];
    const auto it = keys.find(key);
    // An unknown key gives a count of 0 and an empty function, so look at the count before calling
    // frame.
    return it == keys.end() ? PackedSequence{} : packedOf(it->second);
}

ReactionFrames::PackedSequence ReactionFrames::packedMenuBeginFrames(bool dark) { return packedOf(sequenceOf(caches().menuBegin[dark ? 1 : 0])); }

ReactionFrames::PackedSequence ReactionFrames::packedMenuBeginTailFrames(bool dark) {
    return packedOf(sequenceOf(caches().menuBeginTail[dark ? 1 : 0]));
}

ReactionFrames::PackedSequence ReactionFrames::packedMenuTailEndFrames(bool dark) {
    return packedOf(sequenceOf(caches().menuTailEnd[dark ? 1 : 0]));
}

// Needs preload() to have run: before that the opening lists are empty, and so are the calibrated
// ones made from them.
void ReactionFrames::calibrateMenuBeginFrames(const Calibration& calibrate) {
    Sequence calibrated[2];
    for (int dark = 0; dark < 2; ++dark) {
        const Sequence begin = sequenceOf(caches().menuBegin[dark]);
        std::vector<std::optional<PackedFrame>> packed(begin.frames->size());
        foundation::forEachConcurrently(packed.size(), [&](std::size_t index) {
            // Each frame is unpacked inside its own piece of work and packed again at once, and
            // the cache lock is not held while calibrate runs.
            if (const auto picture = calibrate(begin.frame(index))) packed[index] = Sequence::pack(*picture);
        });
        std::vector<PackedFrame> shown;
        // Closes the gaps in order: if only frames 0 and 2 came back, they become frames 0 and 1.
        for (auto& frame : packed)
            if (frame) shown.push_back(std::move(*frame));
        calibrated[dark] = Sequence::of(std::move(shown));
    }
    // Both appearances are replaced under one hold of the lock, so no reader gets one renewed and
    // the other not yet.
    QMutexLocker locker(&cacheLock());
    for (int dark = 0; dark < 2; ++dark) caches().calibratedMenuBegin[dark] = std::move(calibrated[dark]);
}

FrameList ReactionFrames::calibratedMenuBeginFrames(bool dark) {
    return sequenceOf(caches().calibratedMenuBegin[dark ? 1 : 0]).unpacked();
}

int ReactionFrames::maxChannelDifference(quint32 a, quint32 b) {
    int most = 0;
    // Compares byte by byte, alpha included, whatever the channel order. 0xFF102030 and 0x80102035
    // differ by 5, 0, 0 and 127, which gives 127.
    for (int shift = 0; shift < 32; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}

std::optional<std::vector<qsizetype>> ReactionFrames::mirrorSourceMap(const std::vector<quint32>& pixels, int width, int height) {
    // The product is taken in size_t, so large sides do not overflow int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return std::nullopt;
    const auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
    // Scans row by row, so the first hit lies in the topmost row with a pixel at least half
    // opaque. That pixel also keeps total above zero in the division below.
    const auto first = std::find_if(pixels.begin(), pixels.end(), [](quint32 p) { return alphaOf(p) >= 128; });
    if (first == pixels.end()) return std::nullopt;
    const int topRow = static_cast<int>((first - pixels.begin()) / width);

    double weighted = 0, total = 0;
    // Reads at most five rows, fewer at the bottom of the picture.
    for (int y = topRow; y <= std::min(topRow + 4, height - 1); ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = alphaOf(pixels[at(x, y)]);
            // Adding 0.5 takes the middle of the pixel, so a symmetric top has its centre at
            // exactly width / 2.
            weighted += (x + 0.5) * alpha;
            total += alpha;
        }
    }
    // With the top's centre at c, its mirrored place is width - c, so the unmirrored picture has
    // to move by width - 2c. For width 80 and c = 30 the shift is 20, which takes 30 to 50; a
    // symmetric top gives 0.
    const int shift = static_cast<int>(std::lround(width - 2 * weighted / total));

    // 3-4 chamfer distance from each opaque pixel to the nearest one that is not fully opaque.
    constexpr int unreached = std::numeric_limits<int>::max() / 2;
    std::vector<int> depth(pixels.size());
    // Half the largest int leaves room to add 3 or 4 without overflow.
    for (size_t i = 0; i < pixels.size(); ++i) depth[i] = alphaOf(pixels[i]) == 255 ? unreached : 0;
    // Outside the picture counts as not opaque, so an opaque pixel at the border has depth 3.
    const auto value = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height ? 0 : depth[at(x, y)]; };
    // This pass carries distances in from the left and from above, the next one from the right and
    // from below. Each reads neighbours it has already updated, so the loop directions matter and
    // both passes are needed. A straight step adds 3 and a diagonal one 4: the third pixel in from
    // a straight edge gets 9.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int& d = depth[at(x, y)];
            if (d > 0) d = std::min({d, value(x - 1, y) + 3, value(x, y - 1) + 3, value(x - 1, y - 1) + 4, value(x + 1, y - 1) + 4});
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            int& d = depth[at(x, y)];
            if (d > 0) d = std::min({d, value(x + 1, y) + 3, value(x, y + 1) + 3, value(x + 1, y + 1) + 4, value(x - 1, y + 1) + 4});
        }
    }

    std::vector<int> core(pixels.size(), 0);
    std::vector<qsizetype> mirroredSource(pixels.size());
    // -1 marks an output pixel whose shifted source would fall outside the picture; its core value
    // stays 0.
    std::vector<qsizetype> shiftedSource(pixels.size(), -1);
    int maxDepth = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = at(x, y);
            mirroredSource[i] = static_cast<qsizetype>(at(width - 1 - x, y));
            const int sx = x - shift;
            if (sx >= 0 && sx < width) {
                shiftedSource[i] = static_cast<qsizetype>(at(sx, y));
                // The smaller of the two depths: a pixel is well inside only if it is so in both
                // the mirrored picture and the shifted one.
                core[i] = std::min(depth[mirroredSource[i]], depth[shiftedSource[i]]);
            }
            maxDepth = std::max(maxDepth, core[i]);
        }
    }

    const auto difference = [&](size_t i) {
        return shiftedSource[i] < 0 ? 0 : maxChannelDifference(pixels[shiftedSource[i]], pixels[mirroredSource[i]]);
    };
    int bestThreshold = 0;
    int bestCost = std::numeric_limits<int>::max();
    // Tries six widths for the mirrored rim and keeps the one with the least visible seam. With a
    // largest depth of 120 the thresholds are 7, 10, 13, 17, 22 and 29.
    for (const double fraction : {0.06, 0.085, 0.11, 0.14, 0.18, 0.24}) {
        // The floor of 3 is the least depth an opaque pixel can have, so pixels with core 0, among
        // them those without a shifted source, never reach the threshold.
        const int threshold = std::max(3, static_cast<int>(std::lround(fraction * maxDepth)));
        int cost = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t i = at(x, y);
                if (core[i] < threshold) continue;
                const int inner = difference(i);
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const size_t n = at(nx, ny);
                    // Only neighbours across the seam count. The cost is the largest channel
                    // difference between the two pictures on either side of it, so one bad spot
                    // decides, not the average.
                    if (core[n] >= threshold) continue;
                    cost = std::max({cost, inner, shiftedSource[n] < 0 ? 0 : difference(n)});
                }
            }
        }
        // On a tie the earlier, smaller threshold stays, which keeps more of the unmirrored
        // picture.
        if (cost < bestCost) {
            bestCost = cost;
            bestThreshold = threshold;
        }
    }

    std::vector<qsizetype> map(pixels.size());
    // bestThreshold is at least 3 by now, because the first candidate always beats the starting
    // cost; therefore no -1 gets into the map.
    for (size_t i = 0; i < pixels.size(); ++i) map[i] = core[i] >= bestThreshold ? shiftedSource[i] : mirroredSource[i];
    return map;
}

ui::Image ReactionFrames::flattenMirroredFrame(const ui::Image& frame) {
    if (frame.orientation() != ui::ImageOrientation::UpMirrored) return frame;
    const QImage stored = frame.pixels();
    if (stored.isNull()) return frame;
    // This format has the bytes in the order red, green, blue, alpha on any machine, so the
    // packing below always puts alpha in the top byte, where alphaOf() reads it.
    const QImage buffer = stored.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const int width = buffer.width(), height = buffer.height();
    std::vector<quint32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(buffer.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const uchar* p = row + 4 * x;
            // Bytes 10 20 30 FF become 0xFF302010.
            pixels[static_cast<size_t>(y) * width + x] = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        }
    }
    const auto map = mirrorSourceMap(pixels, width, height);
    // Without a pixel at least half opaque there is no map, and the frame comes back still marked
    // as mirrored.
    if (!map) return frame;
    QImage flattened(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (flattened.isNull()) return frame;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uchar*>(flattened.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Reads from the separate pixel copy, as an output pixel's source may lie anywhere in
            // its row.
            const quint32 p = pixels[(*map)[static_cast<size_t>(y) * width + x]];
            uchar* out = row + 4 * x;
            out[0] = p & 0xFF;
            out[1] = (p >> 8) & 0xFF;
            out[2] = (p >> 16) & 0xFF;
            out[3] = p >> 24;
        }
    }
    // The mirroring is now in the pixels, so the orientation must be Up or it would be applied
    // twice. The asset name is not carried over.
    return ui::Image(flattened, frame.scale(), ui::ImageOrientation::Up);
}

FrameList ReactionFrames::unmirrorReactionFrames(const FrameList& frames) {
    // Sized beforehand, so each piece of work assigns its own element. Every mirrored frame gets
    // its own map, so shift and rim width can differ from one frame to the next.
    FrameList result(frames.size());
    foundation::forEachConcurrently(frames.size(), [&](std::size_t i) { result[i] = flattenMirroredFrame(frames[i]); });
    return result;
}

}  // namespace velkaro
