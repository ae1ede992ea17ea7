#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/text/attributed_string.h"
#include "platform/ui/bars/toolbar_appearance.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace ui {

class Button;
class SearchBar;
class TextField;

// Told what happens in the bar's field and buttons; the answers default to yes.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar& bar) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar& bar) {}
    virtual bool searchBarShouldEndEditing(SearchBar& bar) { return true; }
    virtual void searchBarTextDidEndEditing(SearchBar& bar) {}
    virtual bool searchBarShouldChangeText(SearchBar& bar, TextRange range, const QString& replacement) { return true; }
    // After typing, deleting or clearing; not for text set in code.
    virtual void searchBarTextDidChange(SearchBar& bar, const QString& text) {}
    // Return in the field.
    virtual void searchBarSearchButtonClicked(SearchBar& bar) {}
    // The bar itself does nothing more: the delegate decides whether editing ends.
    virtual void searchBarCancelButtonClicked(SearchBar& bar) {}
};

enum class SearchBarStyle { Default, Prominent, Minimal };

// A rounded search field with a magnifying glass and a clear button, optionally a bookmark button
// at the field's right end (a dictation microphone, say) and a Cancel button beside it.
class SearchBar : public View {
public:
    static constexpr double barHeight = 56;
    static constexpr double fieldHeight = 36;
    static constexpr double fieldCornerRadius = 10;
    static constexpr double edgeMargin = 8;
    static constexpr double cancelSpacing = 8;
    static constexpr double cancelAnimationDuration = 0.25;
    static inline const QString defaultPlaceholder = QStringLiteral("Search");
    static inline const QString cancelTitle = QStringLiteral("Cancel");
    static inline const QString searchSymbolName = QStringLiteral("magnifyingglass");

    SearchBar();
    explicit SearchBar(const Rect& frame);

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    bool showsCancelButton() const { return showsCancel_; }
    void setShowsCancelButton(bool shows, bool animated = false);
    void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<SearchBarDelegate> delegate() const { return delegate_.lock(); }

    SearchBarStyle searchBarStyle() const { return style_; }
    void setSearchBarStyle(SearchBarStyle style) { setNeedsDisplay(); style_ = style; }
    const std::optional<Color>& barTintColor() const { return appearance_.barTintColor; }
    void setBarTintColor(std::optional<Color> color) { setNeedsDisplay(); appearance_.barTintColor = std::move(color); }
    BarStyle barStyle() const { return appearance_.style; }
    void setBarStyle(BarStyle style) { setNeedsDisplay(); appearance_.style = style; }

    // Shown while the field is not being edited, where the clear button comes while it is.
    bool showsBookmarkButton() const { return showsBookmark_; }
    void setShowsBookmarkButton(bool shows);
    // A template picture takes the glass's grey; any other shows in its own colours.
    Image bookmarkImage() const;
    void setBookmarkImage(const Image& image);
    // Moves the picture within its place at the field's end.
    Point bookmarkPositionAdjustment() const { return bookmarkAdjustment_; }
    void setBookmarkPositionAdjustment(Point adjustment);
    const std::shared_ptr<Button>& bookmarkButton() const { return bookmark_; }
    // Moves the text and the placeholder within the field, the glass staying where it is.
    Point searchTextPositionAdjustment() const;
    void setSearchTextPositionAdjustment(Point adjustment);

    const std::shared_ptr<TextField>& searchTextField() const { return field_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancel_; }

    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override { return {noIntrinsicMetric, barHeight}; }
    void layoutSubviews() override;
    void draw(QPainter& painter, const Rect& rect) override;

protected:
    void setUp() override;

private:
    class FieldDelegate;
    class SearchTextField;

    std::shared_ptr<SearchTextField> searchField_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Button> cancel_;
    std::shared_ptr<View> bookmarkPlace_;
    std::shared_ptr<Button> bookmark_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    std::weak_ptr<SearchBarDelegate> delegate_;
    bool showsCancel_ = false;
    bool showsBookmark_ = false;
    Point bookmarkAdjustment_;
    SearchBarStyle style_ = SearchBarStyle::Default;
    ToolbarAppearance appearance_;
};

}  // namespace ui
