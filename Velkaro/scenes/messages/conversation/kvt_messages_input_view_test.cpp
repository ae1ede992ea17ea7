#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/messages/input/messages_input_bar_style.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The look the bar's pictures are found through, as a step hands it over.
ScreenLook shownLook() { return ScreenLook::of(std::make_shared<ScenePlayer>()); }

// The plus icon by look: its picture, its box beside the field (inside it on the mouse look), and the
// mouse look's own send icon right of the field.
TEST(KvtMessagesInputViewTest, ThePlusIconTakesEachLooksPictureAndPlace) {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    using enum Appearance;
    struct Case {
        Appearance look;
        bool dark;
        const char* picture;  // empty: the "plus" symbol
        ui::Size box;
        bool inField;
    };
    const Case cases[] = {
        {os11, false, "messages_sub_icon_os11", {84, 26}, false},     {os16, false, "messages_sub_icon_os15", {84, 26}, false},
        {os17, false, "messages_sub_icon_os17", {33, 33}, false},     {os18, true, "messages_sub_icon_os17_dark", {33, 33}, false},
        {os26, false, "", {40, 40}, false},                           {os27, false, "messages_add_icon_os27", {40, 40}, false},
        {mouse, false, "mouse_icon_keyboard_subicon", {28, 28}, true}, {quillon1, false, "messages_add_icon_os27", {40, 40}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        auto bar = ui::make<KvtMessagesInputView>();
        bar->setFrame({0, 0, 390, KvtMessagesInputView::barHeight});
        bar->setGeometry(MessagesInputBarStyle::forLook(c.look).geometry);
        bar->applyStyle(KvtMessagesInputView::styleFor(c.look, c.dark), shownLook());
        bar->layoutIfNeeded();
        const ui::Image icon = bar->attachButton()->currentImage();
        ASSERT_FALSE(icon.isNull());
        if (*c.picture) {
            const ui::Image named = PlayerAssets::asset(QString::fromLatin1(c.picture));
            ASSERT_FALSE(named.isNull());
            // The picture itself, fitted into a container's icon box where it has one.
            EXPECT_NEAR(icon.size().width * named.size().height, named.size().width * icon.size().height, 1e-6);
            EXPECT_LE(icon.size().width, named.size().width);
        }
        const ui::Rect plus = bar->attachButton()->frame();
        EXPECT_LE(icon.size().width, plus.width()) << "the icon fits its box";
        EXPECT_LE(icon.size().height, plus.height());
        const ui::Rect field = bar->fieldView()->frame();
        EXPECT_EQ(plus.size, c.box);
        EXPECT_EQ(field.intersected(plus) == plus, c.inField);
        if (!c.inField) { EXPECT_LE(plus.maxX(), field.minX()); }
        // The text never runs under the icon.
        EXPECT_GE(bar->textLabel()->convertRect(bar->textLabel()->bounds(), bar.get()).minX(), c.inField ? plus.maxX() : field.minX());
        const auto& order = bar->subviews();
        const auto at = [&](const std::shared_ptr<ui::View>& view) { return std::find(order.begin(), order.end(), view) - order.begin(); };
        EXPECT_EQ(at(bar->attachButton()) > at(bar->fieldView()), c.inField) << "an icon in the field lies over it";
        EXPECT_EQ(bar->sideSendButton()->isHidden(), c.look != mouse);
        if (c.look == mouse) {
            const ui::Rect send = bar->sideSendButton()->frame();
            EXPECT_GE(send.minX(), field.maxX());
            EXPECT_LE(send.maxX(), 390);
            EXPECT_FALSE(bar->sideSendButton()->currentImage().isNull());
        }
    }
}

// Held across a notched phone the window's sides are unsafe: the bar's icons, field and send buttons stay
// between them, in the looks with the icon beside the field and in the one with it inside.
TEST(KvtMessagesInputViewTest, EverythingOnTheBarStaysBetweenTheSafeAreasSides) {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    constexpr double width = 844, side = 47;
    // Also when it was set up and laid out before it came into the window, as after another screen.
    for (const auto& [look, offScreen] : {std::pair{Appearance::os18, false}, {Appearance::os27, false}, {Appearance::mouse, false},
                                          {Appearance::os18, true}, {Appearance::os27, true}}) {
        SCOPED_TRACE(int(look) * 10 + offScreen);
        auto window = ui::make<ui::Window>(ui::Rect(0, 0, width, 390));
        window->setSafeAreaInsets(ui::EdgeInsets{0, side, 21, side});
        auto bar = ui::make<KvtMessagesInputView>();
        bar->setFrame({0, 200, width, KvtMessagesInputView::barHeight});
        if (!offScreen) window->addSubview(bar);
        bar->setGeometry(MessagesInputBarStyle::forLook(look).geometry);
        bar->applyStyle(KvtMessagesInputView::styleFor(look, false), shownLook());
        bar->layoutIfNeeded();
        if (offScreen) {
            window->addSubview(bar);
            bar->layoutIfNeeded();
        }
        std::vector<std::shared_ptr<ui::View>> shown{bar->attachButton(), bar->fieldView(), bar->sendButton()};
        if (look == Appearance::mouse) shown.push_back(bar->sideSendButton());
        for (const auto& view : shown) {
            const ui::Rect frame = view->convertRect(view->bounds(), bar.get());
            EXPECT_GE(frame.minX(), side);
            EXPECT_LE(frame.maxX(), width - side);
        }
        // The field still takes the room between them.
        EXPECT_GT(bar->fieldView()->frame().width(), width - 2 * side - 120);
    }
}

// From os26 the field lies on a glass capsule and the sub icon in a round container where the running system
// has glass; an os27 phone below system 27 shows the drawn plates over it, and keeps them without glass.
TEST(KvtMessagesInputViewTest, TheNewestLooksPutTheFieldAndTheSubIconOnGlassOrTheirPlates) {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    using enum Appearance;
    using Glass = std::optional<ui::GlassEffectStyle>;
    constexpr auto regular = ui::GlassEffectStyle::Regular, clear = ui::GlassEffectStyle::Clear;
    struct Case {
        Appearance look;
        int system;
        Glass fieldGlass;  // none with fieldGround false: no ground at all
        bool fieldGround, fieldPlate, fieldShadow;
        bool container;
        Glass iconGlass;
        bool iconPlate, iconShadow;
    };
    const Case cases[] = {
        {os18, 26, {}, false, false, false, false, {}, false, false},     {os26, 25, {}, false, false, false, false, {}, false, false},
        {os26, 26, regular, true, false, true, true, clear, false, true}, {os27, 25, {}, true, true, false, true, {}, true, false},
        {os27, 26, regular, true, true, false, true, clear, true, false}, {os27, 27, regular, true, false, false, true, regular, false, false},
        // The mouse look's own grey field lies on the newest phone's ground, its icons staying its own.
        {mouse, 25, {}, true, true, false, false, {}, false, false},      {mouse, 26, regular, true, true, false, false, {}, false, false},
        {mouse, 27, regular, true, false, false, false, {}, false, false},
    };
    const ui::ScopedDevice restores(ui::Device::current().profile());
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 100 + c.system);
        ui::Device::current().setSystemVersion(QVersionNumber(c.system, 0));
        auto bar = ui::make<KvtMessagesInputView>();
        bar->setFrame({0, 0, 390, KvtMessagesInputView::barHeight});
        bar->setGeometry(MessagesInputBarStyle::forLook(c.look).geometry);
        bar->applyStyle(KvtMessagesInputView::styleFor(c.look, false), shownLook());
        bar->layoutIfNeeded();
        const auto glassOf = [](const std::shared_ptr<ui::VisualEffectView>& view) -> Glass {
            const auto glass = view ? std::dynamic_pointer_cast<ui::GlassEffect>(view->effect()) : nullptr;
            return glass ? Glass(glass->style()) : std::nullopt;
        };
        const auto field = bar->fieldView()->frame();
        const auto& ground = bar->fieldGlassView();
        ASSERT_EQ(ground && ground->superview() && ground->superview()->superview() == bar, c.fieldGround);
        if (c.fieldGround) {
            EXPECT_EQ(glassOf(ground), c.fieldGlass);
            EXPECT_EQ(ground->convertRect(ground->bounds(), bar.get()), field);
            EXPECT_EQ(ground->cornerConfiguration().radiusFor(field.size), field.height() / 2) << "a capsule";
            EXPECT_EQ(!bar->fieldPlateView()->image().isNull(), c.fieldPlate);
            EXPECT_EQ(ground->superview()->layer()->shadowOpacity() > 0, c.fieldShadow);
            EXPECT_TRUE(bar->fieldView()->backgroundColor().value_or(ui::Color::clear()).isClear()) << "the ground shows through";
            const ui::Color under = ground->backgroundColor().value_or(ui::Color::clear());
            EXPECT_EQ(under.isClear(), c.look != mouse) << "the mouse look's grey under the plate";
        }
        const auto& holder = bar->subIconContainerView();
        ASSERT_EQ(holder && holder->superview() == bar && !holder->isHidden(), c.container);
        if (!c.container) continue;
        EXPECT_EQ(holder->frame(), bar->attachButton()->frame());
        EXPECT_EQ(holder->frame().size, ui::Size(40, 40));
        EXPECT_EQ(holder->frame().maxY(), field.maxY()) << "on the field's bottom line";
        EXPECT_EQ(glassOf(bar->subIconGlassView()), c.iconGlass);
        EXPECT_EQ(bar->subIconGlassView()->cornerConfiguration().radiusFor(holder->frame().size), 20);
        EXPECT_EQ(holder->layer()->shadowOpacity() > 0, c.iconShadow);
        const ui::Size icon = bar->attachButton()->currentImage().size();
        EXPECT_LE(icon.width, 20);
        EXPECT_LE(icon.height, 20);
        EXPECT_GE(field.minX() - holder->frame().maxX(), 12 - 1e-9);
        // A skinned app draws its own icon and field over none of these.
        bar->setSkinLayout(KvtMessagesInputView::SkinLayout{.showsSubIcon = true});
        bar->layoutIfNeeded();
        EXPECT_FALSE(bar->attachButton()->isHidden());
        EXPECT_TRUE(holder->isHidden());
        EXPECT_TRUE(bar->fieldGlassView()->superview()->isHidden());
    }
}

}  // namespace
}  // namespace velkaro
