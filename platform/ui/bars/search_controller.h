#pragma once

#include <memory>

namespace ui {

class SearchBar;

// Owns the search bar a navigation item places: under the navigation bar's titles, or in a toolbar
// through the item's placement item. It shows no results of its own.
class SearchController {
public:
    SearchController();
    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    const std::shared_ptr<SearchBar>& searchBar() const { return searchBar_; }

private:
    std::shared_ptr<SearchBar> searchBar_;
};

}  // namespace ui
