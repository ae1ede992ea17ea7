#pragma once

#include "platform/ui/bars/appearance_bar.h"

#include <memory>
#include <vector>

namespace ui {

class TabBar;
class TabBarButton;
class TabBarItem;

class TabBarDelegate {
public:
    virtual ~TabBarDelegate() = default;
    // A finger chose the item (also the one already selected); not called for selection in code.
    virtual void tabBarDidSelectItem(TabBar& tabBar, TabBarItem& item) = 0;
};

// A row of tabs along a screen's bottom (or anywhere, or as a title view), or a column of them as a
// rail at a side. The selected tab takes the tint colour, the others the unselected tint.
class TabBar : public AppearanceBar {
public:
    enum class Axis { Horizontal, Vertical };
    static constexpr double barHeight = 49;
    static constexpr double railWidth = 80;
    static constexpr double railItemHeight = 64;
    static constexpr double railTopMargin = 8;
    static Color defaultUnselectedTint() { return Color(142 / 255.0, 142 / 255.0, 147 / 255.0); }

    TabBar();
    explicit TabBar(const Rect& frame);

    const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
    // The selection stays when its item is among the new ones.
    void setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool animated = false);
    const std::shared_ptr<TabBarItem>& selectedItem() const { return selected_; }
    // An item not in the bar (or none) clears the selection.
    void setSelectedItem(const std::shared_ptr<TabBarItem>& item);

    void setDelegate(std::weak_ptr<TabBarDelegate> delegate) { delegate_ = std::move(delegate); }

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    const std::optional<Color>& unselectedItemTintColor() const { return unselectedTint_; }
    void setUnselectedItemTintColor(std::optional<Color> color);
    // The line along the bar's top (a rail's right); off for a bar used as a title.
    bool showsHairline() const { return showsHairline_; }
    void setShowsHairline(bool shows);
    // Off: item pictures keep their own size instead of shrinking into the button's image box, for
    // wide pictures such as drawn texts.
    bool fitsItemImages() const { return fitsItemImages_; }
    void setFitsItemImages(bool fits);

    // One per item, in order.
    const std::vector<std::shared_ptr<TabBarButton>>& buttons() const { return buttons_; }

    // A row is as tall as the bar plus the bottom safe area; as narrow as its tabs when no width is given.
    Size sizeThatFits(Size size) const override;
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;
    void tintColorDidChange() override { refresh(); }

private:
    void rebuildButtons();
    void refresh();
    void userSelected(const std::shared_ptr<TabBarItem>& item);

    std::vector<std::shared_ptr<TabBarItem>> items_;
    std::vector<std::shared_ptr<TabBarButton>> buttons_;
    std::shared_ptr<TabBarItem> selected_;
    std::weak_ptr<TabBarDelegate> delegate_;
    Axis axis_ = Axis::Horizontal;
    std::optional<Color> unselectedTint_;
    bool showsHairline_ = true;
    bool fitsItemImages_ = true;
};

}  // namespace ui
