#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/images/image.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

class Button;
class View;

// The platform's system items, in its order, so raw numbers from settings mean the same.
enum class BarButtonSystemItem {
    Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Compose, Reply, Action, Organize, Bookmarks,
    Search, Refresh, Stop, Camera, Trash, Play, Pause, Rewind, FastForward, Undo, Redo, PageCurl, Close,
};

enum class BarButtonItemStyle { Plain, Bordered, Done };

// One item of a navigation bar or toolbar: a title or image shown as a button, a custom view, or
// space between items. Bars ask view() for what to show.
class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    using Action = std::function<void(BarButtonItem& sender)>;

    static std::shared_ptr<BarButtonItem> withTitle(const QString& title, BarButtonItemStyle style = BarButtonItemStyle::Plain,
                                                    Action action = {});
    static std::shared_ptr<BarButtonItem> withImage(const Image& image, BarButtonItemStyle style = BarButtonItemStyle::Plain,
                                                    Action action = {});
    static std::shared_ptr<BarButtonItem> withSystemItem(BarButtonSystemItem item, Action action = {});
    static std::shared_ptr<BarButtonItem> withCustomView(std::shared_ptr<View> view);
    static std::shared_ptr<BarButtonItem> flexibleSpace() { return withSystemItem(BarButtonSystemItem::FlexibleSpace); }
    static std::shared_ptr<BarButtonItem> fixedSpace(double width);

    const std::optional<BarButtonSystemItem>& systemItem() const { return systemItem_; }
    bool isSpace() const;
    bool isFlexibleSpace() const { return systemItem_ == BarButtonSystemItem::FlexibleSpace; }

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    const Image& image() const { return image_; }
    void setImage(const Image& image);
    BarButtonItemStyle style() const { return style_; }
    void setStyle(BarButtonItemStyle style);
    // Fixed space and custom width; 0 = the content's own.
    double width() const { return width_; }
    void setWidth(double width);
    // In a toolbar it takes the room left over, ahead of the flexible spaces.
    bool stretches() const { return stretches_; }
    void setStretches(bool stretches);
    const std::optional<Color>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<Color> color);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    const std::shared_ptr<View>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<View> view);

    // Targets are held weakly; a target that is gone makes the tap do nothing.
    void setAction(Action action) { action_ = std::move(action); }
    template <class T>
    void setTarget(const std::shared_ptr<T>& target, void (T::*method)(BarButtonItem&)) {
        std::weak_ptr<T> weak = target;
        action_ = [weak, method](BarButtonItem& sender) {
            if (auto strong = weak.lock()) ((*strong).*method)(sender);
        };
    }
    // What a tap does; also for code that acts as if tapped.
    void performAction();

    // The custom view, else a button made once and kept up to date; none for space.
    std::shared_ptr<View> view();
    // How wide the item wants to be in a bar; flexible space answers 0.
    double preferredWidth();

    // The word a system item shows, or empty when it shows a symbol.
    static QString systemTitle(BarButtonSystemItem item);
    // The symbol a system item shows, or empty when it shows a word.
    static QString systemSymbolName(BarButtonSystemItem item);

    // Bars listen here to lay out again when the item changes.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    BarButtonItem() = default;
    void refreshButton();
    void notifyChange();

    std::optional<BarButtonSystemItem> systemItem_;
    QString title_;
    Image image_;
    BarButtonItemStyle style_ = BarButtonItemStyle::Plain;
    double width_ = 0;
    bool stretches_ = false;
    std::optional<Color> tintColor_;
    bool enabled_ = true;
    int tag_ = 0;
    std::shared_ptr<View> customView_;
    std::shared_ptr<Button> button_;
    Action action_;
    std::function<void()> changed_;
};

}  // namespace ui
