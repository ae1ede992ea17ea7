#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"

#include "Velkaro/engine/player_assets.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/window.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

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
        {os26, false, "", {32, 32}, false},                           {os27, false, "messages_add_icon_os27", {32, 32}, false},
        {mouse, false, "mouse_icon_keyboard_subicon", {28, 28}, true}, {quillon1, false, "messages_add_icon_os27", {32, 32}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.look));
        auto bar = ui::make<KvtMessagesInputView>();
        bar->setFrame({0, 0, 390, KvtMessagesInputView::barHeight});
        bar->applyStyle(KvtMessagesInputView::styleFor(c.look, c.dark));
        bar->layoutIfNeeded();
        const ui::Image icon = bar->attachButton()->currentImage();
        ASSERT_FALSE(icon.isNull());
        if (*c.picture) {
            const ui::Image named = PlayerAssets::asset(QString::fromLatin1(c.picture));
            ASSERT_FALSE(named.isNull());
            EXPECT_EQ(icon.size(), named.size());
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
        EXPECT_EQ(bar->subviews().front() == bar->attachButton(), !c.inField) << "an icon in the field lies over it";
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
    for (const Appearance look : {Appearance::os18, Appearance::os27, Appearance::mouse}) {
        SCOPED_TRACE(int(look));
        auto window = ui::make<ui::Window>(ui::Rect(0, 0, width, 390));
        window->setSafeAreaInsets(ui::EdgeInsets{0, side, 21, side});
        auto bar = ui::make<KvtMessagesInputView>();
        bar->setFrame({0, 200, width, KvtMessagesInputView::barHeight});
        window->addSubview(bar);
        bar->applyStyle(KvtMessagesInputView::styleFor(look, false));
        bar->layoutIfNeeded();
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

}  // namespace
}  // namespace velkaro
