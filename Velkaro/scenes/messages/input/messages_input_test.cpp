/*
 * Checks the sizing rules of the attachment strip and the keyboard picture, and the photo panel's
 * list of library pictures. The sizing tests are tables of inputs and results on static functions.
 * The panel tests build a real controller on a new ScenePlayer; those that read cells or pixels
 * first load the view, give it a frame, add pictures and lay it out, in that order.
 */
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/messages/input/messages_attachment_strip.h"
#include "Velkaro/scenes/messages/input/messages_media_input_view_controller.h"

#include "platform/ui/layers/make.h"
#include "platform/ui/rendering/renderer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

namespace velkaro {
namespace {

TEST(MessagesAttachmentStripTest, AThumbnailKeepsItsPicturesProportionsAtTheStripsHeight) {
    struct Case {
        ui::Size picture;
        double width;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At the height of 160 the width is 1200 × 160 / 900 = 213.33 for the first picture and 900 ×
    // 160 / 1200 = 120 for the second. A zero side or a NaN gives the width 0, while the height is
    // still 160.
    const Case cases[] = {{{1200, 900}, 213.333333}, {{900, 1200}, 120}, {{0, 0}, 0}, {{800, 0}, 0}, {{nan, 10}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.width);
        const ui::Size size = MessagesAttachmentStrip::itemSize(c.picture);
        EXPECT_NEAR(size.width, c.width, 1e-4);
        EXPECT_EQ(size.height, 160);
    }
}

// One flat colour per picture lets a test tell from a single pixel which picture it is looking at.
ui::Image picture(QColor colour) {
    QImage pixels(40, 30, QImage::Format_RGB32);
    pixels.fill(colour);
    return ui::Image(pixels);
}

QStringList names(const MessagesMediaInputViewController& panel) {
    QStringList out;
    for (const auto& entry : panel.libraryImages) out << entry.name;
    return out;
}

// A repeated name moves to the front without its mark; an index outside the list lands at its nearer end.
TEST(MessagesMediaInputViewControllerTest, AddingPicturesKeepsOneOfEachNameAndClampsThePosition) {
    const auto made = ui::make<MessagesMediaInputViewController>(ScreenLook::of(std::make_shared<ScenePlayer>()), MessagesInputLook::forLook(Appearance::os18));
    auto& panel = *made;
    panel.addLibraryImage(picture(Qt::red), "a", MessagesMediaInputViewController::append);
    panel.addLibraryImage(picture(Qt::green), "b", MessagesMediaInputViewController::append);
    // The list holds two entries here, so 99 lands at its end and the -7 below at its front, which
    // gives d, a, b, c.
    panel.addLibraryImage(picture(Qt::blue), "c", 99);
    panel.addLibraryImage(picture(Qt::cyan), "d", -7);
    EXPECT_EQ(names(panel), (QStringList{"d", "a", "b", "c"}));
    // Marked by hand so that the next call can be seen to drop the mark. Adding "b" again takes it
    // from place 2 to the front although append was asked for, and yellow replaces green.
    panel.libraryImages[2].selectedIndex = 1;
    panel.addLibraryImage(picture(Qt::yellow), "b", MessagesMediaInputViewController::append);
    EXPECT_EQ(names(panel), (QStringList{"b", "d", "a", "c"}));
    EXPECT_EQ(panel.libraryImages.front().selectedIndex, 0);
    EXPECT_EQ(panel.libraryImages.front().image.pixels().pixelColor(0, 0), QColor(Qt::yellow));
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// Marks count up from 1 in the order pictures are marked; a marked or missing name is refused.
TEST(MessagesMediaInputViewControllerTest, MarkingShownPicturesNumbersThemInOrder) {
    const auto panel = ui::make<MessagesMediaInputViewController>(ScreenLook::of(std::make_shared<ScenePlayer>()), MessagesInputLook::forLook(Appearance::os18));
    panel->loadViewIfNeeded();
    panel->view()->setFrame({0, 0, 390, 300});
    for (const char* name : {"a", "b", "c", "d"}) panel->addLibraryImage(picture(Qt::red), name, MessagesMediaInputViewController::append);
    panel->view()->layoutIfNeeded();
    // The pictures must be on show before they are marked, so the test stops here if the grid has
    // not laid out all four.
    ASSERT_GE(panel->collectionView->visibleCells().size(), 4u);
    EXPECT_TRUE(panel->selectLibraryImage("c"));
    EXPECT_TRUE(panel->selectLibraryImage("a"));
    EXPECT_FALSE(panel->selectLibraryImage("a")) << "marked already";
    EXPECT_FALSE(panel->selectLibraryImage("z"));
    EXPECT_TRUE(panel->selectLibraryImage("d"));
    std::vector<int> numbers;
    for (const auto& entry : panel->libraryImages) numbers.push_back(entry.selectedIndex);
    // In list order a, b, c, d: a was marked second, b not at all, c first and d third. The
    // refused calls used up no number.
    EXPECT_EQ(numbers, (std::vector<int>{2, 0, 1, 3}));
    const auto cell = std::dynamic_pointer_cast<MessagesMediaInputImageCollectionViewCell>(panel->collectionView->cellForItem({0, 3}));
    ASSERT_TRUE(cell);
    // 390 points in three columns make squares of 130, and the picture keeps 1 point free on each
    // side, hence 128.
    EXPECT_EQ(cell->frame().size, ui::Size(130, 130)) << "three squares across";
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->imageView->frame(), ui::Rect(1, 1, 128, 128));
    EXPECT_FALSE(cell->selectionLabel->isHidden());
    EXPECT_EQ(cell->selectionLabel->text(), "3");
    panel->clearSelection();
    // The count starts again after clearing: b gets 1, not 4.
    EXPECT_TRUE(panel->selectLibraryImage("b"));
    EXPECT_EQ(panel->libraryImages[1].selectedIndex, 1);
}

// The inset grid of the newest looks ends 8 points above the panel's bottom whatever its rows: the row
// cut there is clipped by the grid's rounded bottom, and below it only the panel's ground shows.
TEST(MessagesMediaInputViewControllerTest, TheInsetGridsRoundedBottomClipsItsLastRow) {
    struct Case {
        Appearance look;
        bool dark;
        double panelHeight;
    };
    // 375 points across give squares of 119.67: two rows and 10.67 or 1.33 points of a third.
    const Case cases[] = {{Appearance::os26, false, 258}, {Appearance::os26, false, 249}, {Appearance::os27, true, 258}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.dark ? "dark, " : "light, ") << c.panelHeight << " high");
        const auto player = std::make_shared<ScenePlayer>();
        player->setDarkMode(c.dark);
        const auto panel = ui::make<MessagesMediaInputViewController>(ScreenLook::of(player), MessagesInputLook::forLook(c.look));
        panel->loadViewIfNeeded();
        panel->view()->setFrame({0, 0, 375, c.panelHeight});
        for (int i = 0; i < 9; ++i) panel->addLibraryImage(picture(Qt::red), QString::number(i), MessagesMediaInputViewController::append);
        panel->view()->layoutIfNeeded();
        // At 258 high the grid ends at 250, and two rows of 119.67 leave 250 − 239.33 = 10.67
        // points for the third.
        const double gridBottom = c.panelHeight - 8;
        ASSERT_EQ(panel->collectionView->frame(), ui::Rect(8, 0, 359, gridBottom));
        const double scale = 3;
        const QImage shown = ui::Renderer::snapshot(*panel->view()->layer(), scale);
        // At scale 3, a quarter point above a grid bottom of 250 is 249.75 × 3 = 749.25, cut to
        // 749, the grid's last row of pixels.
        const auto at = [&](double x, double y) { return shown.pixelColor(int(x * scale), int(y * scale)); };
        // Read 3 points from the left, outside the grid that begins at 8, so the light and dark
        // cases need no colours of their own.
        const QColor ground = at(3, c.panelHeight / 2);
        ASSERT_NE(ground, QColor(Qt::red));
        EXPECT_EQ(at(187, gridBottom - 0.25), QColor(Qt::red)) << "the third row is cut, not left out";
        for (const double below : {1.0, 3.0, 7.0}) {
            EXPECT_EQ(at(187, gridBottom + below), ground) << below << " below the grid";
            EXPECT_EQ(at(60, gridBottom + below), ground) << below << " below the grid";
        }
        // Outside the grid's rounded corners though inside its frame, on the cut row's photos.
        for (const double x : {12.0, 40.0, 335.0, 362.0}) EXPECT_EQ(at(x, gridBottom - 0.25), ground) << x << " across";
    }
}

}  // namespace
}  // namespace velkaro

#include "Velkaro/scenes/messages/input/messages_keyboard_picture.h"

namespace velkaro {
namespace {

// The picture's height for the width; a picture without width or height, or a result that is no number, sizes nothing.
TEST(MessagesKeyboardPictureTest, TheKeyboardTakesThePicturesHeightAtTheWidth) {
    struct Case {
        ui::Size picture;
        std::optional<double> width;
        std::optional<double> height;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 390 × 780 / 1170 = 260, and without a width the bare ratio of height to width comes back.
    // 1e300 over 1e-300 overflows to infinity, and an infinite width ends there too, so both must
    // give nothing.
    const Case cases[] = {{{1170, 780}, 390, 260},   {{1170, 780}, std::nullopt, 780.0 / 1170}, {{0, 780}, 390, std::nullopt},
                          {{1170, 0}, 390, std::nullopt}, {{1e-300, 1e300}, 390, std::nullopt}, {{1170, 780}, inf, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.width);
        const auto height = MessagesKeyboardPicture::heightFor(c.picture, c.width);
        // Presence is compared first and ends the test on a mismatch, so both values exist where
        // they are read below.
        ASSERT_EQ(height.has_value(), c.height.has_value());
        if (height) {
            EXPECT_NEAR(*height, *c.height, 1e-9);
        }
    }
}

}  // namespace
}  // namespace velkaro
