/*
 * Lays a title strip across the top of the platter and turns a pan into a throw of the whole
 * platter to either side. The base set-up runs first, because the strip is tied to the platter and
 * the time label. While the finger moves, the pan handler only places the platter; on release it
 * either slides it back to rest or sends it out by the row's width. A throw that has finished runs
 * the end action and, after a pause, puts the platter back.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os10_cell.h"

#include "platform/foundation/dispatch.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

using Cell = NotificationScreenSceneOS10Cell;

void Cell::setUp() {
    NotificationScreenSceneCell::setUp();
    titleBGView = ui::make<ui::View>();
    titleBGView->setBackgroundColor(ui::Color::white(1, 0.3));
    titleBGView->setTranslatesAutoresizingMaskIntoConstraints(false);
    platterView->contentView()->addSubview(titleBGView);
    const auto strip = ui::anchors(titleBGView), platter = ui::anchors(platterView->contentView());
    const auto title = ui::anchors(std::static_pointer_cast<ui::View>(timeLabel));
    ui::LayoutConstraint::activate({strip.left.constraintEqualTo(platter.left), strip.right.constraintEqualTo(platter.right),
                                    strip.top.constraintEqualTo(platter.top), strip.bottom.constraintEqualTo(title.bottom, 4)});
    addSwipe();
}

void Cell::layoutSubviews() {
    NotificationScreenSceneCell::layoutSubviews();
    platterView->layer()->setCornerRadius(platterRadius);
    platterView->setClipsToBounds(true);
}

void Cell::handlePan(ui::GestureRecognizerState state, double translation, double velocity) {
    if (state == ui::GestureRecognizerState::Changed) {
        // A drag of 60 to the right moves the platter by 60, one of -60 to the left by -30.
        slidePlatter(translation >= 0 ? translation : translation / 2);
        return;
    }
    if (state != ui::GestureRecognizerState::Ended) return;
    const double width = contentView()->bounds().width();
    // Way and speed must agree: a drag of 80 let go while moving at -20 counts for neither side
    // and slides back to 0.
    const bool outRight = translation > 0 && velocity > 0, outLeft = translation < 0 && velocity < 0;
    const auto self = std::static_pointer_cast<Cell>(shared_from_this());
    if (!outRight && !outLeft) {
        ui::View::animate(swipeDuration, [self] { self->slidePlatter(0); });
        return;
    }
    ui::View::animate(swipeDuration, [self, target = outRight ? width : -width] { self->slidePlatter(target); },
                      [self](bool) {
                          // Once: a second swipe of the same filling ends nothing.
                          if (const auto action = std::exchange(self->didEndAction, {})) action();
                          foundation::DispatchQueue::main().asyncAfter(restoreDelay, [self] {
                              ui::View::performWithoutAnimation([&] { self->slidePlatter(0); });
                          });
                      });
}

}  // namespace velkaro
