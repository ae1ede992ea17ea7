/*
 * Builds bar items and keeps the button that stands for each in step with its fields. The
 * factories all start from withTitle and write fields directly, while nearly all later setters
 * store the value and call notifyChange, which updates the button if there is one and then calls
 * the change handler. The button is made on the first call of view(), and a tap on it runs
 * performAction.
 */
#include "platform/ui/bars/bar_button_item.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/symbol.h"

namespace ui {

namespace {

constexpr double itemFontSize = 17;

}  // namespace

// The constructor is private, so make_shared can't reach it and the object is made with new. The
// shared owner is needed because view() and performAction take pointers to the item from itself.
std::shared_ptr<BarButtonItem> BarButtonItem::withTitle(const QString& title, BarButtonItemStyle style, Action action) {
    std::shared_ptr<BarButtonItem> item(new BarButtonItem());
    item->title_ = title;
    item->style_ = style;
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withImage(const Image& image, BarButtonItemStyle style, Action action) {
    auto item = withTitle({}, style, std::move(action));
    item->image_ = image;
    return item;
}

// Done and Save get the emphasised style, the others the plain one. Add has no word but the symbol
// "plus", so it shows an image; Cancel has a word and no symbol. PageCurl and the two spaces have
// neither.
std::shared_ptr<BarButtonItem> BarButtonItem::withSystemItem(BarButtonSystemItem systemItem, Action action) {
    bool emphasised = systemItem == BarButtonSystemItem::Done || systemItem == BarButtonSystemItem::Save;
    auto item = withTitle(systemTitle(systemItem), emphasised ? BarButtonItemStyle::Done : BarButtonItemStyle::Plain,
                          std::move(action));
    item->systemItem_ = systemItem;
    QString symbol = systemSymbolName(systemItem);
    if (!symbol.isEmpty())
        item->image_ = Symbol::image(symbol, {itemFontSize, FontWeight::Regular, SymbolScale::Large});
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withCustomView(std::shared_ptr<View> view) {
    auto item = withTitle({});
    item->customView_ = std::move(view);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::fixedSpace(double width) {
    auto item = withSystemItem(BarButtonSystemItem::FixedSpace);
    // A negative width becomes 0, which preferredWidth reads as no width set, so fixedSpace(-5)
    // takes no room.
    item->width_ = std::max(0.0, width);
    return item;
}

QString BarButtonItem::systemTitle(BarButtonSystemItem item) {
    switch (item) {
    case BarButtonSystemItem::Done: return QStringLiteral("Done");
    case BarButtonSystemItem::Cancel: return QStringLiteral("Cancel");
    case BarButtonSystemItem::Edit: return QStringLiteral("Edit");
    case BarButtonSystemItem::Save: return QStringLiteral("Save");
    case BarButtonSystemItem::Undo: return QStringLiteral("Undo");
    case BarButtonSystemItem::Redo: return QStringLiteral("Redo");
    default: return {};
    }
}

QString BarButtonItem::systemSymbolName(BarButtonSystemItem item) {
    switch (item) {
    case BarButtonSystemItem::Add: return QStringLiteral("plus");
    case BarButtonSystemItem::Compose: return QStringLiteral("square.and.pencil");
    case BarButtonSystemItem::Reply: return QStringLiteral("arrowshape.turn.up.left");
    case BarButtonSystemItem::Action: return QStringLiteral("square.and.arrow.up");
    case BarButtonSystemItem::Organize: return QStringLiteral("folder");
    case BarButtonSystemItem::Bookmarks: return QStringLiteral("book");
    case BarButtonSystemItem::Search: return QStringLiteral("magnifyingglass");
    case BarButtonSystemItem::Refresh: return QStringLiteral("arrow.clockwise");
    case BarButtonSystemItem::Stop:
    case BarButtonSystemItem::Close: return QStringLiteral("xmark");
    case BarButtonSystemItem::Camera: return QStringLiteral("camera.fill");
    case BarButtonSystemItem::Trash: return QStringLiteral("trash");
    case BarButtonSystemItem::Play: return QStringLiteral("play.fill");
    case BarButtonSystemItem::Pause: return QStringLiteral("pause.fill");
    case BarButtonSystemItem::Rewind: return QStringLiteral("backward.fill");
    case BarButtonSystemItem::FastForward: return QStringLiteral("forward.fill");
    default: return {};
    }
}

bool BarButtonItem::isSpace() const {
    // An empty optional equals no enum value, so items not made from a system item are never
    // spaces.
    return systemItem_ == BarButtonSystemItem::FlexibleSpace || systemItem_ == BarButtonSystemItem::FixedSpace;
}

void BarButtonItem::setTitle(const QString& title) {
    title_ = title;
    notifyChange();
}

void BarButtonItem::setImage(const Image& image) {
    image_ = image;
    notifyChange();
}

void BarButtonItem::setStyle(BarButtonItemStyle style) {
    style_ = style;
    notifyChange();
}

void BarButtonItem::setWidth(double width) {
    width_ = std::max(0.0, width);
    notifyChange();
}

void BarButtonItem::setTintColor(std::optional<Color> color) {
    tintColor_ = std::move(color);
    notifyChange();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    notifyChange();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> view) {
    customView_ = std::move(view);
    notifyChange();
}

void BarButtonItem::performAction() {
    // The check sits here and not in the button, so a disabled item also ignores calls made from
    // code.
    if (!enabled_ || !action_) return;
    // The action may drop the last owner of this item.
    auto keepAlive = shared_from_this();
    action_(*this);
}

void BarButtonItem::notifyChange() {
    // The button is brought up to date first, so that a bar measuring the item from the handler
    // sees its new size.
    if (button_) refreshButton();
    if (changed_) changed_();
}

std::shared_ptr<View> BarButtonItem::view() {
    // A custom view comes before the other cases, even on a space item, and no button is made
    // while one is set.
    if (customView_) return customView_;
    if (isSpace()) return nullptr;
    if (!button_) {
        button_ = ui::make<Button>(ButtonType::System);
        // The item owns the button and the button owns this closure; a strong pointer here would
        // close a cycle and neither would ever be freed.
        std::weak_ptr<BarButtonItem> weak = weak_from_this();
        button_->addAction(
            [weak](Control&) {
                if (auto item = weak.lock()) item->performAction();
            },
            ControlEventTouchUpInside);
        // Fields set before the button existed have not reached it yet, so they are copied over
        // once here.
        refreshButton();
    }
    return button_;
}

void BarButtonItem::refreshButton() {
    auto weight = style_ == BarButtonItemStyle::Done ? FontWeight::Semibold : FontWeight::Regular;
    button_->titleLabel()->setFont(Font::systemFont(itemFontSize, weight));
    // An image takes the place of the title on the button. title_ keeps its text, so setting a
    // null image brings the words back.
    button_->setTitle(image_.isNull() ? title_ : QString(), ControlStateNormal);
    button_->setImage(image_.isNull() ? Image() : image_.withRenderingMode(ImageRenderingMode::AlwaysTemplate),
                      ControlStateNormal);
    button_->setTintColor(tintColor_);
    button_->setEnabled(enabled_);
    button_->sizeToFit();
}

void BarButtonItem::setStretches(bool stretches) {
    stretches_ = stretches;
    notifyChange();
}

double BarButtonItem::preferredWidth() {
    // A width above 0 wins over the content's own, so fixedSpace(12) answers 12; a space without
    // one answers 0. Other items are measured through view(), which may make the button.
    if (width_ > 0) return width_;
    if (isSpace()) return 0;
    auto shown = view();
    return shown ? shown->sizeThatFits({0, 0}).width : 0;
}

}  // namespace ui
