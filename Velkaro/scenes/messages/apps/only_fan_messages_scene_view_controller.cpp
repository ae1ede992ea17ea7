#include "Velkaro/scenes/messages/apps/only_fan_messages_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/messages/apps/messaging_apps_pictures.h"
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString outgoingBubble = QStringLiteral("bg_only_fan_bubble_outgoing");
const QString sendOn = QStringLiteral("button_only_fan_send_on");
const QString sendOff = QStringLiteral("button_only_fan_send_off");
const QString divider = QStringLiteral("icon_only_fan_topbar_divider");
const ui::Color coverColour(0.21, 0.35, 0.46, 1);

double adjustedOffset(const ui::ScrollView& list) { return list.contentOffset().y + list.contentInset().top; }

}  // namespace

void OnlyFanMessagesSceneViewController::registerScreen() {
    registerMessagingAppsPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<OnlyFanMessagesSceneViewController>(); });
}

void OnlyFanMessagesSceneViewController::didSetUpConversation(const SkinStep& step) {
    const ScreenLook& look = step.look;
    toolbar->setBackgroundColor(look.color(ui::Color::whiteColor()));
    cover->setBackgroundColor(look.color(coverColour));
    toolbar->setBack(appPicture(look, QStringLiteral("icon_only_fan_back_button")));
    toolbar->nameLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    toolbar->nameLabel->setTextColor(ui::Color::black());
    if (const auto name = step.conversation.recipientNameForTitle.textIfSet()) toolbar->nameLabel->setText(*name);
    else if (toolbar->nameLabel->text().isEmpty()) toolbar->nameLabel->setText(QStringLiteral("Pull-down Toolbar"));
    toolbar->subtitleLabel->setHidden(false);
    toolbar->subtitleLabel->setText(availableText);
    toolbar->subtitleLabel->setFont(ui::Font::systemFont(12));
    toolbar->subtitleLabel->setTextColor(ui::Color::white(0.5));
    std::vector<ui::Image> row;
    for (const char* icon : {"icon_only_fan_topbar_star", "icon_only_fan_topbar_notification", "icon_only_fan_topbar_pin",
                             "icon_only_fan_topbar_image", "icon_only_fan_topbar_search"}) {
        row.push_back(appPicture(look, divider));
        row.push_back(appPicture(look, QString::fromLatin1(icon)));
    }
    row.insert(row.begin(), appPicture(look, QStringLiteral("icon_only_fan_topbar_available")));
    toolbar->setSubtitlePictures(row);
    toolbar->setRightPictures({appPicture(look, QStringLiteral("icon_only_fan_topbar_more"))});

    const ui::Image bubble = appPicture(look, outgoingBubble);
    useBubble(bubble.isNull() ? std::nullopt : std::optional(bubble), halfCaps(bubble.size()));
    showBackground(step);
    showTypingBox(step);
    threadFlow().timing.useOpponentTyping = false;
    if (inputView) {
        const ui::Image on = appPicture(look, sendOn);
        inputView->sendButton()->setImage(on, ui::ControlStateNormal);
        inputView->sendButton()->setImage(appPicture(look, sendOff), ui::ControlStateDisabled);
        inputView->setPlaceholder(placeholder);
        const double padding = fieldPadding(step.skin);
        inputView->setSkinLayout(SkinInputGeometry{.heightPadding = padding, .fieldLeft = 8, .fieldRight = 20,
                                                   .sendSize = on.isNull() ? 0 : on.size().width, .sendRight = 8, .sendDrop = 0});
    }
    showCameraPicture(step);
    showOverlay(step);
    pullDown_.place(topInset());
    placeHeader();
    followList();
}

void OnlyFanMessagesSceneViewController::viewDidLayoutSubviews() {
    // The safe area arrives with the first layout; an open header moves to it, a moved one stays.
    if (!pullDown_.isDragging() && pullDown_.y() == pullDown_.openY() && topInset() != pullDown_.openY()) {
        pullDown_.place(topInset());
        placeHeader();
    }
    AppHeaderMessagesSceneViewController::viewDidLayoutSubviews();
}

void OnlyFanMessagesSceneViewController::followList() {
    if (!messagesViewController) return;
    const auto weak = weakSelf<OnlyFanMessagesSceneViewController>();
    messagesViewController->scrollBeganCallback = foundation::guard(weak, [](OnlyFanMessagesSceneViewController& screen, ui::ScrollView& list) {
        screen.pullDown_.beginDrag(adjustedOffset(list));
    });
    messagesViewController->scrollCallback = foundation::guard(weak, [](OnlyFanMessagesSceneViewController& screen, ui::ScrollView& list, bool decelerating) {
        const double remaining = list.contentSize().height - list.frame().size.height - list.contentOffset().y + list.contentInset().bottom;
        if (const auto y = screen.pullDown_.scrolled(adjustedOffset(list), decelerating, remaining)) screen.moveHeader(*y, false);
    });
    messagesViewController->scrollEndCallback = foundation::guard(weak, [](OnlyFanMessagesSceneViewController& screen, ui::ScrollView& list, ui::Point velocity) {
        // The list reports the velocity of the content; the finger moves the other way.
        if (const auto y = screen.pullDown_.ended(-velocity.y, adjustedOffset(list))) screen.moveHeader(*y, true);
    });
}

void OnlyFanMessagesSceneViewController::moveHeader(double y, bool animated) {
    const auto place = [this, y] {
        ui::Rect frame = toolbar->frame();
        frame.origin.y = y;
        toolbar->setFrame(frame);
    };
    if (animated) ui::View::animate(PullDownToolbar::snapDuration, place);
    else place();
}

}  // namespace velkaro
