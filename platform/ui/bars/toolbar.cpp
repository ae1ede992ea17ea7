/*
 * Lays out a row of items and, when asked and supported, puts glass capsules behind them.
 * setItems() swaps the list and showItems() attaches the views; layoutSubviews() then gives out
 * the width and passes the resulting frames to layoutGlass(). An item's change handler only
 * requests another layout, so sizes are worked out in that one place.
 */
#include "platform/ui/bars/toolbar.h"

#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/effects/glass_effect.h"

#include <algorithm>
#include <optional>

namespace ui {

namespace {

constexpr double itemTransitionDuration = 0.25;

}  // namespace

Toolbar::Toolbar() : Toolbar(Rect(0, 0, 0, barHeight)) {}

// A toolbar shows what lies under it sharp through its fill until it is given a blur style.
Toolbar::Toolbar(const Rect& frame) : AppearanceBar(frame, PlainBackdrop::Sharp) {}

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated) {
    setNeedsDisplay();
    // The loops below and in layout use each item unchecked, so null entries go first.
    std::erase(items, nullptr);
    // Must run while items_ still holds the old list. Items that stay get a fresh handler in
    // showItems().
    for (const auto& old : items_)
        if (std::ranges::find(items, old) == items.end()) old->setChangeHandler({});
    items_ = std::move(items);
    // Null while no shared pointer owns the bar, as during construction; the items then appear
    // without a transition.
    auto self = weak_from_this().lock();
    if (animated && self && View::areAnimationsEnabled()) {
        View::transition(self, itemTransitionDuration, AnimationOptionTransitionCrossDissolve, [this] { showItems(); });
        return;
    }
    showItems();
}

void Toolbar::showItems() {
    for (const auto& view : itemViews_)
        if (view->superview().get() == this) view->removeFromSuperview();
    itemViews_.clear();
    // The handlers hold the bar weakly, so an item that outlives it neither keeps it alive nor
    // calls into a dead bar.
    std::weak_ptr<View> weak = weak_from_this();
    for (const auto& item : items_) {
        item->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->setNeedsLayout();
        });
        if (auto view = item->view()) {
            itemViews_.push_back(view);
            if (weak.expired()) continue;
            addSubview(view);
            // Made before it joined, the item's button takes the bar's tint now.
            view->tintColorDidChange();
        }
    }
    setNeedsLayout();
}

void Toolbar::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    std::vector<double> widths;
    double used = 0;
    int flexible = 0;
    for (const auto& item : items_) {
        widths.push_back(item->preferredWidth());
        used += widths.back();
        if (item->isFlexibleSpace()) ++flexible;
    }
    if (!items_.empty()) used += interitemSpacing * double(items_.size() - 1);
    const auto stretching = std::ranges::count_if(items_, [](const auto& item) { return item->stretches(); });
    // In 320 points, widths of 50, 0 (a flexible space) and 60 with two gaps use 126, leaving 320
    // - 32 - 126 = 162 for the space. The last item then ends at 304, the right margin. Items that
    // are too wide leave 0 and run past it.
    double spare = std::max(0.0, area.width() - 2 * edgeMargin - used);
    // Stretching items take the spare room; flexible spaces then have none.
    double stretchWidth = stretching > 0 ? spare / double(stretching) : 0;
    double flexibleWidth = flexible > 0 && stretching == 0 ? spare / flexible : 0;
    double x = area.minX() + edgeMargin;
    // Each item's place in the row; none for a space.
    std::vector<Rect> frames;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        double width = item->isFlexibleSpace() ? flexibleWidth : widths[i] + (item->stretches() ? stretchWidth : 0);
        Rect frame;
        if (auto view = item->view()) {
            double height = std::min(view->sizeThatFits(area.size).height, area.height());
            frame = {x, area.minY() + (area.height() - height) / 2, width, height};
            view->setFrame(frame);
        }
        // Spaces add an empty frame too, which keeps the indexes in step with items_ for
        // layoutGlass().
        frames.push_back(frame);
        x += width + interitemSpacing;
    }
    layoutGlass(frames);
}

void Toolbar::setGlassItems(bool glass) {
    if (glass == glassItems_) return;
    glassItems_ = glass;
    // Both are needed: draw() leaves out the fill under glass, and the capsules are made during
    // layout.
    setNeedsDisplay();
    setNeedsLayout();
}

bool Toolbar::showsGlassItems() const { return glassItems_ && GlassEffect::isSupported(); }

std::vector<std::shared_ptr<VisualEffectView>> Toolbar::glassPlates() const {
    std::vector<std::shared_ptr<VisualEffectView>> plates;
    for (const auto& capsule : glassCapsules_) plates.push_back(capsule.plate);
    return plates;
}

// Builds the capsules anew on each layout, joining neighbouring items into a run until an item
// without a view ends it.
void Toolbar::layoutGlass(const std::vector<Rect>& itemFrames) {
    for (const auto& capsule : glassCapsules_) capsule.holder->removeFromSuperview();
    glassCapsules_.clear();
    if (!showsGlassItems()) return;
    const Rect area = bounds();
    std::optional<Rect> run;
    const auto close = [&] {
        if (!run) return;
        auto capsule = BarGlassCapsule::make();
        // At least as wide as high: in a 44 point bar a run of 20 gets 44 rather than 40, and a
        // run of 100 gets 120, centred on the run.
        const double width = std::max(area.height(), run->width() + 2 * glassRunPadding);
        capsule.setFrame({run->midX() - width / 2, area.minY(), width, area.height()});
        // Index 0 puts the capsule behind the item views.
        insertSubview(capsule.holder, 0);
        glassCapsules_.push_back(std::move(capsule));
        run.reset();
    };
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]->view()) {
            close();
            continue;
        }
        run = run ? run->united(itemFrames[i]) : itemFrames[i];
    }
    // The last run has no space after it to close it.
    close();
}

Size Toolbar::sizeThatFits(Size size) const { return {size.width > 0 ? size.width : bounds().width(), barHeight}; }

void Toolbar::draw(QPainter& painter, const Rect&) {
    if (showsGlassItems()) return;
    appearance().draw(painter, bounds(), BarHairlineEdge::Top, traitCollection());
}

}  // namespace ui
