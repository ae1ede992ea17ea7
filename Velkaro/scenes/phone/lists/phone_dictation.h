#pragma once

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/phone/lists/phone_list_style.h"

namespace ui {
class SearchBar;
}

namespace velkaro {

// Shows the dictation microphone as the search bar's bookmark button, moved by shift. Calibration
// whitens a symbol and calibrates our picture into its own colours; without it both stay templates in
// the search glass's grey.
void showDictation(ui::SearchBar& searchBar, const ScreenLook& look, bool calibrates, const PhoneDictationStyle& dictation, ui::Point shift);

}  // namespace velkaro
