/*
 * Checks the keyboard's metrics, colours, row frames, view reuse, popups, key backgrounds and key
 * views against worked numbers. Most tests build a LayoutRig, which fixes the device and look
 * before the model and layout exist. Frame tests pass their bounds straight to computeKeyFrames
 * and need no view, whereas tests of placed views size the holder first and then run layoutPage.
 * Exact comparison is used where the expected value comes out whole or is snapped the same way,
 * and a tolerance where rounding may come between.
 */
#include "Velkaro/keyboard/key_sets.h"
#include "Velkaro/keyboard/keyboard_layout.h"
#include "Velkaro/keyboard/keyboard_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkaro {
namespace {

using KeyType = Key::KeyType;

// A layout over a bare key container for one device and look.
struct LayoutRig {
    // The look is set before the model is built, so a default keyboard is made for that look.
    // Passing keys replaces the default keyboard but still uses the same device and player.
    LayoutRig(const ui::DeviceProfile& profile, Appearance look, std::shared_ptr<Keyboard> keys = nullptr)
        : device(profile), player(std::make_shared<ScenePlayer>()), holder(ui::make<ui::View>()) {
        player->setAppearance(look);
        model = keys ? std::move(keys) : defaultKeyboard(KeyboardEnvironment(player));
        layout = std::make_shared<KeyboardLayout>(model, holder, std::make_shared<GlobalColors>(KeyboardEnvironment(player)), false, false);
    }
    // Dereferences the optional unchecked, so the size must have area; the test for empty bounds
    // calls the layout directly instead.
    KeyFrameMap frames(double width, double height, int page = 0) {
        return *layout->computeKeyFrames(*model, {0, 0, width, height}, page);
    }
    // Matches by pointer, not by character, so two keys with the same letter stay distinct. A key
    // without a frame gives a default rect.
    ui::Rect frameOf(const KeyFrameMap& frames, const KeyPtr& key) const {
        for (const auto& [k, frame] : frames)
            if (k == key) return frame;
        return {};
    }
    // No range check: the page and row must exist in the model.
    const KeyRow& row(int index, int page = 0) const { return model->pages[page].rows[index]; }

    // Members are built in this order and destroyed in reverse, so the preferences and device are
    // in place before the player is made and outlast the layout. The rig also owns the model and
    // holder, which the layout holds only weakly.
    testing::ScopedPreferences preferences;
    ui::ScopedDevice device;
    std::shared_ptr<ScenePlayer> player;
    std::shared_ptr<ui::View> holder;
    std::shared_ptr<Keyboard> model;
    std::shared_ptr<KeyboardLayout> layout;
};

// Puts every key on page 0, with the outer index as its row. Each key gets the same character
// whatever its type, so only the type and width can affect the frames.
std::shared_ptr<Keyboard> keyboardOfRows(const std::vector<std::vector<std::pair<KeyType, double>>>& rows) {
    auto keyboard = std::make_shared<Keyboard>();
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const auto& [type, width] : rows[r]) {
            auto key = Key::make(type);
            key->assignCharacter(QStringLiteral("k"));
            key->widthPercentage = width;
            keyboard->addKey(key, r, 0);
        }
    return keyboard;
}

// Pairs of widths sit on either side of a limit, to pin which side the limit itself belongs to:
// 349.9 still gives 12, while 350 already gives 10.
TEST(KeyboardMetrics, ThresholdTables) {
    EXPECT_EQ(LayoutConstants::topEdgePortrait(349.9), 12);
    EXPECT_EQ(LayoutConstants::topEdgePortrait(350), 10);
    EXPECT_EQ(LayoutConstants::topEdgePortrait(400), 8);
    EXPECT_EQ(LayoutConstants::sideEdgePortrait(399), 3);
    EXPECT_EQ(LayoutConstants::sideEdgePortrait(400), 4);
    // The gap does not simply grow with the width: it falls from 15 to 9 and then rises to 10, so
    // it can't be replaced by one scale factor.
    EXPECT_EQ(LayoutConstants::lastRowGapPortrait(320), 15);
    EXPECT_EQ(LayoutConstants::lastRowGapPortrait(375), 9);
    EXPECT_EQ(LayoutConstants::lastRowGapPortrait(414), 10);
    EXPECT_EQ(LayoutConstants::keyGapPortrait(11, 349, false), 5);
    EXPECT_EQ(LayoutConstants::keyGapPortrait(11, 350, false), 6);
    // The key count matters as well as the width: ten keys keep a gap of 6 at 300, where eleven
    // drop to 5 at 349.
    EXPECT_EQ(LayoutConstants::keyGapPortrait(10, 300, false), 6);
    EXPECT_EQ(LayoutConstants::keyGapLandscape(10, 599, false), 6);
    EXPECT_EQ(LayoutConstants::keyGapLandscape(10, 600, false), 5);
}

// One GlobalColors object is asked before and after the look changes, so the colour must be chosen
// at the time of the call and not stored at construction.
TEST(KeyboardMetrics, ColoursByLookAndSubclass) {
    testing::ScopedPreferences preferences;
    auto player = std::make_shared<ScenePlayer>();
    const KeyboardEnvironment environment(player);
    player->setAppearance(Appearance::os18);
    GlobalColors colors(environment);
    EXPECT_EQ(colors.specialKeyColor(false, false), colors.specialKeyLight());
    player->setAppearance(Appearance::os26);
    EXPECT_EQ(colors.specialKeyColor(false, false), colors.regularKeyLight());
    // Overrides only the regular colour. The special key turning red shows that the os26 choice
    // goes through the virtual getter, so a subclass can retint both with one override.
    struct Tinted : GlobalColors {
        using GlobalColors::GlobalColors;
        ui::Color regularKeyLight() const override { return {1, 0, 0, 1}; }
    };
    EXPECT_EQ(Tinted(environment).specialKeyColor(false, false), ui::Color(1, 0, 0, 1));
    EXPECT_EQ(KeyboardColors(environment).specialKeyLight(), ui::Color(178.0 / 255, 184.0 / 255, 193.0 / 255));
    // The amount covers that share of what is left up to 1: 0.3 + 0.4 × 0.7 = 0.58. An amount of 2
    // would reach 1.7, and the result stops at opaque white.
    EXPECT_EQ(lightened(ui::Color::white(1, 0.3), 0.4), ui::Color::white(1, 0.58));
    EXPECT_EQ(lightened(ui::Color::white(1, 0.3), 2), ui::Color::whiteColor());
}

TEST(KeyboardMetrics, CalibratedColoursFollowTheCalibrationPlayer) {
    // Halving the channels makes a calibrated colour easy to tell from a plain one, and leaving
    // alpha alone lets the test check opacity separately.
    struct Halving : ScenePlayer {
        ui::Color calibratedColor(const ui::Color& color, double) const override {
            return {color.red() / 2, color.green() / 2, color.blue() / 2, color.alpha()};
        }
    };
    const auto own = std::make_shared<ScenePlayer>();
    const KeyboardColors colors{KeyboardEnvironment(own)};
    const ui::Color plain = KeyboardColors::lightModeSpecialKey();
    EXPECT_EQ(colors.specialKeyLight(), plain);
    const auto calibrating = std::make_shared<Halving>();
    // The colours were built earlier with another player, yet they follow this one at once, so the
    // calibration player is looked up on each call.
    setKeyboardCalibrationPlayer(calibrating);
    EXPECT_EQ(colors.specialKeyLight(), ui::Color(plain.red() / 2, plain.green() / 2, plain.blue() / 2));
    EXPECT_EQ(colors.underDark().alpha(), 0.4);
    // The setting lives outside this test, so it has to be cleared here or later tests would see
    // halved colours. Clearing it also brings back the plain value.
    setKeyboardCalibrationPlayer({});
    EXPECT_EQ(colors.specialKeyLight(), plain);
}

// The parts add up to the full height: 12 at the top, four rows of 39, two gaps of 15, a last gap
// of 15 and 3 at the bottom make 216.
TEST(KeyboardLayoutFrames, PortraitRowsOfANarrowPhone) {
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16);
    const auto frames = rig.frames(320, 216);
    const ui::Rect q = rig.frameOf(frames, rig.row(0)[0]);
    EXPECT_EQ(q.origin.x, 3);   // side edge
    EXPECT_EQ(q.origin.y, 12);  // top edge
    // The key height is what remains after edges and gaps: (216 - 12 - 3 - 45) / 4 = 39.
    EXPECT_EQ(q.size.height, 39);
    EXPECT_EQ(rig.frameOf(frames, rig.row(1)[0]).origin.y, 12 + 39 + 15);         // row gap
    EXPECT_EQ(rig.frameOf(frames, rig.row(3)[0]).origin.y, 12 + 3 * 39 + 2 * 15 + 15);  // last-row gap
    EXPECT_EQ(rig.frameOf(frames, rig.row(3)[0]).maxY(), 216 - 3);  // bottom edge
}

// At 375 points the gap above the last row is 9 and the other row gaps are 11, so using one gap
// for all rows would put the last row 2 points too low.
TEST(KeyboardLayoutFrames, LastRowGapAtMediumWidth) {
    LayoutRig rig(testing::phoneProfile(QStringLiteral("iPhone8,1")), Appearance::os16);
    const auto frames = rig.frames(375, 216);
    // Read from the frame, so the test pins the edges and gaps without fixing the key height.
    const double height = rig.frameOf(frames, rig.row(0)[0]).size.height;
    EXPECT_EQ(rig.frameOf(frames, rig.row(3)[0]).origin.y, 10 + 3 * height + 2 * 11 + 9);
}

// The bottom row starts 64 points in, well clear of the side. The second row is measured from the
// end of the first, so its gap of 7 is checked whatever height the keys get.
TEST(KeyboardLayoutFrames, LandscapeOfANotchedPhone) {
    LayoutRig rig(testing::phoneProfile(QStringLiteral("iPhone14,2")), Appearance::os16);
    const auto frames = rig.frames(667, 162);
    const ui::Rect numbers = rig.frameOf(frames, rig.row(3)[0]);
    EXPECT_EQ(numbers.origin.x, 64);
    EXPECT_EQ(rig.frameOf(frames, rig.row(0)[0]).origin.y, 6);
    const ui::Rect first = rig.frameOf(frames, rig.row(0)[0]);
    EXPECT_EQ(rig.frameOf(frames, rig.row(1)[0]).origin.y, first.maxY() + 7);
}

TEST(KeyboardLayoutFrames, WideHomeButtonGridsAreNarrowedAndCentred) {
    LayoutRig rig(testing::phoneProfile(QStringLiteral("iPhone8,1")), Appearance::os16);
    // Each pair is the full width and the grid expected inside it. The left margin is half the
    // difference: (706 - 524) / 2 = 91 and (656 - 522) / 2 = 67. Half a point of slack allows for
    // snapping.
    for (const auto& [width, grid] : {std::pair{706.0, 524.0}, {656.0, 522.0}}) {
        const auto frames = rig.frames(width, 200);
        const ui::Rect left = rig.frameOf(frames, rig.row(3)[0]);
        EXPECT_NEAR(left.origin.x, (width - grid) / 2, 0.5) << width;
    }
}

// With 300 points to fill the keys still come out 45 high, so portrait height is not shared out
// among the rows as it is in the older looks. In landscape the top edge is 6, the same as for
// os16.
TEST(KeyboardLayoutFrames, Os27PhoneStyleHasFixedKeyHeightInPortraitOnly) {
    LayoutRig rig(testing::phoneProfile(QStringLiteral("iPhone15,2")), Appearance::os27);
    const auto portrait = rig.frames(393, 300);
    EXPECT_EQ(rig.frameOf(portrait, rig.row(0)[0]).size.height, 45);
    EXPECT_EQ(rig.frameOf(portrait, rig.row(0)[0]).origin.y, 26);
    const auto landscape = rig.frames(852, 162);
    EXPECT_EQ(rig.frameOf(landscape, rig.row(0)[0]).origin.y, 6);
}

// In portrait the third key is narrowed to 0.765 of the first, and the width it gives up goes to
// the space key. In landscape it stays as wide as the first.
TEST(KeyboardLayoutFrames, ThirdLeftKeyOfTheBottomRowIsTheMicKey) {
    auto keys = keyboardOfRows({std::vector<std::pair<KeyType, double>>(10, {KeyType::character, 1}),
                                {{KeyType::modeChange, 1}, {KeyType::keyboardChange, 1}, {KeyType::mic, 1}, {KeyType::space, 1},
                                 {KeyType::return_, 1}}});
    LayoutRig rig(testing::phoneProfile(QStringLiteral("iPhone14,2")), Appearance::os16, keys);
    const auto portrait = rig.frames(390, 216);
    const double leftKey = rig.frameOf(portrait, rig.row(1)[0]).size.width;
    EXPECT_NEAR(rig.frameOf(portrait, rig.row(1)[2]).size.width, leftKey * 0.765, 1e-9);
    // Two side edges of 3 leave 384 of the 390 points.
    const double rowWidth = 390 - 6;
    // Each side block takes 0.24 of the row, or 92.16 points, and the left one is reduced by what
    // the third key gives up. The space key gets 384 - 2 × 92.16 - 12 = 187.68 plus 0.235 of a
    // left key, then snapped, so the test must snap too.
    const double expectedSpace = KeyboardEnvironment::snap(rowWidth - (rowWidth * 0.24 - (leftKey - leftKey * 0.765)) - rowWidth * 0.24 - 12);
    EXPECT_EQ(rig.frameOf(portrait, rig.row(1)[3]).size.width, expectedSpace);
    const auto landscape = rig.frames(844, 200);
    EXPECT_EQ(rig.frameOf(landscape, rig.row(1)[2]).size.width, rig.frameOf(landscape, rig.row(1)[0]).size.width);
}

// Twelve keys at half width don't fit with the usual gaps. The row keeps its side edges at 3 and
// 317 and its keys keep the width of those in the ten-key row, so it is the gaps that give way.
TEST(KeyboardLayoutFrames, CrowdedAndSingleKeyRowsStayInsideTheirRow) {
    auto keys = keyboardOfRows({std::vector<std::pair<KeyType, double>>(10, {KeyType::character, 1}),
                                std::vector<std::pair<KeyType, double>>(12, {KeyType::character, 0.5})});
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16, keys);
    const auto frames = rig.frames(320, 216);
    const ui::Rect first = rig.frameOf(frames, rig.row(1)[0]);
    const ui::Rect last = rig.frameOf(frames, rig.row(1)[11]);
    EXPECT_EQ(first.origin.x, 3);  // no side margin left
    // The slack of 0.51 admits a half-point rounding of the last key's edge.
    EXPECT_NEAR(last.maxX(), 317, 0.51);
    EXPECT_EQ(first.size.width, rig.frameOf(frames, rig.row(0)[0]).size.width);  // keys keep their width

    // A single key has no gap beside it, so sharing space over the count minus one would divide by
    // zero. The finite checks catch the infinity or NaN that would follow.
    auto lone = keyboardOfRows({{{KeyType::character, 0.5}}});
    LayoutRig single(testing::narrowPhoneProfile(), Appearance::os16, lone);
    for (const auto& [key, frame] : single.frames(320, 216)) {
        EXPECT_TRUE(std::isfinite(frame.origin.x));
        EXPECT_TRUE(std::isfinite(frame.size.width));
    }
}

// The two cases must stay distinct: no area means there is no answer, while an unknown page is a
// valid answer without keys.
TEST(KeyboardLayoutFrames, NoAreaNoFramesAndUnknownPageNoKeys) {
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16);
    EXPECT_FALSE(rig.layout->computeKeyFrames(*rig.model, {0, 0, 320, 0}, 0));
    EXPECT_TRUE(rig.layout->computeKeyFrames(*rig.model, {0, 0, 320, 216}, 7)->empty());
}

TEST(KeyboardLayoutViews, PagesReuseViewsOfTheSameSize) {
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16);
    // layoutPage takes its area from the superview, so the holder needs a size first.
    rig.holder->setFrame({0, 0, 320, 216});
    rig.layout->layoutPage(0, false, false, ShiftState::disabled);
    const std::size_t letters = rig.layout->keyPool().size();
    // After the first layout there are no leftovers, so the pool and the map have the same size.
    EXPECT_EQ(letters, rig.layout->modelToView().size());
    rig.layout->layoutPage(1, false, false, ShiftState::disabled);
    rig.layout->layoutPage(0, false, false, ShiftState::disabled);
    // The numbers page has as many keys as the letters page, so the pool stays as it was.
    EXPECT_EQ(rig.layout->keyPool().size(), letters);
    // Counts the views that are not hidden, so a leftover view still showing from the other page
    // would make the total too high.
    int shown = 0;
    for (const auto& view : rig.layout->keyPool()) shown += !view->isHidden();
    EXPECT_EQ(shown, static_cast<int>(rig.layout->modelToView().size()));
}

TEST(KeyboardPopups, ClassicPopupHeightAndEmojiOffset) {
    LayoutRig rig(testing::phoneProfile(QStringLiteral("iPhone8,1")), Appearance::os16);
    // This key was not made by the layout, so popup geometry must depend on the key's frame and
    // not on the view maps.
    auto key = ui::make<ImageKey>(KeyboardEnvironment(rig.player));
    key->setFrame({100, 100, 30, 40});
    const ui::Rect popup = rig.layout->frameForPopup(*key, Direction::up);
    EXPECT_EQ(popup.size.height, 60);
    EXPECT_EQ(popup.size.width, 56);
    // In the key's coordinates the popup spans -68 to -8, so its bottom stays 8 points above the
    // key's top.
    EXPECT_EQ(popup.origin.y, -68);
    rig.layout->popupHeightOffset = -4;
    EXPECT_EQ(rig.layout->frameForPopup(*key, Direction::up).size.height, 56);
}

// The first key of the top row sits at the left edge, where a wider popup centred on it would
// stick out. The popup is moved to the key's left side, plus 8 points in os26.
TEST(KeyboardPopups, EdgePopupsMoveBackOverTheirKey) {
    for (const auto& [look, offset] : {std::pair{Appearance::os16, 0.0}, {Appearance::os26, 8.0}}) {
        LayoutRig rig(testing::narrowPhoneProfile(), look);
        rig.holder->setFrame({0, 0, 320, 216});
        rig.layout->layoutPage(0, false, false, ShiftState::disabled);
        const auto q = rig.layout->viewForKey(rig.row(0)[0]);
        q->showPopup();
        // The popup's frame is in the key's coordinates, so it is converted to the holder's before
        // being compared with the key's frame.
        EXPECT_EQ(q->convertRect(q->popup()->frame(), rig.holder.get()).origin.x, q->frame().origin.x + offset);
        // Hide it before changing the flag: showing again while a popup is up keeps the old one,
        // and the new setting would not be seen.
        q->hidePopup();
        rig.layout->isEmojiKeyboard = true;
        q->showPopup();
        EXPECT_LT(q->convertRect(q->popup()->frame(), rig.holder.get()).origin.x, 0);
    }
}

// With 5 and 1 passed in, the fill is 1 point shorter than the 50-point view, and the upward join
// points lie at y = 5 + 1 = 6 on both sides.
TEST(KeyBackgrounds, JoinPointsAndOpenSides) {
    auto background = ui::make<KeyboardKeyBackground>(5, 1);
    background->setFrame({0, 0, 40, 50});
    background->layoutIfNeeded();
    EXPECT_EQ(background->joinPoints(Direction::up), (PointPair{{40, 6}, {0, 6}}));
    EXPECT_EQ(background->fillPath()->boundingRect(), QRectF(0, 0, 40, 49));
    EXPECT_EQ(background->edgePaths()->size(), 4u);
    EXPECT_NEAR(background->underPath()->boundingRect().height(), 5 + 1, 1e-9);

    // Joining at the top opens that side: one of the four edges goes and the fill starts at 5
    // instead of 0. The layout pass must come before the paths are read.
    background->attach(Direction::up);
    background->layoutIfNeeded();
    EXPECT_EQ(background->fillPath()->boundingRect().top(), 5);
    EXPECT_EQ(background->edgePaths()->size(), 3u);

    // With the opposite side hidden too, only two edges remain, and the fill keeps to the lowest 5
    // points, starting at 49 - 5 = 44 or below.
    background->setHideDirectionIsOpposite(true);
    background->attach(Direction::down);
    background->layoutIfNeeded();
    EXPECT_EQ(background->edgePaths()->size(), 2u);
    EXPECT_GE(background->fillPath()->boundingRect().top(), 49 - 5 - 1e-9);
}

TEST(KeyViews, RelayoutOnlyWhenTheSizeChanges) {
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16);
    auto key = ui::make<ImageKey>(KeyboardEnvironment(rig.player));
    // A width of 0 leaves nothing to lay out, so oldBounds() stays empty and the first real size
    // still counts as a change.
    key->setFrame({0, 0, 0, 40});
    key->layoutIfNeeded();
    EXPECT_FALSE(key->oldBounds());
    key->setFrame({0, 0, 30, 40});
    key->layoutIfNeeded();
    // Taken as a baseline, so the test doesn't depend on how many passes the first build needs.
    // Moving the key must add none, and a width change from 30 to 32 exactly one.
    const int built = key->fullLayoutCount();
    key->setFrame({50, 10, 30, 40});
    key->layoutIfNeeded();
    EXPECT_EQ(key->fullLayoutCount(), built);
    key->setFrame({50, 10, 32, 40});
    key->layoutIfNeeded();
    EXPECT_EQ(key->fullLayoutCount(), built + 1);
}

TEST(KeyViews, PopupsWithoutDelegateAndTwice) {
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16);
    auto key = ui::make<ImageKey>(KeyboardEnvironment(rig.player));
    key->setFrame({0, 0, 30, 40});
    // Without a delegate nobody supplies a frame, so the popup exists but has size zero. A second
    // call must keep the same popup and not stack another over it.
    key->showPopup();
    const auto first = key->popup();
    key->showPopup();
    EXPECT_EQ(key->popup(), first);
    EXPECT_EQ(first->frame().size, (ui::Size{0, 0}));
    key->hidePopup();
    EXPECT_FALSE(key->popup());
    // Hiding when no popup is up must do no harm and leave no direction set.
    key->hidePopup();
    EXPECT_FALSE(key->popupDirection());
}

TEST(KeyViews, ImageKeyPlacesItsImageAtTheLabelOrigin) {
    LayoutRig rig(testing::narrowPhoneProfile(), Appearance::os16);
    auto key = ui::make<ImageKey>(KeyboardEnvironment(rig.player));
    key->setFrame({0, 0, 40, 30});
    key->labelOrigin = Key::KeyOrigin::leftBottom;
    key->setNormalImage(ui::Image::drawn({20, 14}, 2, false, [](QPainter&) {}));
    // The image keeps 8 points to the left and to the bottom: y = 30 - 14 - 8 = 8. Its size is in
    // points, so the scale of 2 doesn't enlarge the frame.
    EXPECT_EQ(key->imageView()->frame(), (ui::Rect{8, 8, 20, 14}));
    key->labelOrigin = Key::KeyOrigin::center;
    key->setNormalImage(std::nullopt);
    // With no image the frame shrinks to a point at the centre, 40 / 2 and 30 / 2, and the old
    // size must not linger.
    EXPECT_EQ(key->imageView()->frame(), (ui::Rect{20, 15, 0, 0}));
}

}  // namespace
}  // namespace velkaro
