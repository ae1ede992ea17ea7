#pragma once

#include "platform/ui/values/font.h"
#include "platform/ui/views/view.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class TextLayer;
}

namespace velkaro {

// A row of short texts with the current one centred on the bottom edge and the others lined up beside it,
// squeezed a little and fading out towards both sides (the camera's mode strip). The owner sets the texts,
// the position, fonts and colours; the view redraws itself.
class RollingSelectionView : public ui::View {
public:
    static constexpr double restingSqueeze = 0.95;
    static constexpr double edgeSqueeze = 0.85;
    static constexpr double faintAlpha = 0.1;

    using ui::View::View;

    double gradiationOffset() const { return gradiationOffset_; }
    void setGradiationOffset(double offset);
    double gradiationWidth() const { return gradiationWidth_; }
    double space() const { return space_; }
    void setSpace(double space);
    const ui::Color& textColor() const { return textColor_; }
    void setTextColor(const ui::Color& color);
    const ui::Color& selectedTextColor() const { return selectedTextColor_; }
    void setSelectedTextColor(const ui::Color& color);
    const std::optional<ui::Font>& selectedFont() const { return selectedFont_; }
    // Takes effect at the next layout of the texts.
    void setSelectedFont(std::optional<ui::Font> font) { selectedFont_ = std::move(font); }
    const std::optional<ui::Font>& font() const { return font_; }
    void setFont(std::optional<ui::Font> font);
    const QStringList& textList() const { return textList_; }
    void setTextList(const QStringList& texts);
    int currentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index);

    const std::vector<std::shared_ptr<ui::TextLayer>>& textLayers() const { return textLayers_; }
    ui::Size lastSize() const { return lastSize_; }

    virtual void rebuildTextLayers();
    virtual void layoutTextLayers();
    void layoutSubviews() override;

private:
    double gradiationOffset_ = 0;
    ui::Size lastSize_;
    double gradiationWidth_ = 64;
    std::vector<std::shared_ptr<ui::TextLayer>> textLayers_;
    double space_ = 30;
    ui::Color textColor_ = ui::Color::whiteColor();
    ui::Color selectedTextColor_{1, 1, 0, 1};
    std::optional<ui::Font> selectedFont_;
    std::optional<ui::Font> font_;
    QStringList textList_;
    int currentIndex_ = 0;
};

}  // namespace velkaro
