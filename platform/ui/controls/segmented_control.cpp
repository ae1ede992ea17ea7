/*
 * Shows a row of equal segments, each a title or an image, with a plate behind the selected one.
 * The items and the selected index are the source state: rebuild() makes the subviews from the
 * items, applyColors() styles them for the selection, and layoutSubviews() places them. The
 * per-segment vectors run parallel to the items, so a change of items must go through rebuild(). A
 * finished touch picks the segment under it and sends value-changed; a selection set from code
 * sends nothing.
 */
#include "platform/ui/controls/segmented_control.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const Color trackGrey = Color::dynamic(Color(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.12), Color(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.24));
const Color plateWhite = Color::dynamic(Color::whiteColor(), Color(99 / 255.0, 99 / 255.0, 102 / 255.0));
const Color dividerGrey = Color(142 / 255.0, 142 / 255.0, 147 / 255.0, 0.3);
constexpr double segmentPadding = 12;

}  // namespace

SegmentedControl::SegmentedControl() = default;

SegmentedControl::SegmentedControl(const std::vector<Item>& items) : items_(items) {}

void SegmentedControl::setUp() {
    Control::setUp();
    setClipsToBounds(true);
    // Made before rebuild(), which uses the plate without a null check.
    plate_ = make<View>();
    plate_->setUserInteractionEnabled(false);
    plate_->layer()->setCornerRadius(cornerRadius - plateInset / 2);
    rebuild();
}

void SegmentedControl::setItems(std::vector<Item> items) {
    items_ = std::move(items);
    // An index still in range stays selected, whatever item is there now; with 3 selected, a cut
    // to 2 segments clears the selection.
    if (selected_ >= numberOfSegments()) selected_ = noSegment;
    rebuild();
}

QString SegmentedControl::titleForSegment(int segment) const {
    // An index out of range and a segment that holds an image both give an empty string.
    if (segment < 0 || segment >= numberOfSegments()) return {};
    const auto* title = std::get_if<QString>(&items_[static_cast<std::size_t>(segment)]);
    return title ? *title : QString();
}

void SegmentedControl::setSelectedSegmentIndex(int segment) {
    // An index out of range clears the selection instead of being clamped.
    selected_ = segment >= 0 && segment < numberOfSegments() ? segment : noSegment;
    applyColors();
    setNeedsLayout();
}

void SegmentedControl::setSelectedSegmentTintColor(std::optional<Color> color) {
    selectedTint_ = std::move(color);
    applyColors();
}

// Only the selected bit counts: a state that contains it sets the selected colour, and every other
// state sets the normal one.
void SegmentedControl::setTitleColor(std::optional<Color> color, ControlState state) {
    (state & ControlStateSelected ? selectedTitle_ : normalTitle_) = std::move(color);
    applyColors();
}

void SegmentedControl::setTitleFont(const Font& font) {
    font_ = font;
    for (const auto& label : labels_) label->setFont(font);
    setNeedsLayout();
}

void SegmentedControl::setBackgroundView(std::shared_ptr<View> view) {
    if (background_) background_->removeFromSuperview();
    background_ = std::move(view);
    if (background_) {
        // Leaves touches to the control itself.
        background_->setUserInteractionEnabled(false);
        // Index 0 puts it beneath the tracks, the plate and the titles; rebuild() leaves it in
        // place and adds its views above.
        insertSubview(background_, 0);
    }
    setNeedsLayout();
}

void SegmentedControl::setCapsuleShaped(bool capsule) {
    capsule_ = capsule;
    // The radius depends on the height, so it is worked out in layoutSubviews().
    setNeedsLayout();
}

void SegmentedControl::rebuild() {
    for (auto* views : {&tracks_, &dividers_, &pictures_})
        for (const auto& view : *views) view->removeFromSuperview();
    for (const auto& label : labels_) label->removeFromSuperview();
    tracks_.clear();
    dividers_.clear();
    pictures_.clear();
    labels_.clear();
    // Taken out and added again so that it ends up above the new tracks but below the new
    // dividers, titles and pictures.
    plate_->removeFromSuperview();
    const auto piece = [](const Color& colour) {
        auto view = make<ImageView>();
        view->setBackgroundColor(colour);
        return view;
    };
    for (int segment = 0; segment < numberOfSegments(); ++segment) addSubview(tracks_.emplace_back(piece(trackGrey)));
    addSubview(plate_);
    for (int segment = 1; segment < numberOfSegments(); ++segment) addSubview(dividers_.emplace_back(piece(dividerGrey)));
    // Every item gets both a label and a picture, one of them left empty, so that one index fits
    // both vectors.
    for (const Item& item : items_) {
        auto label = make<Label>();
        label->setFont(font_);
        label->setTextAlignment(TextAlignment::Center);
        auto picture = make<ImageView>();
        picture->setContentMode(ContentMode::Center);
        if (const auto* title = std::get_if<QString>(&item)) label->setText(*title);
        if (const auto* image = std::get_if<Image>(&item)) picture->setImage(*image);
        addSubview(label);
        addSubview(picture);
        labels_.push_back(std::move(label));
        pictures_.push_back(std::move(picture));
    }
    applyColors();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void SegmentedControl::applyColors() {
    // There is nothing to style until setUp() has made the plate.
    if (!plate_) return;
    plate_->setBackgroundColor(selectedTint_.value_or(plateWhite));
    plate_->setHidden(selected_ == noSegment);
    for (int segment = 0; segment < static_cast<int>(labels_.size()); ++segment) {
        const bool chosen = segment == selected_;
        // The selected title falls back to the normal colour when it has none of its own, and both
        // fall back to the default below.
        const std::optional<Color>& colour = chosen && selectedTitle_ ? selectedTitle_ : normalTitle_;
        labels_[static_cast<std::size_t>(segment)]->setTextColor(colour.value_or(Color::dynamic(Color::black(), Color::whiteColor())));
        labels_[static_cast<std::size_t>(segment)]->setFont(chosen ? font_.withWeight(FontWeight::Semibold) : font_);
    }
}

Size SegmentedControl::intrinsicContentSize() const {
    double widest = 0;
    for (std::size_t segment = 0; segment < items_.size(); ++segment) {
        // The labels exist only after rebuild(); before that the content counts as 0 wide.
        const double content = labels_.empty() ? 0
                               : std::holds_alternative<QString>(items_[segment]) ? labels_[segment]->intrinsicContentSize().width
                                                                                  : std::get<Image>(items_[segment]).size().width;
        widest = std::max(widest, content);
    }
    // All segments get the width of the widest: content of 40.3 gives 64.3 with padding, rounded
    // up to 65, so 3 segments ask for 195. No segments still ask for the width of one empty
    // segment.
    return {std::ceil(widest + 2 * segmentPadding) * std::max(1, numberOfSegments()), defaultHeight};
}

void SegmentedControl::layoutSubviews() {
    Control::layoutSubviews();
    const Rect area = bounds();
    const int count = numberOfSegments();
    layer()->setCornerRadius(capsule_ ? area.height() / 2 : cornerRadius);
    if (background_) background_->setFrame(area);
    // Radius and background are set even without segments; the division below needs at least one.
    if (count == 0) return;
    const double width = area.width() / count;
    for (int segment = 0; segment < count; ++segment) {
        const Rect slot(width * segment, 0, width, area.height());
        tracks_[static_cast<std::size_t>(segment)]->setFrame(slot);
        labels_[static_cast<std::size_t>(segment)]->setFrame(slot);
        pictures_[static_cast<std::size_t>(segment)]->setFrame(slot);
        // Divider n stands between segments n and n + 1, centred on the boundary: with segments
        // 100 wide the first covers 99.5 to 100.5. Selecting segment 1 therefore fades out
        // dividers 0 and 1. A control 16 high or less gets dividers of no height.
        if (segment > 0) dividers_[static_cast<std::size_t>(segment - 1)]->setFrame({slot.x() - 0.5, 8, 1, std::max(0.0, area.height() - 16)});
    }
    // The dividers beside the selected plate would show through its rounded edges.
    for (int divider = 0; divider < static_cast<int>(dividers_.size()); ++divider)
        dividers_[static_cast<std::size_t>(divider)]->setAlpha(divider == selected_ || divider + 1 == selected_ ? 0 : 1);
    if (selected_ != noSegment) {
        const Rect plate = Rect(width * selected_, 0, width, area.height()).insetBy(plateInset, plateInset);
        plate_->setFrame(plate);
        // Replaces the radius from setUp(), because a capsule's plate needs half its own height,
        // which is less than the control's by the inset.
        plate_->layer()->setCornerRadius(capsule_ ? plate.height() / 2 : cornerRadius - plateInset / 2);
    }
}

void SegmentedControl::endTracking(const Touch* touch, const Event*) {
    // The count is checked before the division by it.
    if (!touch || !isTouchInside() || numberOfSegments() == 0) return;
    const double width = bounds().width() / numberOfSegments();
    // Truncation gives the segment: at 300 wide with 3 segments, x 250 gives 2. A touch right on
    // the edge at 300 would give 3 and is clamped to 2.
    const int segment = std::clamp(static_cast<int>(touch->location(this).x / width), 0, numberOfSegments() - 1);
    // A tap on the selected segment neither clears it nor sends an action.
    if (segment == selected_) return;
    // The selection changes before the action goes out, so a listener reads the new index.
    setSelectedSegmentIndex(segment);
    sendActions(ControlEventValueChanged);
}

}  // namespace ui
