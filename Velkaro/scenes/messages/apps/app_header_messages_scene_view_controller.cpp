#include "Velkaro/scenes/messages/apps/app_header_messages_scene_view_controller.h"

#include "platform/ui/layers/make.h"

namespace velkaro {

void AppHeaderMessagesSceneViewController::viewDidLoad() {
    SkinnedMessagesSceneViewController::viewDidLoad();
    toolbar = ui::make<AppHeaderBar>();
    cover = ui::make<ui::View>();
    view()->addSubview(toolbar);
    view()->addSubview(cover);
}

double AppHeaderMessagesSceneViewController::topInset() const {
    const auto shown = viewIfLoaded();
    return shown ? shown->safeAreaInsets().top : 0;
}

void AppHeaderMessagesSceneViewController::viewDidLayoutSubviews() {
    SkinnedMessagesSceneViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().size.width, top = topInset();
    cover->setFrame({0, 0, width, top});
    toolbar->setFrame({0, headerY(), width, headerHeight()});
    view()->bringSubviewToFront(toolbar);
    view()->bringSubviewToFront(cover);
}

void AppHeaderMessagesSceneViewController::placeHeader() {
    hideMessagesHeader();
    if (messagesViewController) messagesViewController->setTopContentAdditionalInset(topInset() + headerHeight() + extraTopRoom());
    view()->setNeedsLayout();
}

}  // namespace velkaro
