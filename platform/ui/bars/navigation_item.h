#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class BarButtonItem;
class View;

// Whether the screen shows the bar's large title when the bar prefers large titles.
enum class LargeTitleDisplayMode { Automatic, Always, Never };

// What a navigation bar shows while a screen is on top: a title or title view, items at either
// side, and how the screen below is offered as the way back.
class NavigationItem {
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
