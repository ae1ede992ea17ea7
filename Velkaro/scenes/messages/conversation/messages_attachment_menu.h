#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_attachment_menu_look.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/values/font.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The attachment ("+") menu over the conversation: a column of app items that springs out of the
// input bar's plus icon. Its items do nothing themselves: any tap on the menu reports didTap, and
// the conversation takes its scripted next step.
class AttachmentPopupView : public ui::View {
public:
    // One item: a round icon and a title.
    class AttachmentPopupIitemView : public ui::View {
    public:
        // A new item of the class it is called on, laid out for the look.
        template <class Item = AttachmentPopupIitemView>
        static std::shared_ptr<Item> makeItem(const ui::Image& icon, const QString& title, const AttachmentMenuLook& look) {
            auto item = ui::make<Item>();
            item->fill(icon, title, look);
            return item;
        }
        std::shared_ptr<RoundImageView> iconView = ui::make<RoundImageView>();
        std::shared_ptr<ui::Label> titleLabel = ui::make<ui::Label>();
        bool usesPanelLayout() const { return panel_; }
        // The system font at 24 points of the panel's titles, made once.
        static const ui::Font& panelTitleFont();
        void layoutPanel();
        void layoutColumn(ui::FontWeight titleWeight);
        void layoutSubviews() override;
        ui::Size sizeThatFits(ui::Size size) const override;

        static constexpr double os27Height = 66;

    private:
        void fill(const ui::Image& icon, const QString& title, const AttachmentMenuLook& look);
        bool panel_ = false;
    };

    // The panel's item picture: the "_os27" one first (never for "stickers"), else the "_os26" one.
    static std::optional<ui::Image> itemImage(const QString& key, const ScreenLook& shown);

    explicit AttachmentPopupView(Appearance look);

    std::shared_ptr<ui::VisualEffectView> backgroundBlurView;
    std::shared_ptr<ui::View> stackView;
    std::shared_ptr<ui::VisualEffectView> stackBackgroundBlurView;
    std::shared_ptr<ui::View> menuClipView;
    std::function<void()> didTap;
    bool isPanel() const { return look_.panel; }
    const std::vector<std::shared_ptr<AttachmentPopupIitemView>>& items() const { return items_; }
    // The item whose picture the key names ("camera", "audio"); none when the look has no such item.
    std::shared_ptr<ui::View> item(const QString& key) const;

    // Builds the backdrop and the items, their pictures from the screen's look; once.
    void setupItems(const ScreenLook& shown);
    // Opens at the anchor; false when it was fully open already or there is no anchor.
    bool show(const std::shared_ptr<ui::View>& anchor);
    void hide();
    // Fully open: the items shown.
    bool isOpen() const { return stackView->alpha() == 1; }

    static constexpr double os27PanelWidth = 320.33;
    static constexpr double os27PanelHeight = 457;

private:
    bool showPanel(const std::shared_ptr<ui::View>& anchor);
    void placeStack(const std::shared_ptr<ui::View>& anchor);
    // The animation steps.
    void resetStackTransform();
    void addShowKeyframes();
    void addShowFadeKeyframes();
    void resetMenuTransform();
    void addPlacedShowKeyframes();
    void shrinkMenuTransform();
    void addHideKeyframes();
    void collapseStackSize();
    void addCollapseKeyframes();
    void dropStack();
    void menuGone();

    AttachmentMenuLook look_;
    bool built_ = false;
    std::vector<std::shared_ptr<AttachmentPopupIitemView>> items_;
    ui::Point anchorPoint_;
    int generation_ = 0;
};

}  // namespace velkaro
