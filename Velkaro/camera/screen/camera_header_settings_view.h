#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/views/view.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velkaro {

// One button of the camera header strip. Without a callback a tap expands it (its sub-buttons shown to
// its right, the other items hidden) and a second tap collapses it.
class CameraHeaderItem : public ui::Button {
public:
    CameraHeaderItem() : ui::Button(ui::ButtonType::Custom) {}

    std::vector<std::shared_ptr<ui::Button>> subItems;
    // What a sub-button runs when tapped, by sub-button.
    std::map<const ui::Button*, std::function<void()>> callbacks;
    // Runs on every tap; answering true means handled, and the strip does nothing more.
    std::function<bool(CameraHeaderItem&)> callback;
    ui::Point originalPosition;

    void didTapSubButton(const ui::Button& button);
};

// The strip of setting buttons at the top of the older camera looks, spread evenly across its width.
class CameraHeaderSettingsView : public ui::View {
public:
    using ui::View::View;
    static constexpr double sideMargin = 8;
    static constexpr double expandDuration = 0.2;

    // A new item showing the image, sized to it; the strip is laid out again.
    std::shared_ptr<CameraHeaderItem> addItem(const ui::Image& image);
    // Takes every item out, so the owner can fill the strip anew.
    void removeAllItems();
    const std::vector<std::shared_ptr<CameraHeaderItem>>& items() const { return items_; }
    const std::shared_ptr<CameraHeaderItem>& selectedItem() const { return selectedItem_; }

    void didTapItem(const std::shared_ptr<CameraHeaderItem>& item);
    // The first item's left edge at the margin, the last one's right edge at the width less it, equal gaps
    // between, all centred vertically; fewer than two items show nothing.
    void layoutItems();
    void layoutSubviews() override;

private:
    void expand(const std::shared_ptr<CameraHeaderItem>& item);
    void collapse(const std::shared_ptr<CameraHeaderItem>& item);

    std::shared_ptr<CameraHeaderItem> selectedItem_;
    std::vector<std::shared_ptr<CameraHeaderItem>> items_;
};

}  // namespace velkaro
