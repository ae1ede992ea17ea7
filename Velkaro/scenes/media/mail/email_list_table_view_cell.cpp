/*
 * Builds an inbox row's parts in setUp and places them by hand in layoutSubviews, from the texts
 * and pictures the list has filled in. The date is measured first and the sender gets what the
 * date and the attachment mark leave of the first line; title and body are then stacked below.
 */
#include "Velkaro/scenes/media/mail/email_list_table_view_cell.h"

#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double markerSide = 10;
constexpr double rightMargin = 16;
constexpr double lineGap = 2;

}  // namespace

void EmailListTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    readView = ui::make<RoundView>();
    readView->setBackgroundColor(ui::Color(0, 122 / 255.0, 1));
    attachmentView = ui::make<ui::ImageView>();
    attachmentView->setContentMode(ui::ContentMode::ScaleAspectFit);
    senderLabel = ui::make<ui::Label>();
    senderLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    titleLabel = ui::make<ui::Label>();
    titleLabel->setFont(ui::Font::systemFont(15));
    contentsLabel = ui::make<ui::Label>();
    contentsLabel->setFont(ui::Font::systemFont(15));
    contentsLabel->setNumberOfLines(2);
    dateLabel = ui::make<ui::Label>();
    dateLabel->setFont(ui::Font::systemFont(15));
    dateLabel->setTextAlignment(ui::TextAlignment::Right);
    // The casts give the parts one type, so that a braced list can hold them.
    for (const auto& part : {std::static_pointer_cast<ui::View>(readView), std::static_pointer_cast<ui::View>(attachmentView),
                             std::static_pointer_cast<ui::View>(senderLabel), std::static_pointer_cast<ui::View>(titleLabel),
                             std::static_pointer_cast<ui::View>(contentsLabel), std::static_pointer_cast<ui::View>(dateLabel)}) {
        contentView()->addSubview(part);
    }
}

void EmailListTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    const double right = width - rightMargin;
    const ui::Size date = dateLabel->sizeThatFits({width / 2, 0});
    const double senderHeight = senderLabel->sizeThatFits({width, 0}).height;
    dateLabel->setFrame({right - date.width, topSpace + (senderHeight - date.height) / 2, date.width, date.height});
    // Where the sender must stop: 6 points short of the date, or of the attachment mark when that
    // shows.
    double textRight = dateLabel->frame().origin.x - 6;
    if (!attachmentView->isHidden()) {
        const ui::Size mark = attachmentView->image().size();
        attachmentView->setFrame({textRight - mark.width, dateLabel->frame().midY() - mark.height / 2, mark.width, mark.height});
        textRight = attachmentView->frame().origin.x - 6;
    }
    // A long date in a narrow row could leave a negative width, which is held at zero.
    senderLabel->setFrame({leftSpace, topSpace, std::max(0.0, textRight - leftSpace), senderHeight});
    // Centres the marker in the margin left of the text: with the default spacing of 26 it runs
    // from 8 to 18.
    readView->setFrame({(leftSpace - markerSide) / 2, senderLabel->frame().midY() - markerSide / 2, markerSide, markerSide});
    const double titleHeight = titleLabel->sizeThatFits({width, 0}).height;
    titleLabel->setFrame({leftSpace, senderLabel->frame().maxY() + lineGap, std::max(0.0, right - leftSpace), titleHeight});
    // Measured at the width it is drawn with, since the wrapping, and so the height of up to two
    // lines, depends on it.
    const ui::Size contents = contentsLabel->sizeThatFits({std::max(0.0, right - leftSpace), 0});
    contentsLabel->setFrame({leftSpace, titleLabel->frame().maxY() + lineGap, std::max(0.0, right - leftSpace), contents.height});
}

}  // namespace velkaro
