#include "Velkaro/scenes/phone/lists/recents_top_fade_view.h"

#include "platform/ui/layers/transaction.h"

namespace velkaro {

RecentsTopFadeView::RecentsTopFadeView() : ui::View(ui::Rect{}) { setUserInteractionEnabled(false); }

void RecentsTopFadeView::setUp() {
    ui::View::setUp();
    blur->setBlurRadius(blurRadius);
    blur->setColorTint(ui::Color::whiteColor());
    blur->setColorTintAlpha(0);
    addSubview(blur);
    fade->setColors({ui::Color::whiteColor(), ui::Color::whiteColor(), ui::Color::clear()});
    fade->setLocations({0, 0.6, 1});
    fade->setStartPoint({0.5, 0});
    fade->setEndPoint({0.5, 1});
    blur->layer()->setMask(fade);
}

void RecentsTopFadeView::layoutSubviews() {
    ui::View::layoutSubviews();
    blur->setFrame(bounds());
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    fade->setFrame(bounds());
    ui::Transaction::commit();
}

}  // namespace velkaro
