/*
 * Checks the avatar factory by sampling single pixels of the pictures it draws: clear corners, the
 * stretched fill, the highlight's darkening and the initials. Sample positions are given in points
 * and converted with the picture's own scale, so the expectations aren't tied to one device scale.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_avatar_image.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ui::Image solid(int width, int height, QColor colour) {
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(colour);
    return ui::Image(pixels, 1);
}

// The colour at a point of a picture, in points.
QColor at(const ui::Image& image, double x, double y) {
    // The conversion truncates, so (15, 1) at scale 3 reads pixel (45, 3); coordinates must stay
    // below the picture's size.
    return image.pixels().pixelColor(int(x * image.scale()), int(y * image.scale()));
}

TEST(KvtMessagesAvatarImageTest, PlaceholderRecordHasNoPicture) {
    const auto avatar = KvtMessagesAvatarImageFactory::avatarImageWithPlaceholder(solid(10, 10, Qt::gray), 30);
    EXPECT_TRUE(avatar->avatarImage().isNull());
    EXPECT_TRUE(avatar->avatarHighlightedImage().isNull());
    EXPECT_EQ(avatar->previewImage(), avatar->avatarPlaceholderImage());
    EXPECT_EQ(avatar->avatarPlaceholderImage().size(), (ui::Size{30, 30}));
}

TEST(KvtMessagesAvatarImageTest, PictureIsSqueezedIntoTheCircleAndHighlightDarkensIt) {
    const auto avatar = KvtMessagesAvatarImageFactory::avatarImageWithImage(solid(60, 40, Qt::white), 30);
    const ui::Image picture = avatar->avatarImage();
    const ui::Image highlighted = avatar->avatarHighlightedImage();
    EXPECT_EQ(picture.size(), (ui::Size{30, 30}));
    EXPECT_EQ(avatar->avatarPlaceholderImage(), picture);
    EXPECT_EQ(at(picture, 15, 15), QColor(Qt::white));
    // Keeping the 60 x 40 proportions would give 30 x 20 with 5 clear points above and below, and
    // y 1 would then be transparent.
    EXPECT_EQ(at(picture, 15, 1).alpha(), 255) << "the whole height is filled: the picture is stretched";
    const QColor dimmed = at(highlighted, 15, 15);
    // White under the highlight comes to about 0.7 + 0.3 * 0.1 = 0.73, or 186 of 255.
    EXPECT_LT(dimmed.red(), 200);
    EXPECT_GT(dimmed.red(), 150);
    for (const auto& image : {picture, highlighted}) {
        // This corner lies about 20.5 points from the centre, outside the radius of 15.
        EXPECT_EQ(at(image, 0.5, 0.5).alpha(), 0);
        EXPECT_EQ(at(image, 29.5, 29.5).alpha(), 0);
    }
}

TEST(KvtMessagesAvatarImageTest, InitialsTable) {
    struct Case {
        const char* name;
        QString initials;
        unsigned diameter;
    };
    // The second case gives the text a negative start, which must not widen the picture beyond its
    // diameter.
    const Case cases[] = {{"two letters", QStringLiteral("JA"), 30}, {"wider than the circle", QStringLiteral("WWWWWW"), 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto avatar = KvtMessagesAvatarImageFactory::avatarImageWithUserInitials(c.initials, ui::Color(0.6, 0.6, 0.6, 1),
                                                                                       ui::Color(1, 1, 1, 1), ui::Font::systemFont(14), c.diameter);
        const ui::Image picture = avatar->avatarImage();
        EXPECT_EQ(picture.size(), (ui::Size{30, 30}));
        EXPECT_EQ(at(picture, 0.5, 0.5).alpha(), 0);
        EXPECT_EQ(at(picture, 15, 3), QColor::fromRgbF(0.6, 0.6, 0.6)) << "the background above the letters";
        // Some white letter pixels along the middle row.
        int white = 0;
        // The 0.6 background has a red of 153, so values above 240 can come from the letters
        // alone.
        for (double x = 2; x < 28; x += 0.5) white += at(picture, x, 15).red() > 240;
        EXPECT_GT(white, 0);
    }
}

TEST(KvtMessagesAvatarImageTest, ZeroDiameterOrPictureGivesNoBitmapsWithoutPixels) {
    EXPECT_TRUE(KvtMessagesAvatarImageFactory::circularAvatarImage(solid(10, 10, Qt::red), 0).isNull());
    EXPECT_TRUE(KvtMessagesAvatarImageFactory::avatarImageWithUserInitials(QStringLiteral("A"), ui::Color(0, 0, 0, 1),
                                                                           ui::Color(1, 1, 1, 1), ui::Font(), 0)
                    ->avatarImage()
                    .isNull());
    // A null source still gives a full-size bitmap; the diameter alone decides whether the result
    // is null.
    const ui::Image fromEmpty = KvtMessagesAvatarImageFactory::circularAvatarImage(ui::Image(), 30);
    EXPECT_EQ(fromEmpty.size(), (ui::Size{30, 30}));
}

}  // namespace
}  // namespace velkaro
