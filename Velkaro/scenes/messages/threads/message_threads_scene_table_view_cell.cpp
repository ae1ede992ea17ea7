/*
 * Builds a conversation row once and places its pieces by hand from the bounds, the fonts and the
 * spacing fields the list sets. Swipes, reuse and the list's tap handling all open or close
 * "Delete" through setShowsDelete, which lays the row out again. sizeThatFits and layoutSubviews
 * add up the same vertical distances, so a change to one needs the other.
 */
#include "Velkaro/scenes/messages/threads/message_threads_scene_table_view_cell.h"

#include "platform/ui/gestures/swipe_gesture_recognizer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double dotSide = 10;
constexpr double dotLeft = 6;
constexpr double iconLeft = 22;
constexpr double textGap = 12;
constexpr double chevronWidth = 8, chevronHeight = 14;
constexpr double bottomSpace = 10;

}  // namespace

// Uses shared_from_this, so it has to run once a shared_ptr owns the cell and cannot be called
// from the constructor.
void MessageThreadsSceneTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    unreadView = ui::make<ui::View>();
    iconView = ui::make<ui::ImageView>();
    disclosureImageView = ui::make<ui::ImageView>();
    nameField = ui::make<ui::Label>();
    messageField = ui::make<ui::Label>();
    // Two lines, as the doubled line height in sizeThatFits and layoutSubviews expects.
    messageField->setNumberOfLines(2);
    dateField = ui::make<ui::Label>();
    dateField->setFont(ui::Font::systemFont(15));
    dateField->setTextAlignment(ui::TextAlignment::Right);
    for (const std::shared_ptr<ui::View>& piece : {unreadView, std::static_pointer_cast<ui::View>(iconView),
                                                   std::static_pointer_cast<ui::View>(nameField), std::static_pointer_cast<ui::View>(messageField),
                                                   std::static_pointer_cast<ui::View>(dateField), std::static_pointer_cast<ui::View>(disclosureImageView)})
        contentView()->addSubview(piece);
    iconView->setContentMode(ui::ContentMode::ScaleAspectFill);
    iconView->setClipsToBounds(true);
    unreadView->setClipsToBounds(true);
    disclosureImageView->setContentMode(ui::ContentMode::ScaleAspectFit);

    deleteButton = ui::make<ui::Button>();
    deleteButton->setTitle(deleteTitle, ui::ControlStateNormal);
    deleteButton->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    deleteButton->setHidden(true);
    // The button joins the cell itself and not the content view, so it stays put while the content
    // slides off it.
    addSubview(deleteButton);
    // The cell owns its button and its recognizer, so their handlers hold it weakly to avoid a
    // cycle.
    const std::weak_ptr<MessageThreadsSceneTableViewCell> weak = std::static_pointer_cast<MessageThreadsSceneTableViewCell>(shared_from_this());
    deleteButton->addAction(foundation::guard(weak, [](MessageThreadsSceneTableViewCell& cell, ui::Control&) {
        if (cell.deleteAction) cell.deleteAction();
    }), ui::ControlEventTouchUpInside);
    auto swipe = std::make_shared<ui::SwipeGestureRecognizer>(foundation::guard(weak, [](MessageThreadsSceneTableViewCell& cell, ui::GestureRecognizer& recognizer) {
        const auto& swiped = static_cast<ui::SwipeGestureRecognizer&>(recognizer);
        // One recognizer serves both directions: left uncovers the button, right covers it again.
        cell.setShowsDelete(swiped.recognizedDirection() == ui::SwipeDirectionLeft);
    }));
    swipe->setDirection(ui::SwipeDirectionLeft | ui::SwipeDirectionRight);
    swipe->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(
        std::static_pointer_cast<MessageThreadsSceneTableViewCell>(shared_from_this())));
    addGestureRecognizer(swipe);
}

void MessageThreadsSceneTableViewCell::setShowsDelete(bool shows) {
    showsDelete_ = shows;
    deleteButton->setHidden(!shows);
    setNeedsLayout();
    // Lays out at once, so the row has moved by the time the caller goes on.
    layoutIfNeeded();
}

void MessageThreadsSceneTableViewCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    setShowsDelete(false);
    // The old action holds the id of the row shown before; dropping it keeps a recycled cell from
    // deleting that row.
    deleteAction = {};
}

ui::Size MessageThreadsSceneTableViewCell::sizeThatFits(ui::Size size) const {
    const double name = nameField->font().lineHeight();
    const double message = messageField->font().lineHeight() * 2;
    // The taller of picture and text wins. With a 44-point picture, the default top space and line
    // heights of 20 and 17, the picture needs 64 and the text 10 + 10 + 20 + 2 + 34 + 10 = 86.
    return {size.width, std::max(iconSize + 2 * bottomSpace, 10 + topSpace + name + 2 + message + bottomSpace)};
}

void MessageThreadsSceneTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const double width = bounds().size.width, height = bounds().size.height;
    // In an open row 390 points wide the content starts at -80 and the button fills 310 to 390; in
    // a closed one the button lies past the right edge, at 390.
    const double shift = showsDelete_ ? deleteWidth : 0;
    contentView()->setFrame({-shift, 0, width, height});
    deleteButton->setFrame({width - shift, 0, deleteWidth, height});

    // The fixed 10 is added to topSpace, so -4 puts the name 6 points down and the default 10 puts
    // it at 20.
    const double top = 10 + topSpace;
    unreadView->setFrame({dotLeft, top + (nameField->font().lineHeight() - dotSide) / 2, dotSide, dotSide});
    unreadView->layer()->setCornerRadius(dotSide / 2);
    iconView->setFrame({iconLeft, (height - iconSize) / 2, iconSize, iconSize});
    // Half the side makes a circle, whatever size the look gives: 22.5 for 45.
    iconView->layer()->setCornerRadius(iconSize / 2);

    const double textLeft = iconLeft + iconSize + textGap;
    const double chevronLeft = width - rightSpace - chevronWidth;
    disclosureImageView->setFrame({chevronLeft, top + (dateField->font().lineHeight() - chevronHeight) / 2, chevronWidth, chevronHeight});
    // The cap keeps a long date from squeezing out the name.
    const double dateWidth = std::min(120.0, dateField->sizeThatFits({width, height}).width);
    dateField->setFrame({chevronLeft - 6 - dateWidth, top, dateWidth, dateField->font().lineHeight()});
    const double nameHeight = nameField->font().lineHeight();
    // The name gets what the date leaves, so the date's frame must be set first. At width 390 with
    // a 60-point date, the date starts at 300 and the name gets 300 - 6 - 78 = 216. A very narrow
    // row gives zero, never a negative width.
    nameField->setFrame({textLeft, top, std::max(0.0, dateField->frame().origin.x - 6 - textLeft), nameHeight});
    // The message sits below the date and the chevron, so it may run on to the right margin: 390 -
    // 16 - 78 = 296.
    messageField->setFrame({textLeft, top + nameHeight + 2, std::max(0.0, width - rightSpace - textLeft), messageField->font().lineHeight() * 2});
}

}  // namespace velkaro
