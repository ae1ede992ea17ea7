/*
 * Builds a search bar from a text field and two buttons, and passes what the user does on to the
 * bar's delegate. The constructor makes and configures the children; setUp then adds the field and
 * Cancel button and wires their actions, which needs a shared pointer to the bar. FieldDelegate
 * relays the field's questions, while the actions relay cancel taps and text edits. layoutSubviews
 * places the field and the Cancel button according to showsCancel_.
 */
#include "platform/ui/bars/search_bar.h"

#include "platform/ui/bars/search_bar_placement_view.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/controls/text_field.h"

namespace ui {

namespace {

constexpr double glassWidth = 30;  // the glass sits centred in this, clear of the field's edge
constexpr double bookmarkWidth = 30;
constexpr double fieldTextSize = 17;
const Color fieldFill = Color::dynamic(Color(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.12),
                                       Color(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.24));
const Color glassTint = Color(142 / 255.0, 142 / 255.0, 147 / 255.0);

}  // namespace

// Turns the field's questions into the bar delegate's.
class SearchBar::FieldDelegate : public TextFieldDelegate {
public:
    explicit FieldDelegate(SearchBar& bar) : bar_(bar) {}

    // A missing or expired delegate counts as yes, so a bar without one can still be edited.
    bool textFieldShouldBeginEditing(TextField&) override {
        auto delegate = bar_.delegate();
        return !delegate || delegate->searchBarShouldBeginEditing(bar_);
    }
    void textFieldDidBeginEditing(TextField&) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarTextDidBeginEditing(bar_);
    }
    bool textFieldShouldEndEditing(TextField&) override {
        auto delegate = bar_.delegate();
        return !delegate || delegate->searchBarShouldEndEditing(bar_);
    }
    void textFieldDidEndEditing(TextField&) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarTextDidEndEditing(bar_);
    }
    bool textFieldShouldChangeCharacters(TextField&, TextRange range, const QString& replacement) override {
        auto delegate = bar_.delegate();
        return !delegate || delegate->searchBarShouldChangeText(bar_, range, replacement);
    }
    bool textFieldShouldReturn(TextField&) override {
        if (auto delegate = bar_.delegate()) delegate->searchBarSearchButtonClicked(bar_);
        // The field gets no for an answer with or without a delegate, so Return reports the search
        // and editing goes on.
        return false;
    }

private:
    // The bar owns this adapter, so it outlives every call.
    SearchBar& bar_;
};

class SearchBar::SearchTextField : public TextField {
public:
    // Shifts the text rectangle the base class works out; {4, 0} moves it four points right.
    Point textAdjustment;
    Rect textRect(const Rect& bounds) const override { return TextField::textRect(bounds).offsetBy(textAdjustment.x, textAdjustment.y); }
};

SearchBar::SearchBar() : SearchBar(Rect(0, 0, 0, barHeight)) {}

SearchBar::SearchBar(const Rect& frame) : View(frame) {
    // Two pointers to one object: searchField_ reaches textAdjustment, field_ is the plain
    // TextField that searchTextField() hands out.
    searchField_ = ui::make<SearchTextField>();
    field_ = searchField_;
    field_->setFont(Font::systemFont(fieldTextSize));
    field_->setPlaceholder(defaultPlaceholder);
    field_->setClearButtonMode(TextFieldViewMode::WhileEditing);
    field_->setBackgroundColor(fieldFill);
    field_->layer()->setCornerRadius(fieldCornerRadius);
    auto glass = ui::make<ImageView>(
        Symbol::image(searchSymbolName, {fieldTextSize, FontWeight::Medium, SymbolScale::Medium})
            .withRenderingMode(ImageRenderingMode::AlwaysTemplate));
    glass->setFrame({0, 0, glassWidth, fieldHeight});
    glass->setContentMode(ContentMode::Center);
    glass->setTintColor(glassTint);
    glass->setUserInteractionEnabled(false);
    field_->setLeftView(glass);
    field_->setLeftViewMode(TextFieldViewMode::Always);
    // The field places its right view itself, so the button sits in a holder: the field moves and
    // hides the holder, while the bar can shift the button inside it.
    bookmarkPlace_ = ui::make<View>(Rect(0, 0, bookmarkWidth, fieldHeight));
    bookmark_ = ui::make<Button>(Rect(0, 0, bookmarkWidth, fieldHeight), ButtonType::Custom);
    bookmark_->imageView()->setContentMode(ContentMode::Center);
    bookmark_->setTintColor(glassTint);
    bookmarkPlace_->addSubview(bookmark_);
    field_->setRightView(bookmarkPlace_);
    field_->setRightViewMode(TextFieldViewMode::Never);
    fieldDelegate_ = std::make_shared<FieldDelegate>(*this);
    field_->setDelegate(fieldDelegate_);
    cancel_ = ui::make<Button>(ButtonType::System);
    cancel_->setTitle(cancelTitle, ControlStateNormal);
    cancel_->titleLabel()->setFont(Font::systemFont(fieldTextSize));
    cancel_->setHidden(true);
}

void SearchBar::setUp() {
    View::setUp();
    addSubview(field_);
    addSubview(cancel_);
    // The actions are stored by children the bar owns, so capturing a strong pointer would form a
    // cycle and keep the bar alive. shared_from_this also needs an existing shared owner, which a
    // constructor doesn't have yet.
    std::weak_ptr<SearchBar> weak = std::static_pointer_cast<SearchBar>(shared_from_this());
    cancel_->addAction(
        [weak](Control&) {
            auto bar = weak.lock();
            auto delegate = bar ? bar->delegate() : nullptr;
            if (delegate) delegate->searchBarCancelButtonClicked(*bar);
        },
        ControlEventTouchUpInside);
    field_->addAction(
        [weak](Control& sender) {
            auto bar = weak.lock();
            auto delegate = bar ? bar->delegate() : nullptr;
            if (delegate) delegate->searchBarTextDidChange(*bar, static_cast<TextField&>(sender).text());
        },
        ControlEventEditingChanged);
}

QString SearchBar::text() const { return field_->text(); }

void SearchBar::setText(const QString& text) { field_->setText(text); }

QString SearchBar::placeholder() const { return field_->placeholder(); }

void SearchBar::setPlaceholder(const QString& placeholder) { field_->setPlaceholder(placeholder); }

void SearchBar::setShowsBookmarkButton(bool shows) {
    showsBookmark_ = shows;
    field_->setRightViewMode(shows ? TextFieldViewMode::UnlessEditing : TextFieldViewMode::Never);
}

Image SearchBar::bookmarkImage() const { return bookmark_->image(ControlStateNormal); }

void SearchBar::setBookmarkImage(const Image& image) { bookmark_->setImage(image, ControlStateNormal); }

void SearchBar::setBookmarkPositionAdjustment(Point adjustment) {
    bookmarkAdjustment_ = adjustment;
    // Set from the resting origin each time, so adjustments replace one another rather than add
    // up: {-2, 0} given twice leaves x at -2.
    bookmark_->setFrame({adjustment.x, adjustment.y, bookmarkWidth, fieldHeight});
}

Point SearchBar::searchTextPositionAdjustment() const { return searchField_->textAdjustment; }

void SearchBar::setSearchTextPositionAdjustment(Point adjustment) {
    searchField_->textAdjustment = adjustment;
    searchField_->setNeedsLayout();
}

void SearchBar::setShowsCancelButton(bool shows, bool animated) {
    setNeedsDisplay();
    if (showsCancel_ == shows) return;
    showsCancel_ = shows;
    // The button has to be visible for the whole fade in either direction; it is hidden again only
    // once a fade out is over.
    cancel_->setHidden(false);
    // Alpha and frames change in the same block: layoutIfNeeded moves the button and the field
    // here, not in a later layout pass outside the animation.
    auto apply = [this] {
        cancel_->setAlpha(showsCancel_ ? 1 : 0);
        setNeedsLayout();
        layoutIfNeeded();
    };
    if (!animated || !View::areAnimationsEnabled()) {
        View::performWithoutAnimation(apply);
        cancel_->setHidden(!showsCancel_);
        return;
    }
    std::weak_ptr<SearchBar> weak = std::static_pointer_cast<SearchBar>(weak_from_this().lock());
    View::animate(cancelAnimationDuration, apply, [weak](bool) {
        // Reads the state when the animation ends, not the one it began with, so a bar told to
        // hide and then to show again midway keeps its button visible.
        if (auto bar = weak.lock()) bar->cancel_->setHidden(!bar->showsCancel_);
    });
}

// Without a positive proposed width the current one is kept; the proposed height is ignored.
Size SearchBar::sizeThatFits(Size size) const { return {size.width > 0 ? size.width : bounds().width(), barHeight}; }

void SearchBar::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    double right = area.maxX() - edgeMargin;
    Size cancel = cancel_->sizeThatFits(area.size);
    // Hidden, the button waits just past the right edge so that showing it slides it in.
    double cancelX = showsCancel_ ? right - cancel.width : area.maxX();
    cancel_->setFrame({cancelX, area.midY() - cancel.height / 2, cancel.width, cancel.height});
    // In a 390-wide bar the field runs from 8 to 382. With a 50-wide Cancel button shown, the
    // button starts at 332 and the field ends at 324, leaving it 316 wide.
    if (showsCancel_) right = cancelX - cancelSpacing;
    double left = area.minX() + edgeMargin;
    // In a bar too narrow for its contents the field's width stops at zero rather than going
    // negative.
    field_->setFrame({left, area.midY() - fieldHeight / 2, std::max(0.0, right - left), fieldHeight});
}

void SearchBar::draw(QPainter& painter, const Rect&) {
    // Placed in another bar, only the field shows, on that bar's own background.
    if (style_ == SearchBarStyle::Minimal || std::dynamic_pointer_cast<SearchBarPlacementView>(superview())) return;
    appearance_.draw(painter, bounds(), std::nullopt, traitCollection());
}

}  // namespace ui
