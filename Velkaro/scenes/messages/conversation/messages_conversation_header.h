#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/header_blur_view.h"
#include "Velkaro/scenes/kit/header_center_view_base.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_look.h"
#include "Velkaro/scenes/messages/conversation/messages_header_look.h"
#include "Velkaro/scenes/messages/conversation/messages_mouse_toolbar_view.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_settings.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// The conversation's header: the older looks' bar with its centre view (the contact's picture and
// name), back and info buttons and unread count; the newest looks' glass bar items over it; the mouse
// look's picture band in its place; and the os27 blur under it. The screen says what to show; the
// header dresses and places its views.
class MessagesConversationHeader {
public:
    std::shared_ptr<ui::View> legacyTopBar;
    std::shared_ptr<ui::VisualEffectView> topBarBlur;
    std::shared_ptr<ui::View> lineView;
    std::shared_ptr<HeaderCenterViewBase> toolBarCenterView;
    std::shared_ptr<ui::Button> leftButton;
    std::shared_ptr<ui::Button> rightButton;
    std::shared_ptr<ui::Label> backBadgeLabel;
    // The newest looks' header buttons: the back chevron and the video camera on glass, over the
    // container header whose own buttons then stand aside.
    std::shared_ptr<ui::NavigationBar> topToolBar;
    std::shared_ptr<ui::NavigationItem> topToolBarItem;
    // In landscape on a notched phone: the name and a small arrow in one line, instead of the centre view.
    std::shared_ptr<ui::Label> landscapeTitleLabel;
    // The mouse look's header picture, in place of the bar.
    std::shared_ptr<MessagesMouseToolbarView> toolbarImageView;
    std::shared_ptr<HeaderBlurView> headerBlurView;

    // Builds the views into root, in the order they stand; back and info both call leave.
    void build(ui::View& root, const foundation::LifetimeToken& lifetime, const std::function<void()>& leave);
    // Whether the centre view is the one of a look with or without the glass header.
    bool centreFits(bool glassHeader) const;
    // A centre view for the look: the glass one, whose held picture calls restart, or the older one.
    void buildCentre(Appearance look, bool notched, const foundation::LifetimeToken& lifetime, const std::function<void()>& restart);

    // What a cue's title is dressed with.
    struct Title {
        const MessagesConversationLook& look;
        // The scene's look the views were built for.
        Appearance builtLook;
        const ScreenLook& shown;
        bool dark = false;
        bool landscape = false;
        double scale = 3;
    };
    // The cue's name, picture and unread count; answers the height the header's sizes add.
    double dressTitle(const MessagesSceneSettings& read, const Title& title);
    // The step's look on the bar, the buttons and the glass items; back and info call leave.
    void applyLook(const MessagesConversationLook& look, const ScreenLook& shown, bool dark, const std::function<void()>& leave);
    // The views placed for a header of height over width points: the glass bar from barBottom down, the
    // buttons no higher than buttonFloor, the glass header's picture below keptBar, the status bar a
    // home-button phone keeps held across (0 on other phones and upright).
    void layout(const MessagesHeaderMetrics& header, const MessagesConversationLook& look, double width, double height, double barBottom,
                double buttonFloor, double keptBar);
    // The os27 blur over the list's view, scaled to the header's height; shown false takes it out.
    void placeBlur(ui::View& root, const std::shared_ptr<ui::View>& list, bool shown, double height, const ui::Color& veil);

private:
    void setupBarItems(const ui::Image& back, const std::function<void()>& leave);
};

}  // namespace velkaro
