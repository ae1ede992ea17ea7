/*
 * Builds the photo browser's screen in code and switches it between a normal and a zoomed look.
 * viewDidLoad builds either a glass or a plain set of views, as the metrics say; setupBrowser then
 * takes over a step's host and look and plays its album. Two flags drive the styling: isDarkMode
 * comes from the step's look, isDark marks the zoomed look. enterZoomedLook and leaveZoomedLook
 * set isDark and pass through applyInterfaceStyle, which asks for the layout pass that updates the
 * shadows. setupBrowser sets host_, so it must precede anything that touches the status or home
 * bar.
 */
#include "Velkaro/scenes/media/photos/photos_scene_os26_main_view_controller.h"

#include "Velkaro/scenes/media/photos/photos_blur_bands.h"
#include "Velkaro/scenes/media/photos/photos_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"

#include <QPainterPath>

#include <cmath>

namespace velkaro {

namespace {

constexpr double edgeInset = 20, iconsTop = 64, bottomButtonsLift = 8, titleWidth = 220, titleMargin = 60;
constexpr double roundButtonWidth = 44, centerButtonWidth = 160;

const QString spatialIconName = QStringLiteral("button_photos_spatial");
const QString spatialIconDarkName = QStringLiteral("button_photos_spatial_dark_os26");
const QString buttonPlateName = QStringLiteral("button_photos_bg_dark_os26");
const QString bottomPlateName = QStringLiteral("button_photos_bottom_bg_dark_os26");
const QString capsulePlateName = QStringLiteral("button_photos_title_bg_dark_os26");

std::shared_ptr<ui::GlassEffect> clearGlass() { return ui::GlassEffect::withStyle(ui::GlassEffectStyle::Clear); }

}  // namespace

// The title's container and glass are not made here: they depend on the metrics, so addTitle makes
// them while the view loads.
void PhotosSceneOS26MainViewController::setUp() {
    ViewController::setUp();
    overlayImageView = ui::make<ui::ImageView>();
    dateLabel = ui::make<ui::Label>();
    timeLabel = ui::make<ui::Label>();
    labelStackView = ui::make<ui::StackView>();
    titlePlate = ui::make<ui::ImageView>();
    cropButton = ui::make<ui::Button>(ui::ButtonType::System);
    typeIcon = ui::make<ui::ImageView>();
    spatialIcon = ui::make<ui::ImageView>();
    for (const PhotosButton button : photosButtons) buttons[button] = ui::make<ui::Button>(ui::ButtonType::Custom);
    thumbs = ui::make<ThumbnailsViewController>();
    topBlurView = makePhotosBlurBand();
    bottomBlurView = makePhotosBlurBand();
}

// Call this before the view loads: metrics_ decides which views viewDidLoad builds. setupBrowser
// later replaces the look but not the metrics.
void PhotosSceneOS26MainViewController::useLook(const ScreenLook& look, const PhotosOS26Metrics& metrics) {
    look_ = look;
    metrics_ = metrics;
}

std::weak_ptr<PhotosViewer> PhotosSceneOS26MainViewController::weakViewer() {
    return std::static_pointer_cast<PhotosSceneOS26MainViewController>(shared_from_this());
}

void PhotosSceneOS26MainViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const auto& root = view();
    const ScreenLook& look = currentLook();
    // Later subviews lie above earlier ones, so the overlay and the blur bands go in before the
    // icons, buttons and title.
    addOverlay(root);
    addPhotosBlurBands(root, topBlurView, bottomBlurView);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    for (const auto& icon : {typeIcon, spatialIcon}) {
        icon->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(icon);
    }
    spatialIcon->setImage(photosPicture(look, spatialIconName));
    ui::LayoutConstraint::activate({ui::anchors(typeIcon).left.constraintEqualTo(edges.left, edgeInset),
                                    ui::anchors(typeIcon).top.constraintEqualTo(safe.top, iconsTop),
                                    ui::anchors(spatialIcon).right.constraintEqualTo(edges.right, -edgeInset),
                                    ui::anchors(spatialIcon).top.constraintEqualTo(safe.top, iconsTop)});
    dateLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    dateLabel->setTextColor(PhotosOS26Look::label(false));
    timeLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
    timeLabel->setTextColor(PhotosOS26Look::secondaryLabel(false));
    labelStackView->setAxis(ui::LayoutAxis::Vertical);
    labelStackView->setSpacing(2);
    labelStackView->setAlignment(ui::StackViewAlignment::Center);
    labelStackView->addArrangedSubview(dateLabel);
    labelStackView->addArrangedSubview(timeLabel);
    dateLabel->setText(QStringLiteral("June 13, 2020"));
    timeLabel->setText(QStringLiteral("1:18 PM"));
    setupButton(PhotosButton::back, roundButtonWidth);
    setupButton(PhotosButton::more, roundButtonWidth);
    setupButton(PhotosButton::share, roundButtonWidth);
    setupButton(PhotosButton::center, centerButtonWidth);
    setupButton(PhotosButton::trash, roundButtonWidth);
    const auto& back = buttons[PhotosButton::back];
    root->addSubview(back);
    root->addSubview(buttons[PhotosButton::more]);
    const auto backAt = ui::anchors(back);
    ui::LayoutConstraint::activate({backAt.left.constraintEqualTo(edges.left, edgeInset), backAt.top.constraintEqualTo(safe.top),
                                    ui::anchors(buttons[PhotosButton::more]).right.constraintEqualTo(edges.right, -edgeInset),
                                    ui::anchors(buttons[PhotosButton::more]).centerY.constraintEqualTo(backAt.centerY)});
    // The title is tied to the back button's vertical centre, so that button has to be in the root
    // already.
    addTitle(root);
    const auto& share = buttons[PhotosButton::share];
    for (const PhotosButton bottom : {PhotosButton::share, PhotosButton::center, PhotosButton::trash}) root->addSubview(buttons[bottom]);
    const auto shareAt = ui::anchors(share), centerAt = ui::anchors(buttons[PhotosButton::center]), trashAt = ui::anchors(buttons[PhotosButton::trash]);
    // Vertically, share alone is tied to the bottom, 8 above the safe area; the other two follow
    // its centre.
    ui::LayoutConstraint::activate({shareAt.left.constraintEqualTo(edges.left, edgeInset), shareAt.bottom.constraintEqualTo(safe.bottom, -bottomButtonsLift),
                                    trashAt.right.constraintEqualTo(edges.right, -edgeInset), trashAt.centerY.constraintEqualTo(shareAt.centerY),
                                    centerAt.centerY.constraintEqualTo(shareAt.centerY), centerAt.centerX.constraintEqualTo(edges.centerX)});
    applyInterfaceStyle();
    // showControls raises the bands' alpha to 1 with the other controls, so the hidden flag is
    // what keeps them out of the normal look; enterZoomedLook clears it in a light look.
    topBlurView->setHidden(true);
    bottomBlurView->setHidden(true);
    addThumbnails(*this, root);
    addCropButton(root);
}

// With glass, the title is a container holding the plate, the glass above it and the labels inside
// the glass. Without it the label stack itself is the title, and titleContainer, titleGlass and
// titleWidthConstraint stay null, which later methods test before using them.
void PhotosSceneOS26MainViewController::addTitle(const std::shared_ptr<ui::View>& root) {
    if (metrics_.systemHasGlass) {
        titleContainer = ui::make<ui::View>();
        titlePlate->setHidden(true);
        titlePlate->setTranslatesAutoresizingMaskIntoConstraints(false);
        titleContainer->addSubview(titlePlate);
        pinEdgesToSuperview(titlePlate);
        titleGlass = ui::make<ui::VisualEffectView>(clearGlass());
        titleGlass->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        titleGlass->setClipsToBounds(true);
        titleGlass->setTranslatesAutoresizingMaskIntoConstraints(false);
        titleContainer->addSubview(titleGlass);
        pinEdgesToSuperview(titleGlass);
        labelStackView->setTranslatesAutoresizingMaskIntoConstraints(false);
        titleGlass->contentView()->addSubview(labelStackView);
        const auto content = ui::anchors(titleGlass->contentView()), labels = ui::anchors(labelStackView);
        // The starting width of 220 lasts until fitTitleWidth below replaces the constant.
        titleWidthConstraint = ui::anchors(titleContainer).width.constraintEqualToConstant(titleWidth);
        ui::LayoutConstraint::activate({labels.centerX.constraintEqualTo(content.centerX), labels.centerY.constraintEqualTo(content.centerY),
                                        titleWidthConstraint, ui::anchors(titleContainer).height.constraintEqualToConstant(titleHeight)});
        titleView = titleContainer;
    } else {
        titleView = labelStackView;
    }
    titleView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(titleView);
    ui::LayoutConstraint::activate({ui::anchors(titleView).centerX.constraintEqualTo(ui::anchors(root).centerX),
                                    ui::anchors(titleView).centerY.constraintEqualTo(ui::anchors(buttons[PhotosButton::back]).centerY)});
    fitTitleWidth();
    updateTitleVisibility();
}

void PhotosSceneOS26MainViewController::fitTitleWidth() {
    if (!titleWidthConstraint) return;
    // The wider line by its own text: before its first layout the stack has not arranged its lines and
    // would measure nothing, which left a scene without photos a capsule too narrow for its date.
    const double widest = std::max(dateLabel->intrinsicContentSize().width, timeLabel->intrinsicContentSize().width);
    // Widths of 101.3 and 45 give 102 + 60 = 162; the labels are centred, so about 30 stays free
    // on each side. Rounding up keeps the wider line from losing a fraction of a point.
    titleWidthConstraint->setConstant(std::ceil(widest) + titleMargin);
}

void PhotosSceneOS26MainViewController::addCropButton(const std::shared_ptr<ui::View>& root) {
    cropButton->setFrame({50, 50, 60, 28});
    cropButton->setTitle(QStringLiteral("Crop"), ui::ControlStateNormal);
    cropButton->titleLabel()->setFont(ui::Font::boldSystemFont(15));
    cropButton->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    if (metrics_.systemHasGlass) {
        auto configuration = ui::ButtonConfiguration::glass();
        configuration.cornerStyle = ui::ButtonConfiguration::CornerStyle::Capsule;
        configuration.baseForegroundColor = ui::Color::whiteColor();
        configuration.title = QStringLiteral("Crop");
        cropButton->setConfiguration(configuration);
        cropButton->titleLabel()->setFont(ui::Font::boldSystemFont(15));
    }
    cropButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(cropButton);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), crop = ui::anchors(cropButton);
    ui::LayoutConstraint::activate({crop.top.constraintEqualTo(safe.top, 8), crop.right.constraintEqualTo(edges.right, -edgeInset),
                                    crop.width.constraintEqualToConstant(64)});
    cropButton->setAlpha(0);
}

void PhotosSceneOS26MainViewController::setupButton(PhotosButton which, double width) {
    const auto& button = buttons[which];
    const ui::Image icon = buttonIcon(PhotosPictureNames::button(which));
    if (metrics_.systemHasGlass) {
        auto glass = ui::make<ui::VisualEffectView>(clearGlass());
        glass->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        // The glass covers the whole button, so it must let touches pass through to it.
        glass->setUserInteractionEnabled(false);
        glass->setHidden(true);
        glass->setTranslatesAutoresizingMaskIntoConstraints(false);
        button->insertSubview(glass, 0);
        pinEdgesToSuperview(glass);
        buttonGlass[which] = glass;
        auto configuration = ui::ButtonConfiguration::plain();
        configuration.image = icon;
        configuration.cornerStyle = ui::ButtonConfiguration::CornerStyle::Capsule;
        button->setConfiguration(configuration);
    } else {
        button->setImage(icon, ui::ControlStateNormal);
    }
    button->setTintColor(PhotosOS26Look::label(false));
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(button).width.constraintEqualToConstant(width),
                                    ui::anchors(button).height.constraintEqualToConstant(buttonHeight)});
    auto plate = ui::make<ui::ImageView>();
    plate->setHidden(true);
    plate->setUserInteractionEnabled(false);
    plate->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Also inserted at index 0, so the plate ends up beneath the glass added earlier.
    button->insertSubview(plate, 0);
    pinEdgesToSuperview(plate);
    buttonPlates[which] = plate;
    // Round like the glass it stands in for.
    button->layer()->setCornerRadius(buttonHeight / 2);
}

ui::Image PhotosSceneOS26MainViewController::buttonIcon(const QString& name) const {
    const ui::Image icon = photosPicture(currentLook(), name);
    // Template rendering draws the icon in the button's tint, which applyInterfaceStyle sets to
    // black or white. An empty picture is passed on as it is.
    return icon.size().isEmpty() ? icon : icon.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
}

void PhotosSceneOS26MainViewController::setButtonIcon(PhotosButton which, const QString& name) {
    const auto& button = buttons[which];
    if (!metrics_.systemHasGlass) {
        button->setImage(buttonIcon(name), ui::ControlStateNormal);
        return;
    }
    auto configuration = button->configuration();
    if (!configuration) return;
    configuration->image = buttonIcon(name);
    // configuration is a local copy, so the new icon shows only once it is set back.
    button->setConfiguration(configuration);
}

QString PhotosSceneOS26MainViewController::iconSuffix(bool dark) const {
    // A dark look wins over the zoom flag: the back icon becomes button_photos_back_dark_os26
    // whether zoomed or not. In a light look only the zoomed state adds ScreenLook::darkSuffix,
    // and the normal state uses the plain name.
    if (isDarkMode) return PhotosPictureNames::darkOS26Suffix;
    return dark ? ScreenLook::darkSuffix : QString();
}

void PhotosSceneOS26MainViewController::applyButtonIcons(bool dark) {
    for (const PhotosButton button : photosButtons) setButtonIcon(button, PhotosPictureNames::button(button) + iconSuffix(dark));
}

// A type without an icon gives an empty image, so setting the result clears the icon of the photo
// before.
ui::Image PhotosSceneOS26MainViewController::typeIconImage(PhotoType type, bool dark) const {
    const std::optional<QString> name = PhotosPictureNames::typeIcon(type);
    return name ? photosPicture(currentLook(), *name + iconSuffix(dark)) : ui::Image();
}

void PhotosSceneOS26MainViewController::applyInterfaceStyle() {
    const bool darkStyle = isDark || isDarkMode;
    const auto style = darkStyle ? ui::UserInterfaceStyle::Dark : ui::UserInterfaceStyle::Light;
    if (titleContainer) titleContainer->setOverrideUserInterfaceStyle(style);
    for (const auto& [which, button] : buttons) {
        button->setOverrideUserInterfaceStyle(style);
        button->setTintColor(PhotosOS26Look::label(darkStyle));
    }
    dateLabel->setTextColor(PhotosOS26Look::label(darkStyle));
    // In a dark look the time takes the full label colour like the date; in a light look it stays
    // dimmer, zoomed or not.
    timeLabel->setTextColor(isDarkMode ? PhotosOS26Look::label(darkStyle) : PhotosOS26Look::secondaryLabel(darkStyle));
    // True only when neither flag is set: shadows belong to the normal state of a light look.
    showButtonShadow = isDark ? false : !isDarkMode;
    applyButtonBackgrounds();
    // The shadows are applied in viewDidLayoutSubviews, so the new flag needs a layout pass to
    // show.
    view()->setNeedsLayout();
}

// One of three backings shows behind the buttons and title: clear glass when zoomed, picture
// plates in a dark look, plain white otherwise. Zoom wins, so a zoomed dark look has glass and no
// plates. Without system glass there are no buttonGlass entries to use, hence the early return.
void PhotosSceneOS26MainViewController::applyButtonBackgrounds() {
    if (!metrics_.systemHasGlass) return;
    const bool plates = isDarkMode && !isDark;
    const ui::Color behind = plates ? ui::Color::clear() : ui::Color::whiteColor();
    for (const auto& [which, button] : buttons) {
        buttonGlass[which]->setHidden(!isDark);
        button->setBackgroundColor(isDark ? ui::Color::clear() : behind);
    }
    if (titleGlass) {
        // Only the effect is dropped, not the view: the labels sit in the glass's content view,
        // and hiding it would hide them too.
        titleGlass->setEffect(isDark ? clearGlass() : nullptr);
        titleGlass->setBackgroundColor(isDark ? ui::Color::clear() : behind);
    }
    for (const auto& [which, plate] : buttonPlates) plate->setHidden(!plates);
    titlePlate->setHidden(!plates);
    // The plates are already hidden here, so their pictures are loaded only when they will be
    // seen.
    if (!plates) return;
    const ScreenLook look = currentLook();
    const ui::Image roundPlate = photosPicture(look, buttonPlateName), bottomPlate = photosPicture(look, bottomPlateName);
    buttonPlates[PhotosButton::back]->setImage(roundPlate);
    buttonPlates[PhotosButton::more]->setImage(roundPlate);
    buttonPlates[PhotosButton::share]->setImage(bottomPlate);
    buttonPlates[PhotosButton::trash]->setImage(bottomPlate);
    buttonPlates[PhotosButton::center]->setImage(capsulePlateImage(buttonHeight));
    titlePlate->setImage(capsulePlateImage(titleHeight));
}

ui::Image PhotosSceneOS26MainViewController::capsulePlateImage(double height) const {
    const ui::Image plate = photosPicture(currentLook(), capsulePlateName);
    const QImage pixels = plate.pixels();
    if (pixels.isNull() || !(height > 0)) return {};
    // The second argument is the scale: a plate 132 pixels tall wanted at 44 points gets 132 / 44
    // = 3. Caps of half the height, 22 points, keep the round ends whole while the middle tiles to
    // the width needed.
    const ui::Image sized(pixels, pixels.height() / height);
    return sized.resizable({0, height / 2, 0, height / 2}, ui::ImageResizingMode::Tile);
}

void PhotosSceneOS26MainViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    std::vector<std::shared_ptr<ui::View>> shadowed;
    for (const auto& [which, button] : buttons) shadowed.push_back(button);
    if (titleContainer) shadowed.push_back(titleContainer);
    for (const auto& item : shadowed) {
        const auto& layer = item->layer();
        if (!showButtonShadow) {
            layer->setShadowOpacity(0);
            continue;
        }
        // The path is a capsule made from the current bounds, so it is rebuilt on each layout; a
        // stale one would leave the shadow at an old size, for instance after fitTitleWidth widens
        // the title.
        const ui::Rect bounds = item->bounds();
        QPainterPath path;
        path.addRoundedRect(bounds.toQt(), bounds.height() / 2, bounds.height() / 2);
        layer->setShadowColor(ui::Color::black());
        layer->setShadowOpacity(0.1);
        layer->setShadowRadius(6);
        layer->setShadowOffset({0, 10});
        layer->setShadowPath(path);
    }
}

void PhotosSceneOS26MainViewController::setupBrowser(const PhotosBrowserStep& step) {
    host_ = step.host;
    look_ = step.screenLook;
    stepLifetime_ = step.lifetime;
    isDarkMode = step.screenLook.isDark();
    playAlbum(step.settings, view(), UnsetSwitches::keep);
    spatialIcon->setImage(photosPicture(step.screenLook, isDarkMode ? spatialIconDarkName : spatialIconName));
    // A step starts in the normal look, even if the last one ended zoomed. applyNormalLook is
    // called directly and leaves the status bar and home bar as they are, unlike leaveZoomedLook,
    // which also restyles those.
    isDark = false;
    applyNormalLook();
    // applyNormalLook sets the background only while the controls are showing; this sets it in
    // either case.
    view()->setBackgroundColor(isDarkMode ? ui::Color::black() : step.screenLook.color(ui::Color::whiteColor()));
}

void PhotosSceneOS26MainViewController::showPhotoInfo(const PhotosData& record) {
    dateLabel->setText(record.date);
    timeLabel->setText(record.time);
    updateTitleVisibility();
    fitTitleWidth();
    // Kept so that entering or leaving the zoomed look can redraw the icon without the record.
    currentDataType = record.type;
    typeIcon->setImage(typeIconImage(currentDataType, false));
}

// Text of blanks alone counts as empty. The title goes only when both lines do, so a photo with
// just a time still shows it.
void PhotosSceneOS26MainViewController::updateTitleVisibility() {
    const bool noDate = dateLabel->text().trimmed().isEmpty(), noTime = timeLabel->text().trimmed().isEmpty();
    dateLabel->setHidden(noDate);
    timeLabel->setHidden(noTime);
    if (titleView) titleView->setHidden(noDate && noTime);
}

// The views that fade together. The thumbnails and the crop button are left out because
// showControls treats them differently: thumbnails are not brought back while zoomed, and the crop
// button keeps alpha 0.
std::vector<std::shared_ptr<ui::View>> PhotosSceneOS26MainViewController::controls() const {
    std::vector<std::shared_ptr<ui::View>> shown{topBlurView, bottomBlurView, typeIcon, spatialIcon};
    if (titleContainer) shown.push_back(titleContainer);
    for (const auto& [which, button] : buttons) shown.push_back(button);
    return shown;
}

// Works on the controls through alpha alone, so the hidden flags that the current look set on the
// bands survive until showControls.
void PhotosSceneOS26MainViewController::hideControls() {
    if (const auto bar = host_->statusBar()) bar->view()->setAlpha(0);
    for (const auto& control : controls()) control->setAlpha(0);
    thumbs->view()->setAlpha(0);
    view()->setBackgroundColor(ui::Color::black());
}

void PhotosSceneOS26MainViewController::showControls() {
    if (const auto bar = host_->statusBar()) bar->view()->setAlpha(1);
    for (const auto& control : controls()) control->setAlpha(1);
    // While zoomed the thumbnails' alpha is left as it is; applyNormalLook raises it when the zoom
    // is left with the controls showing.
    if (isDark) {
        view()->setBackgroundColor(ui::Color::black());
    } else {
        view()->setBackgroundColor(isDarkMode ? ui::Color::black() : currentLook().color(ui::Color::whiteColor()));
        thumbs->view()->setAlpha(1);
    }
    cropButton->setAlpha(0);
}

void PhotosSceneOS26MainViewController::setStatusBarStyle(bool light) {
    host_->changeStatusBar([light](StatusBarState& state) {
        state.statusBarStyle = light ? StatusBarState::Content::light : StatusBarState::Content::dark;
        state.visible = true;
    });
}

void PhotosSceneOS26MainViewController::enterZoomedLook() {
    isDark = true;
    setStatusBarStyle(true);
    host_->fakeHomeBar()->setBackgroundColor(currentLook().color(ui::Color::whiteColor()));
    typeIcon->setImage(typeIconImage(currentDataType, true));
    topBlurView->setHidden(isDarkMode);
    bottomBlurView->setHidden(isDarkMode);
    applyButtonIcons(true);
    applyInterfaceStyle();
    if (isShowingControls) view()->setBackgroundColor(ui::Color::black());
}

void PhotosSceneOS26MainViewController::leaveZoomedLook() {
    isDark = false;
    setStatusBarStyle(isDarkMode);
    // The home bar contrasts with the page: white on a dark look's black, black on a light look's
    // white.
    host_->fakeHomeBar()->setBackgroundColor(currentLook().color(isDarkMode ? ui::Color::whiteColor() : ui::Color::black()));
    applyNormalLook();
}

// Shared by setupBrowser and leaveZoomedLook. Both clear isDark first, since applyInterfaceStyle
// and the backings depend on it.
void PhotosSceneOS26MainViewController::applyNormalLook() {
    typeIcon->setImage(typeIconImage(currentDataType, false));
    topBlurView->setHidden(true);
    bottomBlurView->setHidden(true);
    applyButtonIcons(false);
    applyInterfaceStyle();
    // With the controls hidden, the page keeps its background and thumbnail alpha; showControls
    // sets both when the controls return.
    if (!isShowingControls) return;
    view()->setBackgroundColor(isDarkMode ? ui::Color::black() : currentLook().color(ui::Color::whiteColor()));
    thumbs->view()->setAlpha(1);
}

void PhotosSceneOS26MainViewController::afterStepDelay(double seconds, std::function<void(PhotosViewer&)> work) {
    // The viewer is handed over weakly, so waiting work does not keep it alive. stepLifetime_ goes
    // with the call, tying the work to the step that was current when it was queued.
    foundation::DispatchQueue::main().asyncAfter(
        seconds, foundation::guard(weakViewer(), [work = std::move(work)](PhotosViewer& viewer) { work(viewer); }), stepLifetime_);
}

void PhotosSceneOS26MainViewController::endStep() {
    if (didEndAction) didEndAction();
}

// Undoes just the status bar part of hideControls and leaves the other controls as they are.
void PhotosSceneOS26MainViewController::restoreStatusBar() {
    if (const auto bar = host_->statusBar()) bar->view()->setAlpha(1);
}

}  // namespace velkaro
