/*
 * Draws a table row from a title label, a tick image and a long-press recogniser, and keeps the
 * tick in step with two inputs: whether marks are shown and whether the row is selected. Both
 * setShowsSelectionMark and setSelected end in refreshMark, which sets the image again, while
 * layoutSubviews moves the title aside to make room for it. The long press reaches the owner
 * through didLongTap.
 */
#include "Velkaro/scenescreen/cue_list_table_view_cell.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/long_press_gesture_recognizer.h"
#include "platform/foundation/lifetime.h"
#include <QPainter>

namespace velkaro {

namespace {

// The platform's round tick of a row picked in a multiple selection: filled blue with a white tick, or an
// empty grey ring.
ui::Image tickMark(bool ticked) {
    const double size = CueListTableViewCell::markSize;
    return ui::Image::drawn({size, size}, 3, false, [ticked, size](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The ring spans 1 to 23 of the 24 points, so the outer half of its 1.5 pen, 0.75, still
        // falls inside the image instead of being cut off at the edge.
        const QRectF ring(1, 1, size - 2, size - 2);
        if (!ticked) {
            painter.setPen(QPen(QColor(160, 160, 160), 1.5));
            painter.drawEllipse(ring);
            return;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 122, 255));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // The points are fractions of the size, so the tick scales with markSize: at 24 it runs
        // from (6.72, 12.48) down to (10.56, 16.32) and up to (17.52, 8.64).
        const QPointF tick[] = {{size * 0.28, size * 0.52}, {size * 0.44, size * 0.68}, {size * 0.73, size * 0.36}};
        painter.drawPolyline(tick, 3);
    });
}

}  // namespace

void CueListTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    setBackgroundColor(ui::Color::clear());
    cueNameLabel_ = ui::make<ui::Label>();
    cueNameLabel_->setTextColor(ui::Color::whiteColor());
    cueNameLabel_->setFont(ui::Font::systemFont(17));
    contentView()->addSubview(cueNameLabel_);
    selectionMark_ = ui::make<ui::ImageView>();
    selectionMark_->setContentMode(ui::ContentMode::ScaleAspectFit);
    selectionMark_->setHidden(true);
    contentView()->addSubview(selectionMark_);
    longPress_ = std::make_shared<ui::LongPressGestureRecognizer>();
    // The cell owns the recogniser, so the action holds the cell weakly; a strong pointer would
    // make the two keep each other alive.
    std::weak_ptr<CueListTableViewCell> weak = std::static_pointer_cast<CueListTableViewCell>(shared_from_this());
    longPress_->addAction(foundation::guard(weak, [](CueListTableViewCell& self, ui::GestureRecognizer& recognizer) { self.handleLongPress(recognizer); }));
    addGestureRecognizer(longPress_);
}

void CueListTableViewCell::handleLongPress(ui::GestureRecognizer& recognizer) {
    if (recognizer.state() != ui::GestureRecognizerState::Began) return;
    if (didLongTap) didLongTap();
}

void CueListTableViewCell::setShowsSelectionMark(bool shows) {
    showsMark_ = shows;
    // With the mark shown the tick alone tells the selection, so the row's own highlight is
    // switched off.
    setSelectionStyle(shows ? ui::TableViewCellSelectionStyle::None : ui::TableViewCellSelectionStyle::Default);
    refreshMark();
    setNeedsLayout();
}

void CueListTableViewCell::setSelected(bool selected, bool animated) {
    ui::TableViewCell::setSelected(selected, animated);
    refreshMark();
}

void CueListTableViewCell::refreshMark() {
    // Until setUp has made the image view there is nothing to refresh.
    if (!selectionMark_) return;
    selectionMark_->setHidden(!showsMark_);
    selectionMark_->setImage(tickMark(isSelected()));
}

void CueListTableViewCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The closure belongs to the cue shown before. A row that is dequeued but finds no cue is not
    // given a new one, and would otherwise open the old cue's actions.
    didLongTap = nullptr;
}

void CueListTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    double left = margin;
    if (showsMark_) {
        selectionMark_->setFrame({margin, (b.height() - markSize) / 2, markSize, markSize});
        left += markSize + 12;
    }
    // With the mark the title starts at 16 + 24 + 12 = 52, without it at 16. In a row 320 wide
    // that leaves 252 or 288; a row too narrow for the margins gives 0, not a negative width.
    cueNameLabel_->setFrame({left, 0, std::max(0.0, b.width() - left - margin), b.height()});
}

}  // namespace velkaro
