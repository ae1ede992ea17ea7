/*
 * Tests a dialer key built by hand: two solid-colour pictures go into the key, awakeFromInterface
 * hands them to two stacked image views, and the tests read the views' alphas to see which picture
 * shows. Pressing swaps the alphas at once, while releasing runs an animation that the fixture's
 * virtual clock plays out through pump. One test leaves out the host view to pin what the key does
 * without it.
 */
#include "Velkaro/scenes/phone/dialer/dialer_button.h"

#include "platform/foundation/main_loop_pump.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ui::Image filled(QColor color) {
    QImage pixels(4, 4, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return ui::Image(pixels);
}

// Both pictures and the host must be in place before awakeFromInterface, which is where the key
// takes them over.
std::shared_ptr<DialerButton> connectedKey() {
    auto key = ui::make<DialerButton>();
    key->setImage(filled(Qt::gray), ui::ControlStateNormal);
    key->setImage(filled(Qt::darkGray), ui::ControlStateHighlighted);
    auto host = ui::make<ui::View>();
    // normalView is a weak pointer, so being a subview of the key is what keeps the host alive
    // after this function returns.
    key->addSubview(host);
    key->normalView = host;
    key->awakeFromInterface();
    return key;
}

// A snapshot of everything a press changes, so one comparison covers the whole state; the ring
// fades out together with the normal picture.
struct Alphas {
    double normal, pressed, ring;
    bool highlighted;
    friend bool operator==(const Alphas&, const Alphas&) = default;
};

Alphas alphasOf(const DialerButton& key) {
    return {key.normalImageView()->alpha(), key.normalImageView2()->alpha(), key.borderWhiteView()->alpha(), key.isHighlighted()};
}

class DialerButtonTest : public ::testing::Test {
protected:
    foundation::ScopedVirtualClock clock;
    void pump(double seconds) { foundation::pumpMainLoop(clock.clock(), seconds); }
};

TEST_F(DialerButtonTest, TheConnectedKeyLayersItsTwoPicturesUnderTheRing) {
    const auto key = connectedKey();
    const auto host = key->normalView.lock();
    ASSERT_EQ(host->subviews().size(), 3u);
    EXPECT_EQ(host->subviews()[0], key->normalImageView());
    EXPECT_EQ(host->subviews()[1], key->normalImageView2());
    EXPECT_EQ(host->subviews()[2], key->borderWhiteView());
    EXPECT_EQ(key->normalImageView()->image().pixels().pixelColor(0, 0), QColor(Qt::gray));
    EXPECT_EQ(key->normalImageView2()->image().pixels().pixelColor(0, 0), QColor(Qt::darkGray));
    // The picture now belongs to the image view, so the key's own slot is empty.
    EXPECT_TRUE(key->image(ui::ControlStateNormal).isNull());
    EXPECT_EQ(key->layer()->borderWidth(), 0);
    EXPECT_EQ(key->borderWhiteView()->layer()->borderWidth(), 1.5);
    EXPECT_FALSE(key->borderWhiteView()->isUserInteractionEnabled());
    EXPECT_EQ(alphasOf(*key), (Alphas{1, 0, 1, false}));
}

TEST_F(DialerButtonTest, AKeyWithoutItsHostKeepsItsOwnPicture) {
    auto key = ui::make<DialerButton>();
    key->setImage(filled(Qt::gray), ui::ControlStateNormal);
    key->awakeFromInterface();
    EXPECT_EQ(key->layer()->borderWidth(), 0);
    EXPECT_FALSE(key->image(ui::ControlStateNormal).isNull());
    EXPECT_FALSE(key->normalImageView()->superview());
    key->showPressed();
    // Without a host neither call has views on screen to fade, yet the highlight must still be
    // cleared.
    key->animatePress();
    pump(0.3);
    EXPECT_FALSE(key->isHighlighted());
}

TEST_F(DialerButtonTest, PressedThenReleasedFadesBackOverAFifthOfASecond) {
    const auto key = connectedKey();
    key->showPressed();
    // Read without pumping, because the press is not animated.
    EXPECT_EQ(alphasOf(*key), (Alphas{0, 1, 0, true}));
    key->animatePress();
    // 0.3 seconds outlasts the fade of a fifth of a second, so the end values are exact.
    pump(0.3);
    EXPECT_EQ(alphasOf(*key), (Alphas{1, 0, 1, false}));
    // Releasing a key that is not pressed changes nothing.
    key->animatePress();
    pump(0.3);
    EXPECT_EQ(alphasOf(*key), (Alphas{1, 0, 1, false}));
}

TEST_F(DialerButtonTest, ASquareKeyIsACircleAndSoIsItsRing) {
    const auto key = connectedKey();
    key->setFrame({0, 0, 75, 75});
    // The radii follow the laid-out size, so layout has to run before they are read: 75 / 2 =
    // 37.5.
    key->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(key->layer()->cornerRadius(), 37.5);
    EXPECT_DOUBLE_EQ(key->borderWhiteView()->layer()->cornerRadius(), 37.5);
    EXPECT_TRUE(key->clipsToBounds());
}

}  // namespace
}  // namespace velkaro
