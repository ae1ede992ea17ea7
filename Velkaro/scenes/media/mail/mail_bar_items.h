#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/controls/image_view.h"

#include <memory>

namespace velkaro {

// The mail screens' bar items; none of them acts.

// A plain item of a system symbol.
std::shared_ptr<ui::BarButtonItem> symbolItem(const QString& symbol);
// A plain item of a system symbol at semibold weight in the label colour.
std::shared_ptr<ui::BarButtonItem> boldSymbolItem(const QString& symbol);
// An item whose view is a square button of side points showing the picture.
std::shared_ptr<ui::BarButtonItem> squareImageItem(const ui::Image& picture, double side);
// A plain item of the named picture drawn 1.3 times its size as a template in the tint; without the
// picture the item has no image.
std::shared_ptr<ui::BarButtonItem> scaledTemplateItem(const ScreenLook& look, const QString& name, const ui::Color& tint);
// The named picture as a template in the label colour, the given height and the picture's proportions.
std::shared_ptr<ui::ImageView> templateIconView(const ScreenLook& look, const QString& name, double height);

}  // namespace velkaro
