/*
 * Lays an app's header, a cover for the status bar's area and a bottom bar over a conversation.
 * Subclasses supply the measures through headerHeight, headerY and extraTopRoom; placeHeader
 * insets the rows by them and asks for a layout pass, which sets the frames and the stacking
 * order.
 */
#include "Velkaro/scenes/messages/apps/app_header_messages_scene_view_controller.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void AppHeaderMessagesSceneViewController::viewDidLoad() {
    SkinnedMessagesSceneViewController::viewDidLoad();
    toolbar = ui::make<AppHeaderBar>();
    cover = ui::make<ui::View>();
    bottomBar = ui::make<ui::View>();
    bottomBar->setUserInteractionEnabled(false);
    bottomBar->setBackgroundColor(ui::Color::whiteColor());
    view()->addSubview(bottomBar);
    view()->addSubview(toolbar);
    view()->addSubview(cover);
}

double AppHeaderMessagesSceneViewController::topInset() const {
    // Before the view is loaded the answer is 0.
    const auto shown = viewIfLoaded();
    return shown ? shown->safeAreaInsets().top : 0;
}

void AppHeaderMessagesSceneViewController::viewDidLayoutSubviews() {
    SkinnedMessagesSceneViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().size.width, top = topInset();
    cover->setFrame({0, 0, width, top});
    toolbar->setFrame({0, headerY(), width, headerHeight()});
    view()->bringSubviewToFront(toolbar);
    // Raised after the toolbar, so that a header whose headerY moves it up slides under the cover.
    view()->bringSubviewToFront(cover);
    const ui::Rect b = view()->bounds();
    bottomBar->setFrame({0, b.maxY() - bottomBarHeight, b.width(), bottomBarHeight});
    // Under the keyboard's area, which lies over it while the keys are up.
    if (const auto& keyboard = keyboardController()) {
        const auto& shown = view()->subviews();
        const auto area = std::find(shown.begin(), shown.end(), keyboard->areaView());
        // Moves the bar only when it isn't already directly below the keyboard's area. The test
        // against begin comes first, because area - 1 is not valid there.
        if (area != shown.end() && (area == shown.begin() || *(area - 1) != bottomBar)) view()->insertSubviewBelow(bottomBar, keyboard->areaView());
    }
}

void AppHeaderMessagesSceneViewController::placeHeader() {
    hideMessagesHeader();
    if (messagesViewController) {
        // With a safe area of 47, a header of 44 and no extra room, the rows start 91 down.
        messagesViewController->setTopContentAdditionalInset(topInset() + headerHeight() + extraTopRoom());
        // Short threads too give under the finger.
        if (const auto& rows = messagesViewController->collectionView()) rows->setAlwaysBounceVertical(true);
    }
    view()->setNeedsLayout();
}

}  // namespace velkaro
