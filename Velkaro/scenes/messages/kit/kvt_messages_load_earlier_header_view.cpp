/*
 * Builds a clear header filled by one button and passes the button's press on to the delegate.
 * setUp creates the button, and both the colouring and the layout use it unchecked, so setUp has
 * to run before either.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_load_earlier_header_view.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

void KvtMessagesLoadEarlierHeaderView::setUp() {
    ui::CollectionReusableView::setUp();
    setBackgroundColor(ui::Color::clear());
    loadButton = ui::make<ui::Button>();
    loadButton->setTitle(kvt_localizedStringForKey(kvt_assets::loadEarlierMessagesKey), ui::ControlStateNormal);
    loadButton->titleLabel()->setFont(ui::Font::systemFont(17));
    // The header owns the button and the button owns this action, so a strong reference here would
    // keep the header alive forever.
    std::weak_ptr<KvtMessagesLoadEarlierHeaderView> weak = std::static_pointer_cast<KvtMessagesLoadEarlierHeaderView>(shared_from_this());
    loadButton->addAction(
        foundation::guard(weak,
                          [](KvtMessagesLoadEarlierHeaderView& header, ui::Control& sender) {
                              // The delegate is looked up at the time of the press, so it may be
                              // set after setUp; with none the press is dropped.
                              foundation::guard(header.delegate, [&](auto& target) {
                                  target.headerViewDidPressLoadButton(header, static_cast<ui::Button&>(sender));
                              })();
                          }),
        ui::ControlEventTouchUpInside);
    addSubview(loadButton);
}

void KvtMessagesLoadEarlierHeaderView::setHeaderBackgroundColor(const ui::Color& color) {
    setBackgroundColor(color);
    loadButton->setBackgroundColor(color);
}

void KvtMessagesLoadEarlierHeaderView::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    loadButton->setFrame(bounds());
}

}  // namespace velkaro
