/*
 * Builds a folder's header from a background and a title label, fits both to its bounds and
 * recolours them when the traits change. Its two gesture recognisers read the folder and the
 * action when the gesture happens, so the owner may set or replace them after the view is made.
 * The title's text is not set here; the owner fills it in through titleLabel().
 */
#include "Velkaro/library/folder_header_view.h"

#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

namespace velkaro {

const QString FolderHeaderView::nibName = QStringLiteral("FolderHeader");

namespace {

constexpr double titleInset = 16;
const ui::Color lightBackground = ui::Color::white(0.9);
const ui::Color darkBackground = ui::Color::white(1.0 / 3.0);

}  // namespace

void FolderHeaderView::setUp() {
    View::setUp();
    bgView_ = ui::make<ui::View>();
    addSubview(bgView_);
    titleLabel_ = ui::make<ui::Label>();
    titleLabel_->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    addSubview(titleLabel_);
    // Needs both subviews, so it follows their creation.
    applyStyle();

    // The view owns its recognisers, so a strong reference in their handlers would keep the view
    // alive forever.
    std::weak_ptr<FolderHeaderView> weak = std::static_pointer_cast<FolderHeaderView>(shared_from_this());
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        auto self = weak.lock();
        if (self && self->folder && self->didTapAction) self->didTapAction(self->folder);
    }));
    addGestureRecognizer(std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& press) {
        auto self = weak.lock();
        // A press goes on to report further states as it moves and ends; only its start may run
        // the action.
        if (press.state() != ui::GestureRecognizerState::Began) return;
        if (self && self->folder && self->didLongTapAction) self->didLongTapAction(self->folder);
    }));
}

void FolderHeaderView::layoutSubviews() {
    View::layoutSubviews();
    bgView_->setFrame(bounds());
    titleLabel_->setFrame(bounds().insetBy({0, titleInset, 0, titleInset}));
}

void FolderHeaderView::traitCollectionDidChange(const ui::TraitCollection& previous) {
    View::traitCollectionDidChange(previous);
    applyStyle();
}

void FolderHeaderView::applyStyle() {
    // A style that is not Dark, an unspecified one included, gets the light colours.
    const bool light = traitCollection().userInterfaceStyle != ui::UserInterfaceStyle::Dark;
    bgView_->setBackgroundColor(light ? lightBackground : darkBackground);
    titleLabel_->setTextColor(light ? ui::Color::black() : ui::Color::whiteColor());
}

}  // namespace velkaro
