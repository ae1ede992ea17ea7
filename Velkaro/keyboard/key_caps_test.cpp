/*
 * Checks which picture, drawn shape, text and colours the keys show for each look, shift state and
 * dark setting. CapsRig builds a player, an English key model and a layout on a plain view; the
 * tests then move the shift state or lay the page out again and read the key views back. One test
 * renders the result and compares pixels, and the last one checks the picture lookup by itself,
 * without a rig.
 */
#include "Velkaro/engine/player_assets.h"
#include "Velkaro/keyboard/key_sets.h"
#include "Velkaro/keyboard/keyboard_glyphs.h"
#include "Velkaro/keyboard/keyboard_layout.h"
#include "Velkaro/keyboard/keyboard_test_support.h"
#include "platform/ui/hosts/offscreen_host.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace velkaro {
namespace {

using KeyType = Key::KeyType;

// The notched English set laid out on a bare container, caps drawn for one look.
struct CapsRig {
    // The look and the dark setting go to the player before the model, colours and layout are
    // built, because all three are made from that player. playerDark changes the player only;
    // tests that want a dark layout call setDarkMode on it themselves.
    explicit CapsRig(Appearance look, bool playerDark = false) : device(testing::phoneProfile(QStringLiteral("iPhone14,2"))) {
        player->setAppearance(look);
        player->setDarkMode(playerDark);
        model = defaultKeyboardX(KeyboardEnvironment(player), false);
        holder->setFrame({0, 0, 390, 216});
        layout = std::make_shared<KeyboardLayout>(model, holder, std::make_shared<GlobalColors>(KeyboardEnvironment(player)), false, false);
        layout->layoutPage(0, false, false, ShiftState::disabled);
    }
    std::shared_ptr<ImageKey> view(KeyType type) const {
        std::shared_ptr<ImageKey> found;
        model->forEachKey([&](const KeyPtr& key) {
            // forEachKey cannot be stopped early, so the check on found keeps the first match. A
            // type without an ImageKey view gives null.
            if (!found && key->type == type) found = std::dynamic_pointer_cast<ImageKey>(layout->viewForKey(key));
        });
        return found;
    }
    QString imageName(KeyType type) const {
        const auto key = view(type);
        // An empty name stands for a missing view as well as for a key without a picture, so tests
        // that expect no picture also look at the shape or text where it matters.
        return key && key->normalImage() ? key->normalImage()->assetName() : QString();
    }
    // Refreshes the caps in place, without a new layout. Locked counts as uppercase, just as
    // enabled does.
    void shift(ShiftState state) { layout->refreshKeyCaps(false, isUppercase(state), isUppercase(state), state); }

    // Members are built in this order, so the preferences and the device profile are in force
    // before the player and the views exist, and they outlive them on destruction.
    testing::ScopedPreferences preferences;
    ui::ScopedDevice device;
    std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    std::shared_ptr<ui::View> holder = ui::make<ui::View>();
    std::shared_ptr<Keyboard> model;
    std::shared_ptr<KeyboardLayout> layout;
};

TEST(KeyCaps, ShiftPicturesByLookAndState) {
    CapsRig os15(Appearance::os15);
    for (const ShiftState state : {ShiftState::disabled, ShiftState::enabled, ShiftState::locked}) {
        os15.shift(state);
        // Under os15 the arrow is a drawn shape in every state, so the picture name has to stay
        // empty.
        EXPECT_TRUE(std::dynamic_pointer_cast<ShiftShape>(os15.view(KeyType::shift)->shape()));
        EXPECT_EQ(os15.imageName(KeyType::shift), QString());
    }
    CapsRig os14(Appearance::os14);
    os14.shift(ShiftState::enabled);
    EXPECT_EQ(os14.imageName(KeyType::shift), QStringLiteral("keyboard_shift_on"));
    CapsRig os16(Appearance::os16);
    EXPECT_EQ(os16.imageName(KeyType::shift), QStringLiteral("keyboard_shift_os16"));
    os16.shift(ShiftState::enabled);
    EXPECT_EQ(os16.imageName(KeyType::shift), QStringLiteral("keyboard_shift_on_os16"));
    os16.shift(ShiftState::locked);
    EXPECT_EQ(os16.imageName(KeyType::shift), QStringLiteral("keyboard_shift_on_os16"));  // locked keeps the picture
    // Enabled and locked share one picture under os16, so the name alone cannot tell that the key
    // is lit.
    EXPECT_TRUE(os16.view(KeyType::shift)->isHighlighted());
    CapsRig os27(Appearance::os27);
    os27.shift(ShiftState::locked);
    EXPECT_EQ(os27.imageName(KeyType::shift), QStringLiteral("keyboard_shift_lock_os27"));
}

// The shift key never shows as an empty key: whatever the look, mode and the state it is laid out in or moved to,
// its image view shows the picture the caps chose, or the drawn arrow stays attached.
TEST(KeyCaps, ShiftKeyAlwaysShowsAGlyph) {
    // Returns nothing when the key is right and otherwise the reason, so a failed comparison
    // prints what was wrong.
    const auto glyph = [](const CapsRig& rig) -> std::optional<QString> {
        const auto key = rig.view(KeyType::shift);
        if (!key) return QStringLiteral("no shift key");
        const auto drawn = std::dynamic_pointer_cast<ShiftShape>(key->shape());
        // Holding a shape is not enough: it must have its icon enabled and still be a child of
        // this key, as a detached shape would leave the key blank.
        const bool arrowShown = drawn && drawn->enableIcon() && drawn->superview() == key;
        const bool pictureShown = !key->imageView()->image().isNull();
        if (!arrowShown && !pictureShown) return QStringLiteral("empty key");
        if (arrowShown && pictureShown) return QStringLiteral("two arrows");
        // The names are compared only when there is no selected image, since the image view may
        // rightly show that one instead of the normal one.
        if (pictureShown && key->normalImage() && !key->selectedImage() &&
            key->imageView()->image().assetName() != key->normalImage()->assetName())
            return QStringLiteral("shows %1 instead of %2").arg(key->imageView()->image().assetName(), key->normalImage()->assetName());
        return std::nullopt;
    };
    const std::array states{ShiftState::disabled, ShiftState::enabled, ShiftState::locked};
    // Seven looks, two modes and three by three shift states make 126 cases. Pairs with the same
    // state twice are included, so a refresh that changes nothing is covered too.
    for (const Appearance look : {Appearance::os9, Appearance::os14, Appearance::os15, Appearance::os16, Appearance::os18,
                                  Appearance::os26, Appearance::os27})
        for (const bool dark : {false, true})
            for (const ShiftState first : states)
                for (const ShiftState next : states) {
                    // A new rig for each case keeps pictures and shapes of an earlier state from
                    // hiding a fault.
                    CapsRig rig(look);
                    rig.layout->setDarkMode(dark);
                    rig.layout->layoutPage(0, isUppercase(first), isUppercase(first), first);
                    const auto label = [&](const char* step) {
                        return QStringLiteral("look %1 dark %2 %3 %4 -> %5")
                            .arg(appearanceRawValue(look)).arg(dark).arg(QLatin1String(step))
                            .arg(int(first)).arg(int(next)).toStdString();
                    };
                    // The first check covers the page as laid out, the second the in-place
                    // refresh; these are separate calls and either could lose the glyph.
                    EXPECT_EQ(glyph(rig), std::nullopt) << label("laid out");
                    rig.shift(next);
                    EXPECT_EQ(glyph(rig), std::nullopt) << label("switched");
                }
}

// On a dark keyboard the shift key's arrow stands out from the key it is drawn on, off, on and locked.
TEST(KeyCaps, TheDarkShiftArrowStandsOutFromItsKey) {
    // The weights add up to 1, so the result runs from 0 for black to 255 for white.
    const auto luma = [](QColor c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    for (const Appearance look : {Appearance::os16, Appearance::os18, Appearance::os26, Appearance::os27}) {
        CapsRig rig(look);
        rig.layout->setDarkMode(true);
        rig.layout->layoutPage(0, false, false, ShiftState::disabled);
        for (const ShiftState state : {ShiftState::disabled, ShiftState::enabled, ShiftState::locked}) {
            SCOPED_TRACE(QStringLiteral("look %1 state %2").arg(appearanceRawValue(look)).arg(int(state)).toStdString());
            rig.shift(state);
            const auto key = rig.view(KeyType::shift);
            ASSERT_TRUE(key);
            // At scale 1 a point is a pixel, which lets view coordinates index the image directly.
            const QImage shown = ui::OffscreenHost(rig.holder, {390, 216}, 1).render();
            const ui::Rect frame = key->convertRect(key->bounds(), rig.holder.get());
            // Three points below the top edge, in the middle, the sample is meant to hit the key's
            // fill and not its arrow.
            const double fill = luma(shown.pixelColor(int(frame.midX()), int(frame.minY() + 3)));
            const ui::Rect arrow = key->imageView()->convertRect(key->imageView()->bounds(), rig.holder.get());
            double contrast = 0;
            // The largest difference anywhere in the picture's rectangle counts, because most of
            // its pixels may be background.
            for (int y = int(arrow.minY()); y < int(arrow.maxY()); ++y)
                for (int x = int(arrow.minX()); x < int(arrow.maxX()); ++x) contrast = std::max(contrast, std::abs(luma(shown.pixelColor(x, y)) - fill));
            // A white arrow on a grey of 83 differs by 172 and passes; a grey of 142 on the same
            // key differs by 59 and fails.
            EXPECT_GT(contrast, 120) << "key " << fill;
        }
    }
}

TEST(KeyCaps, ReturnAndDeleteByLook) {
    CapsRig os18(Appearance::os18);
    EXPECT_EQ(os18.imageName(KeyType::return_), QString());
    EXPECT_EQ(os18.view(KeyType::return_)->text(), QStringLiteral("return"));
    EXPECT_TRUE(std::dynamic_pointer_cast<BackspaceShape>(os18.view(KeyType::backspace)->shape()));
    CapsRig os26(Appearance::os26);
    EXPECT_EQ(os26.imageName(KeyType::return_), QStringLiteral("keyboard_return"));
    EXPECT_EQ(os26.view(KeyType::return_)->text(), QString());
    EXPECT_EQ(os26.imageName(KeyType::backspace), QStringLiteral("keyboard_delete_os26"));
    EXPECT_FALSE(os26.view(KeyType::backspace)->shape());
    // Dark comes from the player alone here; the layout is not switched, yet the dark pictures
    // must be chosen.
    CapsRig dark(Appearance::os27, true);
    EXPECT_EQ(dark.imageName(KeyType::return_), QStringLiteral("keyboard_return_dark"));
    EXPECT_EQ(dark.imageName(KeyType::backspace), QStringLiteral("keyboard_delete_dark"));
    CapsRig textless(Appearance::os26);
    textless.player->isTextLess = true;
    // The flag is set after the rig has laid out its page, so the page is laid out again for the
    // caps to be chosen with it.
    textless.layout->layoutPage(0, false, false, ShiftState::disabled);
    EXPECT_EQ(textless.imageName(KeyType::return_), QString());
}

TEST(KeyCaps, Os27LettersSitOffTheirModelOffsets) {
    CapsRig os27(Appearance::os27);
    const KeyPtr q = os27.model->pages[0].rows[0][0];
    const auto view = os27.layout->viewForKey(q);
    os27.layout->applyKeyCapText(*view, *q, true, true);
    // The model offsets are Key's defaults, -1 for capitals and -3 for small letters. The look
    // shifts them towards each other, to -1.67 and -2.33, so the gap shrinks from 2 to 0.66.
    EXPECT_DOUBLE_EQ(view->labelInsetY(), -1 - 0.67);
    os27.layout->applyKeyCapText(*view, *q, false, false);
    EXPECT_DOUBLE_EQ(view->labelInsetY(), -3 + 0.67);
    EXPECT_EQ(view->text(), QStringLiteral("q"));
}

TEST(KeyCaps, PressedColoursOfOs27AndSpecialKeysOfOs26) {
    CapsRig os27(Appearance::os27);
    EXPECT_EQ(os27.layout->viewForKey(os27.model->pages[0].rows[0][0])->downColor, os27KeyDownColor());
    EXPECT_EQ(os27.view(KeyType::space)->downColor, os27SpecialKeyDownColor());
    CapsRig os26(Appearance::os26);
    // Space is the reference: from os26 on delete must have the same resting colour.
    EXPECT_EQ(os26.view(KeyType::backspace)->color, os26.view(KeyType::space)->color);
    EXPECT_EQ(os26.view(KeyType::backspace)->downColor, ui::Color::whiteColor());
}

TEST(KeyCaps, EveryPictureTheKeyboardNamesIsDrawn) {
    const QStringList names{
        "gear", "keyboard_delete", "keyboard_delete_os26", "keyboard_delete_os27", "keyboard_delete_pressed_os27",
        "keyboard_delete_dark", "keyboard_delete_dar_selected_os26k", "keyboard_return", "keyboard_return_dark",
        "keyboard_return_os27", "keyboard_mic", "keyboard_mic_dark", "keyboard_face_dark", "icon_ipad_keyboard_hide",
        "keyboard_shift_os27", "keyboard_shift_on_os27", "keyboard_shift_lock_os27", "keyboard_shift_on_dark_os16",
        "keyboard_shift_on_os16", "keyboard_shift_dark_os16", "keyboard_shift_os16", "keyboard_shift_on", "keyboard_shift_dark",
        "keyboard_shift", "keyboard_emoji_iPhoneX", "keyboard_mic_iPhoneX", "keyboard_mic_iPhoneX_dark_os16",
        "keyboard_international_dark_os16", "keyboard_mic_iPhoneX_dark_fill_os16", "keyboard_mic_iPhoneX_dark",
        "keyboard_abc_dark_os16", "keyboard_emoji_iPhoneX_dark_os16", "keyboard_emoji_iPhoneX_dark", "keyboard_mic_on_os17",
        "keyboard_mic_os13", "keyboard_mic_os16", "keyboard_international", "keyboard_abc", "icon_messages_keyboard"};
    // The list of unresolved names is shared, so leftovers from earlier tests would fail the
    // comparison with an empty list below.
    PlayerAssets::clearUnresolvedNames();
    for (const QString& name : names) EXPECT_FALSE(keyboardImage(name).isNull()) << name.toStdString();
    // Drawn pictures are found; a name with neither an asset nor a drawing is counted with the
    // player's unresolved assets, so the render lists it.
    EXPECT_EQ(PlayerAssets::unresolvedNames(), QStringList());
    // An unknown name must give a null picture and be recorded, which shows that the empty list
    // above means something. It has to come after that check, as it adds an entry.
    EXPECT_TRUE(keyboardImage(QStringLiteral("keyboard_shift_os99")).isNull());
    EXPECT_EQ(PlayerAssets::unresolvedNames(), QStringList{QStringLiteral("keyboard_shift_os99")});
}

}  // namespace
}  // namespace velkaro
