#pragma once

#include "Velkaro/keyboard/key.h"
#include "Velkaro/keyboard/keyboard_environment.h"
#include "Velkaro/keyboard/keyboard_key_background.h"
#include "Velkaro/keyboard/shapes.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/shape_layer.h"

#include <QPainterPath>

#include <memory>
#include <optional>

namespace velkaro {

class KeyboardKey;

enum class VibrancyType { lightSpecial, darkSpecial, darkRegular };

// The key's delegate decides where its pop-up goes.
class KeyboardKeyProtocol {
public:
    virtual ~KeyboardKeyProtocol() = default;
    // In the key's own coordinates.
    virtual ui::Rect frameForPopup(KeyboardKey& key, Direction direction) = 0;
    virtual void willShowPopup(KeyboardKey& key, Direction direction) = 0;
    virtual void willHidePopup(KeyboardKey& key) = 0;
};

// A view that draws one path through its shape layer.
class ShapeView : public ui::View {
public:
    ShapeView();
    ui::ShapeLayer& shapeLayer() const { return *shapeLayer_; }
    void setCurve(std::optional<QPainterPath> curve);
    void setFillColor(std::optional<ui::Color> color);
    void setStrokeColor(std::optional<ui::Color> color);
    void setLineWidth(std::optional<double> width);

private:
    std::shared_ptr<ui::ShapeLayer> shapeLayer_;
};

// One key of the imitated keyboard: body, lower edge and outline drawn from paths, a caption or a
// symbol, and while pressed a pop-up with the enlarged character.
class KeyboardKey : public ui::Control {
public:
    KeyboardKey(std::optional<VibrancyType> vibrancy, KeyboardEnvironment environment);

    std::weak_ptr<KeyboardKeyProtocol> delegate;

    const KeyboardEnvironment& environment() const { return environment_; }
    std::optional<VibrancyType> vibrancy() const { return vibrancy_; }

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& subText() const { return subText_; }
    void setSubText(const QString& text);
    void setSubTextColor(const ui::Color& color);
    void setSubTextFont(const ui::Font& font);

    ui::Color color, underColor, borderColor, popupColor, textColor;
    std::optional<ui::Color> downColor, downUnderColor, downBorderColor, downTextColor;
    bool drawUnder = true, drawOver = true, drawBorder = false, useFullShadow = false;
    double underOffset;

    double labelInsetY() const { return labelInsetY_; }
    void setLabelInsetY(double inset);
    double labelInset() const { return labelInset_; }
    void setLabelInset(double inset);
    Key::KeyOrigin labelOrigin = Key::KeyOrigin::center;
    bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool rasterize);
    std::optional<Direction> popupDirection() const { return popupDirection_; }
    const ui::Font& font() const { return font_; }
    void setFont(const ui::Font& font);
    double popupFontSize;
    double popupLabelOffsetY = 0;

    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<ui::Label>& subLabel() const { return subLabel_; }
    const std::shared_ptr<ui::Label>& popupLabel() const { return popupLabel_; }
    const std::shared_ptr<Shape>& shape() const { return shape_; }
    void setShape(std::shared_ptr<Shape> shape);
    const std::shared_ptr<KeyboardKeyBackground>& background() const { return background_; }
    const std::shared_ptr<KeyboardKeyBackground>& popup() const { return popup_; }
    const std::shared_ptr<KeyboardConnector>& connector() const { return connector_; }
    const std::shared_ptr<ShapeView>& displayView() const { return displayView_; }
    const std::shared_ptr<ShapeView>& paddleView() const { return paddleView_; }
    const std::shared_ptr<ShapeView>& borderView() const { return borderView_; }
    const std::shared_ptr<ShapeView>& underView() const { return underView_; }
    const std::shared_ptr<ui::View>& shadowView() const { return shadowView_; }
    const std::optional<ui::Rect>& oldBounds() const { return oldBounds_; }
    // How many times the paths were rebuilt (a full layout).
    int fullLayoutCount() const { return fullLayoutCount_; }

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;

    void layoutSubviews() override;
    virtual void updateLabelFrame();
    virtual void refreshLayout();
    virtual void layoutPopupIfNeeded();
    virtual void redrawShape();
    virtual void updateColors();
    virtual void configurePopup(Direction direction);
    virtual void showPopup();
    virtual void hidePopup();
    void updateRasterization();
    // The shadow the pop-up casts (the emoji page's own strength).
    void setPopupShadow(double opacity, double radius);

protected:
    void setUp() override;
    bool isOS27PhoneStyle() const { return environment_.isOS27PhoneStyle(); }

private:
    void layoutPopup(Direction direction);
    void relayoutNow();

    KeyboardEnvironment environment_;
    std::optional<VibrancyType> vibrancy_;
    QString text_;
    QString subText_;
    double labelInsetY_ = 0;
    double labelInset_ = 0;
    bool shouldRasterize_ = false;
    std::optional<Direction> popupDirection_;
    ui::Font font_;
    std::shared_ptr<ui::Label> subLabel_;
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::Label> popupLabel_;
    std::shared_ptr<Shape> shape_;
    std::shared_ptr<KeyboardKeyBackground> background_;
    std::shared_ptr<KeyboardKeyBackground> popup_;
    std::shared_ptr<KeyboardConnector> connector_;
    std::shared_ptr<ShapeView> displayView_;
    std::shared_ptr<ShapeView> paddleView_;
    std::shared_ptr<ShapeView> borderView_;
    std::shared_ptr<ShapeView> underView_;
    std::shared_ptr<ui::View> shadowView_;
    std::shared_ptr<ui::ShapeLayer> shadowLayer_;
    std::optional<ui::Rect> oldBounds_;
    int fullLayoutCount_ = 0;
};

// A key that shows a picture (delete, return, shift, dictation, emoji) placed at its label origin.
class ImageKey : public KeyboardKey {
public:
    explicit ImageKey(KeyboardEnvironment environment) : KeyboardKey(std::nullopt, std::move(environment)) {}

    const std::optional<ui::Image>& normalImage() const { return normalImage_; }
    void setNormalImage(std::optional<ui::Image> image);
    const std::optional<ui::Image>& selectedImage() const { return selectedImage_; }
    void setSelectedImage(std::optional<ui::Image> image);
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }

    void updateColors() override;
    void refreshLayout() override;
    virtual void layoutImageView();

protected:
    void setUp() override;

private:
    std::optional<ui::Image> normalImage_;
    std::optional<ui::Image> selectedImage_;
    std::shared_ptr<ui::ImageView> imageView_;
};

// Layer changes inside the scope take effect without implicit animations.
class NoImplicitAnimations {
public:
    NoImplicitAnimations();
    ~NoImplicitAnimations();
    NoImplicitAnimations(const NoImplicitAnimations&) = delete;
    NoImplicitAnimations& operator=(const NoImplicitAnimations&) = delete;
};

}  // namespace velkaro
