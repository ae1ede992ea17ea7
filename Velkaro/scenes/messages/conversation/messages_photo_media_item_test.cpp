/*
 * Tests the photo items of the conversation from their sizes to their taps: the single photo, the
 * alternating cards of several photos, and the fanned stack drawn as one picture. Most cases make
 * an item from a plain coloured picture, set its fields as a row would, and then read sizes,
 * subviews or callbacks. The fields are set before the first size or view is asked for, except
 * where a test checks what a later change does. Tap tests run on a virtual clock, so the wait for
 * a second tap is stepped through by hand.
 */
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"

#include "Velkaro/scenes/messages/conversation/messages_multiple_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_stack.h"
#include "Velkaro/scenes/messages/conversation/tap_event.h"
#include "platform/foundation/clock.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/controls/label.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velkaro {
namespace {

// A side of zero gives a null image, which is how the tests make a picture without area. The pixel
// buffer itself is kept at least 1 by 1 so that it can be filled.
ui::Image picture(int width, int height, QColor color = QColor(90, 150, 230)) {
    QImage pixels(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    pixels.fill(color);
    return ui::Image(width > 0 && height > 0 ? pixels : QImage());
}

// Collects labels at any depth, since the count's label sits in a stack inside the container. The
// given view itself is not looked at.
std::vector<std::shared_ptr<ui::Label>> labelsIn(const ui::View& view) {
    std::vector<std::shared_ptr<ui::Label>> found;
    for (const auto& child : view.subviews()) {
        if (const auto label = std::dynamic_pointer_cast<ui::Label>(child)) found.push_back(label);
        const auto inner = labelsIn(*child);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

// Covers the plain width limit, the scale, the count band and the os27 layout. Each band case
// differs from its neighbour in one condition, so a lost condition shows up by name.
TEST(MessagesPhotoMediaItemTest, DisplaySizeByLookCountAndLayout) {
    using enum Appearance;
    struct Case {
        const char* name;
        ui::Size image;
        Appearance look;
        bool mine;
        qint64 count;
        bool os27Layout;
        double scale;
        ui::Size expected;
    };
    // On a phone of two pixels a point, the os27 photo is cut to whole pixels.
    const double s = 2;
    // Repeats the two roundings in the order the item does them: the width becomes 270.5, and the
    // height, worked out from that cut width, becomes 135.
    const double os27Width = std::floor(std::min(1000.0, 812.0 / 3) * s) / s;
    const double os27Height = std::floor(500.0 / 1000 * os27Width * s) / s;
    const Case cases[] = {
        {"wide on os17", {1000, 500}, os17, false, 1, false, 1, {210, 105}},
        {"small keeps its width", {100, 80}, os18, true, 1, false, 1, {100, 80}},
        {"half size", {1000, 500}, os18, false, 1, false, 0.5, {105, 52.5}},
        {"sent group on os26 gets the count band", {1000, 500}, os26, true, 3, false, 1, {210, 105 + 28}},
        {"received group gets none", {1000, 500}, os26, false, 3, false, 1, {210, 105}},
        {"group before os26 gets none", {1000, 500}, os18, true, 3, false, 1, {210, 105}},
        {"os27 layout, one photo, cropped", {1000, 500}, os27, false, 1, true, 1, {os27Width, os27Height + 41.0 / 6}},
        {"os27 layout, a group, sized as before", {1000, 500}, os27, true, 2, true, 1, {210, 105 + 28}},
        {"zero-size picture", {0, 0}, os18, false, 1, false, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessagesPhotoMediaItem item(picture(int(c.image.width), int(c.image.height)));
        item.look = MessagesPhotoLook::forLook(c.look);
        item.isMine = c.mine;
        item.imageCount = c.count;
        item.usesOS27Layout = c.os27Layout;
        item.sizeScale = c.scale;
        // Only the os27 layout cuts to pixels; the half-size case keeps its height of 52.5 from
        // the plain proportion.
        item.screenScale = s;
        const ui::Size size = item.mediaViewDisplaySize();
        EXPECT_DOUBLE_EQ(size.width, c.expected.width);
        EXPECT_DOUBLE_EQ(size.height, c.expected.height);
    }
}

// Asking for the view swaps the 1000-point picture for one about 210 wide. The size must not
// follow it, or the next call would start from the smaller copy.
TEST(MessagesPhotoMediaItemTest, TheShownPictureIsScaledDownButTheSentSizeStays) {
    MessagesPhotoMediaItem item(picture(1000, 500));
    item.look = MessagesPhotoLook::forLook(Appearance::os17);
    ASSERT_TRUE(item.mediaView());
    EXPECT_LT(item.image().size().width, 1000);
    // The scaled copy may be off by a rounding, so its width gets a point of slack, while the
    // display width is compared closely.
    EXPECT_NEAR(item.image().size().width, 210, 1);
    EXPECT_EQ(item.sentImageSize(), ui::Size(1000, 500));
    EXPECT_DOUBLE_EQ(item.mediaViewDisplaySize().width, 210);

    // An animated picture keeps its frames, whatever its width.
    const ui::Image animated = ui::Image::animated({picture(1000, 500), picture(1000, 500, Qt::red)}, 1);
    // Scaling would have to redraw each frame, so the item leaves an animated picture as it was
    // given, and equality with the original proves it.
    MessagesPhotoMediaItem moving(animated);
    ASSERT_TRUE(moving.mediaView());
    EXPECT_EQ(moving.image(), animated);
    EXPECT_EQ(moving.image().frames().size(), 2u);
}

// The body size is fixed by the first call, so halving the scale afterwards changes nothing.
TEST(MessagesPhotoMediaItemTest, TheOS27SizeIsComputedOnce) {
    MessagesPhotoMediaItem item(picture(1000, 500));
    item.look = MessagesPhotoLook::forLook(Appearance::os27);
    item.usesOS27Layout = true;
    item.imageCount = 1;
    const ui::Size first = item.mediaViewDisplaySize();
    item.sizeScale = 0.5;
    EXPECT_EQ(item.mediaViewDisplaySize(), first);
    // Without the bubble crop the extra height goes.
    item.useCrop = false;
    // The crop's extra is added outside the kept size, which is why this later change does count.
    EXPECT_DOUBLE_EQ(item.mediaViewDisplaySize().height, first.height - 41.0 / 6);
}

// Looks at the subviews of the returned view. On os14 that view is the photo itself, on the later
// looks a container holding the photo and, if due, the icon or the count line.
TEST(MessagesPhotoMediaItemTest, ExportIconOrPhotoCountLineByLookAndCount) {
    using enum Appearance;
    struct Case {
        const char* name;
        Appearance look;
        bool mine;
        qint64 count;
        bool linkPreview;
        bool icon;
        QString countLine;
    };
    const Case cases[] = {
        {"os14: the photo alone", os14, false, 1, false, false, ""},
        {"os17: export icon", os17, false, 1, false, true, ""},
        {"os26 sent group: count line", os26, true, 3, false, false, "3 Photos"},
        {"os26 one sent photo: export icon", os26, true, 1, false, true, ""},
        {"link preview: no icon", os26, true, 1, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessagesPhotoMediaItem item(picture(300, 200));
        item.look = MessagesPhotoLook::forLook(c.look);
        item.isMine = c.mine;
        item.imageCount = c.count;
        item.isLinkPreview = c.linkPreview;
        // Each case gets an icon, so a case without one on screen proves that the item left it
        // out.
        item.exportIcon = picture(40, 40, Qt::white);
        const auto view = item.mediaView();
        ASSERT_TRUE(view);
        bool iconShown = false;
        for (const auto& child : view->subviews()) {
            const auto image = std::dynamic_pointer_cast<ui::ImageView>(child);
            // The photo may be an image view too, so the icon is told apart by its picture.
            if (image && image->image() == item.exportIcon) {
                iconShown = true;
                // Beside the photo, outside the container.
                EXPECT_DOUBLE_EQ(image->frame().origin.x, view->bounds().size.width + 12);
            }
        }
        EXPECT_EQ(iconShown, c.icon);
        QString line;
        for (const auto& label : labelsIn(*view)) line += label->text();
        EXPECT_EQ(line, c.countLine);
        if (!c.countLine.isEmpty()) {
            // The container has to include the band: 140 for the photo and 28 for the line make
            // 168.
            EXPECT_DOUBLE_EQ(view->bounds().size.height, item.mediaViewDisplaySize().height);
        }
    }
}

// The height is 66 plus 150 for each picture, so two give 366. Six pictures give 966 though only
// four cards are drawn.
TEST(MessagesMultiplePhotoMediaItemTest, CardsAlternateAndTheLastLandsLeft) {
    struct Case {
        int count;
        std::vector<double> xs;
        double height;
    };
    const Case cases[] = {
        {2, {50, 8}, 366},
        {3, {8, 50, 8}, 516},
        {6, {50, 8, 50, 8}, 966},
        {0, {}, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        MessagesMultiplePhotoMediaItem item;
        for (int i = 0; i < c.count; ++i) item.images.push_back(picture(400, 300));
        const auto view = item.mediaView();
        ASSERT_TRUE(view);
        EXPECT_DOUBLE_EQ(view->frame().size.height, c.height);
        EXPECT_DOUBLE_EQ(item.mediaViewDisplaySize().width, 210);
        // The view is laid out 216 wide but reported at 210, so the height shrinks in proportion:
        // 366 becomes about 355.8.
        EXPECT_DOUBLE_EQ(item.mediaViewDisplaySize().height, c.height / 216 * 210);
        ASSERT_EQ(view->subviews().size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            const auto card = std::dynamic_pointer_cast<MessagesMultiplePhotoMediaItem::ImageView>(view->subviews()[i]);
            ASSERT_TRUE(card);
            // The place is read from the centre, less half of a 150 by 200 card, because a turned
            // view's frame is the box around it and not the card's own rectangle.
            EXPECT_DOUBLE_EQ(card->center().x - 75, c.xs[i]);
            EXPECT_DOUBLE_EQ(card->center().y - 100, 150.0 * double(i) + 8);
            // Left cards turn back a degree, right ones forward.
            const double angle = std::atan2(card->transform().b, card->transform().a);
            EXPECT_NEAR(angle, (c.xs[i] == 8 ? -1 : 1) * std::numbers::pi / 180, 1e-9);
            EXPECT_LE(card->image().size().width, 200);
            // The card draws a small copy but keeps the full picture for the viewer.
            EXPECT_TRUE(card->originalImage && card->originalImage->size().width == 400);
        }
    }
}

// A picture without area still takes a card with a null image, so cards and pictures keep the same
// order and count.
TEST(MessagesMultiplePhotoMediaItemTest, ACardTapReportsItsFullPictureAndZeroSizePicturesDrawNothing) {
    MessagesMultiplePhotoMediaItem item;
    item.images = {picture(400, 300), picture(0, 0)};
    std::optional<ui::Image> reported;
    item.setTapCallback([&](const std::shared_ptr<ui::View>&, const ui::Image& image) { reported = image; });
    const auto view = item.mediaView();
    ASSERT_EQ(view->subviews().size(), 2u);
    const auto full = std::dynamic_pointer_cast<MessagesMultiplePhotoMediaItem::ImageView>(view->subviews()[0]);
    const auto empty = std::dynamic_pointer_cast<MessagesMultiplePhotoMediaItem::ImageView>(view->subviews()[1]);
    EXPECT_TRUE(empty->image().isNull());
    full->didTap();
    ASSERT_TRUE(reported);
    // The report carries the picture as it was given, not the card's scaled copy.
    EXPECT_EQ(*reported, item.images[0]);
}

// The first view, depth first, that carries a recogniser.
std::shared_ptr<ui::View> tappable(const std::shared_ptr<ui::View>& view) {
    if (!view->gestureRecognizers().empty()) return view;
    for (const auto& child : view->subviews())
        if (auto found = tappable(child)) return found;
    return nullptr;
}

// Runs the same taps on the single photo and on the cards, with no double tap set, with one that
// is wanted, and with one whose check says no.
TEST(MessagesPhotoTapsTest, ADoubleTapPutsThePhotosTapsOnItsTapEventElseAPlainTapReportsIt) {
    enum class Double { none, wanted, unwanted };
    for (const bool stack : {false, true}) {
        for (const Double kind : {Double::none, Double::wanted, Double::unwanted}) {
            SCOPED_TRACE(QStringLiteral("stack %1, double %2").arg(stack).arg(int(kind)).toStdString());
            foundation::ScopedVirtualClock clock;
            int singles = 0, doubles = 0;
            std::optional<MessagesPhotoTaps::DoubleTap> doubleTap;
            // The first function decides whether a double tap is wanted for the view, the second
            // is what it does.
            if (kind != Double::none)
                doubleTap = MessagesPhotoTaps::DoubleTap{[kind](ui::View&) { return kind == Double::wanted; }, [&doubles] { ++doubles; }};
            MessagesPhotoMediaItem single(picture(400, 300));
            MessagesMultiplePhotoMediaItem cards;
            cards.images = {picture(400, 300), picture(300, 400)};
            single.setTapCallback([&singles](const std::shared_ptr<ui::View>&) { ++singles; });
            cards.setTapCallback([&singles](const std::shared_ptr<ui::View>&, const ui::Image&) { ++singles; });
            single.doubleTap = cards.doubleTap = doubleTap;
            const auto photo = tappable(stack ? cards.mediaView() : single.mediaView());
            ASSERT_TRUE(photo);
            const auto recognizers = photo->gestureRecognizers();
            // A second recogniser on the same view could report one tap twice.
            ASSERT_EQ(recognizers.size(), 1u);
            EXPECT_EQ(hasTapEventRecognizer(photo.get()), kind != Double::none);
            if (kind == Double::none) {
                // Without a double tap there is no tap event to drive, so this case ends with the
                // kind of recogniser.
                EXPECT_TRUE(std::dynamic_pointer_cast<ui::TapGestureRecognizer>(recognizers.front()));
                continue;
            }
            TapEvent& taps = *std::static_pointer_cast<TapEventGestureRecognizer>(recognizers.front())->tapEvent();
            taps.touchDown({10, 10});
            taps.touchUp();
            // Waited for a second tap only when wanted.
            EXPECT_EQ(singles, kind == Double::wanted ? 0 : 1);
            // By now the wait for a second tap is over, and a held single tap has been reported
            // once.
            clock.advance(0.3);
            EXPECT_EQ(singles, 1);
            taps.touchDown({10, 10});
            taps.touchUp();
            // The second tap comes 0.1 after the first, soon enough to count as a double.
            clock.advance(0.1);
            taps.touchDown({10, 10});
            taps.touchUp();
            clock.advance(0.5);
            EXPECT_EQ(doubles, kind == Double::wanted ? 1 : 0);
            // When wanted, the pair counts as one double and adds no single. When not, each of the
            // three taps is reported at once.
            EXPECT_EQ(singles, kind == Double::wanted ? 1 : 3);
        }
    }
}

// The number of cards is the smaller of the pictures and the look's limit: five pictures give four
// cards on os16 and five on os26, while three on os18 stay three.
TEST(MessagesPhotoStackTest, CardsByLookAndThePictureHoldsThemAll) {
    using enum Appearance;
    struct Case {
        int pictures;
        Appearance look;
        size_t cards;
    };
    const Case cases[] = {{5, os16, 4}, {5, os26, 5}, {3, os18, 3}, {9, os27, 5}, {1, os15, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        const auto cards = photoStackCards(c.pictures, c.look);
        ASSERT_EQ(cards.size(), c.cards);
        EXPECT_EQ(cards.front().rect, ui::Rect(0, 360, 480, 640));
        for (size_t i = 1; i < cards.size(); ++i) {
            // Each card behind is a tenth smaller than the front one: the fifth is 288 wide and
            // turned 12 degrees.
            const double s = 1 - 0.1 * double(i);
            // Centred on the front card's middle line, each a further 3 degrees.
            EXPECT_NEAR(cards[i].rect.midY(), 680, 1e-9);
            EXPECT_NEAR(cards[i].rect.size.width, 480 * s, 1e-9);
            EXPECT_DOUBLE_EQ(cards[i].degrees, 3.0 * double(i));
        }
        std::vector<ui::Image> pictures(size_t(c.pictures), picture(300, 400));
        const ui::Image stack = makePhotoStackPicture(pictures, c.look);
        ASSERT_FALSE(stack.isNull());
        EXPECT_GE(stack.size().width, 480);
        EXPECT_GE(stack.size().height, 640);
        // The front card ends at 360 + 640 = 1000, so the finished picture may not be taller than
        // that.
        EXPECT_LE(stack.size().height, 1000);
    }
}

// With nothing to draw the result is null. With one picture left it is exactly the front card's
// size, with no room kept for cards behind.
TEST(MessagesPhotoStackTest, PicturesWithoutAreaAreLeftOut) {
    EXPECT_TRUE(makePhotoStackPicture({picture(0, 0), ui::Image()}, Appearance::os18).isNull());
    const ui::Image one = makePhotoStackPicture({picture(0, 0), picture(300, 400)}, Appearance::os18);
    ASSERT_FALSE(one.isNull());
    EXPECT_DOUBLE_EQ(one.size().width, 480);
    EXPECT_DOUBLE_EQ(one.size().height, 640);
}

}  // namespace
}  // namespace velkaro
