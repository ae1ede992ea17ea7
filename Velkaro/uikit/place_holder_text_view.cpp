#include "Velkaro/uikit/place_holder_text_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

void UIPlaceHolderTextView::setUp() {
    ui::TextView::setUp();
    std::weak_ptr weak = std::static_pointer_cast<UIPlaceHolderTextView>(shared_from_this());
    // Any text view's change, as the platform's observers receive it.
    foundation::NotificationCenter::defaultCenter().addObserver(
        textDidChangeNotification, lifetime_.token(),
        foundation::guard(weak, [](UIPlaceHolderTextView& view, const foundation::Notification& notification) { view.textChangedWithNotification(notification); }));
}

const std::shared_ptr<ui::Label>& UIPlaceHolderTextView::placeHolderLabel() {
    if (!placeHolderLabel_) placeHolderLabel_ = ui::make<ui::Label>();
    return placeHolderLabel_;
}

void UIPlaceHolderTextView::setPlaceHolder(const QString& placeHolder) {
    placeHolder_ = placeHolder;
    refreshPlaceHolder();
}

void UIPlaceHolderTextView::setPlaceHolderColor(const ui::Color& color) {
    placeHolderColor_ = color;
    refreshPlaceHolder();
}

void UIPlaceHolderTextView::layoutSubviews() {
    ui::TextView::layoutSubviews();
    refreshPlaceHolder();
}

void UIPlaceHolderTextView::refreshPlaceHolder() {
    if (!placeHolder_.isEmpty()) {
        const auto& label = placeHolderLabel();
        const ui::Rect start{placeHolderX, placeHolderY, std::max(0.0, bounds().width() - placeHolderWidthInset), 0};
        label->setFrame(start);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
        label->setNumberOfLines(0);
        label->setFont(font());
        label->setBackgroundColor(std::nullopt);
        label->setTextColor(placeHolderColor_);
        label->setAlpha(0);
        label->setTag(placeHolderTag);
        label->setText(placeHolder_);
        // Sized to fit from its top-left corner (the toolkit's sizeToFit keeps the centre).
        label->setFrame({start.origin, label->sizeThatFits(start.size)});
        if (label->superview().get() != this) addSubview(label);
    }
    if (!placeHolderLabel_) return;
    sendSubviewToBack(placeHolderLabel_);
    // A placeholder emptied after it was shown must not stay on screen.
    if (placeHolder_.isEmpty()) placeHolderLabel_->setAlpha(0);
    else if (text().isEmpty())
        if (auto shown = viewWithTag(placeHolderTag)) shown->setAlpha(1);
}

void UIPlaceHolderTextView::textChangedWithNotification(const foundation::Notification&) {
    if (placeHolder_.isEmpty()) return;
    if (auto shown = viewWithTag(placeHolderTag)) shown->setAlpha(hasText() ? 0 : 1);
    std::weak_ptr weak = std::static_pointer_cast<UIPlaceHolderTextView>(shared_from_this());
    foundation::DispatchQueue::main().async(foundation::guard(weak, [](UIPlaceHolderTextView& view) {
        view.layoutIfNeeded();
        view.setContentOffset({0, std::max(0.0, view.contentSize().height - view.frame().height())});
    }));
}

}  // namespace velkaro
