#include "Velkaro/cues/reaction_frames.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMutex>
#include <QPainter>

#include <atomic>
#include <thread>

namespace velkaro {
namespace {

// A disc on transparency, its left half red and its right half green.
QImage twoColourDisc(int side) {
    QImage pixels(side, side, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setPen(Qt::NoPen);
    painter.setClipRect(0, 0, side / 2, side);
    painter.setBrush(Qt::red);
    painter.drawEllipse(0, 0, side, side);
    painter.setClipRect(side / 2, 0, side - side / 2, side);
    painter.setBrush(Qt::green);
    painter.drawEllipse(0, 0, side, side);
    return pixels;
}

TEST(ReactionFrames, FlatteningKeepsTheInnerPartUnmirrored) {
    const ui::Image upright(twoColourDisc(80));
    EXPECT_EQ(ReactionFrames::flattenMirroredFrame(upright), upright);

    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const ui::Image invisible = ui::Image(clear).withOrientation(ui::ImageOrientation::UpMirrored);
    EXPECT_EQ(ReactionFrames::flattenMirroredFrame(invisible).orientation(), ui::ImageOrientation::UpMirrored);

    const ui::Image mirrored = upright.withOrientation(ui::ImageOrientation::UpMirrored);
    const ui::Image flat = ReactionFrames::flattenMirroredFrame(mirrored);
    EXPECT_EQ(flat.orientation(), ui::ImageOrientation::Up);
    const QImage result = flat.pixels().convertToFormat(QImage::Format_ARGB32);
    // Symmetric top rows: no shift, so the core shows the unmirrored picture at its own column.
    EXPECT_EQ(QColor(result.pixel(24, 40)), QColor(Qt::red));
    EXPECT_EQ(QColor(result.pixel(56, 40)), QColor(Qt::green));
    // The outline (the first fully opaque pixel of a row) is the mirrored picture's.
    const QImage source = upright.pixels().convertToFormat(QImage::Format_ARGB32);
    int edge = 0;
    while (qAlpha(source.pixel(edge, 40)) < 255) ++edge;
    EXPECT_EQ(QColor(result.pixel(edge, 40)), QColor(Qt::green));
}

TEST(ReactionFrames, SourceMapOfAPictureWithoutOpaquePixelsIsNone) {
    EXPECT_FALSE(ReactionFrames::mirrorSourceMap(std::vector<quint32>(16, 0x7F000000), 4, 4));
    EXPECT_FALSE(ReactionFrames::mirrorSourceMap(std::vector<quint32>(3, 0xFF000000), 4, 4));
    EXPECT_EQ(ReactionFrames::maxChannelDifference(0xFF102030, 0x80102035), 0x7F);
}

TEST(ReactionFrames, FilledOncePerSceneAndSafeAcrossThreads) {
    ReactionFrames::clear();
    std::atomic<int> asked{0};
    const ReactionFrames::PictureSource source = [&](const QString& name) -> std::optional<ui::Image> {
        ++asked;
        if (name == ReactionFrames::plainFrameName("heart", false, false, 0)) return ui::Image(twoColourDisc(4));
        return std::nullopt;
    };
    std::vector<std::jthread> preparations;
    for (int i = 0; i < 4; ++i) preparations.emplace_back([&] { ReactionFrames::preload(false, source); });
    preparations.clear();
    const int afterFilling = asked;
    ReactionFrames::preload(false, source);
    EXPECT_EQ(asked, afterFilling);

    const auto toward = ReactionFrames::bubbleFrames("to_heart_Left", false);
    ASSERT_TRUE(toward);
    ASSERT_EQ(toward->size(), 1u);
    EXPECT_EQ(toward->front().orientation(), ui::ImageOrientation::Up);
    EXPECT_EQ(ReactionFrames::bubbleFrames("to_heart", false)->front().orientation(), ui::ImageOrientation::UpMirrored);
    EXPECT_TRUE(ReactionFrames::bubbleFrames("heart", true)->empty());
    EXPECT_FALSE(ReactionFrames::bubbleFrames("wink", false));
    EXPECT_EQ(ReactionFrames::menuBeginFrames(false).size(), 0u);

    ReactionFrames::clear();
    EXPECT_FALSE(ReactionFrames::isFilled());
}

// The frames stay packed while held, each sequence once however many keys show it, and come back with
// the source's pixels, scale and name.
TEST(ReactionFrames, HeldPackedAndUnpackedToTheSourcePixels) {
    const QImage disc = twoColourDisc(300);
    std::atomic<qsizetype> decodedBytes{0};
    const ReactionFrames::PictureSource source = [&](const QString& name) -> std::optional<ui::Image> {
        if (!name.contains("heart") && !name.contains("begin")) return std::nullopt;
        if (name.endsWith("00040")) return std::nullopt;
        decodedBytes += disc.sizeInBytes();
        return ui::Image(disc, 3).withAssetName(name);
    };
    ReactionFrames::clear();
    ReactionFrames::preload(false, source);
    ASSERT_GT(decodedBytes, 0);
    EXPECT_GT(ReactionFrames::heldBytes(), 0);
    EXPECT_LT(ReactionFrames::heldBytes(), decodedBytes / 8);

    const auto toward = ReactionFrames::bubbleFrames("to_heart", true);
    ASSERT_TRUE(toward);
    ASSERT_EQ(toward->size(), 40u);
    EXPECT_EQ(toward->back().pixels(), disc);
    EXPECT_EQ(toward->back().scale(), 3);
    EXPECT_EQ(toward->back().orientation(), ui::ImageOrientation::UpMirrored);
    EXPECT_EQ(toward->back().assetName(), ReactionFrames::plainFrameName("heart", false, true, 39));
    EXPECT_EQ(ReactionFrames::menuBeginFrames(false).front().pixels(), disc);
    ReactionFrames::clear();
    EXPECT_EQ(ReactionFrames::heldBytes(), 0);
}

// The OS 18 looks have a tail that opens and closes with the menu; the older looks have none and one
// opening list for both appearances.
TEST(ReactionFrames, MenuTailsInTheNewerLooksOnly) {
    const ui::Image frame(twoColourDisc(4));
    const ReactionFrames::PictureSource everyFrame = [&](const QString& name) -> std::optional<ui::Image> {
        // Frame 3 of each sequence is missing: the loop goes on past it.
        if (name.endsWith("_003") || name.endsWith("00003")) return std::nullopt;
        return frame;
    };
    ReactionFrames::clear();
    ReactionFrames::preload(true, everyFrame);
    EXPECT_EQ(ReactionFrames::menuBeginFrames(true).size(), 54u);
    EXPECT_EQ(ReactionFrames::menuBeginTailFrames(false).size(), 54u);
    EXPECT_EQ(ReactionFrames::menuTailEndFrames(true).size(), 19u);
    EXPECT_EQ(ReactionFrames::menuTailEndFrameName(true, 19), "icon_messages_menu_reaction_incoming_tail_end_dark_os18_019");
    EXPECT_EQ(ReactionFrames::menuBeginTailFrameName(false, 0), "icon_messages_menu_reaction_incoming_begin_tail_os18_000");

    // Asked from several threads at once: every second call gives nothing, whichever frame it is for.
    std::atomic<int> calls = 0;
    ReactionFrames::calibrateMenuBeginFrames([&](const ui::Image& picture) -> std::optional<ui::Image> {
        return ++calls % 2 ? std::optional(picture) : std::nullopt;
    });
    EXPECT_EQ(ReactionFrames::calibratedMenuBeginFrames(false).size(), 27u);

    ReactionFrames::clear();
    ReactionFrames::preload(false, everyFrame);
    EXPECT_EQ(ReactionFrames::menuBeginFrames(false).size(), 89u);
    EXPECT_EQ(ReactionFrames::menuBeginFrames(true).size(), 89u);
    EXPECT_TRUE(ReactionFrames::menuBeginTailFrames(false).empty());
    EXPECT_TRUE(ReactionFrames::menuTailEndFrames(true).empty());
    EXPECT_TRUE(ReactionFrames::calibratedMenuBeginFrames(false).empty()) << "a clear empties the calibrated frames too";
    ReactionFrames::clear();
}

// The newer looks' menu frames are stored data decoded at scale 3 whatever the source gives; pictures
// keep the source's scale, as do every frame of the older looks.
TEST(ReactionFrames, NewerMenuFramesAreDecodedAtScaleThree) {
    const ReactionFrames::PictureSource atScaleTwo = [](const QString& name) -> std::optional<ui::Image> {
        if (name.endsWith("_001") || name.endsWith("00001")) return std::nullopt;
        return ui::Image(twoColourDisc(6), 2);
    };
    const struct {
        bool newerLook;
        double menuScale;
    } looks[] = {{true, ReactionFrames::dataAssetScale}, {false, 2}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.newerLook);
        ReactionFrames::clear();
        ReactionFrames::preload(look.newerLook, atScaleTwo);
        ASSERT_FALSE(ReactionFrames::menuBeginFrames(false).empty());
        EXPECT_EQ(ReactionFrames::menuBeginFrames(false).front().scale(), look.menuScale);
        const auto menu = ReactionFrames::menuFrames("heart", false);
        ASSERT_TRUE(menu && !menu->empty());
        EXPECT_EQ(menu->front().scale(), look.menuScale);
        EXPECT_EQ(menu->front().pixels().width(), 6) << "the pixels stay as decoded";
        const auto bubble = ReactionFrames::bubbleFrames("heart", false);
        ASSERT_TRUE(bubble && !bubble->empty());
        EXPECT_EQ(bubble->front().scale(), 2);
    }
    ReactionFrames::clear();
}

// With a probe, the frame after a sequence's last is asked of the probe only: the source is never asked
// for it, so finding the end looks nothing up that is missing. The first frame is still asked of the source.
TEST(ReactionFrames, AProbeFindsASequencesEndWithoutAskingTheSource) {
    const ui::Image frame(twoColourDisc(4));
    const auto framesBelow = [](const QString& name, int count) { return name.right(5).toInt() < count; };
    QStringList asked;
    QMutex askedLock;
    const ReactionFrames::PictureSource source = [&](const QString& name) -> std::optional<ui::Image> {
        QMutexLocker locker(&askedLock);
        asked << name;
        // Three bubble frames of "heart"; no other sequence has any.
        if (name.startsWith("icon_messages_heart_bubble_") && framesBelow(name, 3)) return frame;
        return std::nullopt;
    };
    const ReactionFrames::PictureProbe probe = [&](const QString& name) {
        return name.startsWith("icon_messages_heart_bubble_") && framesBelow(name, 3);
    };
    ReactionFrames::clear();
    ReactionFrames::preload(false, source, probe);
    EXPECT_EQ(ReactionFrames::bubbleFrames("heart", false)->size(), 3u);
    EXPECT_TRUE(ReactionFrames::bubbleFrames("haha", false)->empty());
    EXPECT_TRUE(asked.contains("icon_messages_heart_bubble_00002"));
    EXPECT_TRUE(asked.contains("icon_messages_haha_bubble_00000"));
    EXPECT_FALSE(asked.contains("icon_messages_heart_bubble_00003"));
    EXPECT_FALSE(asked.contains("icon_messages_haha_bubble_00001"));
    ReactionFrames::clear();
}

// The frames are decoded side by side: each key still shows its own word's frames, in order, whether a
// probe finds the sequences' ends or the source does.
TEST(ReactionFrames, EveryKeyShowsItsOwnWordsFramesInOrder) {
    const QStringList& words = ReactionFrames::reactionWords();
    // Word number w has w + 2 frames of each kind.
    const ReactionFrames::PictureProbe exists = [&](const QString& name) {
        for (qsizetype w = 0; w < words.size(); ++w)
            for (int frame = 0; frame < w + 2; ++frame)
                for (const bool dark : {false, true})
                    if (name == ReactionFrames::bubbleFrameName(words[w], false, dark, frame) ||
                        name == ReactionFrames::plainFrameName(words[w], false, dark, frame) ||
                        name == ReactionFrames::menuEndFrameName(words[w], false, dark, frame))
                        return true;
        return false;
    };
    const ReactionFrames::PictureSource source = [&](const QString& name) -> std::optional<ui::Image> {
        if (!exists(name)) return std::nullopt;
        return ui::Image(twoColourDisc(4)).withAssetName(name);
    };
    const auto names = [](const std::optional<FrameList>& frames) {
        QStringList shown;
        for (const auto& frame : frames.value_or(FrameList{})) shown << frame.assetName();
        return shown;
    };
    for (const bool probed : {false, true}) {
        ReactionFrames::clear();
        ReactionFrames::preload(false, source, probed ? exists : ReactionFrames::PictureProbe{});
        for (qsizetype w = 0; w < words.size(); ++w) {
            for (const bool dark : {false, true}) {
                SCOPED_TRACE(testing::Message() << words[w].toStdString() << (dark ? " dark" : " light") << (probed ? " probed" : ""));
                QStringList bubble, plain, menu;
                for (int frame = 0; frame < w + 2; ++frame) {
                    bubble << ReactionFrames::bubbleFrameName(words[w], false, dark, frame);
                    plain << ReactionFrames::plainFrameName(words[w], false, dark, frame);
                    menu << ReactionFrames::menuEndFrameName(words[w], false, dark, frame);
                }
                EXPECT_EQ(names(ReactionFrames::bubbleFrames(words[w] + "_Left", dark)), bubble);
                EXPECT_EQ(names(ReactionFrames::bubbleFrames("to_" + words[w], dark)), plain);
                EXPECT_EQ(names(ReactionFrames::menuFrames("to_" + words[w] + "_Left", dark)), menu);
            }
        }
    }
    ReactionFrames::clear();
}

}  // namespace
}  // namespace velkaro
