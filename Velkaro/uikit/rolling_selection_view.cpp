/*
 * Draws a row of texts with the current one centred and its neighbours strung out on both sides,
 * fading and narrowing towards the edges. A change of texts, font or size rebuilds the text layers
 * and the fade mask; a change of index, spacing or colour only lays out the existing layers again.
 * A rebuild ends in that same layout, which works outwards from the current entry.
 */
#include "Velkaro/uikit/rolling_selection_view.h"

#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/text_layer.h"
#include "platform/ui/text/text_measurement.h"
#include "platform/ui/values/device.h"

namespace velkaro {

void RollingSelectionView::setGradiationOffset(double offset) {
    gradiationOffset_ = offset;
    layoutTextLayers();
}

void RollingSelectionView::setSpace(double space) {
    space_ = space;
    layoutTextLayers();
}

void RollingSelectionView::setTextColor(const ui::Color& color) {
    textColor_ = color;
    layoutTextLayers();
}

void RollingSelectionView::setSelectedTextColor(const ui::Color& color) {
    selectedTextColor_ = color;
    layoutTextLayers();
}

void RollingSelectionView::setFont(std::optional<ui::Font> font) {
    // The layers' sizes are measured with the font, so a new font needs a rebuild and not just a
    // new layout.
    font_ = std::move(font);
    rebuildTextLayers();
}

void RollingSelectionView::setTextList(const QStringList& texts) {
    textList_ = texts;
    rebuildTextLayers();
}

void RollingSelectionView::setCurrentIndex(int index) {
    currentIndex_ = index;
    layoutTextLayers();
}

void RollingSelectionView::layoutSubviews() {
    View::layoutSubviews();
    // Rebuilding is costly, so a layout pass that leaves the size unchanged stops here.
    if (frame().size == lastSize_) return;
    lastSize_ = frame().size;
    rebuildTextLayers();
}

void RollingSelectionView::rebuildTextLayers() {
    // The parent layer holds the old texts too; clearing the list alone would leave them on
    // screen.
    for (const auto& text : textLayers_) text->removeFromSuperlayer();
    textLayers_.clear();
    for (const auto& entry : textList_) {
        auto text = ui::make<ui::TextLayer>();
        if (font_) {
            text->setFont(font_);
            text->setFontSize(font_->pointSize());
        }
        // The layout sets positions as frame centres, which holds only with the anchor in the
        // middle.
        text->setAnchorPoint({0.5, 0.5});
        text->setTransform(ui::Transform3D::scale(restingSqueeze, 1, 1));
        text->setContentsScale(ui::Device::current().scale());
        text->setString(entry);
        layer()->addSublayer(text);
        textLayers_.push_back(text);
        ui::TextLayoutOptions options;
        if (font_) options.defaultFont = *font_;
        const auto size = ui::TextMeasurement(ui::AttributedString(entry), options).size();
        text->setFrame({0, 0, size.width, size.height});
    }
    const double width = frame().width();
    auto mask = ui::make<ui::GradientLayer>();
    mask->setFrame({0, 0, width, frame().height()});
    mask->setStartPoint({0, 0.5});
    mask->setEndPoint({1, 0.5});
    const ui::Color faint{0, 0, 0, faintAlpha};
    // A mask uses only alpha, so white here means fully visible, and the ends let through just the
    // faint alpha.
    mask->setColors({faint, ui::Color::whiteColor(), ui::Color::whiteColor(), faint});
    // The stops are fractions of the width, and a zero width must not be divided by. With width
    // 200, offset 20 and fade 30 they are 0.1, 0.25, 0.75 and 0.9.
    const double offset = width > 0 ? gradiationOffset_ / width : 0;
    const double fade = width > 0 ? gradiationWidth_ / width : 0;
    mask->setLocations({offset, offset + fade, 1 - (offset + fade), 1 - offset});
    layer()->setMask(mask);
    layoutTextLayers();
}

void RollingSelectionView::layoutTextLayers() {
    // Callers keep the position inside the list; one outside it lays out nothing.
    if (textLayers_.empty() || currentIndex_ < 0 || currentIndex_ >= int(textLayers_.size())) return;
    const double width = frame().width();
    const double height = frame().height();
    const auto& current = textLayers_[currentIndex_];
    // Frames are placed by their centres, so a squeezed entry stands exactly where its frame says.
    const auto moveTo = [](const std::shared_ptr<ui::TextLayer>& text, double x, double top) {
        const auto frame = text->frame();
        text->setPosition({x + frame.width() / 2, top + frame.height() / 2});
        return text->frame();
    };
    auto rect = current->frame();
    // Centred across and resting on the bottom edge: a 40 by 18 text in a 200 by 30 view goes to x
    // 80, top 12.
    rect = moveTo(current, width * 0.5 - rect.width() * 0.5, height - rect.height());
    current->setFont(selectedFont_);
    current->setForegroundColor(selectedTextColor_);
    const double y = rect.y();
    auto previous = rect;
    // The squeeze is chosen from where the entry would stand, then the entry is put exactly there.
    const auto place = [&](const std::shared_ptr<ui::TextLayer>& text, double x, bool nearEdge) {
        text->setForegroundColor(textColor_);
        text->setTransform(ui::Transform3D::scale(nearEdge ? edgeSqueeze : restingSqueeze, 1, 1));
        return moveTo(text, x, y);
    };
    for (std::size_t index = currentIndex_ + 1; index < textLayers_.size(); ++index) {
        const auto& text = textLayers_[index];
        const double x = previous.maxX() + space_;
        // With width 200 and fade 30, an entry 30 wide at x 150 leaves 20 to its right, less than
        // the fade, so it gets the edge squeeze. The frame returned is the squeezed one, and the
        // next entry starts from its right edge.
        previous = place(text, x, gradiationWidth_ > width - (x + text->frame().width()));
    }
    double followingX = rect.x();
    // Counts down past zero, so the index must be signed.
    for (int index = currentIndex_ - 1; index >= 0; --index) {
        const auto& text = textLayers_[index];
        const double x = followingX - (text->frame().width() + space_);
        // The mirror case tests the left edge: with fade 30, an entry at x 20 is squeezed and one
        // at x 30 is not.
        followingX = place(text, x, gradiationWidth_ > x).x();
    }
}

}  // namespace velkaro
