/*
 * Takes the label's height from its text at each layout pass, then sets its whole frame by hand.
 */
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/media/mail/email26_title_view.h"


namespace velkaro {

void Email26TitleView::layoutSubviews() {
    ui::View::layoutSubviews();
    if (!titleView) return;
    titleView->sizeToFit();
    const double height = titleView->frame().size.height;
    const double width = currentMetrics<ScreenMetrics>().screenSize.width - sideRoom;
    const double own = bounds().size.width;
    // While the label is at any other alpha, its current y is kept, so a layout during a fade does
    // not move it.
    const double y = titleView->alpha() == 1 ? (bounds().size.height - height) / 2 : titleView->frame().origin.y;
    // In a view 100 wide on a screen 400 wide, the label is 150 wide and starts at x -50.
    titleView->setFrame({own - width, y, width, height});
}

}  // namespace velkaro
