#include "Velkaro/scenes/kit/masked_blur_backdrop.h"

#include "platform/imaging/gaussian_blur.h"
#include "platform/ui/layers/layer.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/rendering/renderer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

// One-pixel black and white columns: any blur turns them grey, and untouched pixels stay pure.
QImage stripes(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// A mask, at a size of its own, opaque over its top `opaqueRows` and at `alpha` below.
QImage maskOf(int width, int height, int opaqueRows, int alpha) {
    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    mask.fill(qRgba(0, 0, 0, alpha));
    QPainter(&mask).fillRect(0, 0, width, opaqueRows, Qt::black);
    return mask;
}

int contrastAt(const QImage& image, int y) { return std::abs(qRed(image.pixel(10, y)) - qRed(image.pixel(11, y))); }

TEST(MaskedBlurBackdropTest, BlursWhereTheMaskIsOpaqueAndLeavesTheRestUntouched) {
    MaskedBlurBackdrop blur(4);
    // The mask is a tenth of the picture's size: it is stretched over what lies beneath.
    blur.setMask(maskOf(6, 4, 2, 0));
    const QImage beneath = stripes(60, 40);
    const QImage out = blur.filter(beneath, 3, {});
    ASSERT_EQ(out.size(), beneath.size());
    EXPECT_LT(contrastAt(out, 5), 40);
    EXPECT_EQ(contrastAt(out, 30), 255);
    EXPECT_EQ(out.pixel(11, 30), beneath.pixel(11, 30));
}

TEST(MaskedBlurBackdropTest, HalfTransparentMaskMixesSharpAndBlurredHalfAndHalf) {
    MaskedBlurBackdrop full(4), half(4);
    full.setMask(maskOf(1, 1, 1, 255));
    half.setMask(maskOf(1, 1, 0, 128));
    const QImage beneath = stripes(40, 10);
    const int blurred = qRed(full.filter(beneath, 2, {}).pixel(11, 5));
    const int mixed = qRed(half.filter(beneath, 2, {}).pixel(11, 5));
    EXPECT_NEAR(mixed, (255 * 127 + blurred * 128) / 255, 2);
}

TEST(MaskedBlurBackdropTest, NoMaskOrNoRadiusGivesTheBackdropBackAndANewMaskMovesTheRevision) {
    const QImage beneath = stripes(20, 20);
    MaskedBlurBackdrop zero(0), unmasked(5);
    zero.setMask(maskOf(2, 2, 2, 255));
    EXPECT_EQ(zero.filter(beneath, 3, {}), beneath);
    EXPECT_EQ(unmasked.filter(beneath, 3, {}), beneath);
    const auto before = unmasked.revision();
    unmasked.setMask(maskOf(2, 2, 1, 0));
    EXPECT_GT(unmasked.revision(), before);
}

// The whole picture blurred, then each pixel mixed with the sharp one by the stretched mask's alpha.
QImage blurredEverywhereThenMixed(const QImage& beneath, const QImage& mask, double sigma) {
    const QImage blurred = imaging::gaussianBlur(beneath, sigma);
    QImage out(beneath.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < beneath.height(); ++y)
        for (int x = 0; x < beneath.width(); ++x) {
            const unsigned w = qAlpha(mask.pixel(std::min(mask.width() - 1, x * mask.width() / beneath.width()),
                                                 std::min(mask.height() - 1, y * mask.height() / beneath.height())));
            const QRgb a = beneath.pixel(x, y), b = blurred.pixel(x, y);
            const auto channel = [&](int (*of)(QRgb)) { return int((unsigned(of(a)) * (255 - w) + unsigned(of(b)) * w + 127) / 255); };
            out.setPixel(x, y, qRgba(channel(qRed), channel(qGreen), channel(qBlue), channel(qAlpha)));
        }
    return out;
}

TEST(MaskedBlurBackdropTest, OnlyTheWeighedRowsAreBlurredYetEveryPixelIsAsIfAllWere) {
    // Uneven rows and columns, so a blur cut short at the bottom would show.
    QImage beneath(48, 90, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < beneath.height(); ++y)
        for (int x = 0; x < beneath.width(); ++x) beneath.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y * 7) % 256, (y * 53) % 256));
    QImage fading(4, 12, QImage::Format_ARGB32_Premultiplied);
    fading.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y) QPainter(&fading).fillRect(0, y, 4, 1, QColor(0, 0, 0, 255 - y * 30));
    QImage sideways(6, 5, QImage::Format_ARGB32_Premultiplied);
    sideways.fill(Qt::transparent);
    for (int x = 0; x < 6; ++x) QPainter(&sideways).fillRect(x, 0, 1, 3, QColor(0, 0, 0, x * 50));
    QImage everyWeight(1, 90, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < everyWeight.height(); ++y) everyWeight.setPixel(0, y, qRgba(0, 0, 0, y == 0 ? 1 : y == 1 ? 254 : (y * 97) % 256));
    struct Case {
        const char* name;
        QImage mask;
        double radius;
    };
    const Case cases[] = {
        {"rows fading out, a small kernel", fading, 0.36},
        {"rows fading out, box passes", fading, 4},
        {"columns of their own over the top rows", sideways, 1.5},
        {"opaque top and clear bottom", maskOf(3, 10, 4, 0), 2},
        {"clear everywhere", maskOf(3, 3, 0, 0), 2},
        {"a weight of its own in every row", everyWeight, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MaskedBlurBackdrop blur(c.radius);
        blur.setMask(c.mask);
        EXPECT_EQ(blur.filter(beneath, 3, {}), blurredEverywhereThenMixed(beneath, c.mask, c.radius * 3 / 2));
    }
}

TEST(MaskedBlurBackdropTest, AReducedBlurLooksLikeTheFullOneForAFractionOfTheRows) {
    // Detail at every scale: fine stripes, soft waves and hard edges.
    QImage beneath(120, 150, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < beneath.height(); ++y)
        for (int x = 0; x < beneath.width(); ++x)
            beneath.setPixel(x, y, qRgb(x % 2 ? 230 : 20, int(127 + 120 * std::sin(x / 5.0 + y / 9.0)), (x / 30 + y / 25) % 2 ? 240 : 10));
    QImage fading(4, 15, QImage::Format_ARGB32_Premultiplied);
    fading.fill(Qt::transparent);
    for (int y = 0; y < 11; ++y) QPainter(&fading).fillRect(0, y, 4, 1, QColor(0, 0, 0, std::min(255, 330 - y * 30)));
    struct Case {
        double radius, scale;
        int factor;
    };
    // The os27 card's band on a 3x and a 2x phone, and wider blurs.
    const Case cases[] = {{267.0 / 167, 3, 2}, {267.0 / 167, 2, 1}, {0.36, 3, 1}, {4, 3, 5}, {8, 2, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " at " << c.scale << "x");
        const double sigma = c.radius * c.scale / 2;
        EXPECT_EQ(MaskedBlurBackdrop::reductionFor(sigma), c.factor);
        MaskedBlurBackdrop full(c.radius), reduced(c.radius);
        full.setMask(fading);
        reduced.setMask(fading);
        const auto revision = reduced.revision();
        reduced.setReducedBlurAllowed(true);
        EXPECT_GT(reduced.revision(), revision);
        const QImage exact = full.filter(beneath, c.scale, {}), cheap = reduced.filter(beneath, c.scale, {});
        ASSERT_EQ(cheap.size(), exact.size());
        if (c.factor == 1) {
            EXPECT_EQ(cheap, exact);
            continue;
        }
        EXPECT_LT(reduced.rowsBlurredLastTime() * 3, full.rowsBlurredLastTime() * 2);
        int worst = 0;
        double total = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x) {
                const QRgb a = exact.pixel(x, y), b = cheap.pixel(x, y);
                for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                    worst = std::max(worst, std::abs(d));
                    total += std::abs(d);
                }
            }
        // Within a level on average and a few at the sharpest edges, the picture's borders included.
        EXPECT_LT(total / (3.0 * exact.width() * exact.height()), 1.0);
        EXPECT_LE(worst, 12);
        // Below the weighed rows the backdrop shows untouched.
        EXPECT_EQ(cheap.copy(0, 130, 120, 20), beneath.copy(0, 130, 120, 20));
    }
}

TEST(MaskedBlurBackdropTest, RowsHandedOutBySplitGiveTheSamePicture) {
    MaskedBlurBackdrop blur(3);
    blur.setMask(maskOf(3, 9, 5, 60));
    const QImage beneath = stripes(30, 27);
    int chunks = 0;
    const imaging::RowSplitter split = [&](int count, const std::function<void(int, int)>& body) {
        for (int begin = 0; begin < count; begin += 7, ++chunks) body(begin, std::min(count, begin + 7));
    };
    EXPECT_EQ(blur.filter(beneath, 2, split), blur.filter(beneath, 2, {}));
    EXPECT_GT(chunks, 1);
}

TEST(MaskedBlurBackdropTest, AnUnchangedOrScrolledBackdropBlursOnlyItsNewRowsYetComesOutAsIfBlurredAnew) {
    // A page taller than the band: rows of their own, with runs of plain rows between them.
    QImage page(40, 400, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(x, y, (y / 12) % 3 == 0 ? qRgb(250, 250, 250) : qRgb((x * 37 + y * 11) % 256, (x * y * 7) % 256, (y * 53) % 256));
    const auto band = [&page](int top) { return page.copy(0, top, page.width(), 90); };
    QImage touched = band(150);
    QPainter(&touched).fillRect(5, 40, 10, 4, Qt::red);
    struct Case {
        const char* name;
        QImage next;
        int mostRowsBlurred;
    };
    const Case cases[] = {
        {"unchanged", band(150), 0},
        {"scrolled up by 7 rows", band(157), 7 + 12},
        {"scrolled down by 5 rows", band(145), 5 + 12},
        {"a few rows changed", touched, 4 + 12},
        {"another picture", band(300), 90},
    };
    // The rows' work on the calling thread, and handed out in uneven chunks as the renderer's workers take it.
    const imaging::RowSplitter inChunks = [](int count, const std::function<void(int, int)>& body) {
        for (int begin = 0; begin < count; begin += 13) body(begin, std::min(count, begin + 13));
    };
    for (const imaging::RowSplitter& split : {imaging::RowSplitter{}, inChunks}) {
        for (const double radius : {0.36, 4.0}) {
            for (const auto& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << ", radius " << radius << (split ? ", in chunks" : ""));
                const QImage mask = maskOf(4, 9, 3, 120);
                MaskedBlurBackdrop scrolled(radius), fresh(radius);
                scrolled.setMask(mask);
                fresh.setMask(mask);
                scrolled.filter(band(150), 3, split);
                EXPECT_EQ(scrolled.filter(c.next, 3, split), fresh.filter(c.next, 3, {}));
                EXPECT_LE(scrolled.rowsBlurredLastTime(), c.mostRowsBlurred + 2 * imaging::gaussianBlurReach(radius * 3 / 2));
                EXPECT_EQ(fresh.rowsBlurredLastTime(), 90);
            }
        }
    }
}

TEST(MaskedBlurBackdropTest, AScrollOverManyFramesComesOutFrameAfterFrameAsIfBlurredAnew) {
    // Moves one after another, each kept from the frame before: up, down, none, a changed row, a jump.
    QImage page(40, 600, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            page.setPixel(x, y, (y / 12) % 3 == 0 ? qRgb(250, 250, 250) : qRgb((x * 37 + y * 11) % 256, (x * y * 7) % 256, (y * 53) % 256));
    const int tops[] = {150, 157, 169, 164, 164, 190, 185, 400, 409, 396};
    const imaging::RowSplitter inChunks = [](int count, const std::function<void(int, int)>& body) {
        for (int begin = 0; begin < count; begin += 13) body(begin, std::min(count, begin + 13));
    };
    for (const imaging::RowSplitter& split : {imaging::RowSplitter{}, inChunks}) {
        MaskedBlurBackdrop scrolled(0.36);
        scrolled.setMask(maskOf(4, 9, 3, 120));
        int frame = 0;
        for (const int top : tops) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " at " << top << (split ? ", in chunks" : ""));
            QImage band = page.copy(0, top, page.width(), 90);
            if (frame++ == 4) QPainter(&band).fillRect(5, 40, 10, 2, Qt::red);
            MaskedBlurBackdrop fresh(0.36);
            fresh.setMask(maskOf(4, 9, 3, 120));
            EXPECT_EQ(scrolled.filter(band, 3, split), fresh.filter(band, 3, {}));
        }
        // Most frames bring most rows back.
        EXPECT_LT(scrolled.rowsBlurredLastTime(), 40);
    }
}

TEST(MaskedBlurBackdropTest, AListScrolledUnderTheBandOnTheWorkersPaintsWhatAFreshSingleThreadFramePaints) {
    // The header band over a list of rows, as the conversation has it: the renderer's workers take the
    // blur's rows in chunks and frames carry the list's rows along; each frame against a fresh one.
    foundation::ScopedVirtualClock clock;
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    const ui::Size screen{130, 200};
    auto root = ui::make<ui::Layer>();
    root->setFrame({0, 0, 130, 200});
    root->setBackgroundColor(ui::Color::whiteColor());
    auto list = ui::make<ui::Layer>();
    list->setFrame({0, 0, 130, 200});
    list->setMasksToBounds(true);
    root->addSublayer(list);
    std::vector<std::shared_ptr<ui::Layer>> rows;
    for (int i = 0; i < 40; ++i) {
        auto row = rows.emplace_back(ui::make<ui::Layer>());
        row->setFrame({i % 2 ? 40.0 : 8.0, 6.0 + i * 23, 80, 18});
        row->setBackgroundColor(ui::Color::hsb(i / 40.0, 0.7, 0.9));
        row->setCornerRadius(8);
        list->addSublayer(row);
    }
    auto band = ui::make<ui::Layer>();
    band->setFrame({0, 0, 130, 60});
    auto blur = std::make_shared<MaskedBlurBackdrop>(0.36);
    blur->setMask(maskOf(4, 20, 8, 120));
    band->setBackdropEffect(blur);
    root->addSublayer(band);
    const auto fresh = [&] {
        ui::FrameRenderer once(0);
        once.render(*root, screen, 3, ui::Color::black());
        return once.frame().copy();
    };
    ui::FrameRenderer renderer(3);
    renderer.render(*root, screen, 3, ui::Color::black());
    // Up, on, back, a row changing, still, a jump.
    const double offsets[] = {6, 12, 18, 24, 19, 14, 14, 14, 60, 66};
    for (std::size_t frame = 0; frame < std::size(offsets); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame << " at " << offsets[frame]);
        list->setBounds({0, offsets[frame], 130, 200});
        if (frame == 6) rows[2]->setBackgroundColor(ui::Color(0.1, 0.1, 0.1));
        renderer.render(*root, screen, 3, ui::Color::black());
        EXPECT_EQ(renderer.frame(), fresh());
    }
    EXPECT_LT(blur->rowsBlurredLastTime(), 60);
    ui::Transaction::commit();
}

TEST(MaskedBlurBackdropTest, ABandPartlyOffScreenWeighsEachShownRowAndColumnAsTheWholeBandDoes) {
    // Pictures that change along one axis only, so a band cut across the other blurs its shown rows
    // (or columns) as the whole band does, and only the mask's place tells the two apart.
    const auto lines = [](bool columns) {
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, (columns ? x : y) % 3 ? qRgb(250, 240, 230) : qRgb(10, 30, 20));
        return image;
    };
    QImage downwards(3, 6, QImage::Format_ARGB32_Premultiplied), across(6, 3, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 6; ++i) {
        QPainter(&downwards).fillRect(0, i, 3, 1, QColor(0, 0, 0, 255 - i * 50));
        QPainter(&across).fillRect(i, 0, 1, 3, QColor(0, 0, 0, 255 - i * 50));
    }
    struct Case {
        const char* name;
        QRect shown;  // within the 60 x 60 band
        bool columns;
        QImage mask;
    };
    const Case cases[] = {
        {"its top above the screen", {0, 21, 60, 39}, true, downwards},
        {"its bottom below the screen", {0, 0, 60, 35}, true, downwards},
        {"its left beyond the screen", {17, 0, 43, 60}, false, across},
        {"its right beyond the screen", {0, 0, 40, 60}, false, across},
    };
    for (const bool reducedAllowed : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (reducedAllowed ? ", reduced" : ", full size"));
            const QImage band = lines(c.columns);
            MaskedBlurBackdrop whole(4), part(4);
            for (MaskedBlurBackdrop* blur : {&whole, &part}) {
                blur->setMask(c.mask);
                blur->setReducedBlurAllowed(reducedAllowed);
            }
            const QImage expected = whole.filter(band, 3, {}).copy(c.shown);
            const QImage got = part.filterPart(band.copy(c.shown), QRect(QPoint(0, 0), band.size()).translated(-c.shown.topLeft()), 3, {});
            ASSERT_EQ(got.size(), expected.size());
            EXPECT_EQ(got, expected);
        }
    }
    EXPECT_GT(MaskedBlurBackdrop::reductionFor(4 * 3 / 2.0), 1);
}

TEST(MaskedBlurBackdropTest, ABandStartingAboveTheScreenShowsEachRowAsTheSameBandDoesWhollyOnScreen) {
    // Columns on the screen, so every row beneath the band blurs alike: a screen row differs from the
    // one the same band row shows wholly on screen only by its mask weight.
    const auto screenWithBandAt = [](double top, bool reducedAllowed) {
        auto screen = ui::make<ui::Layer>();
        screen->setFrame({0, 0, 40, 80});
        screen->setContents(stripes(120, 240));
        auto band = ui::make<ui::Layer>();
        band->setFrame({0, top, 40, 50});
        auto blur = std::make_shared<MaskedBlurBackdrop>(4);
        QImage fading(2, 10, QImage::Format_ARGB32_Premultiplied);
        // Painted over, a new picture's memory would mix into the weights.
        fading.fill(Qt::transparent);
        for (int y = 0; y < 10; ++y) QPainter(&fading).fillRect(0, y, 2, 1, QColor(0, 0, 0, std::clamp(300 - y * 35, 0, 255)));
        blur->setMask(fading);
        blur->setReducedBlurAllowed(reducedAllowed);
        band->setBackdropEffect(blur);
        screen->addSublayer(band);
        return ui::Renderer(3).render(*screen, {40, 80});
    };
    for (const bool reducedAllowed : {false, true}) {
        SCOPED_TRACE(reducedAllowed ? "reduced" : "full size");
        const QImage onScreen = screenWithBandAt(20, reducedAllowed), above = screenWithBandAt(-9, reducedAllowed);
        // The band's rows 9 points down and below: 10 to 49 points from its top.
        for (int row = 27; row < 150; ++row) {
            SCOPED_TRACE(row);
            ASSERT_EQ(above.copy(0, row - 27, 120, 1), onScreen.copy(0, row + 60, 120, 1));
        }
    }
}

}  // namespace
}  // namespace velkaro
