/*
 * Builds the sheet that lies behind the keyboard's keys, picked by the panel kind of the input
 * look. MessagesKeyboardPanel::make hands each kind to a builder or a bare effect view and then
 * turns touches off on whatever came back. The builders share two helpers, one that stretches a
 * view over its holder and one that rounds the upper corners. They keep no state, so a change
 * between dark and light needs a newly made panel.
 */
#include "Velkaro/scenes/messages/input/messages_keyboard_panel.h"

#include "Velkaro/uikit/image_helpers.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const QString platePictureName = QStringLiteral("keyboard_panel_os27");
const QString rimPictureName = QStringLiteral("keyboard_panel_rim_os26");
const QString darkRimPictureName = QStringLiteral("keyboard_panel_rim_os26_dark");
const ui::Color lightPlate{226 / 255.0, 228 / 255.0, 231 / 255.0, 1};
constexpr double darkPlateWhite = 0.03;
constexpr double frostedBlurRadius = 3.8;
constexpr double darkSaturation = 1.216, lightSaturation = 1.28;

// The frame is set once, often while the holder still has no size; the flexible width and height
// are what make the view follow the holder later.
void fill(const std::shared_ptr<ui::View>& holder, const std::shared_ptr<ui::View>& view) {
    holder->addSubview(view);
    view->setFrame(holder->bounds());
    view->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
}

void roundTopCorners(ui::View& view) {
    view.layer()->setCornerRadius(MessagesKeyboardPanel::cornerRadius);
    view.layer()->setCornerCurve(ui::CornerCurve::Continuous);
    // MinY is the upper edge, so only the two top corners are rounded and the bottom stays square.
    view.layer()->setMaskedCorners(ui::MinXMinYCorner | ui::MaxXMinYCorner);
    view.setClipsToBounds(true);
}

std::shared_ptr<ui::View> makePlate(const ScreenLook& look) {
    // A missing plate is no unresolved asset: the panel has its plain stand-in.
    const ui::Image plate = look.isDark() ? ui::Image() : look.optionalPicture(platePictureName);
    if (!plate.isNull()) {
        // The insets keep 31 points at the top and sides and 1 at the bottom unstretched; only the
        // middle is tiled to the panel's size.
        auto view = ui::make<ui::ImageView>(look.picture(plate).resizable(ui::EdgeInsets{31, 31, 1, 31}, ui::ImageResizingMode::Tile));
        return view;
    }
    auto view = ui::make<ui::View>();
    view->setBackgroundColor(look.color(look.isDark() ? ui::Color::white(darkPlateWhite) : lightPlate));
    roundTopCorners(*view);
    return view;
}

std::shared_ptr<ui::View> makeGlassSheet() {
    auto view = ui::make<ui::VisualEffectView>(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular));
    // The effect view lays its own corners out; the mask keeps the bottom ones square.
    view->setCornerConfiguration(ui::CornerConfiguration::fixed(MessagesKeyboardPanel::cornerRadius));
    roundTopCorners(*view);
    return view;
}

}  // namespace

std::shared_ptr<ui::View> MessagesKeyboardPanel::make(MessagesInputLook::KeyboardPanel kind, const ScreenLook& look) {
    using Kind = MessagesInputLook::KeyboardPanel;
    std::shared_ptr<ui::View> panel;
    switch (kind) {
    case Kind::none:
        // No panel is made here, so a caller has to check for null before adding the result.
        return nullptr;
    case Kind::plate:
        panel = makePlate(look);
        break;
    case Kind::glass:
        panel = makeGlassSheet();
        break;
    case Kind::frostedGlass:
        panel = makeKeyboardGlassPanel(look);
        break;
    case Kind::plain:
        panel = ui::make<ui::VisualEffectView>();
        break;
    }
    // Set for every kind, so that the panel takes no touches itself.
    panel->setUserInteractionEnabled(false);
    return panel;
}

std::shared_ptr<ui::View> MessagesKeyboardPanel::makeKeyboardGlassPanel(const ScreenLook& look) {
    const bool dark = look.isDark();
    // The work is split over two layers: this one blurs and tints at saturation 1, the next has no
    // blur and a clear tint and only raises the saturation.
    const auto frosted = makeSaturatedBlurView(dark ? ui::Color::white(0.2788235294117647, 0.239) : ui::Color::white(0.6537254901960784, 0.282),
                                               frostedBlurRadius, 1);
    const auto saturated = makeSaturatedBlurView(ui::Color::clear(), 0, dark ? darkSaturation : lightSaturation);
    auto rounded = ui::make<ui::View>();
    fill(rounded, frosted);
    fill(rounded, saturated);
    roundTopCorners(*rounded);
    const ui::Image rim = look.optionalPicture(dark ? darkRimPictureName : rimPictureName);
    auto rimView = ui::make<ui::ImageView>(rim.isNull() ? rim : rim.resizable(ui::EdgeInsets{40, 40, 1, 40}, ui::ImageResizingMode::Tile));
    auto panel = ui::make<ui::View>();
    fill(panel, rounded);
    // The rim goes into the outer view, on top of and outside the clipped one, so the corner
    // clipping does not cut it. Without a rim picture the image view stays empty.
    fill(panel, rimView);
    return panel;
}

std::shared_ptr<VisualEffectView> MessagesKeyboardPanel::makeSaturatedBlurView(std::optional<ui::Color> tint, double radius, double saturation) {
    auto view = ui::make<VisualEffectView>();
    view->setBlurRadius(radius);
    view->setColorTint(std::move(tint));
    view->setBackdropSaturation(saturation);
    return view;
}

}  // namespace velkaro
