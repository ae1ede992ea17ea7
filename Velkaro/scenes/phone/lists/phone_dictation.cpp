/*
 * Builds the microphone icon from a named picture or a system symbol, then hands it to the search
 * bar as its bookmark image.
 */
#include "Velkaro/scenes/phone/lists/phone_dictation.h"

#include "platform/ui/bars/search_bar.h"
#include "platform/ui/images/symbol.h"

namespace velkaro {

void showDictation(ui::SearchBar& searchBar, const ScreenLook& look, bool calibrates, const PhoneDictationStyle& dictation, ui::Point shift) {
    ui::Image icon;
    if (dictation.isPicture) {
        icon = look.picture(dictation.icon);
        if (!calibrates) icon = icon.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    } else {
        icon = ui::Symbol::image(dictation.icon);
        // The symbol is whitened first, so the look's picture step works on white rather than on a
        // template.
        if (calibrates) icon = look.picture(icon.withTintColor(ui::Color::whiteColor()));
    }
    searchBar.setBookmarkImage(icon);
    searchBar.setBookmarkPositionAdjustment(shift);
    searchBar.setShowsBookmarkButton(true);
}

}  // namespace velkaro
