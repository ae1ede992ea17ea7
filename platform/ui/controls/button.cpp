/*
 * Resolves a button's title, image, colours and insets for its present control state and pushes
 * them into a label and two image views. Setters store a value and most then call refresh, which
 * reads the state, updates the parts and asks for layout. Layout measures those parts, centres
 * image and title as one group and sets the corners again. When a configuration is present, its
 * colours and insets replace the button's own, and its title and image do so if they are set.
 */
#include "platform/ui/controls/button.h"

#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double disabledAlpha = 0.35;
constexpr double dimmedImageAlpha = 0.5;
constexpr double styledCornerRadius = 8;
const EdgeInsets styledContentInsets{7, 12, 7, 12};

bool isStyled(ButtonConfiguration::Style style) {
    return style != ButtonConfiguration::Style::Plain && style != ButtonConfiguration::Style::Borderless;
}

}  // namespace

Button::Button(ButtonType type) : Button(Rect{}, type) {}

Button::Button(const Rect& frame, ButtonType type)
    : Control(frame), type_(type), titleLabel_(ui::make<Label>()), imageView_(ui::make<ImageView>()),
      backgroundView_(ui::make<ImageView>()) {
    titleLabel_->setFont(Font::systemFont(type == ButtonType::System ? 15 : 18));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    // The parts take no touches themselves, leaving them to the button that tracks them.
    for (const auto& part : {std::static_pointer_cast<View>(titleLabel_), std::static_pointer_cast<View>(imageView_),
                             std::static_pointer_cast<View>(backgroundView_)})
        part->setUserInteractionEnabled(false);
    backgroundView_->setContentMode(ContentMode::ScaleToFill);
    imageView_->setContentMode(ContentMode::Center);
}

// The order of adding sets the stacking: background at the back, then image, then title.
void Button::setUp() {
    Control::setUp();
    addSubview(backgroundView_);
    addSubview(imageView_);
    addSubview(titleLabel_);
    refresh();
}

// The lookup is by the exact combination of state bits. With values for normal and selected, a
// button that is selected and highlighted gets the normal value, not the selected one.
template <class T>
T Button::valueFor(const QMap<unsigned, T>& values, unsigned state, T fallback) {
    if (auto it = values.find(state); it != values.end()) return *it;
    if (auto it = values.find(ControlStateNormal); it != values.end()) return *it;
    return fallback;
}

void Button::setTitle(const QString& title, unsigned state) {
    titles_.insert(state, title);
    refresh();
}
QString Button::title(unsigned state) const {
    if (configuration_ && !configuration_->title.isEmpty()) return configuration_->title;
    return valueFor(titles_, state, QString());
}

void Button::setTitleColor(std::optional<Color> color, unsigned state) {
    if (color) titleColors_.insert(state, *color);
    else titleColors_.remove(state);
    refresh();
}

// A configuration decides the colour for all states and bypasses the stored ones. Otherwise an
// exact entry wins. Failing that, a disabled system button turns grey even if a normal colour was
// set, and a custom button falls back to its normal colour, then white.
Color Button::titleColor(unsigned state) const {
    if (configuration_) return styleForeground();
    if (auto it = titleColors_.find(state); it != titleColors_.end()) return *it;
    if (type_ == ButtonType::System) {
        Color normal = titleColors_.value(ControlStateNormal, tintColor());
        if (state & ControlStateDisabled) return Color::white(0.6);
        return normal;
    }
    return titleColors_.value(ControlStateNormal, Color::whiteColor());
}

void Button::setImage(const Image& image, unsigned state) {
    images_.insert(state, image);
    refresh();
}
Image Button::image(unsigned state) const {
    if (configuration_ && !configuration_->image.isNull()) return configuration_->image;
    return valueFor(images_, state, Image());
}

void Button::setBackgroundImage(const Image& image, unsigned state) {
    backgroundImages_.insert(state, image);
    refresh();
}
Image Button::backgroundImage(unsigned state) const { return valueFor(backgroundImages_, state, Image()); }

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    contentInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}
void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    titleInsets_ = insets;
    setNeedsLayout();
}
void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    imageInsets_ = insets;
    setNeedsLayout();
}
void Button::setAdjustsImageWhenHighlighted(bool adjusts) {
    adjustsImageWhenHighlighted_ = adjusts;
    refresh();
}
void Button::setAdjustsImageWhenDisabled(bool adjusts) {
    adjustsImageWhenDisabled_ = adjusts;
    refresh();
}

void Button::setConfiguration(std::optional<ButtonConfiguration> configuration) {
    configuration_ = std::move(configuration);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    refresh();
}

// Needs a configuration to be set, since it is dereferenced without a check; the callers test for
// it first. The same holds for styleBackground.
Color Button::styleForeground() const {
    using Style = ButtonConfiguration::Style;
    if (configuration_->baseForegroundColor) return *configuration_->baseForegroundColor;
    bool onTint = configuration_->style == Style::Filled || configuration_->style == Style::ProminentGlass;
    return onTint ? Color::whiteColor() : tintColor();
}

std::optional<Color> Button::styleBackground() const {
    using Style = ButtonConfiguration::Style;
    if (configuration_->baseBackgroundColor) return configuration_->baseBackgroundColor;
    switch (configuration_->style) {
    case Style::Gray: return Color::dynamic(Color::white(0.47, 0.12), Color::white(0.92, 0.16));
    case Style::Tinted: return tintColor().withAlpha(0.15);
    case Style::Filled:
    case Style::ProminentGlass: return tintColor();
    case Style::Glass: return Color::white(1, 0.25);
    case Style::Plain:
    case Style::Borderless: return std::nullopt;
    }
    // Reached just for a value outside the listed styles.
    return std::nullopt;
}

// A configuration replaces the button's own content insets rather than adding to them, even when
// it ends up with zero insets.
EdgeInsets Button::effectiveContentInsets() const {
    if (!configuration_) return contentInsets_;
    if (configuration_->contentInsets) return *configuration_->contentInsets;
    return isStyled(configuration_->style) ? styledContentInsets : EdgeInsets{};
}

// Brings all parts in line with the present state. It has to run after any change to a stored
// value, the state, the tint or the configuration, since the subviews keep copies of the resolved
// values.
void Button::refresh() {
    unsigned now = state();
    titleLabel_->setText(title(now));
    titleLabel_->setTextColor(titleColor(now));
    imageView_->setImage(image(now));
    imageView_->setTintColor(configuration_ ? std::optional(styleForeground()) : std::nullopt);
    backgroundView_->setImage(backgroundImage(now));

    bool systemDims = type_ == ButtonType::System || configuration_;
    double contentAlpha = 1;
    if (isHighlighted() && systemDims) contentAlpha = highlightedAlpha;
    // Comes after the highlight check so that disabled wins: a configured button that is both ends
    // at 0.35, not 0.2.
    if (!isEnabled() && configuration_) contentAlpha = disabledAlpha;
    titleLabel_->setAlpha(contentAlpha);
    double imageAlpha = contentAlpha;
    bool ownHighlightImage = images_.contains(now);
    // An image set for this exact state is taken as the highlighted look already, so it isn't
    // dimmed as well.
    if (!systemDims && isHighlighted() && adjustsImageWhenHighlighted_ && !ownHighlightImage) imageAlpha = dimmedImageAlpha;
    // Taking the minimum never brightens an image that is already fainter. A custom button both
    // highlighted and disabled goes from 0.5 to 0.35, while a system button in that state stays at
    // 0.2.
    if (!isEnabled() && adjustsImageWhenDisabled_ && !images_.contains(now)) imageAlpha = std::min(imageAlpha, disabledAlpha);
    imageView_->setAlpha(imageAlpha);

    // Styles without a background give no value, which clears the colour left by an earlier style.
    if (configuration_) setBackgroundColor(styleBackground());
    applyCorners();
    setNeedsLayout();
}

void Button::applyCorners() {
    if (configuration_) {
        using Corner = ButtonConfiguration::CornerStyle;
        bool capsule = configuration_->cornerStyle == Corner::Capsule ||
                       (configuration_->cornerStyle == Corner::Automatic &&
                        (configuration_->style == ButtonConfiguration::Style::Glass ||
                         configuration_->style == ButtonConfiguration::Style::ProminentGlass));
        // An automatic corner on a gray, tinted or filled button gives 8. Plain and borderless
        // buttons get square corners unless they are capsules.
        double radius = configuration_->cornerStyle == Corner::Fixed ? configuration_->fixedCornerRadius : styledCornerRadius;
        layer()->setCornerCurve(CornerCurve::Continuous);
        layer()->setCornerRadius(capsule ? bounds().height() / 2 : (isStyled(configuration_->style) ? radius : 0));
    }
}

Size Button::imageSize() const { return imageView_->image().isNull() ? Size{} : imageView_->image().size(); }
Size Button::titleSize() const {
    // The huge limit lets the title take its natural size instead of being wrapped or cut to the
    // button's width.
    return titleLabel_->text().isEmpty() ? Size{} : titleLabel_->sizeThatFits({1e6, 1e6});
}
// Padding counts just when both image and title have width, so a lone image or title stays
// centred.
double Button::spacing() const {
    return configuration_ && imageSize().width > 0 && titleSize().width > 0 ? configuration_->imagePadding : 0;
}

Rect Button::contentRect(const Rect& bounds) const { return bounds.insetBy(effectiveContentInsets()); }

// Image and title form one centred row, image first. With an image 20 wide, a title 50 wide,
// padding 6 and a content centre at 50, the row is 76 wide: the image starts at 12 and the title
// at 38.
Rect Button::imageRect(const Rect& content) const {
    Size image = imageSize();
    double total = image.width + spacing() + titleSize().width;
    double x = content.midX() - total / 2;
    Rect rect(x, content.midY() - image.height / 2, image.width, image.height);
    // Applied after centring, so these insets move or shrink the image without pushing the title.
    // A left inset of 4 with a right inset of -4 shifts it 4 to the right at the same width.
    return rect.insetBy(imageInsets_);
}

Rect Button::titleRect(const Rect& content) const {
    Size image = imageSize();
    Size title = titleSize();
    double total = image.width + spacing() + title.width;
    double x = content.midX() - total / 2 + image.width + spacing();
    Rect rect(x, content.midY() - title.height / 2, title.width, title.height);
    return rect.insetBy(titleInsets_);
}

void Button::layoutSubviews() {
    Control::layoutSubviews();
    Rect content = contentRect(bounds());
    // The background fills the whole button and ignores the content insets.
    backgroundView_->setFrame(bounds());
    imageView_->setFrame(imageRect(content));
    titleLabel_->setFrame(titleRect(content));
    applyCorners();
}

Size Button::intrinsicContentSize() const {
    Size image = imageSize();
    Size title = titleSize();
    EdgeInsets insets = effectiveContentInsets();
    Size content{image.width + spacing() + title.width, std::max(image.height, title.height)};
    // An empty system button still gets a usable area. Insets are added on top, so an empty filled
    // one measures 54 by 48.
    if (content.width == 0 && content.height == 0 && type_ == ButtonType::System) content = {30, 34};
    // The background image acts as a minimum size and gets no insets added.
    Size background = backgroundImage(state()).size();
    return {std::max(content.width + insets.left + insets.right, background.width),
            std::max(content.height + insets.top + insets.bottom, background.height)};
}

Size Button::sizeThatFits(Size) const { return intrinsicContentSize(); }

}  // namespace ui
