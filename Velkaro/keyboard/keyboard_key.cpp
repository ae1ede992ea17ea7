/*
 * Builds a key from layered views and draws its body, pop-up and connector as shapes. Setters
 * store a value and refresh the label frame or the colours. showPopup and hidePopup change the
 * view set and force a layout through relayoutNow; layoutSubviews then places the pop-up, sizes
 * the layers to cover key and pop-up, and calls refreshLayout, redrawShape and updateColors in
 * that order. The pop-up's frame comes from the delegate. ImageKey adds a tinted picture on top of
 * the same flow.
 */
#include "Velkaro/keyboard/keyboard_key.h"

#include "Velkaro/keyboard/global_colors.h"
#include "Velkaro/keyboard/keyboard_layout.h"
#include "platform/ui/layers/transaction.h"

namespace velkaro {

namespace {

double backgroundCornerRadius(const KeyboardEnvironment& environment) {
    // A tablet gets 8 under any look, so it has to be tested first. On a phone an os27 look gives
    // 8.67, os26 gives 8 and an os16 look gives 4.
    if (KeyboardEnvironment::isTablet()) return 8;
    if (environment.isOS27PhoneStyle()) return 8.67;
    return lookAtLeast(environment.look(), Appearance::os26) ? 8 : 4;
}

// A component's path in the coordinates of the view that draws it.
QPainterPath movedInto(const QPainterPath& path, const ui::View& from, const ui::View& to) {
    // Carries over the position but no scaling or rotation. With the display view at (-12, -54) in
    // the key, a path of the background at (0, 0) moves by (12, 54).
    const ui::Point origin = to.convertPointFrom({0, 0}, &from);
    return path.translated(origin.x, origin.y);
}

}  // namespace

// Layer changes made while this object lives apply at once instead of animating. It has to be a
// named local: an unnamed temporary would commit before the next statement.
NoImplicitAnimations::NoImplicitAnimations() {
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
}

NoImplicitAnimations::~NoImplicitAnimations() { ui::Transaction::commit(); }

ShapeView::ShapeView() : ui::View(ui::make<ui::ShapeLayer>()) {
    // The cast holds because the constructor has just handed this layer to the base view.
    shapeLayer_ = std::static_pointer_cast<ui::ShapeLayer>(layer());
}

// No value means an empty path here, a clear colour in the two colour setters and a width of 0 in
// setLineWidth, so nothing is drawn.
void ShapeView::setCurve(std::optional<QPainterPath> curve) { shapeLayer_->setPath(curve.value_or(QPainterPath())); }
void ShapeView::setFillColor(std::optional<ui::Color> color) { shapeLayer_->setFillColor(color.value_or(ui::Color::clear())); }
void ShapeView::setStrokeColor(std::optional<ui::Color> color) { shapeLayer_->setStrokeColor(color.value_or(ui::Color::clear())); }
void ShapeView::setLineWidth(std::optional<double> width) { shapeLayer_->setLineWidth(width.value_or(0)); }

// underOffset and popupFontSize read the environment parameter, so they must be initialised before
// it is moved into environment_; members follow their declaration order, not this list. Read after
// the move, the weak player would be empty and the look would come out as os16.
KeyboardKey::KeyboardKey(std::optional<VibrancyType> vibrancy, KeyboardEnvironment environment)
    : ui::Control(ui::Rect{}),
      color(ui::Color::whiteColor()),
      underColor(systemGrayColor()),
      borderColor(ui::Color::black()),
      popupColor(ui::Color::whiteColor()),
      textColor(ui::Color::black()),
      underOffset(environment.isOS27PhoneStyle() ? 0 : 1),
      popupFontSize(environment.isOS27PhoneStyle() ? 38 : 44),
      environment_(std::move(environment)),
      vibrancy_(vibrancy),
      font_(ui::Font::systemFont(22)) {}

// The look at this moment decides which views exist: the paddle for the os27 phone style, under
// and border views for looks before os26. Other methods test those three for null, but use the
// label, background, display and shadow views unchecked, so setUp must run before any setter that
// touches them.
void KeyboardKey::setUp() {
    ui::Control::setUp();
    const bool os27 = isOS27PhoneStyle();
    const bool classic = !lookAtLeast(environment_.look(), Appearance::os26);

    shadowView_ = ui::make<ui::View>();
    shadowLayer_ = ui::make<ui::ShapeLayer>();
    shadowLayer_->setFillColor(ui::Color::clear());
    shadowView_->layer()->addSublayer(shadowLayer_);
    displayView_ = ui::make<ShapeView>();
    background_ = ui::make<KeyboardKeyBackground>(backgroundCornerRadius(environment_), underOffset);
    subLabel_ = ui::make<ui::Label>();
    label_ = ui::make<ui::Label>();

    // Added from back to front: the shadow lies lowest and the background with its labels on top,
    // so the text stays above the body shapes.
    addSubview(shadowView_);
    addSubview(displayView_);
    if (os27) {
        paddleView_ = ui::make<ShapeView>();
        addSubview(paddleView_);
    }
    if (classic) {
        underView_ = ui::make<ShapeView>();
        borderView_ = ui::make<ShapeView>();
        addSubview(underView_);
        addSubview(borderView_);
        borderView_->setLineWidth(0.5);
        borderView_->setFillColor(ui::Color::clear());
    }
    addSubview(background_);
    background_->addSubview(label_);
    background_->addSubview(subLabel_);

    shadowLayer_->setShadowColor(ui::Color::black());
    if (os27) {
        shadowLayer_->setShadowOpacity(0.12);
        shadowLayer_->setShadowRadius(8);
        shadowLayer_->setShadowOffset({0, 2});
    } else {
        // The look os26 on any device, and later looks on a tablet, get opacity 0 and so no shadow
        // unless setPopupShadow sets one.
        shadowLayer_->setShadowOpacity(classic ? 0.2 : 0);
        shadowLayer_->setShadowRadius(4);
        shadowLayer_->setShadowOffset({0, 3});
    }

    label_->setTextAlignment(ui::TextAlignment::Center);
    label_->setFont(font_);
    label_->setAdjustsFontSizeToFitWidth(true);
    label_->setMinimumScaleFactor(0.1);
    label_->setUserInteractionEnabled(false);
    label_->setNumberOfLines(1);
    subLabel_->setFont(ui::Font::systemFont(16));
    subLabel_->setTextColor(ui::Color::black());
    subLabel_->setUserInteractionEnabled(false);
}

// An open pop-up keeps its old text, because showPopup copies the caption once.
void KeyboardKey::setText(const QString& text) {
    text_ = text;
    label_->setText(text);
    updateLabelFrame();
}

void KeyboardKey::setSubText(const QString& text) {
    subText_ = text;
    subLabel_->setText(text);
    updateLabelFrame();
}

void KeyboardKey::setSubTextColor(const ui::Color& color) { subLabel_->setTextColor(color); }
void KeyboardKey::setSubTextFont(const ui::Font& font) { subLabel_->setFont(font); }

void KeyboardKey::setLabelInsetY(double inset) {
    labelInsetY_ = inset;
    updateLabelFrame();
}

void KeyboardKey::setLabelInset(double inset) {
    // Cells may be styled again with the same metrics; an unchanged inset skips the label layout.
    if (inset == labelInset_) return;
    labelInset_ = inset;
    updateLabelFrame();
}

void KeyboardKey::setShouldRasterize(bool rasterize) {
    shouldRasterize_ = rasterize;
    updateRasterization();
}

// An open pop-up keeps its font; the next showPopup picks up the new one.
void KeyboardKey::setFont(const ui::Font& font) {
    font_ = font;
    label_->setFont(font);
}

// A null shape removes the current one. The caption that redrawShape cleared for it does not come
// back until setText is called.
void KeyboardKey::setShape(std::shared_ptr<Shape> shape) {
    if (shape_ && shape_ != shape) shape_->removeFromSuperview();
    shape_ = std::move(shape);
    redrawShape();
    updateColors();
}

void KeyboardKey::setEnabled(bool enabled) {
    ui::Control::setEnabled(enabled);
    updateColors();
}

void KeyboardKey::setSelected(bool selected) {
    ui::Control::setSelected(selected);
    updateColors();
}

void KeyboardKey::setHighlighted(bool highlighted) {
    ui::Control::setHighlighted(highlighted);
    updateColors();
}

void KeyboardKey::updateLabelFrame() {
    const ui::Size size = bounds().size;
    const double w = size.width;
    const double h = size.height;
    const double i = labelInset_;
    switch (labelOrigin) {
    case Key::KeyOrigin::center: {
        subLabel_->setHidden(false);
        // A sub text pushes the main label down by 12 and the sub label up by 12. On a key 32 by
        // 42 with inset 2 and no vertical inset, the label's centre moves from y 21 to 33 and the
        // sub label's centre lies at 7.
        const double d = subText_.isEmpty() ? 0 : 12;
        subLabel_->setFrame({i, i - d - 4, w - 2 * i, h - 2 * i});
        subLabel_->setTextAlignment(ui::TextAlignment::Center);
        label_->setFrame({i, labelInsetY_ + i + d, w - 2 * i, h - 2 * i});
        label_->setTextAlignment(ui::TextAlignment::Center);
        label_->setVerticalAlignment(ui::LabelVerticalAlignment::Center);
        break;
    }
    case Key::KeyOrigin::leftBottom: {
        subLabel_->setHidden(true);
        // The label is made just as high as its text and set 8 above the bottom edge: a 55 high
        // key with a 20 high text puts it at y 27.
        const double lh = label_->sizeThatFits({w, h}).height;
        label_->setFrame({i + 8, frame().size.height - lh - 8, w - 2 * i, lh});
        label_->setTextAlignment(ui::TextAlignment::Left);
        label_->setVerticalAlignment(ui::LabelVerticalAlignment::Bottom);
        break;
    }
    case Key::KeyOrigin::rightBottom: {
        subLabel_->setHidden(true);
        const double lh = label_->sizeThatFits({w, h}).height;
        // The width is 8 less than in the other cases, so right-aligned text ends labelInset_ + 8
        // before the key's edge.
        label_->setFrame({i, frame().size.height - lh - 8, w - 2 * i - 8, lh});
        label_->setTextAlignment(ui::TextAlignment::Right);
        break;
    }
    }
}

void KeyboardKey::layoutSubviews() {
    // Comes first because the pop-up's frame is part of the box measured below.
    layoutPopupIfNeeded();
    const ui::Rect keyBounds = bounds();
    // The layers must cover both key and pop-up. A key (0, 0, 32, 42) with a pop-up (-12, -54, 56,
    // 50) gives the box (-12, -54, 56, 96).
    const ui::Rect box = popup_ ? keyBounds.united(popup_->frame()) : keyBounds;
    if (keyBounds.size.width == 0 || keyBounds.size.height == 0) return;
    // Skips the costly part when the box has kept its size. A change that leaves the size alone
    // needs relayoutNow, which clears oldBounds_ first.
    if (oldBounds_ && oldBounds_->size == box.size) return;
    oldBounds_ = box;
    ui::Control::layoutSubviews();
    {
        NoImplicitAnimations still;
        background_->setFrame(keyBounds);
        updateLabelFrame();
        displayView_->setFrame(box);
        shadowView_->setFrame(box);
        if (borderView_) borderView_->setFrame(box);
        if (underView_) underView_->setFrame(box);
    }
    // Counts passes that got beyond the two early returns above.
    ++fullLayoutCount_;
    // Needs the frames set above, since the paths are converted between those views.
    refreshLayout();
    redrawShape();
    updateColors();
}

void KeyboardKey::relayoutNow() {
    // Laid out in place: a layout pass from here would climb to the keyboard and lay it all out again.
    oldBounds_.reset();
    layoutSubviews();
}

void KeyboardKey::layoutPopupIfNeeded() {
    const auto setDecorationsHidden = [this](bool hidden) {
        shadowView_->setHidden(hidden);
        if (borderView_) borderView_->setHidden(hidden);
    };
    // A pop-up without a direction has just been opened, so it is placed once here; later passes
    // find the direction set and leave it alone. hidePopup clears the direction for the next
    // opening.
    if (popup_ && !popupDirection_) {
        setDecorationsHidden(false);
        popupDirection_ = Direction::up;
        layoutPopup(Direction::up);
        configurePopup(Direction::up);
        // Told last, when the pop-up already has its frame and connector.
        if (const auto owner = delegate.lock()) owner->willShowPopup(*this, Direction::up);
    } else if (!popup_) {
        // The shadow and outline stay up for as long as the pop-up does.
        setDecorationsHidden(true);
    }
}

void KeyboardKey::layoutPopup(Direction direction) {
    if (!popup_) return;
    if (const auto owner = delegate.lock()) {
        popup_->setFrame(owner->frameForPopup(*this, direction));
        // Uses the bounds that result from the frame just set. An offset of -4 lifts the caption
        // by 4 points inside the pop-up.
        if (popupLabel_) popupLabel_->setFrame(popup_->bounds().offsetBy(0, popupLabelOffsetY));
    } else {
        popup_->setFrame({});
        popup_->setCenter(center());
    }
}

void KeyboardKey::configurePopup(Direction direction) {
    if (connector_) {
        connector_->removeFromSuperview();
        connector_.reset();
    }
    // In this style the pop-up is a separate paddle, so nothing joins it to the key.
    if (isOS27PhoneStyle()) return;
    // The two facing sides are attached: for a pop-up above, the key's upper side and the pop-up's
    // lower one. Both are laid out again at once so their paths follow.
    background_->attach(direction);
    popup_->attach(opposite(direction));
    background_->layoutSubviews();
    popup_->layoutSubviews();
    connector_ = ui::make<KeyboardConnector>(4, underOffset, background_, popup_, background_, popup_, direction,
                                             opposite(direction));
    // Keeps the connector behind the key's other subviews.
    connector_->layer()->setZPosition(-1);
    addSubview(connector_);
}

// Does nothing while a pop-up is open. Font size, text and corner radius are read here, so
// popupFontSize and the layout's isEmojiKeyboard must be set beforehand.
void KeyboardKey::showPopup() {
    if (popup_) return;
    // Lifts the whole key over its neighbours, which the pop-up overlaps; hidePopup sets it back
    // to 0.
    layer()->setZPosition(1000);
    double radius = 9;
    if (isOS27PhoneStyle()) {
        const auto layout = std::dynamic_pointer_cast<KeyboardLayout>(delegate.lock());
        // A delegate that is missing or is not a KeyboardLayout gives the plain radius of 15.
        radius = layout && layout->isEmojiKeyboard ? 20 : 15;
    }
    popup_ = ui::make<KeyboardKeyBackground>(radius, underOffset);
    addSubview(popup_);
    popupLabel_ = ui::make<ui::Label>();
    popupLabel_->setTextAlignment(label_->textAlignment());
    popupLabel_->setFont(label_->font().withSize(popupFontSize));
    popupLabel_->setAdjustsFontSizeToFitWidth(true);
    popupLabel_->setMinimumScaleFactor(0.1);
    popupLabel_->setUserInteractionEnabled(false);
    popupLabel_->setNumberOfLines(1);
    popupLabel_->setFrame(popup_->bounds());
    popupLabel_->setText(label_->text());
    popup_->addSubview(popupLabel_);
    popup_->layer()->removeAllAnimations();
    // Outside the os27 phone style the letter shows in the pop-up alone, and hidePopup brings the
    // key's own label back.
    if (!isOS27PhoneStyle()) label_->setHidden(true);
    // Gives the pop-up its real frame; until this call it has none.
    relayoutNow();
}

void KeyboardKey::hidePopup() {
    if (!popup_) return;
    // The delegate hears of it first, while the pop-up still exists.
    if (const auto owner = delegate.lock()) owner->willHidePopup(*this);
    popupLabel_->removeFromSuperview();
    popupLabel_.reset();
    if (connector_) {
        connector_->removeFromSuperview();
        connector_.reset();
    }
    popup_->removeFromSuperview();
    popup_.reset();
    label_->setHidden(false);
    // Closes the side that was open towards the connector, so the key gets its full outline again.
    background_->attach(std::nullopt);
    background_->layoutSubviews();
    layer()->setZPosition(0);
    popupDirection_.reset();
    // Comes after the pop-up and direction are cleared, so the box shrinks back to the key and the
    // shadow and border are hidden.
    relayoutNow();
}

// Collects the outlines of the parts, each in its own coordinates, into paths in the display
// view's coordinates. The parts are laid out first so that their paths are current.
void KeyboardKey::refreshLayout() {
    background_->layoutSubviews();
    if (popup_) popup_->layoutSubviews();
    if (connector_) connector_->layoutSubviews();

    QPainterPath body;
    QPainterPath edges;
    QPainterPath paddle;
    const ui::View& target = *displayView_;
    const auto addEdges = [&](const KeyboardKeyBackground& part) {
        if (const auto& paths = part.edgePaths())
            for (const QPainterPath& edge : *paths) edges.addPath(movedInto(edge, part, target));
    };
    const bool os27 = isOS27PhoneStyle();
    if (popup_) {
        // The os27 phone style keeps the pop-up out of the body, so it can have a colour of its
        // own; otherwise key, connector and pop-up become one shape.
        if (const auto& fill = popup_->fillPath()) (os27 ? paddle : body).addPath(movedInto(*fill, *popup_, target));
        addEdges(*popup_);
    }
    if (!os27 && connector_) {
        if (const auto& fill = connector_->fillPath()) body.addPath(movedInto(*fill, *connector_, target));
        addEdges(*connector_);
    }
    if (const auto& fill = background_->fillPath()) body.addPath(movedInto(*fill, *background_, target));
    addEdges(*background_);
    // Key, connector and pop-up may overlap, and the default odd-even rule would turn the overlaps
    // into holes.
    body.setFillRule(Qt::WindingFill);

    if (paddleView_) {
        // The paddle path was converted for the display view, so this view needs the same frame.
        // Without a pop-up its curve is emptied.
        paddleView_->setFrame(displayView_->frame());
        paddleView_->setCurve(popup_ ? std::optional<QPainterPath>(paddle) : std::nullopt);
    }
    NoImplicitAnimations still;
    // Renewed while a pop-up is open; at other times the shadow view is hidden.
    if (popup_) shadowLayer_->setShadowPath(body);
    if (underView_) {
        const auto& under = background_->underPath();
        underView_->setCurve(under ? std::optional<QPainterPath>(movedInto(*under, *background_, *underView_)) : std::nullopt);
    }
    displayView_->setCurve(body);
    if (borderView_) borderView_->setCurve(edges);
}

void KeyboardKey::redrawShape() {
    // layoutSubviews calls this on each full pass, so a caption set after an ordinary shape is
    // cleared again at the next one.
    if (!shape_) return;
    // A shift shape without its arrow only adds the lock mark: the key keeps its caption ("shift").
    const auto shift = std::dynamic_pointer_cast<ShiftShape>(shape_);
    if (!shift || shift->enableIcon()) {
        text_.clear();
        label_->setText({});
        updateLabelFrame();
    }
    addSubview(shape_);
    // Leaves 4 points on each side: a key 42 by 42 gives the shape 34 by 34.
    const ui::Rect inset = bounds().insetBy(4, 4);
    shape_->setFrame(inset);
    shape_->layoutSubviews();
}

void KeyboardKey::updateColors() {
    NoImplicitAnimations still;
    const bool os27 = isOS27PhoneStyle();
    // Pressed colours apply when the key is highlighted or selected, and in the os27 phone style
    // also while its pop-up is open. A pressed colour that is not set falls back to the normal
    // one.
    const bool normal = !isHighlighted() && !isSelected() && !(os27 && popup_);
    const ui::Color fill = normal ? color : downColor.value_or(color);
    const ui::Color under = normal ? underColor : downUnderColor.value_or(underColor);
    const ui::Color border = normal ? borderColor : downBorderColor.value_or(borderColor);
    const ui::Color ink = normal ? textColor : downTextColor.value_or(textColor);
    displayView_->setFillColor(fill);
    if (underView_) underView_->setFillColor(under);
    if (borderView_) borderView_->setStrokeColor(border);
    label_->setTextColor(ink);
    if (popupLabel_) popupLabel_->setTextColor(ink);
    if (shape_) shape_->setColor(ink);
    // Must follow the fill above, which it replaces: outside the os27 phone style the body
    // includes the pop-up, so key and pop-up both take popupColor. With a paddle the key keeps its
    // own fill.
    if (popup_) {
        if (os27 && paddleView_) paddleView_->setFillColor(popupColor);
        else displayView_->setFillColor(popupColor);
    }
}

void KeyboardKey::updateRasterization() {
    // The border and under views exist for looks before os26, so the list can hold nulls.
    for (const auto& part : {displayView_, borderView_, underView_}) {
        if (!part) continue;
        part->layer()->setShouldRasterize(shouldRasterize_);
    }
}

void KeyboardKey::setPopupShadow(double opacity, double radius) {
    // Replaces the values from setUp. They show while a pop-up is open, since the shadow view is
    // hidden otherwise.
    shadowLayer_->setShadowOpacity(opacity);
    shadowLayer_->setShadowRadius(radius);
}

void ImageKey::setUp() {
    // The base must build its views first; the picture is then added above them and the base
    // colours can be applied.
    KeyboardKey::setUp();
    imageView_ = ui::make<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    addSubview(imageView_);
    layoutImageView();
    updateColors();
}

// The choice between the two pictures is made in updateColors, so an image set for the state not
// showing is kept until that state comes. No value clears the picture.
void ImageKey::setNormalImage(std::optional<ui::Image> image) {
    normalImage_ = std::move(image);
    updateColors();
}

void ImageKey::setSelectedImage(std::optional<ui::Image> image) {
    selectedImage_ = std::move(image);
    updateColors();
}

void ImageKey::updateColors() {
    KeyboardKey::updateColors();
    if (!imageView_) return;
    // As a template the picture gives its shape alone, and the tint set below gives the colour;
    // this is why key glyphs can be drawn in plain black.
    const auto templated = [](const ui::Image& image) { return image.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate); };
    // A held key without a pressed picture shows its normal one: an engaged shift key gets its picture while
    // highlighted, and keeping the old one would leave it empty or showing the previous state.
    const bool down = isHighlighted() || isSelected();
    const std::optional<ui::Image>& shown = down && selectedImage_ ? selectedImage_ : normalImage_;
    imageView_->setTintColor(down ? downTextColor.value_or(textColor) : textColor);
    imageView_->setImage(shown ? templated(*shown) : ui::Image());
    // The frame follows the picture's size, so a new picture needs a new frame.
    layoutImageView();
}

void ImageKey::refreshLayout() {
    // The base builds the body paths; the picture is placed again because the key's bounds may
    // have changed.
    KeyboardKey::refreshLayout();
    layoutImageView();
}

void ImageKey::layoutImageView() {
    if (!imageView_) return;
    // Without a picture the size is 0, which leaves an empty frame.
    const ui::Size image = imageView_->image().isNull() ? ui::Size{0, 0} : imageView_->image().size();
    const ui::Size key = bounds().size;
    // A 20 by 20 picture on a 42 by 42 key sits at (11, 11). The corner cases below keep 8 points
    // from the edges: (14, 14) at the right and (8, 14) at the left. A picture larger than the key
    // gets negative offsets here and overhangs evenly.
    double x = (key.width - image.width) / 2;
    double y = (key.height - image.height) / 2;
    if (labelOrigin == Key::KeyOrigin::rightBottom) {
        x = key.width - image.width - 8;
        y = key.height - image.height - 8;
    } else if (labelOrigin == Key::KeyOrigin::leftBottom) {
        x = 8;
        y = key.height - image.height - 8;
    }
    imageView_->setFrame({x, y, image.width, image.height});
}

}  // namespace velkaro
