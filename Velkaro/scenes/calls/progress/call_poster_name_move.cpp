/*
 * Animates two label copies over the screen's view while the real lines are faded or hidden
 * beneath them. play dresses and places the copies, sets the starting state, and starts the
 * animation through a zero delay; clear removes the copies and restores the lines' visibility,
 * transform and font. The texts are crossed: movingName carries typeText in the name line's font,
 * and movingType carries nameText in the type line's font.
 */
#include "Velkaro/scenes/calls/progress/call_poster_name_move.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

CallPosterNameMove::CallPosterNameMove() : movingName(ui::make<ui::Label>()), movingType(ui::make<ui::Label>()) {}

void CallPosterNameMove::play(ScenePlayerViewController& screen, const std::shared_ptr<MarqueeLabel>& name,
                              const std::shared_ptr<MarqueeLabel>& type, const QString& nameText, const QString& typeText,
                              double sourceFontSize, std::function<void()> then) {
    ready = false;
    // The copies are reused, and an earlier play leaves both scaled and movingType transparent, so
    // they are reset before they get new frames.
    movingType->setTransform(ui::AffineTransform::identity());
    movingType->setAlpha(1);
    movingName->setTransform(ui::AffineTransform::identity());
    movingName->setText(typeText);
    movingName->setFont(name->label()->font());
    movingName->setTextAlignment(name->label()->textAlignment());
    movingName->setTextColor(name->label()->textColor());
    movingType->setText(nameText);
    movingType->setFont(type->label()->font());
    movingType->setTextAlignment(type->label()->textAlignment());
    movingType->setTextColor(type->label()->textColor());
    name->setAlpha(0);
    type->setHidden(true);
    const auto& root = screen.view();
    root->addSubview(movingName);
    root->addSubview(movingType);
    // Both frames are read before name gets its new font and scale below, so the copies start
    // exactly where the lines stood.
    movingName->setFrame(name->superview()->convertRect(name->frame(), root.get()));
    movingType->setFrame(type->superview()->convertRect(type->frame(), root.get()));
    const ui::Size small = movingName->sizeThatFits({1e6, 1e6});
    const auto sizing = ui::make<ui::Label>();
    sizing->setText(movingName->text());
    sizing->setFont(movingType->font());
    const ui::Size large = sizing->sizeThatFits({1e6, 1e6});
    // The scale that makes movingName's text as large as it would be in movingType's font: 100 by
    // 20 against 150 by 40 gives 1.5 and 2. An empty measurement falls back to 1 and avoids a
    // division by zero.
    const double ratioX = small.width > 0 ? large.width / small.width : 1, ratioY = small.height > 0 ? large.height / small.height : 1;
    // Saved only if nothing is held yet; a second play without a clear would otherwise store the
    // already changed font as the original.
    if (!fontBefore_) fontBefore_ = name->label()->font();
    name->setFont(name->label()->font().withSize(sourceFontSize));
    name->setTransform(ui::AffineTransform::scale(0.75, 0.75).translatedBy(0, 10));
    // The shared pointers are captured by value, so the labels live until the delayed animation
    // has run.
    screen.afterDelay(0, [&screen, name, copyName = movingName, copyType = movingType, ratioX, ratioY, then = std::move(then)] {
        ui::View::animate(duration, [name, copyName, copyType, ratioX, ratioY] {
            name->setTransform(ui::AffineTransform::identity());
            name->setAlpha(0.5);
            copyName->setCenter(copyType->center());
            copyName->setTransform(ui::AffineTransform::scale(ratioX, ratioY));
            copyType->setTransform(ui::AffineTransform::scale(0.75, 0.75).translatedBy(0, -20));
            copyType->setAlpha(0);
        });
        screen.afterDelay(duration, then);
    });
}

void CallPosterNameMove::clear(MarqueeLabel* sourceName, MarqueeLabel* sourceType) {
    ready = false;
    movingName->removeFromSuperview();
    movingType->removeFromSuperview();
    if (sourceType) sourceType->setHidden(false);
    if (!sourceName) return;
    sourceName->setTransform(ui::AffineTransform::identity());
    // The exchange empties the saved font, so another clear leaves the font alone. With a null
    // sourceName the saved font is kept for a later clear.
    if (fontBefore_) sourceName->setFont(*std::exchange(fontBefore_, std::nullopt));
}

}  // namespace velkaro
