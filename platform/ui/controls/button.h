/*
 * Declares a button that keeps its values in maps keyed by control state and shows them through
 * subviews it owns. State and tint changes arrive through overridden hooks and lead to the same
 * private refresh as the setters do. An optional configuration sits above the maps: while it is
 * set, it supplies the colours and content insets. Subclasses can move the parts by overriding the
 * three rect methods, which layoutSubviews calls.
 */
#pragma once

#include "platform/ui/controls/control.h"
#include "platform/ui/images/image.h"

#include <QMap>

#include <optional>

namespace ui {

// Forward declarations are enough for the shared pointers here; code that uses the label or image
// view itself must include their headers.
class ImageView;
class Label;

// A custom button defaults to a white title at size 18 and dims just its image when highlighted. A
// system button uses the tint colour at size 15 and fades title and image together.
enum class ButtonType { Custom, System };

// A button's look as a whole: a style with its colours, content and insets.
struct ButtonConfiguration {
    enum class Style { Plain, Gray, Tinted, Filled, Borderless, Glass, ProminentGlass };
    enum class CornerStyle { Automatic, Fixed, Small, Medium, Large, Capsule };

    Style style = Style::Plain;
    // If not empty, shown in all states in place of the titles set per state. The image below
    // works the same way.
    QString title;
    Image image;
    // Without a value, filled and prominent glass use white and the other styles use the tint
    // colour.
    std::optional<Color> baseForegroundColor;
    std::optional<Color> baseBackgroundColor;
    // Automatic gives the two glass styles a capsule and the other styles a fixed radius or none.
    CornerStyle cornerStyle = CornerStyle::Automatic;
    double fixedCornerRadius = 0;  // with CornerStyle::Fixed
    std::optional<EdgeInsets> contentInsets;  // none = the style's
    // The gap between image and title, used when both are present.
    double imagePadding = 0;

    static ButtonConfiguration styled(Style style) {
        ButtonConfiguration configuration;
        configuration.style = style;
        return configuration;
    }
    static ButtonConfiguration plain() { return styled(Style::Plain); }
    static ButtonConfiguration gray() { return styled(Style::Gray); }
    static ButtonConfiguration tinted() { return styled(Style::Tinted); }
    static ButtonConfiguration filled() { return styled(Style::Filled); }
    static ButtonConfiguration borderless() { return styled(Style::Borderless); }
    static ButtonConfiguration glass() { return styled(Style::Glass); }
    static ButtonConfiguration prominentGlass() { return styled(Style::ProminentGlass); }
};

// Title, image and background per control state; a state without its own value shows the normal
// one. The title draws with a label, the image and background with image views.
class Button : public Control {
public:
    // How much a system button's content fades while highlighted.
    static constexpr double highlightedAlpha = 0.2;

    explicit Button(ButtonType type = ButtonType::System);
    explicit Button(const Rect& frame, ButtonType type = ButtonType::System);

    ButtonType buttonType() const { return type_; }

    void setTitle(const QString& title, unsigned state);
    QString title(unsigned state) const;
    // Passing no colour removes the entry for that state, so the lookup falls back again.
    void setTitleColor(std::optional<Color> color, unsigned state);
    Color titleColor(unsigned state) const;
    void setImage(const Image& image, unsigned state);
    Image image(unsigned state) const;
    void setBackgroundImage(const Image& image, unsigned state);
    Image backgroundImage(unsigned state) const;

    // For the present state.
    QString currentTitle() const { return title(state()); }
    Color currentTitleColor() const { return titleColor(state()); }
    Image currentImage() const { return image(state()); }
    Image currentBackgroundImage() const { return backgroundImage(state()); }

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

    EdgeInsets contentEdgeInsets() const { return contentInsets_; }
    // Changes the button's natural size, unlike the title and image insets below, which just move
    // or shrink their part within the layout.
    void setContentEdgeInsets(const EdgeInsets& insets);
    EdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    EdgeInsets imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);
    bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
    void setAdjustsImageWhenHighlighted(bool adjusts);
    bool adjustsImageWhenDisabled() const { return adjustsImageWhenDisabled_; }
    void setAdjustsImageWhenDisabled(bool adjusts);

    const std::optional<ButtonConfiguration>& configuration() const { return configuration_; }
    // Passing no value returns titles, images and insets to the ones stored on the button, which
    // are kept while a configuration is active.
    void setConfiguration(std::optional<ButtonConfiguration> configuration);

    // Where image and title go inside the content rect; overridable for custom placement.
    virtual Rect contentRect(const Rect& bounds) const;
    // Receives the result of contentRect, not the button's bounds. An override that moves the
    // image doesn't move the title, as titleRect works out its own place.
    virtual Rect imageRect(const Rect& contentRect) const;
    virtual Rect titleRect(const Rect& contentRect) const;

    void layoutSubviews() override;
    Size intrinsicContentSize() const override;
    // Ignores the proposed size and returns the intrinsic one.
    Size sizeThatFits(Size size) const override;
    // The tint is resolved into the label and background colours, so a new tint has to be pushed
    // to them again.
    void tintColorDidChange() override { refresh(); }

protected:
    void setUp() override;
    void stateDidChange() override { refresh(); }

private:
    // Can be defined in the source file because it is private and used there alone.
    template <class T>
    static T valueFor(const QMap<unsigned, T>& values, unsigned state, T fallback);
    void refresh();
    // Capsules follow the height, so corners are set again after every layout.
    void applyCorners();
    EdgeInsets effectiveContentInsets() const;
    Size imageSize() const;
    Size titleSize() const;
    double spacing() const;
    // Call this and styleBackground with a configuration set.
    Color styleForeground() const;
    std::optional<Color> styleBackground() const;

    ButtonType type_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<ImageView> backgroundView_;
    // Keys are whole state masks: selected with highlighted is a key of its own, apart from either
    // bit alone.
    QMap<unsigned, QString> titles_;
    QMap<unsigned, Color> titleColors_;
    QMap<unsigned, Image> images_;
    QMap<unsigned, Image> backgroundImages_;
    EdgeInsets contentInsets_;
    EdgeInsets titleInsets_;
    EdgeInsets imageInsets_;
    bool adjustsImageWhenHighlighted_ = true;
    bool adjustsImageWhenDisabled_ = true;
    std::optional<ButtonConfiguration> configuration_;
};

}  // namespace ui
