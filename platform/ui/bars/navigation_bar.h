#pragma once

#include "platform/ui/text/attributed_string.h"
#include "platform/ui/bars/toolbar_appearance.h"
#include "platform/ui/views/view.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;
class Button;
class Label;
class VisualEffectView;
class NavigationBar;
class NavigationItem;
class SearchBar;

// Asked before and told after the bar's stack of items changes; the back button pops through it.
class NavigationBarDelegate {
public:
    virtual ~NavigationBarDelegate() = default;
    virtual bool navigationBarShouldPushItem(NavigationBar& bar, NavigationItem& item) { return true; }
    virtual void navigationBarDidPushItem(NavigationBar& bar, NavigationItem& item) {}
    virtual bool navigationBarShouldPopItem(NavigationBar& bar, NavigationItem& item) { return true; }
    virtual void navigationBarDidPopItem(NavigationBar& bar, NavigationItem& item) {}
};

// A stack of navigation items; the top one shows: its left items, else a back button (chevron and
// the title of the item below) at the left, its right items at the right, and its title or title
// view centred in the bar, shifted only as far as the side items need; a title view taller than the
// bar stays whole and reaches out above and below it.
class NavigationBar : public View {
public:
    static constexpr double barHeight = 44;
    // The row below the items that holds the large title, when one shows.
    static constexpr double largeTitleHeight = 52;
    static constexpr double largeTitleFontSize = 34;
    // The row under the large title that holds the top item's subtitle, when it has one.
    static constexpr double subtitleHeight = 20;
    static constexpr double subtitleFontSize = 14;
    // The row under the titles that holds the top item's search bar, unless a toolbar shows it.
    static constexpr double searchRowHeight = 52;
    static constexpr double edgeMargin = 16;          // side items from the bar's edges
    static constexpr double backIndicatorMargin = 8;  // the chevron from the left edge
    static constexpr double interitemSpacing = 8;
    static constexpr double itemTransitionDuration = 0.35;
    static inline const QString backIndicatorSymbolName = QStringLiteral("chevron.left");
    // A side item on glass: a capsule this tall, at least as wide, the content padded inside.
    static constexpr double glassItemHeight = 44;
    static constexpr double glassItemPadding = 10;

    NavigationBar();
    explicit NavigationBar(const Rect& frame);

    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated);
    std::shared_ptr<NavigationItem> topItem() const;
    // The item under the top one, offered as the way back.
    std::shared_ptr<NavigationItem> backItem() const;
    // False when the delegate refused or the item is already in the stack.
    bool pushItem(const std::shared_ptr<NavigationItem>& item, bool animated);
    // The popped item, or none when the stack is empty or the delegate refused.
    std::shared_ptr<NavigationItem> popItem(bool animated);

    void setDelegate(std::weak_ptr<NavigationBarDelegate> delegate) { delegate_ = std::move(delegate); }

    BarStyle barStyle() const { return appearance_.style; }
    void setBarStyle(BarStyle style);
    const std::optional<Color>& barTintColor() const { return appearance_.barTintColor; }
    void setBarTintColor(std::optional<Color> color);
    bool isTranslucent() const { return appearance_.translucent; }
    void setTranslucent(bool translucent);
    // The title's font and colour; unset ones take the bar's.
    const TextAttributes& titleTextAttributes() const { return titleAttributes_; }
    void setTitleTextAttributes(const TextAttributes& attributes);

    // How far above its bounds the background reaches, so that a bar under the status bar also
    // colours the status bar's strip.
    double backgroundTopExtension() const { return backgroundTopExtension_; }
    void setBackgroundTopExtension(double points) { setNeedsDisplay(); backgroundTopExtension_ = std::max(0.0, points); }

    // With large titles preferred, the top item's title shows large on a row of its own below the
    // items, unless the item never wants it; the bar is then that much taller.
    bool prefersLargeTitles() const { return prefersLargeTitles_; }
    void setPrefersLargeTitles(bool prefers);
    bool showsLargeTitle() const;
    bool showsSubtitle() const;
    // The top item's search bar while it shows in this bar.
    std::shared_ptr<SearchBar> shownSearchBar() const;
    // A list scrolling under the bar tells it here: while the top item hides its search bar when
    // scrolling, the search row goes up with the content as far as its own height, fading out, and
    // the bar is that much shorter; pulled back, the row returns.
    void contentDidScroll(const View& scroll);
    // How much of the search row has gone, 0 up to its height.
    double searchRowCollapse() const;
    // Where the content comes to rest so the row shows or hides wholly; none unless it is partly gone.
    std::optional<Point> searchRowRestingOffset(Point contentOffset) const;

    // The newest systems' bar: each side item on a capsule of glass, the bar itself clear, and
    // touches between the items going through to what lies under it. Where the running system has
    // no glass the bar stays as it is.
    bool glassItems() const { return glassItems_; }
    void setGlassItems(bool glass);
    bool showsGlassItems() const;
    // The capsule under an item's view while glass shows; none otherwise.
    std::shared_ptr<VisualEffectView> glassPlate(const BarButtonItem& item) const;

    // What shows now, for screens and tests.
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<Label>& largeTitleLabel() const { return largeTitleLabel_; }
    // Shows the top item's subtitle text; hidden while it has a subtitle view or no subtitle.
    const std::shared_ptr<Label>& subtitleLabel() const { return subtitleLabel_; }
    // Hidden when the top item has no way back or hides it.
    const std::shared_ptr<Button>& backButton() const { return backButton_; }

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override { return {noIntrinsicMetric, sizeThatFits({}).height}; }
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;
    std::shared_ptr<View> hitTest(Point point, const Event* event = nullptr) override;
    void traitCollectionDidChange(const TraitCollection&) override { refresh(); }

private:
    void showItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated);
    void refresh();
    bool showsBackButton() const;
    Color titleColor() const;
    std::shared_ptr<NavigationBarDelegate> delegate() const { return delegate_.lock(); }

    std::vector<std::shared_ptr<NavigationItem>> items_;
    std::weak_ptr<NavigationBarDelegate> delegate_;
    ToolbarAppearance appearance_;
    TextAttributes titleAttributes_;
    double backgroundTopExtension_ = 0;
    std::shared_ptr<Label> titleLabel_, largeTitleLabel_, subtitleLabel_;
    bool prefersLargeTitles_ = false, largeTitleShown_ = false;
    double shownHeight_ = barHeight;
    double searchRowScrolled_ = 0;  // content points scrolled past the bar's full height
    bool collapsesSearchRow() const;
    double expandedHeight() const;
    std::shared_ptr<Button> backButton_;
    std::vector<std::shared_ptr<View>> itemViews_;  // the side items and title view now shown
    bool glassItems_ = false;
    struct GlassPlate {
        std::weak_ptr<const BarButtonItem> item;
        std::shared_ptr<View> holder;
        std::shared_ptr<VisualEffectView> plate;
    };
    std::vector<GlassPlate> glassPlates_;
};

}  // namespace ui
