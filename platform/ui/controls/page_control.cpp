/*
 * Draws a centred row of page dots and turns a finished touch into a step of one page. Page count
 * and current page are the shared state: the setters clamp them, draw() reads them, and
 * endTracking() moves the current page and tells the listeners. A page set from code sends no
 * action.
 */
#include "platform/ui/controls/page_control.h"

#include <QPainter>

#include <algorithm>

namespace ui {

PageControl::PageControl() = default;
PageControl::PageControl(const Rect& frame) : Control(frame) {}

void PageControl::setNumberOfPages(int pages) {
    setNeedsDisplay();
    pages_ = std::max(0, pages);
    // Clamps the kept page against the new count: going from 3 pages to 1 takes page 2 to 0.
    setCurrentPage(current_);
    invalidateIntrinsicContentSize();
    updateVisibility();
}

void PageControl::setCurrentPage(int page) { current_ = std::clamp(page, 0, std::max(0, pages_ - 1)); }

void PageControl::setHidesForSinglePage(bool hides) {
    setNeedsDisplay();
    hidesForSinglePage_ = hides;
    updateVisibility();
}

void PageControl::updateVisibility() { setHidden(hidesForSinglePage_ && pages_ <= 1); }

Size PageControl::sizeForNumberOfPages(int pageCount) const {
    int count = std::max(0, pageCount);
    // The gaps between the dots plus one spacing at either end: 3 pages need 21 + 18 + 18 = 57.
    double width = count == 0 ? 0 : count * dotDiameter + (count - 1) * dotSpacing + 2 * dotSpacing;
    return {width, height};
}

void PageControl::endTracking(const Touch* touch, const Event*) {
    // With no pages the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (!touch || !isTouchInside() || pages_ == 0) return;
    double x = touch->location(this).x;
    int next = std::clamp(x < bounds().midX() ? current_ - 1 : current_ + 1, 0, pages_ - 1);
    if (next == current_) return;
    current_ = next;
    setNeedsDisplay();
    sendActions(ControlEventValueChanged);
}

void PageControl::draw(QPainter& painter, const Rect&) {
    if (pages_ == 0) return;
    auto traits = traitCollection();
    Size needed = sizeForNumberOfPages(pages_);
    // Skips the leading end space: in a control 200 wide, 3 dots start at 100 - 28.5 + 9 = 80.5.
    double x = bounds().midX() - needed.width / 2 + dotSpacing;
    double y = bounds().midY() - dotDiameter / 2;
    Color other = pageTint_.value_or(Color::white(1, 0.3));
    Color current = currentTint_.value_or(Color::whiteColor());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int page = 0; page < pages_; ++page) {
        painter.setBrush((page == current_ ? current : other).resolved(traits).toQt());
        painter.drawEllipse(QRectF(x + page * (dotDiameter + dotSpacing), y, dotDiameter, dotDiameter));
    }
}

}  // namespace ui
