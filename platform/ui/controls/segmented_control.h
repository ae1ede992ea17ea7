#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace ui {

// A row of segments, each a title or a picture, one of them selected on a sliding plate. A tap on
// another segment selects it and sends value-changed. Its subviews, in order: the background view
// when one is set, one image view per segment for the track behind it, the selected plate, the image
// views between segments, then the segments' contents.
class SegmentedControl : public Control {
public:
    using Item = std::variant<QString, Image>;
    static constexpr double defaultHeight = 32;
    static constexpr double cornerRadius = 8;
    static constexpr double plateInset = 2;
    static constexpr int noSegment = -1;

    SegmentedControl();
    explicit SegmentedControl(const std::vector<Item>& items);

    int numberOfSegments() const { return static_cast<int>(items_.size()); }
    void setItems(std::vector<Item> items);
    QString titleForSegment(int segment) const;
    int selectedSegmentIndex() const { return selected_; }
    // Out of range selects nothing.
    void setSelectedSegmentIndex(int segment);
    const std::optional<Color>& selectedSegmentTintColor() const { return selectedTint_; }
    void setSelectedSegmentTintColor(std::optional<Color> color);
    // The titles' colour when not selected and when selected; none keeps the system's.
    void setTitleColor(std::optional<Color> color, ControlState state);
    void setTitleFont(const Font& font);

    // A view filling the control under its track and segments, such as a material.
    const std::shared_ptr<View>& backgroundView() const { return background_; }
    void setBackgroundView(std::shared_ptr<View> view);
    // Capsule ends on the control and its plate instead of rounded corners.
    bool isCapsuleShaped() const { return capsule_; }
    void setCapsuleShaped(bool capsule);

    const std::vector<std::shared_ptr<Label>>& segmentLabels() const { return labels_; }
    const std::shared_ptr<View>& selectedPlate() const { return plate_; }

    Size intrinsicContentSize() const override;
    Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
    void layoutSubviews() override;
    void endTracking(const Touch* touch, const Event* event) override;

protected:
    void setUp() override;

private:
    void rebuild();
    void applyColors();

    std::vector<Item> items_;
    int selected_ = noSegment;
    std::optional<Color> selectedTint_;
    std::optional<Color> normalTitle_, selectedTitle_;
    Font font_ = Font::systemFont(13, FontWeight::Medium);
    std::vector<std::shared_ptr<ImageView>> tracks_, dividers_, pictures_;
    std::vector<std::shared_ptr<Label>> labels_;
    std::shared_ptr<View> plate_;
    std::shared_ptr<View> background_;
    bool capsule_ = false;
};

}  // namespace ui
