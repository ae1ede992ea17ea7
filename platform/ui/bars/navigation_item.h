#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class BarButtonItem;
class SearchController;
class View;

// Whether the screen shows the bar's large title when the bar prefers large titles.
enum class LargeTitleDisplayMode { Automatic, Always, Never };

// What a navigation bar shows while a screen is on top: a title or title view, items at either
// side, and how the screen below is offered as the way back.
class NavigationItem : public std::enable_shared_from_this<NavigationItem> {
public:
    using Items = std::vector<std::shared_ptr<BarButtonItem>>;

    // What the way back says when the item below has no title.
    static inline const QString defaultBackTitle = QStringLiteral("Back");

    explicit NavigationItem(const QString& title = {}) : title_(title) {}
    NavigationItem(const NavigationItem&) = delete;
    NavigationItem& operator=(const NavigationItem&) = delete;

    // Its own title, else the one a navigation controller passes down from the screen.
    QString title() const { return title_.isEmpty() ? defaultTitle_ : title_; }
    void setTitle(const QString& title);
    void setDefaultTitle(const QString& title);
    // Shown instead of the title.
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    // A line under the large title; a subtitle view shows instead of the text when set. Bars show
    // them only with a large title.
    const QString& subtitle() const { return subtitle_; }
    void setSubtitle(const QString& subtitle);
    const std::shared_ptr<View>& largeSubtitleView() const { return largeSubtitleView_; }
    void setLargeSubtitleView(std::shared_ptr<View> view);
    bool hasSubtitle() const { return largeSubtitleView_ || !subtitle_.isEmpty(); }

    // The search bar shown under the titles of the bar showing this item, unless the placement item
    // shows it in a toolbar instead.
    const std::shared_ptr<SearchController>& searchController() const { return searchController_; }
    void setSearchController(std::shared_ptr<SearchController> controller);
    bool hidesSearchBarWhenScrolling() const { return hidesSearchBarWhenScrolling_; }
    void setHidesSearchBarWhenScrolling(bool hides) { hidesSearchBarWhenScrolling_ = hides; }
    // An item for a toolbar that takes the search bar in, made on first use; it stretches over the
    // room the toolbar's other items leave.
    const std::shared_ptr<BarButtonItem>& searchBarPlacementBarButtonItem();
    // The search bar shows in a bar through the placement item, not under the titles.
    bool isSearchBarPlaced() const;
    // The placement item's view joined or left a bar.
    void searchPlacementMoved() { notifyChange(); }

    const Items& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(Items items);
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
    // Right items are listed from the right edge inwards.
    const Items& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(Items items);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);
    // Left items take the back button's place unless they supplement it.
    bool leftItemsSupplementBackButton() const { return supplementBack_; }
    void setLeftItemsSupplementBackButton(bool supplements);

    // How this item appears as the way back once another is pushed over it: the back item's title,
    // else the back button title (an empty one leaves the chevron alone), else the title, else
    // defaultBackTitle.
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return backItem_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    const std::optional<QString>& backButtonTitle() const { return backButtonTitle_; }
    void setBackButtonTitle(std::optional<QString> title);
    QString titleAsBackItem() const;
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);
    LargeTitleDisplayMode largeTitleDisplayMode() const { return largeTitleMode_; }
    void setLargeTitleDisplayMode(LargeTitleDisplayMode mode);

    // The bar showing this item listens here.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void notifyChange();

    QString title_;
    QString defaultTitle_;
    std::shared_ptr<View> titleView_;
    QString subtitle_;
    std::shared_ptr<SearchController> searchController_;
    bool hidesSearchBarWhenScrolling_ = true;
    std::shared_ptr<BarButtonItem> searchPlacement_;
    std::shared_ptr<View> largeSubtitleView_;
    Items left_;
    Items right_;
    bool supplementBack_ = false;
    std::shared_ptr<BarButtonItem> backItem_;
    std::optional<QString> backButtonTitle_;
    bool hidesBackButton_ = false;
    LargeTitleDisplayMode largeTitleMode_ = LargeTitleDisplayMode::Automatic;
    std::function<void()> changed_;
};

}  // namespace ui
