/*
 * Makes the search bar at construction, so the controller starts with one.
 */
#include "platform/ui/bars/search_controller.h"

#include "platform/ui/bars/search_bar.h"
#include "platform/ui/layers/make.h"

namespace ui {

SearchController::SearchController() : searchBar_(ui::make<SearchBar>()) {}

}  // namespace ui
