/*
 * Plays the photo viewer of the older looks and registers the choice between it and the newest
 * one. Views are created in setUp and arranged once in viewDidLoad; each step then runs through
 * playAlbum, and the shared viewer logic calls back here to show a photo's details or hide and
 * show the controls. Two pieces of state tie these calls together: isDark, which decides the
 * backdrop and whether the strip returns, and currentDataType, which lets the type icon be redrawn
 * when the look changes.
 */
#include "Velkaro/scenes/media/photos/photos_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/media/photos/photos_blur_bands.h"
#include "Velkaro/scenes/media/photos/photos_pictures.h"
#include "Velkaro/scenes/media/photos/photos_scene_os26_view_controller.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

namespace velkaro {

namespace {

constexpr double edgeInset = 20, bottomButtonsLift = 8;

// Kept as a plain colour and passed through the look's color() at each use, so it follows the look
// in force at that time.
const ui::Color gray = ui::Color::white(0.5);

}  // namespace

void PhotosSceneViewController::registerScreen() {
    registerPhotosPictures();
    // The look is examined each time a screen is made, not at registration, so one key serves both
    // screens.
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance look) -> std::shared_ptr<ScenePlayerViewController> {
        if (photosUsesNewestScreen(look)) return ui::make<PhotosSceneOS26ViewController>();
        return ui::make<PhotosSceneViewController>();
    });
}

void PhotosSceneViewController::setUp() {
    ScenePlayerViewController::setUp();
    overlayImageView = ui::make<ui::ImageView>();
    dateLabel = ui::make<ui::Label>();
    timeLabel = ui::make<ui::Label>();
    cropButton = ui::make<ui::Button>(ui::ButtonType::System);
    typeIcon = ui::make<ui::ImageView>();
    // Fills the map for each entry of photosButtons, so the loops over the map reach them all and
    // the lookups by key in viewDidLoad find a real button.
    for (const PhotosButton button : photosButtons) buttons[button] = ui::make<BlurButton>();
    thumbs = ui::make<ThumbnailsViewController>();
    topBlurView = makePhotosBlurBand();
    bottomBlurView = makePhotosBlurBand();
}

void PhotosSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    // Later subviews draw over earlier ones, so the overlay and blur bands go in first and the
    // buttons, strip and crop button land on top of them.
    addOverlay(root);
    addPhotosBlurBands(root, topBlurView, bottomBlurView);
    // The bands belong to the dark chrome; applyChromeLook reveals them.
    topBlurView->setHidden(true);
    bottomBlurView->setHidden(true);
    addTopChrome(root);
    setButtonPictures(false);
    addBottomButtons(root);
    addThumbnails(*this, root);
    addCropButton(root);
}

void PhotosSceneViewController::addTopChrome(const std::shared_ptr<ui::View>& root) {
    const auto& back = buttons[PhotosButton::back];
    const auto& more = buttons[PhotosButton::more];
    // The casts give the list a single element type, as an initializer list cannot mix pointers to
    // different classes.
    for (const auto& view : {std::static_pointer_cast<ui::View>(back), std::static_pointer_cast<ui::View>(more),
                             std::static_pointer_cast<ui::View>(typeIcon)}) {
        // Without this the view's autoresizing mask would become constraints of its own and
        // conflict with those activated below.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(view);
    }
    dateLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Semibold));
    timeLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
    timeLabel->setTextColor(screenLook().color(gray));
    auto labels = ui::make<ui::StackView>();
    labels->setAxis(ui::LayoutAxis::Vertical);
    labels->setSpacing(2);
    labels->addArrangedSubview(dateLabel);
    labels->addArrangedSubview(timeLabel);
    labels->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(labels);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto backAt = ui::anchors(back), moreAt = ui::anchors(more), iconAt = ui::anchors(typeIcon), labelsAt = ui::anchors(labels);
    // The back button anchors the whole group: the other button and the labels centre on it
    // vertically and the type icon hangs 12 points beneath it, so moving it moves them all. The
    // views must already be in root, since constraints need a common ancestor.
    ui::LayoutConstraint::activate({
        iconAt.left.constraintEqualTo(backAt.left), iconAt.top.constraintEqualTo(backAt.bottom, 12),
        labelsAt.centerX.constraintEqualTo(edges.centerX),
        backAt.left.constraintEqualTo(edges.left, edgeInset), backAt.top.constraintEqualTo(safe.top),
        moreAt.right.constraintEqualTo(edges.right, -edgeInset), moreAt.centerY.constraintEqualTo(backAt.centerY),
        labelsAt.centerY.constraintEqualTo(backAt.centerY),
    });
    // Starting texts, which stay on screen until showPhotoInfo replaces them with a record's own.
    dateLabel->setText(QStringLiteral("June 13, 2020"));
    timeLabel->setText(QStringLiteral("1:18 PM"));
    labels->setAlignment(ui::StackViewAlignment::Center);
}

void PhotosSceneViewController::addBottomButtons(const std::shared_ptr<ui::View>& root) {
    const auto& share = buttons[PhotosButton::share];
    const auto& center = buttons[PhotosButton::center];
    const auto& trash = buttons[PhotosButton::trash];
    for (const auto& button : {share, center, trash}) {
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(button);
    }
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    const auto shareAt = ui::anchors(share), centerAt = ui::anchors(center), trashAt = ui::anchors(trash);
    // The share button sets the height of the row, 8 points above the safe area's bottom, and the
    // other two follow its centre.
    ui::LayoutConstraint::activate({
        shareAt.left.constraintEqualTo(edges.left, edgeInset), shareAt.bottom.constraintEqualTo(safe.bottom, -bottomButtonsLift),
        trashAt.right.constraintEqualTo(edges.right, -edgeInset), trashAt.centerY.constraintEqualTo(shareAt.centerY),
        centerAt.centerY.constraintEqualTo(shareAt.centerY), centerAt.centerX.constraintEqualTo(edges.centerX),
    });
}

void PhotosSceneViewController::addCropButton(const std::shared_ptr<ui::View>& root) {
    // This frame matters even though constraints take over later: the blur view below copies its
    // size from these bounds.
    cropButton->setFrame({50, 50, 60, 28});
    cropButton->setTitle(QStringLiteral("Crop"), ui::ControlStateNormal);
    cropButton->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Bold));
    cropButton->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    // Half of the 28 point frame height, which makes the ends round; clipping then cuts the blur
    // to the same shape.
    cropButton->layer()->setCornerRadius(14);
    cropButton->setClipsToBounds(true);
    auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    blur->setFrame(cropButton->bounds());
    // Lets the blur grow with the button, for example from the initial 60 points to the 64 the
    // width constraint asks for.
    blur->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    // Otherwise the blur could take touches meant for the button.
    blur->setUserInteractionEnabled(false);
    cropButton->insertSubview(blur, 0);
    cropButton->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(cropButton);
    const auto edges = ui::anchors(root), safe = ui::anchors(ui::safeAreaLayoutGuide(root)), crop = ui::anchors(cropButton);
    ui::LayoutConstraint::activate({crop.top.constraintEqualTo(safe.top, 8), crop.right.constraintEqualTo(edges.right, -edgeInset),
                                    crop.width.constraintEqualToConstant(64)});
    // Starts invisible, because it occupies the same top right corner as another button.
    cropButton->setAlpha(0);
}

void PhotosSceneViewController::play(const Step& step) {
    // Switches that a step leaves out are turned off here instead of keeping the value of the step
    // before.
    playAlbum(step.settings, view(), UnsetSwitches::off);
    view()->setBackgroundColor(step.screenLook.color(ui::Color::whiteColor()));
}

void PhotosSceneViewController::showPhotoInfo(const PhotosData& record) {
    dateLabel->setText(record.date);
    timeLabel->setText(record.time);
    // Remembered so that applyChromeLook can draw the icon again in the other shade without having
    // the record.
    currentDataType = record.type;
    // The light icon, whatever look the chrome is in.
    showTypeIcon(false);
}

void PhotosSceneViewController::showTypeIcon(bool dark) {
    const std::optional<QString> name = PhotosPictureNames::typeIcon(currentDataType);
    // A type without an icon name gets an empty image, which also removes the icon left by the
    // previous photo.
    typeIcon->setImage(name ? photosPicture(screenLook(), *name + (dark ? ScreenLook::darkSuffix : QString())) : ui::Image());
}

void PhotosSceneViewController::setButtonPictures(bool dark) {
    const ScreenLook look = screenLook();
    for (const auto& [button, view] : buttons) {
        view->button->setImage(photosPicture(look, PhotosPictureNames::button(button) + (dark ? ScreenLook::darkSuffix : QString())),
                               ui::ControlStateNormal);
    }
}

// Fades everything that hides and shows as one group, including the host's status bar where there
// is one. The strip and the crop button are left out, because their visibility also depends on the
// zoomed state.
void PhotosSceneViewController::setChromeAlpha(double alpha) {
    if (const auto bar = host()->statusBar()) bar->view()->setAlpha(alpha);
    topBlurView->setAlpha(alpha);
    bottomBlurView->setAlpha(alpha);
    typeIcon->setAlpha(alpha);
    for (const auto& [button, view] : buttons) view->setAlpha(alpha);
    dateLabel->setAlpha(alpha);
    timeLabel->setAlpha(alpha);
}

void PhotosSceneViewController::hideControls() {
    setChromeAlpha(0);
    thumbs->view()->setAlpha(0);
    // Photos stand on black while the controls are hidden, whatever the look; showControls chooses
    // the backdrop again.
    view()->setBackgroundColor(ui::Color::black());
}

void PhotosSceneViewController::showControls() {
    setChromeAlpha(1);
    // In the dark state the strip is left as it was. After hideControls that is alpha 0, so
    // showing the controls again brings back the buttons but not the strip.
    if (isDark) {
        view()->setBackgroundColor(ui::Color::black());
    } else {
        view()->setBackgroundColor(screenLook().color(ui::Color::whiteColor()));
        thumbs->view()->setAlpha(1);
    }
    cropButton->setAlpha(0);
}

void PhotosSceneViewController::applyChromeLook(bool dark) {
    // Stored first, since a later showControls reads it to pick the backdrop and to decide about
    // the strip.
    isDark = dark;
    const auto screenHost = host();
    screenHost->changeStatusBar([dark](StatusBarState& state) {
        state.statusBarStyle = dark ? StatusBarState::Content::light : StatusBarState::Content::dark;
        state.visible = true;
    });
    const ScreenLook look = screenLook();
    screenHost->fakeHomeBar()->setBackgroundColor(look.color(dark ? ui::Color::whiteColor() : ui::Color::black()));
    showTypeIcon(dark);
    topBlurView->setHidden(!dark);
    bottomBlurView->setHidden(!dark);
    for (const auto& [button, view] : buttons) view->setDark(dark);
    setButtonPictures(dark);
    timeLabel->setTextColor(look.color(dark ? ui::Color::whiteColor() : gray));
    dateLabel->setTextColor(look.color(dark ? ui::Color::whiteColor() : ui::Color::black()));
    // With the controls hidden, the backdrop is already black and the strip faded. Stopping here
    // keeps it so, and showControls later applies the right backdrop from isDark.
    if (!isShowingControls) return;
    if (dark) {
        // Not passed through the look's color(), unlike the white below, so it is black in every
        // look.
        view()->setBackgroundColor(ui::Color::black());
    } else {
        view()->setBackgroundColor(look.color(ui::Color::whiteColor()));
        thumbs->view()->setAlpha(1);
    }
}

void PhotosSceneViewController::afterStepDelay(double seconds, std::function<void(PhotosViewer&)> work) {
    // The work receives the screen as its PhotosViewer base when the delay ends, so a caller need
    // not capture the screen itself.
    after<PhotosSceneViewController>(seconds, [work = std::move(work)](PhotosSceneViewController& screen) { work(screen); });
}

void PhotosSceneViewController::endStep() {
    // An empty std::function throws when called, so a screen without an end action has to skip
    // this.
    if (didEndAction) didEndAction();
}

void PhotosSceneViewController::endSceneBeforeNext(bool sameScreen, const std::shared_ptr<ScenePlayerViewController>& next) {
    SceneScreen::endSceneBeforeNext(sameScreen, next);
    // Hidden chrome took the status bar with it.
    if (const auto bar = host()->statusBar()) bar->view()->setAlpha(1);
}

}  // namespace velkaro
