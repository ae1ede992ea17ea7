#pragma once

#include "platform/ui/controls/control.h"

namespace ui {

// A row of page dots; a tap beside the current dot moves one page that way and sends value-changed.
class PageControl : public Control {
public:
    static constexpr double dotDiameter = 7;
    static constexpr double dotSpacing = 9;
    static constexpr double height = 26;

    PageControl();
    explicit PageControl(const Rect& frame);

    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int pages);  // negative counts as 0
    int currentPage() const { return current_; }
    void setCurrentPage(int page);  // clamped to the pages
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);
    std::optional<Color> pageIndicatorTintColor() const { return pageTint_; }
    void setPageIndicatorTintColor(std::optional<Color> color) { setNeedsDisplay(); pageTint_ = color; }
    std::optional<Color> currentPageIndicatorTintColor() const { return currentTint_; }
    void setCurrentPageIndicatorTintColor(std::optional<Color> color) { setNeedsDisplay(); currentTint_ = color; }

    // The size the dots of pageCount pages need; overridable for custom dots.
    virtual Size sizeForNumberOfPages(int pageCount) const;

    Size intrinsicContentSize() const override { return sizeForNumberOfPages(pages_); }
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void endTracking(const Touch* touch, const Event* event) override;
    void draw(QPainter& painter, const Rect& rect) override;

private:
    void updateVisibility();

    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
    std::optional<Color> pageTint_;
    std::optional<Color> currentTint_;
};

}  // namespace ui
