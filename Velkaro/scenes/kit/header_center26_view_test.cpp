/*
 * Checks the header middle on a simulated phone: first which glass the capsule gets for pairs of
 * look and system version, then the geometry and shadows after one layout pass. The device is put
 * in place before each view is made, because the glass is chosen during the view's setup.
 */
#include "Velkaro/scenes/kit/header_center26_view.h"

#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(HeaderCenter26ViewTest, TheNameCapsuleIsGlassOfTheStyleTheLookAndSystemAsk) {
    struct Case {
        Appearance look;
        int system;
        std::optional<ui::GlassEffectStyle> style;
    };
    // The newer look falls back to clear glass on system 26, and the older look keeps clear glass
    // on system 27. System 18 has no glass whatever the look, and mouse ranks at least as high as
    // os27.
    const Case cases[] = {
        {os26, 26, ui::GlassEffectStyle::Clear},   {os26, 27, ui::GlassEffectStyle::Clear},
        {os27, 26, ui::GlassEffectStyle::Clear},   {os27, 27, ui::GlassEffectStyle::Regular},
        {mouse, 27, ui::GlassEffectStyle::Regular}, {os27, 18, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        ui::ScopedDevice device(ui::Device::profileFor("iPhone16,1"));
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        const auto view = ui::make<HeaderCenter26View>(c.look, ui::Rect(0, 0, 393, 200));
        const auto glass = std::dynamic_pointer_cast<ui::GlassEffect>(view->capsule()->effect());
        // Stops the test if only one side has a style, so the comparison below never reads an
        // empty optional.
        ASSERT_EQ(glass != nullptr, c.style.has_value());
        if (glass) {
            EXPECT_EQ(glass->style(), *c.style);
        }
        // The capsule shape goes with the glass: without an effect the corners stay unconfigured.
        EXPECT_EQ(view->capsule()->cornerConfiguration().capsule, c.style.has_value());
    }
}

TEST(HeaderCenter26ViewTest, ARoundPictureUnderTheSafeAreaWithTheNameOverlappingItsFoot) {
    ui::ScopedDevice device(ui::Device::profileFor("iPhone16,1"));
    const auto view = ui::make<HeaderCenter26View>(os26, ui::Rect(0, 0, 393, 200));
    // Supplies the top safe area the picture hangs from, as the view stands here without a screen
    // around it.
    view->setAdditionalSafeAreaInsets({59, 0, 0, 0});
    view->titleLabel()->setText("Anna");
    view->layoutIfNeeded();
    EXPECT_EQ(view->intrinsicContentSize(), (ui::Size{200, 200}));

    const ui::Rect picture = view->pictureHolder()->frame();
    // Centred in 393 points: (393 - 60) / 2 = 166.5. The radius is half the 60 point edge.
    EXPECT_EQ(picture, (ui::Rect{166.5, 59, 60, 60}));
    EXPECT_EQ(view->imageView()->layer()->cornerRadius(), 30);
    EXPECT_TRUE(view->imageView()->clipsToBounds());
    EXPECT_EQ(view->imageView()->contentMode(), ui::ContentMode::ScaleAspectFill);

    const ui::Rect band = view->capsuleContainer()->frame();
    // The picture ends at 59 + 60 = 119, so the band starts at 113.
    EXPECT_DOUBLE_EQ(band.minY(), picture.maxY() - 6);
    EXPECT_DOUBLE_EQ(band.midX(), 196.5);
    const ui::Rect name = view->titleLabel()->frame();
    const ui::Size capsule = view->capsule()->bounds().size;
    // The name's frame is relative to the capsule, so its origin is the left and top inset itself.
    EXPECT_DOUBLE_EQ(name.minX(), 10);
    EXPECT_DOUBLE_EQ(name.minY(), 6);
    EXPECT_DOUBLE_EQ(capsule.width - name.maxX(), 8);
    EXPECT_DOUBLE_EQ(capsule.height - name.maxY(), 6);
    EXPECT_GT(name.size.width, 0);

    // The holders must stay unclipped for their shadows to show, while the picture inside clips to
    // its circle.
    for (const auto& shadowed : {view->pictureHolder(), view->capsuleContainer()}) {
        EXPECT_EQ(shadowed->layer()->shadowOpacity(), 0.2);
        EXPECT_EQ(shadowed->layer()->shadowRadius(), 30);
        EXPECT_EQ(shadowed->layer()->shadowOffset(), (ui::Size{0, 1}));
        EXPECT_FALSE(shadowed->clipsToBounds());
    }
}

}  // namespace
}  // namespace velkaro
