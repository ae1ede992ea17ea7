/*
 * Builds the gallery's demo screens as plain view trees, sized for the device that is current at
 * the time of the call. Small helpers make the root, title, labels and coloured boxes, and one
 * builder per screen arranges them, mostly with fixed frames and a running y. Screens without
 * state hand back just a root view; the table, collection and animation are structs that keep
 * their root together with the objects it works with. The two functions at the end wrap all of
 * these as Screen values and pass the struct along as owner. A device must therefore be chosen
 * before either function is called.
 */
#include "tools/gallery/gallery_screens.h"

#include "platform/foundation/clock.h"
#include "platform/ui/controls/activity_indicator_view.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/scrolling/collection_view.h"
#include "platform/ui/values/device.h"
#include "platform/ui/scrolling/flow_layout.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/controls/page_control.h"
#include "platform/ui/controls/progress_view.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/layers/text_layer.h"
#include "platform/ui/effects/vibrancy_effect.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <QPainter>

#include <functional>

using namespace ui;

namespace gallery {

namespace {

using ViewPtr = std::shared_ptr<View>;


// Read afresh on each call, so nothing here keeps a size from a device that was current earlier.
Size screen() { return Device::current().screenSize(); }

// The root spans the whole screen and is given the device's insets as additional ones, so
// safeAreaLayoutGuide(root) in the constraints screen has the device's margins to work from.
ViewPtr makeRoot(const Color& background = Color::white(0.95)) {
    auto root = ui::make<View>(Rect(Point{}, screen()));
    root->setBackgroundColor(background);
    root->setAdditionalSafeAreaInsets(Device::current().safeAreaInsets());
    return root;
}

// sizeToFit gives the label a size from its text and font. Callers that set a frame or constraints
// afterwards replace that size, so it matters only where neither follows.
std::shared_ptr<Label> makeLabel(const QString& text, double size, FontWeight weight = FontWeight::Regular,
                                 const Color& color = Color::black()) {
    auto label = ui::make<Label>();
    label->setText(text);
    label->setFont(Font::systemFont(size, weight));
    label->setTextColor(color);
    label->sizeToFit();
    return label;
}

// A title at the top of the safe area; content goes below y = 130.
void addTitle(const ViewPtr& root, const QString& title, const Color& color = Color::black()) {
    auto label = makeLabel(title, 34, FontWeight::Bold, color);
    // Placed from the top inset: an inset of 59 puts the title at y 67 to 108. An inset larger
    // than 81 would push its lower edge past the 130 where content may start.
    label->setFrame(Rect(20, Device::current().safeAreaInsets().top + 8, screen().width - 40, 41));
    root->addSubview(label);
}

// Callers that lay the box out by constraints or in a stack pass an empty frame. A radius of half
// the side gives a circle, as for the backdrop's blobs.
ViewPtr box(const Rect& frame, const Color& color, double radius = 12) {
    auto view = ui::make<View>(frame);
    view->setBackgroundColor(color);
    view->layer()->setCornerRadius(radius);
    view->layer()->setCornerCurve(CornerCurve::Continuous);
    return view;
}

// Eight colours, and code that computes an index wraps it with % 8. Change the length and those
// places have to change with it.
const Color palette[] = {Color(1, 0.23, 0.19), Color(1, 0.58, 0), Color(1, 0.8, 0), Color(0.2, 0.78, 0.35),
                         Color(0, 0.48, 1),    Color(0.35, 0.34, 0.84), Color(0.69, 0.32, 0.87), Color(1, 0.18, 0.33)};

ViewPtr constraintsScreen() {
    auto root = makeRoot();
    addTitle(root, "Constraints");
    auto safe = safeAreaLayoutGuide(root);
    auto card = box({}, Color::whiteColor(), 16);
    // With the translation left on, the empty frame would turn into constraints of its own and
    // conflict with those activated below. The boxes, stack and caption turn it off for the same
    // reason.
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(card);
    auto left = box({}, palette[4], 10), right = box({}, palette[3], 10), wide = box({}, palette[1], 10);
    for (const auto& v : {left, right, wide}) {
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
        card->addSubview(v);
    }
    auto a = anchors(card), l = anchors(left), r = anchors(right), w = anchors(wide), s = anchors(safe);
    // The card's height is fixed and the wide box takes what is left: 260 - 16 - 120 - 12 - 16 =
    // 96. Left and right share one width, so on a screen 393 wide the card is 353 and each is (353
    // - 16 - 12 - 16) / 2 = 154.5. The 70 below the safe area clears the title, which ends 49
    // below it.
    LayoutConstraint::activate({
        a.leading.constraintEqualTo(s.leading, 20), a.trailing.constraintEqualTo(s.trailing, -20),
        a.top.constraintEqualTo(s.top, 70), a.height.constraintEqualToConstant(260),
        l.leading.constraintEqualTo(a.leading, 16), l.top.constraintEqualTo(a.top, 16),
        r.leading.constraintEqualTo(l.trailing, 12), r.trailing.constraintEqualTo(a.trailing, -16),
        r.top.constraintEqualTo(l.top), l.width.constraintEqualTo(r.width, 1, 0), l.height.constraintEqualToConstant(120),
        r.height.constraintEqualTo(l.height, 1, 0),
        w.leading.constraintEqualTo(l.leading), w.trailing.constraintEqualTo(r.trailing),
        w.top.constraintEqualTo(l.bottom, 12), w.bottom.constraintEqualTo(a.bottom, -16),
    });
    auto stack = ui::make<StackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setAxis(LayoutAxis::Horizontal);
    stack->setDistribution(StackViewDistribution::FillEqually);
    stack->setSpacing(10);
    root->addSubview(stack);
    // Only the stack places these boxes, so their frames are empty. The index takes every second
    // colour, 1, 3, 5 and 7. In a stack 353 wide, three gaps of 10 leave (353 - 30) / 4 = 80.75
    // for each box.
    for (int i = 0; i < 4; ++i) stack->addArrangedSubview(box({}, palette[(i * 2 + 1) % 8], 8));
    auto st = anchors(stack);
    LayoutConstraint::activate({st.leading.constraintEqualTo(a.leading), st.trailing.constraintEqualTo(a.trailing),
                                st.top.constraintEqualTo(a.bottom, 24), st.height.constraintEqualToConstant(70)});
    auto caption = makeLabel("Two equal boxes, one wide box and a fill-equally stack, all solved by constraints.", 15,
                             FontWeight::Regular, Color::white(0.4));
    // Zero lines means no limit. The caption has no height constraint: its leading and trailing
    // edges fix the width, and the wrapped text has to supply the height.
    caption->setNumberOfLines(0);
    caption->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(caption);
    auto c = anchors(caption);
    LayoutConstraint::activate({c.leading.constraintEqualTo(a.leading, 4), c.trailing.constraintEqualTo(a.trailing, -4),
                                c.top.constraintEqualTo(st.bottom, 20)});
    return root;
}

ViewPtr textScreen() {
    auto root = makeRoot(Color::whiteColor());
    addTitle(root, "Text and fonts");
    double y = 140;
    // Read in step with names below by the same index, so both lists need the same order and the
    // loop's count of 8.
    const FontWeight weights[] = {FontWeight::UltraLight, FontWeight::Light, FontWeight::Regular, FontWeight::Medium,
                                  FontWeight::Semibold, FontWeight::Bold, FontWeight::Heavy, FontWeight::Black};
    const char* names[] = {"Ultralight", "Light", "Regular", "Medium", "Semibold", "Bold", "Heavy", "Black"};
    for (int i = 0; i < 8; ++i) {
        auto label = makeLabel(QString("%1 weight 22").arg(names[i]), 22, weights[i]);
        label->setFrame(Rect(20, y, screen().width - 40, 28));
        root->addSubview(label);
        // A step of 32 for labels 28 high leaves 4 between them. Eight of them move y from 140 to
        // 396, where the digits row begins with 8 more of space.
        y += 32;
    }
    auto digits = makeLabel("09:41 1234567890", 28, FontWeight::Semibold);
    // Replaces the font makeLabel set, so the digits all have one width. The frame is set after
    // it, so the size measured with the first font has no effect.
    digits->setFont(Font::monospacedDigitSystemFont(28, FontWeight::Semibold));
    digits->setFrame(Rect(20, y + 8, screen().width - 40, 36));
    root->addSubview(digits);
    y += 56;
    auto wrapped = makeLabel("A label with several lines wraps at word boundaries and keeps measurement and drawing in "
                             "agreement, so bubbles fit their text exactly. Emoji too: 👋🎉",
                             17);
    wrapped->setNumberOfLines(0);
    wrapped->setFrame(Rect(20, y, screen().width - 40, 110));
    root->addSubview(wrapped);
    y += 120;
    auto truncated = makeLabel("This single line is far too long to fit and ends with an ellipsis", 17, FontWeight::Regular,
                               Color::white(0.4));
    // The line limit is left at its default and the frame is one line high, so the text is cut
    // instead of wrapped as in the label above.
    truncated->setFrame(Rect(20, y, screen().width - 40, 22));
    root->addSubview(truncated);
    y += 36;
    auto centred = makeLabel("Centred, blue", 20, FontWeight::Semibold, Color(0, 0.48, 1));
    centred->setTextAlignment(TextAlignment::Center);
    centred->setFrame(Rect(20, y, screen().width - 40, 26));
    root->addSubview(centred);
    y += 40;
    auto shrunk = makeLabel("Shrinks to fit the width when it must", 30, FontWeight::Bold);
    shrunk->setAdjustsFontSizeToFitWidth(true);
    // The font may go down to half its size, from 30 to 15 points, before the text would have to
    // be cut.
    shrunk->setMinimumScaleFactor(0.5);
    shrunk->setFrame(Rect(20, y, screen().width - 40, 36));
    root->addSubview(shrunk);
    return root;
}

Image sampleImage() {
    // Drawn in points at scale 3, so 120 × 80 becomes 360 × 240 pixels. Painting order matters:
    // the sky fills the ground, then the sun, and the hills go over both.
    return Image::drawn({120, 80}, 3, false, [](QPainter& painter) {
        QLinearGradient sky(0, 0, 0, 80);
        sky.setColorAt(0, QColor(80, 150, 255));
        sky.setColorAt(1, QColor(255, 200, 120));
        painter.fillRect(QRectF(0, 0, 120, 80), sky);
        painter.setBrush(QColor(255, 240, 150));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(85, 28), 12, 12);
        painter.setBrush(QColor(40, 120, 70));
        QPolygonF hills({QPointF(0, 80), QPointF(0, 55), QPointF(35, 38), QPointF(70, 60), QPointF(100, 45), QPointF(120, 52), QPointF(120, 80)});
        painter.drawPolygon(hills);
    });
}

ViewPtr imagesScreen() {
    auto root = makeRoot(Color::whiteColor());
    addTitle(root, "Images and symbols");
    const std::pair<ContentMode, const char*> modes[] = {
        {ContentMode::ScaleToFill, "Fill"}, {ContentMode::ScaleAspectFit, "Fit"}, {ContentMode::ScaleAspectFill, "Aspect fill"}};
    // The 60 is two margins of 20 and two gaps of 10. At 393 wide each view is 111 × 130, taller
    // than it is wide, while the image is 3:2. The modes therefore differ clearly: fitting gives
    // 111 × 74, and aspect fill gives 195 × 130.
    double x = 20, w = (screen().width - 60) / 3;
    for (const auto& [mode, name] : modes) {
        auto view = ui::make<ImageView>(sampleImage());
        view->setFrame(Rect(x, 140, w, 130));
        view->setContentMode(mode);
        // Aspect fill draws wider than the view, so without clipping it would run over its
        // neighbours.
        view->setClipsToBounds(true);
        view->setBackgroundColor(Color::white(0.9));
        view->layer()->setCornerRadius(10);
        root->addSubview(view);
        auto label = makeLabel(name, 13, FontWeight::Medium, Color::white(0.4));
        label->setFrame(Rect(x, 276, w, 18));
        label->setTextAlignment(TextAlignment::Center);
        root->addSubview(label);
        x += w + 10;
    }
    QStringList names = Symbol::names();
    int columns = 6;
    double cell = (screen().width - 40) / columns;
    // Shows up to 48 symbols, 8 rows of 6, and fewer when the list is shorter. At a width of 393 a
    // cell is about 58.8, so full rows reach from y 320 to about 791. Symbol 13, for instance,
    // lands in column 1 of row 2.
    for (int i = 0; i < std::min<int>(int(names.size()), 48); ++i) {
        SymbolConfiguration configuration;
        configuration.pointSize = 26;
        auto view = ui::make<ImageView>(Symbol::image(names[i], configuration));
        view->setFrame(Rect(20 + (i % columns) * cell, 320 + (i / columns) * cell, cell, cell));
        view->setContentMode(ContentMode::Center);
        view->setTintColor(palette[i % 8]);
        root->addSubview(view);
    }
    return root;
}

ViewPtr layersScreen() {
    auto root = makeRoot();
    addTitle(root, "Layers and shapes");
    double w = (screen().width - 60) / 2;
    auto rounded = box(Rect(20, 140, w, 110), palette[4], 24);
    // This box is left unclipped, since a shadow lies outside the bounds and clipping would cut it
    // off.
    rounded->layer()->setShadowOpacity(0.3);
    rounded->layer()->setShadowRadius(10);
    rounded->layer()->setShadowOffset({0, 6});
    root->addSubview(rounded);
    auto bordered = box(Rect(40 + w, 140, w, 110), Color::whiteColor(), 16);
    bordered->layer()->setBorderWidth(4);
    bordered->layer()->setBorderColor(palette[0]);
    // Only two opposite corners, top left and bottom right, are rounded; the other two stay square
    // under the same radius.
    bordered->layer()->setMaskedCorners(MinXMinYCorner | MaxXMaxYCorner);
    root->addSubview(bordered);
    auto gradientHost = box(Rect(20, 270, screen().width - 40, 120), Color::clear(), 20);
    // The gradient is a plain rectangle as large as its host, so the host's clipping is what gives
    // it the rounded corners.
    gradientHost->setClipsToBounds(true);
    auto gradient = ui::make<GradientLayer>();
    gradient->setFrame(Rect(0, 0, screen().width - 40, 120));
    gradient->setColors({palette[6], palette[7], palette[1], palette[2]});
    gradient->setStartPoint({0, 0});
    gradient->setEndPoint({1, 1});
    gradientHost->layer()->addSublayer(gradient);
    auto caption = ui::make<TextLayer>();
    // The host is 40 narrower than the screen, and 72 leaves 16 on both sides of the text. The
    // string is too long for the 92 points of height on purpose, so that the truncation shows.
    caption->setFrame(Rect(16, 14, screen().width - 72, 92));
    caption->setString(QStringLiteral("A wrapped text layer over a gradient, drawn at the screen's scale and cut at "
                                      "the end of the last line that fits its bounds, so this sentence never ends"));
    caption->setFont(Font::systemFont(20, FontWeight::Semibold));
    caption->setFontSize(20);
    caption->setWrapped(true);
    caption->setTruncationMode(TextLayerTruncation::End);
    // A text layer added by hand is told the screen's scale here; at a scale of 1 its text would
    // be drawn coarse on a dense screen.
    caption->setContentsScale(Device::current().scale());
    // Added after the gradient, so it lies above it.
    gradientHost->layer()->addSublayer(caption);
    root->addSubview(gradientHost);
    auto shapeHost = ui::make<View>(Rect(20, 410, screen().width - 40, 220));
    root->addSubview(shapeHost);
    auto ring = ui::make<ShapeLayer>();
    QPainterPath circle;
    circle.addEllipse(QPointF(80, 100), 70, 70);
    ring->setPath(circle);
    ring->setFillColor(Color::clear());
    ring->setStrokeColor(palette[3]);
    ring->setLineWidth(16);
    ring->setLineCap(LineCap::Round);
    // Strokes 72 % of the circle: its length is 2π × 70, about 440, so about 317 points are drawn
    // and the rest stays open. The clear fill keeps the middle empty, and half the line width
    // reaches 8 beyond the radius.
    ring->setStrokeEnd(0.72);
    shapeHost->layer()->addSublayer(ring);
    auto star = ui::make<ShapeLayer>();
    QPainterPath starPath;
    // Ten points, 36 degrees apart, alternate between radius 80 and 32. The angle starts at -90
    // degrees, which is up because y grows downwards: point 0 is (260, 25) and point 1 about
    // (278.8, 79.1). The first point opens the path and the others draw lines; closing it joins
    // the last to the first.
    for (int i = 0; i < 10; ++i) {
        double angle = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? 32 : 80;
        QPointF p(260 + radius * std::cos(angle), 105 + radius * std::sin(angle));
        i ? starPath.lineTo(p) : starPath.moveTo(p);
    }
    starPath.closeSubpath();
    star->setPath(starPath);
    star->setFillColor(palette[2]);
    star->setStrokeColor(palette[1]);
    star->setLineWidth(4);
    star->setLineJoin(LineJoin::Round);
    shapeHost->layer()->addSublayer(star);
    // The radius of 28 is half the height of 56, which makes the ends round.
    auto capsule = box(Rect(20, 650, screen().width - 40, 56), palette[5], 28);
    capsule->setAlpha(0.7);
    auto centred = ui::make<TextLayer>();
    centred->setFrame(Rect(0, 14, screen().width - 40, 28));
    centred->setString(QStringLiteral("Centred text layer"));
    centred->setFontSize(22);
    centred->setAlignmentMode(TextAlignment::Center);
    centred->setContentsScale(Device::current().scale());
    capsule->layer()->addSublayer(centred);
    root->addSubview(capsule);
    return root;
}

// A busy, colourful backdrop so effects have something to work on.
void addBackdrop(const ViewPtr& root) {
    auto gradient = ui::make<GradientLayer>();
    gradient->setFrame(root->bounds());
    gradient->setColors({Color(0.1, 0.3, 0.9), Color(0.7, 0.2, 0.8), Color(1, 0.5, 0.2)});
    gradient->setStartPoint({0, 0});
    gradient->setEndPoint({1, 1});
    // Added before any subview, so the blobs and words lie above the gradient. For the same reason
    // the effects screen calls this before it adds its title and panels.
    root->layer()->addSublayer(gradient);
    for (int i = 0; i < 14; ++i) {
        // Sizes and places come from multiples and remainders, not from random numbers, so each
        // run gives the same picture. On a 393 × 852 screen blob 5 has size 50 + 185 % 90 = 55, x
        // = 485 % 393 = 92 and y = 120 + 655 % 692 = 775.
        double size = 50 + (i * 37) % 90;
        auto blob = box(Rect((i * 97) % int(screen().width), 120 + (i * 131) % int(screen().height - 160), size, size), palette[i % 8], size / 2);
        root->addSubview(blob);
    }
    for (int i = 0; i < 6; ++i) {
        auto stripe = makeLabel("BACKDROP", 44, FontWeight::Black, Color::white(1, 0.85));
        // Words start at y 150, 270, 390, 510, 630 and 750. The glass panels in effectsScreen
        // count on the last three, so move both together.
        stripe->setFrame(Rect(10, 150 + i * 120, screen().width, 50));
        root->addSubview(stripe);
    }
}

ViewPtr effectsScreen() {
    auto root = makeRoot();
    addBackdrop(root);
    addTitle(root, "Effects", Color::whiteColor());
    const std::pair<BlurEffectStyle, const char*> styles[] = {
        {BlurEffectStyle::ExtraLight, "Extra light"}, {BlurEffectStyle::Light, "Light"}, {BlurEffectStyle::Dark, "Dark"},
        {BlurEffectStyle::Prominent, "Prominent"}, {BlurEffectStyle::SystemUltraThinMaterial, "Ultra thin"},
        {BlurEffectStyle::SystemThickMaterialDark, "Thick dark"}};
    double w = (screen().width - 50) / 2;
    for (int i = 0; i < 6; ++i) {
        auto [style, name] = styles[i];
        auto blur = BlurEffect::withStyle(style);
        // Two columns with a gap of 10, rows 110 apart. At 393 wide w is 171.5, so panel 3 sits in
        // column 1 of row 1 at (201.5, 240). The last row ends at 450, above the first glass at
        // 504.
        auto view = ui::make<VisualEffectView>(blur, Rect(20 + (i % 2) * (w + 10), 130 + (i / 2) * 110, w, 100));
        view->setCornerConfiguration(CornerConfiguration::fixed(18));
        // The blur itself says whether it is dark, and the label takes white or black to stay
        // readable on it.
        bool dark = blur->isDark({});
        auto label = makeLabel(name, 17, FontWeight::Semibold, dark ? Color::whiteColor() : Color::black());
        label->setFrame(Rect(14, 12, w - 28, 22));
        view->contentView()->addSubview(label);
        // The vibrancy is made from the same blur object as the panel and goes inside that panel's
        // content view, so the two effects belong together. Its label goes into the vibrant view's
        // own content view in turn.
        auto vibrant = ui::make<VisualEffectView>(std::make_shared<VibrancyEffect>(blur, VibrancyEffectStyle::SecondaryLabel),
                                                          Rect(14, 50, w - 28, 36));
        auto vibrantLabel = makeLabel("vibrant text", 24, FontWeight::Bold, Color::white(0.6));
        vibrantLabel->setFrame(Rect(0, 0, w - 28, 36));
        vibrant->contentView()->addSubview(vibrantLabel);
        view->contentView()->addSubview(vibrant);
        root->addSubview(view);
    }
    // An empty colour means no tint, so only the third glass is coloured. The names below follow
    // the same order.
    const std::pair<GlassEffectStyle, std::optional<Color>> glasses[] = {
        {GlassEffectStyle::Regular, std::nullopt}, {GlassEffectStyle::Clear, std::nullopt}, {GlassEffectStyle::Regular, palette[4]}};
    const char* glassNames[] = {"Glass", "Clear glass", "Tinted glass"};
    // Each glass lies over one of the backdrop's words, so its blur shows.
    for (int i = 0; i < 3; ++i) {
        auto glass = GlassEffect::withStyle(glasses[i].first);
        glass->setTintColor(glasses[i].second);
        // A panel 62 high at 504 covers the word at 510 to 560, and both advance by 120, so the
        // next two pairs line up as well.
        auto view = ui::make<VisualEffectView>(glass, Rect(20, 504 + i * 120, screen().width - 40, 62));
        view->setCornerConfiguration(CornerConfiguration::capsuleShape());
        auto label = makeLabel(glassNames[i], 20, FontWeight::Semibold, Color::whiteColor());
        label->setFrame(Rect(28, 18, 300, 26));
        view->contentView()->addSubview(label);
        root->addSubview(view);
    }
    auto custom = BlurEffect::withStyle(BlurEffectStyle::Light);
    // Radius and tint are set on the effect before the view is made from it, so the view starts
    // with the custom values.
    custom->setCustomRadius(6);
    custom->setCustomTintColor(Color(1, 0.9, 0.2, 0.25));
    auto customView = ui::make<VisualEffectView>(custom, Rect(20, 870, screen().width - 40, 60));
    customView->setCornerConfiguration(CornerConfiguration::fixed(14));
    auto customLabel = makeLabel("Custom radius 6, yellow tint", 17, FontWeight::Medium);
    customLabel->setFrame(Rect(16, 18, 320, 24));
    customView->contentView()->addSubview(customLabel);
    root->addSubview(customView);
    return root;
}

ViewPtr controlsScreen() {
    auto root = makeRoot(Color::white(0.95));
    addTitle(root, "Controls");
    const std::pair<std::optional<ButtonConfiguration>, const char*> buttons[] = {
        {std::nullopt, "System button"}, {ButtonConfiguration::plain(), "Plain"}, {ButtonConfiguration::gray(), "Gray"},
        {ButtonConfiguration::tinted(), "Tinted"}, {ButtonConfiguration::filled(), "Filled"}};
    double y = 140;
    for (const auto& [configuration, title] : buttons) {
        auto button = ui::make<Button>(Rect(20, y, screen().width - 40, 50));
        button->setTitle(title, ControlStateNormal);
        // The system button has no configuration and keeps the style the button starts with; the
        // others take theirs after the title is set.
        if (configuration) button->setConfiguration(configuration);
        root->addSubview(button);
        y += 62;
    }
    // Five buttons with a step of 62 bring y to 450, so the switches start at 460, with x at 20
    // and 100. The first is on and the second off, to show both states.
    for (int i = 0; i < 2; ++i) {
        auto toggle = ui::make<SwitchControl>(Rect(20 + i * 80, y + 10, 51, 31));
        toggle->setOn(i == 0);
        root->addSubview(toggle);
    }
    auto spinner = ui::make<ActivityIndicatorView>(ActivityIndicatorView::Style::Large);
    spinner->setFrame(Rect(200, y + 6, 40, 40));
    spinner->startAnimating();
    root->addSubview(spinner);
    y += 70;
    auto slider = ui::make<Slider>(Rect(20, y, screen().width - 40, 34));
    slider->setValue(0.35);
    root->addSubview(slider);
    y += 56;
    auto progress = ui::make<ProgressView>();
    progress->setFrame(Rect(20, y, screen().width - 40, 4));
    progress->setProgress(0.6);
    root->addSubview(progress);
    y += 30;
    auto pages = ui::make<PageControl>(Rect(20, y, screen().width - 40, 30));
    pages->setNumberOfPages(5);
    pages->setCurrentPage(2);
    pages->setPageIndicatorTintColor(Color::white(0.75));
    pages->setCurrentPageIndicatorTintColor(Color::white(0.2));
    root->addSubview(pages);
    return root;
}

// A card that slides in from the left, grows and fades in on a spring.
struct AnimationScene {
    ViewPtr root = makeRoot(Color::whiteColor());
    ViewPtr card = box(Rect(-200, 300, 160, 160), palette[6], 30);

    AnimationScene() {
        addTitle(root, "Animation");
        card->setAlpha(0.2);
        root->addSubview(card);
        auto target = Rect((screen().width - 240) / 2, 300, 240, 240);
        // The block captures this, so the scene must stay at one address for as long as the block
        // may run. That is why animationScreen builds it in place with make_shared instead of
        // moving it there as stillScreens does with its scenes.
        View::animateWithSpring(0.8, 0, 0.6, 0, 0, [this, target] {
            card->setFrame(target);
            card->setAlpha(1);
            card->setBackgroundColor(palette[4]);
        });
    }
};

// Answers the table from fixed lists. The outer list of rows sets the number of sections, and
// titles needs an entry for each of them; details needs one for each row of the first section.
class GalleryTableSource : public TableViewDataSource {
public:
    QList<QStringList> rows{{"Wi-Fi", "Bluetooth", "Mobile Data", "Personal Hotspot"},
                            {"Notifications", "Sounds & Haptics", "Focus", "Screen Time"},
                            {"General", "Control Centre", "Display & Brightness", "Accessibility", "Wallpaper"}};
    QStringList details{"Home", "On", "", "Off"};
    QStringList titles{"Connections", "Attention", "Device"};
    int numberOfSections(TableView&) override { return int(rows.size()); }
    int numberOfRowsInSection(TableView&, int section) override { return int(rows[section].size()); }
    std::shared_ptr<TableViewCell> cellForRow(TableView& table, const IndexPath& path) override {
        // A dequeued cell may still show its previous row, so text, detail and accessory are set
        // each time, the detail even when it is empty. Leaving one out would let old values
        // reappear while scrolling.
        auto cell = table.dequeueReusableCell("cell", path);
        cell->setText(rows[path.section][path.row()]);
        cell->setDetailText(path.section == 0 ? details[path.row()] : QString());
        // Only "Display & Brightness", row 1 of section 2, gets the checkmark; the rest get the
        // disclosure arrow.
        cell->setAccessoryType(path.section == 2 && path.row() == 1 ? TableViewCellAccessoryType::Checkmark
                                                                   : TableViewCellAccessoryType::DisclosureIndicator);
        return cell;
    }
    QString titleForHeaderInSection(TableView&, int section) override { return titles[section]; }
    // One letter per section, the initials of titles in the same order, so a change there needs
    // one here.
    QStringList sectionIndexTitles(TableView&) override { return {"C", "A", "D"}; }
    QString titleForFooterInSection(TableView&, int section) override {
        return section == 2 ? QStringLiteral("Rows are reused as they scroll.") : QString();
    }
};

struct TableScene {
    std::shared_ptr<GalleryTableSource> source = std::make_shared<GalleryTableSource>();
    ViewPtr root = makeRoot(Color(0.949, 0.949, 0.969));
    TableScene() {
        addTitle(root, "Table");
        auto table = ui::make<TableView>(Rect(0, 120, screen().width, screen().height - 120), TableViewStyle::InsetGrouped);
        // The identifier has to match the one cellForRow dequeues, and it is registered before the
        // data source can ask for cells.
        table->registerCell("cell", TableViewCellStyle::Value1);
        table->setDataSource(source);
        root->addSubview(table);
        // Lays the table out now, so its rows are in place when one is selected without animation.
        table->layoutIfNeeded();
        table->selectRow({1, 2}, false);
    }
};

class GalleryCollectionSource : public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
public:
    int numberOfSections(CollectionView&) override { return 3; }
    int numberOfItemsInSection(CollectionView&, int section) override { return section == 1 ? 7 : 9; }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("tile", path);
        // The shift of 3 per section makes equal positions differ in colour: item 0 takes colours
        // 0, 3 and 6, and item 5 of section 1 wraps round to 0.
        cell->contentView()->setBackgroundColor(palette[(path.item + path.section * 3) % 8]);
        cell->contentView()->layer()->setCornerRadius(14);
        return cell;
    }
    std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView& view, const QString& kind,
                                                                        const IndexPath& path) override {
        auto header = view.dequeueReusableSupplementaryView(kind, "header", path);
        // A header that comes back from reuse already has its label, so one is added only when it
        // is empty; otherwise labels would pile up. The cast below relies on that label being the
        // first subview.
        if (header->subviews().empty()) header->addSubview(makeLabel({}, 20, FontWeight::Bold));
        auto label = std::static_pointer_cast<Label>(header->subviews().front());
        label->setText(QString("Section %1").arg(path.section + 1));
        label->setFrame(Rect(20, 8, 300, 26));
        return header;
    }
    std::optional<Size> sizeForItem(CollectionView& view, CollectionViewFlowLayout&, const IndexPath& path) override {
        // Three columns: 40 is the left and right section inset, 20 the two gaps of 10. At a width
        // of 393 a unit is 111. The first tile of section 1 spans two columns and the gap between
        // them, 232, and 232 + 10 + 111 fills the 353 available. Tiles of section 2 are 0.6 as
        // high, 66.6.
        double unit = (view.bounds().width() - 40 - 20) / 3;
        if (path.section == 1 && path.item == 0) return Size{unit * 2 + 10, unit};
        return Size{unit, path.section == 2 ? unit * 0.6 : unit};
    }
};

struct CollectionScene {
    std::shared_ptr<GalleryCollectionSource> source = std::make_shared<GalleryCollectionSource>();
    ViewPtr root = makeRoot(Color::whiteColor());
    CollectionScene() {
        addTitle(root, "Collection");
        auto layout = std::make_shared<CollectionViewFlowLayout>();
        // The 20 at left and right is the 40 that sizeForItem subtracts; change one and the three
        // columns no longer fill the row.
        layout->setSectionInset({6, 20, 16, 20});
        // The list scrolls vertically, so only the header's height counts and the width can be 0.
        // Its label ends at 8 + 26 = 34, inside the 40.
        layout->setHeaderReferenceSize({0, 40});
        auto collection = ui::make<CollectionView>(Rect(0, 120, screen().width, screen().height - 120), layout);
        collection->registerCell("tile");
        collection->registerSupplementaryView(CollectionViewFlowLayout::elementKindSectionHeader, "header");
        collection->setDataSource(source);
        // The same object supplies the content and the tile sizes; without this call sizeForItem
        // would not be asked.
        collection->setCollectionDelegate(source);
        root->addSubview(collection);
    }
};

}  // namespace

std::vector<Screen> stillScreens() {
    // Moves a finished scene to the heap and passes it along as the Screen's owner, so the data
    // source can live as long as the Screen does. The move is harmless to the table and
    // collection, because their source and root are shared pointers and the objects behind them
    // stay where they are.
    auto scene = [](const QString& name, auto built) {
        auto owner = std::make_shared<decltype(built)>(std::move(built));
        return Screen{name, owner->root, owner};
    };
    return {
        {"constraints", constraintsScreen(), nullptr},
        {"text-and-fonts", textScreen(), nullptr},
        {"images-and-symbols", imagesScreen(), nullptr},
        {"layers-and-shapes", layersScreen(), nullptr},
        {"effects", effectsScreen(), nullptr},
        {"controls", controlsScreen(), nullptr},
        scene("table", TableScene()),
        scene("collection", CollectionScene()),
    };
}

// Building the scene also requests the spring, so call this when the animation is meant to begin,
// with the clock that should drive it already in place.
Screen animationScreen() {
    auto owner = std::make_shared<AnimationScene>();
    return {"animation", owner->root, owner};
}

}  // namespace gallery
