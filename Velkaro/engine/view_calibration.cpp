/*
 * Walks view trees to recolour backgrounds or hide texts, and swaps a label's font for the mouse
 * look. Both walks go parent first and recurse into subviews; the colour walk can be cut short by
 * the kind of view or by the caller's filter, while the text walk covers the whole tree.
 */
#include "Velkaro/engine/view_calibration.h"

#include "Velkaro/cues/cue_player.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/scrolling/table_view_cell.h"
#include "platform/ui/scrolling/text_view.h"
#include "platform/ui/values/font.h"

namespace velkaro {

namespace {

bool stopsTheWalk(const ui::View& view) {
    if (dynamic_cast<const ui::TableViewCell*>(&view) || dynamic_cast<const KeepsOwnCalibration*>(&view)) return true;
    if (const auto* effect = dynamic_cast<const ui::VisualEffectView*>(&view)) {
        const auto blur = std::dynamic_pointer_cast<ui::BlurEffect>(effect->effect());
        // An effect view with no effect, or with one that isn't a blur, stops the walk as well;
        // extra light is the one style let through.
        return !blur || blur->style() != ui::BlurEffectStyle::ExtraLight;
    }
    return false;
}

}  // namespace

void calibrateViews(ui::View& view, const CuePlayer& player, const std::function<bool(const ui::View&)>& filter) {
    if (stopsTheWalk(view)) return;
    // A view without a background colour stays without one. The result replaces the old colour, so
    // a second walk starts from colours already calibrated.
    if (const auto color = view.backgroundColor()) view.setBackgroundColor(player.calibratedColor(*color));
    for (const auto& child : view.subviews()) {
        // The filter is asked about children but not about the view the walk was started on, and
        // it is asked before stopsTheWalk(), so it also sees views the walk then leaves alone.
        if (!filter || filter(*child)) calibrateViews(*child, player, filter);
    }
}

void adaptFontForMouseLook(ui::Label& label, Appearance look) {
    if (look != Appearance::mouse) return;
    // Thin shares the Light face. A weight with no entry, such as Heavy, leaves the label's font
    // as it is.
    static const std::pair<ui::FontWeight, const char*> faces[] = {
        {ui::FontWeight::Light, "HelveticaNeue-Light"},     {ui::FontWeight::Regular, "HelveticaNeue"},
        {ui::FontWeight::Thin, "HelveticaNeue-Light"},      {ui::FontWeight::UltraLight, "HelveticaNeue-UltraLight"},
        {ui::FontWeight::Semibold, "HelveticaNeue-Medium"}, {ui::FontWeight::Bold, "HelveticaNeue-Bold"},
    };
    const ui::Font font = label.font();
    for (const auto& [weight, name] : faces) {
        if (font.weight() != weight) continue;
        // If the named face can't be had, the label keeps its font; the point size carries over
        // either way.
        if (const auto face = ui::Font::named(QString::fromLatin1(name), font.pointSize())) label.setFont(*face);
        return;
    }
}

void hideTextsForTextlessScene(ui::View& view, const CuePlayer& player) {
    // Views hidden earlier are not shown again here: the walk only ever sets alpha to 0.
    if (!player.hidesTexts()) return;
    if (dynamic_cast<ui::Label*>(&view) || dynamic_cast<ui::TextField*>(&view) || dynamic_cast<ui::TextView*>(&view))
        view.setAlpha(0);
    for (const auto& child : view.subviews()) hideTextsForTextlessScene(*child, player);
}

}  // namespace velkaro
