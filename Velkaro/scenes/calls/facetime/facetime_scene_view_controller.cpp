#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/language.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/calls/common/call_pictures.h"
#include "Velkaro/scenes/calls/common/video_call_camera.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/view_constraints.h"
#include "Velkaro/uikit/view_fade_driver.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/layout/layout_guide.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <QUrl>

namespace velkaro {

namespace {

constexpr double glassBarHeight = 72;
constexpr double barInset = 20;
constexpr double classicBarInset = 8;
constexpr double notchInvisibleOffset = 48;
constexpr double plainPhoneVisibleOffset = 24;
constexpr double panelButtonLift = 20;
constexpr double shutterClassicSide = 54;
constexpr double capsulePictureSide = 36;
constexpr double padPanelWidth = 360;
constexpr double padPanelHeight = 160;
constexpr double phonePanelShare = 3.5;
constexpr double fullButtonWidth = 48;
constexpr double fullButtonInset = 20;
constexpr double fullButtonBottom = -32;
constexpr double cornerButtonInset = 8;
constexpr double connectingFade = 0.2;
constexpr double labelDissolve = 0.3;
constexpr double endFadeDuration = 0.5;
constexpr double os27PillWidth = 93.33;
constexpr double os27PillHeight = 41.33;
constexpr double os27ConnectingIconSide = 45.33;
constexpr double os27ConnectingIconGap = 20;
// A held os27 accept or decline button grows from 63 to 67 points, the end button from 54.67 to 67.
constexpr double callButtonPressScale = 67.0 / 63.0;
constexpr double endButtonPressScale = 201.0 / 164.0;
constexpr double callButtonPressDuration = 0.3;
constexpr double callButtonPressDamping = 0.5;
constexpr double endButtonPressDuration = 0.15;
constexpr double connectingIconsFadeOut = 0.3;
constexpr double glassRemindMeSide = 18;
constexpr double padGlassSlideBottom = 200, padGlassShortcutsBottom = 64;
constexpr unsigned pressEvents = ui::ControlEventTouchDown | ui::ControlEventTouchDownRepeat | ui::ControlEventTouchDragEnter;
constexpr unsigned releaseEvents =
    ui::ControlEventTouchDragExit | ui::ControlEventTouchUpInside | ui::ControlEventTouchUpOutside | ui::ControlEventTouchCancel;
const ui::Color endButtonRed{0.99, 0.3, 0.25, 1};
const ui::Color acceptGlassTint{0.22, 0.68, 0.3, 1};
const ui::Color declineGlassTint{0.87, 0.27, 0.26, 1};
const ui::Color systemGreen{52 / 255.0, 199 / 255.0, 89 / 255.0, 1};
const ui::Color systemOrange{1, 149 / 255.0, 0, 1};
const ui::Color systemRed{1, 59 / 255.0, 48 / 255.0, 1};
const ui::Color lightGray = ui::Color::white(2.0 / 3);

template <class View>
std::shared_ptr<View> laidOut(const std::shared_ptr<ui::View>& parent, std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    return view;
}

void setConstant(const ui::LayoutConstraintPtr& constraint, double constant) {
    if (constraint) constraint->setConstant(constant);
}

// A glass backdrop inside a control, under its picture; it moves and fades with it.
// Tinted glass shows its colour over any picture behind it, as prominent glass does; untinted glass keeps
// its style.
std::shared_ptr<ui::GlassEffect> glassEffect(ui::GlassEffectStyle style, std::optional<ui::Color> tint) {
    auto effect = ui::GlassEffect::withStyle(tint ? ui::GlassEffectStyle::Prominent : style);
    if (tint) effect->setTintColor(*tint);
    return effect;
}

std::shared_ptr<ui::VisualEffectView> addGlass(const std::shared_ptr<ui::View>& control, ui::GlassEffectStyle style,
                                               std::optional<ui::Color> tint = std::nullopt) {
    auto effect = glassEffect(style, tint);
    const auto glass = ui::make<ui::VisualEffectView>(effect);
    glass->setUserInteractionEnabled(false);
    glass->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
    control->insertSubview(glass, 0);
    pinEdgesToSuperview(glass);
    return glass;
}

// A picture view inside a button, at its edges and letting touches through to it.
void pinInside(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::Button>& button, std::optional<std::size_t> index) {
    if (view->superview() == button) return;
    view->removeFromSuperview();
    view->setUserInteractionEnabled(false);
    if (index) {
        button->insertSubview(view, *index);
    } else {
        button->addSubview(view);
    }
    pinEdgesToSuperview(view);
}

ui::Image symbol(const QString& name, ui::FontWeight weight, double size = 22) {
    return ui::Symbol::image(name, ui::SymbolConfiguration{.pointSize = size, .weight = weight});
}

// The in-call buttons' glyphs: as built, or smaller and of the large scale on the os27 glass.
ui::Image inCallSymbol(const QString& name, ui::FontWeight weight, bool os27) {
    if (!os27) return symbol(name, weight);
    return ui::Symbol::image(name, ui::SymbolConfiguration{.pointSize = 15.045, .weight = weight, .scale = ui::SymbolScale::Large});
}

const QString micOnSymbol = QStringLiteral("microphone.fill");
const QString micOffSymbol = QStringLiteral("microphone.slash.fill");

// The name of the language's "connecting" with its first letter in capitals.
QString capitalised(const QString& text) { return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1); }

}  // namespace

void FaceTimeSceneViewController::registerScreen() {
    registerCallPictures();
    // The classic shutter is the camera app's.
    registerCameraScreenPictures();
    ui::StoryboardRegistry::shared().registerController(storyboardName, storyboardScene,
                                                        [] { return ui::make<FaceTimeSceneViewController>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) {
        return std::dynamic_pointer_cast<FaceTimeSceneViewController>(
            ui::StoryboardRegistry::shared().instantiate(storyboardName, storyboardScene));
    });
}

FaceTimeSceneViewController::FaceTimeSceneViewController()
    : declinePlateView(ui::make<ui::ImageView>()),
      declineHeldPlateView(ui::make<ui::ImageView>()),
      acceptPlateView(ui::make<ui::ImageView>()),
      acceptHeldPlateView(ui::make<ui::ImageView>()),
      os27PortraitOffView(ui::make<ui::ImageView>()),
      os27EndHeldView(ui::make<ui::ImageView>()),
      os27CenterStageOffView(ui::make<ui::ImageView>()),
      blackView(ui::make<ui::View>()),
      backgroundMovieView(ui::make<BackgroundVideoView>()),
      incomingBackgroundColorView(ui::make<ui::View>()),
      incomingBackgroundImageView(ui::make<ui::ImageView>()),
      topIconListView(ui::make<ui::View>()),
      topIconListStackView(ui::make<ui::StackView>()),
      topIconUserImageView(ui::make<RoundImageView>()),
      topIconUserNameLabel(ui::make<ui::Label>()),
      topIconFaceTimeLabel(ui::make<ui::Label>()),
      topIconEndButton(ui::make<RoundButton>()),
      topIconMessageButton(ui::make<RoundButton>()),
      topIconVolumeButton(ui::make<RoundButton>()),
      topIconMicButton(ui::make<RoundButton>()),
      topIconVideoButton(ui::make<RoundButton>()),
      topIconScreenButton(ui::make<RoundButton>()),
      topIconEndButton2(ui::make<ui::Button>()),
      topIconInfoButton(ui::make<ui::Button>()),
      topIconInfoButton2(ui::make<ui::Button>()),
      bottomIconListStackView(ui::make<ui::StackView>()),
      bottomLeftEffectButton(ui::make<RoundButton>()),
      bottomCenterAlbumButton(ui::make<RoundButton>()),
      bottomRightFlipButton(ui::make<RoundButton>()),
      bottomLeftBlurView(ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      bottomCenterBlurView(ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      bottomRightBlurView(ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      bottomIconListView(ui::make<ui::View>()),
      closeButton(ui::make<ui::Button>()),
      effectButton(ui::make<ui::Button>()),
      muteButton(ui::make<ui::Button>()),
      flipButton(ui::make<ui::Button>()),
      shutterButton(ui::make<ui::Button>()),
      overlayEndBlurView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemThickMaterialDark))),
      overlayEndImageView(ui::make<ui::ImageView>()) {}

std::shared_ptr<RenderContainerView> FaceTimeSceneViewController::cameraPicture() const { return videoCallCameraPicture(); }

// View loading: the incoming call's views, then the backdrop with its marks, the form's top bar, the
// buttons over the camera picture, the bottom panel, the shutter and the end screen.
void FaceTimeSceneViewController::viewDidLoad() {
    IncomingCallSceneViewController::viewDidLoad();
    const auto& root = view();
    look_ = FaceTimeLook::forLook(screenLook().look(), FaceTimeMetrics::forDevice(ui::Device::current()));
    form_ = look_.form;

    root->addSubview(incomingBackgroundColorView);
    pinEdgesToSuperview(incomingBackgroundColorView);
    root->addSubview(backgroundMovieView);
    pinEdgesToSuperview(backgroundMovieView);
    root->addSubview(blackView);
    incomingBackgroundColorView->addSubview(incomingBackgroundImageView);
    pinEdgesToSuperview(incomingBackgroundImageView);
    marks.installIn(incomingBackgroundColorView);

    if (usesGlassDesign()) {
        buildGlassBar(root);
    } else {
        buildClassicBar(root);
    }
    placeBottomButtons();
    buildBottomPanel(root);
    buildShutter(root);

    isIconListVisible = true;
    hideControls(false, false, controlsDuration);
    const auto self = this->self<FaceTimeSceneViewController>();
    tapGesture = std::make_shared<ui::TapGestureRecognizer>(
        foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen, ui::GestureRecognizer& tap) {
            if (tap.state() == ui::GestureRecognizerState::Recognized) screen.toggleControls();
        }));
    root->addGestureRecognizer(tapGesture);
    for (const std::shared_ptr<ui::View>& overlay : {std::static_pointer_cast<ui::View>(overlayEndBlurView),
                                                    std::static_pointer_cast<ui::View>(overlayEndImageView)}) {
        root->addSubview(overlay);
        pinEdgesToSuperview(overlay);
        overlay->setHidden(true);
    }
    for (const auto& button : {flipButton, std::static_pointer_cast<ui::Button>(bottomRightFlipButton)}) {
        button->addTarget(self, &FaceTimeSceneViewController::flip, ui::ControlEventTouchUpInside, "flip:");
    }
    bottomLeftEffectButton->addTarget(self, &FaceTimeSceneViewController::didTouchBottomLeftButton, ui::ControlEventTouchUpInside,
                                      "didTouchBottomLeftButton:");
    topIconEndButton2->addTarget(self, &FaceTimeSceneViewController::endCall, ui::ControlEventTouchUpInside, "endCall:");
}

// The glass form: the name capsule and shutter at the top, a column (a row on an iPad) of in-call buttons
// at the bottom right.
void FaceTimeSceneViewController::buildGlassBar(const std::shared_ptr<ui::View>& root) {
    const auto self = this->self<FaceTimeSceneViewController>();
    const auto edges = ui::anchors(root);
    laidOut(root, bottomIconListStackView);
    const auto stack = ui::anchors(bottomIconListStackView);
    bottomIconRightConstraint = stack.right.constraintEqualTo(edges.right, -barInset);
    bottomIconBottomConstraint = stack.bottom.constraintEqualTo(edges.bottom, look_.inCallBottom);
    ui::LayoutConstraint::activate({bottomIconRightConstraint, bottomIconBottomConstraint});
    bottomIconListStackView->setAxis(look_.metrics.isPad ? ui::LayoutAxis::Horizontal : ui::LayoutAxis::Vertical);
    bottomIconListStackView->setSpacing(look_.inCallSpacing);
    bottomCenterBlurView->setHidden(true);

    const auto makeInCall = [&](const QString& name, ui::FontWeight weight, const ui::Color& tint,
                                std::optional<ui::Color> background = std::nullopt) {
        auto button = ui::make<ui::Button>();
        auto configuration = ui::ButtonConfiguration::plain();
        configuration.image = inCallSymbol(name, weight, look_.os27Glass);
        configuration.baseBackgroundColor = background;
        configuration.cornerStyle = ui::ButtonConfiguration::CornerStyle::Capsule;
        button->setConfiguration(configuration);
        button->setTintColor(tint);
        button->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(button);
        for (auto constraint : {own.width.constraintEqualToConstant(look_.inCallButtonSide),
                                own.height.constraintEqualToConstant(look_.inCallButtonSide)}) {
            constraint->setActive(true);
            inCallButtonSizeConstraints.push_back(constraint);
        }
        inCallSymbols_.push_back({name, weight});
        inCallSymbolsOS27_ = look_.os27Glass;
        return button;
    };
    const auto video = makeInCall(QStringLiteral("video.fill"), ui::FontWeight::Heavy, systemGreen, ui::Color::whiteColor());
    const auto mic = makeInCall(micOnSymbol, ui::FontWeight::Semibold, systemOrange, ui::Color::whiteColor());
    addGlass(mic, ui::GlassEffectStyle::Clear);
    mic->addTarget(self, &FaceTimeSceneViewController::toggleMic, ui::ControlEventTouchUpInside, "toggleMic:");
    const auto more = makeInCall(QStringLiteral("ellipsis"), ui::FontWeight::Heavy, ui::Color::whiteColor());
    addGlass(more, ui::GlassEffectStyle::Clear);
    inCallEndButton = makeInCall(QStringLiteral("xmark"), ui::FontWeight::Heavy, ui::Color::whiteColor());
    inCallEndGlass_ = addGlass(inCallEndButton, ui::GlassEffectStyle::Regular, systemRed);
    inCallEndButton->addTarget(self, &FaceTimeSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
    inCallEndButton->addTarget(self, &FaceTimeSceneViewController::endButtonDidPress, pressEvents, "endButtonDidPress:");
    inCallEndButton->addTarget(self, &FaceTimeSceneViewController::endButtonDidRelease, releaseEvents, "endButtonDidRelease:");
    inCallButtons = {video, mic, more, inCallEndButton};
    for (const auto& button : inCallButtons) {
        bottomIconListStackView->addArrangedSubview(button);
        button->layer()->setCornerRadius(look_.inCallButtonSide / 2);
        button->setClipsToBounds(true);
    }

    topIconListView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->insertSubview(topIconListView, 0);
    const auto bar = ui::anchors(topIconListView);
    topIconTopConstraint = bar.top.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(root)).top, topIconTopVisibleOffset);
    ui::LayoutConstraint::activate({topIconTopConstraint, bar.height.constraintEqualToConstant(glassBarHeight),
                                    bar.left.constraintEqualTo(edges.left, barInset), bar.right.constraintEqualTo(edges.right, -barInset)});

    laidOut(topIconListView, shutterButton);
    addGlass(shutterButton, ui::GlassEffectStyle::Clear);
    shutterButton->setUserInteractionEnabled(false);
    const auto shutter = ui::anchors(shutterButton);
    shutterSizeConstraints = {shutter.width.constraintEqualToConstant(look_.shutterSide),
                              shutter.height.constraintEqualToConstant(look_.shutterSide)};
    ui::LayoutConstraint::activate(shutterSizeConstraints);
    ui::LayoutConstraint::activate({shutter.top.constraintEqualTo(bar.top, look_.metrics.isPad ? 28 : 0),
                                    shutter.right.constraintEqualTo(bar.right, look_.os27Glass ? 4.33 : 0)});
    const double disc = look_.os27Glass ? 36.33 : 46;
    shutterButton->setImage(resized(picture(QStringLiteral("facetime_shutter_disc")), false, false, disc, disc, 3), ui::ControlStateNormal);

    topIconCapsuleStack = laidOut(topIconListView, ui::make<ui::StackView>());
    addGlass(topIconCapsuleStack, ui::GlassEffectStyle::Clear);
    const auto capsule = ui::anchors(topIconCapsuleStack);
    ui::LayoutConstraint::activate({capsule.left.constraintEqualTo(bar.left), capsule.top.constraintEqualTo(shutter.top),
                                    capsule.centerY.constraintEqualTo(shutter.centerY)});
    const double pictureSide = look_.os27Glass ? 28 : capsulePictureSide;
    const auto picture = ui::anchors(topIconUserImageView);
    ui::LayoutConstraint::activate({picture.width.constraintEqualToConstant(pictureSide), picture.height.constraintEqualToConstant(pictureSide)});
    const auto spacer = [](double width) {
        auto gap = ui::make<ui::View>();
        gap->setTranslatesAutoresizingMaskIntoConstraints(false);
        ui::anchors(gap).width.constraintEqualToConstant(width)->setActive(true);
        return gap;
    };
    const auto chevron = ui::make<ui::ImageView>(this->picture(QStringLiteral("icon_facetime_chevron_right_os26")));
    chevron->setContentMode(ui::ContentMode::ScaleAspectFit);
    chevron->setTintColor(ui::Color::white(1, 0.8));
    chevron->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({ui::anchors(chevron).width.constraintEqualToConstant(8), ui::anchors(chevron).height.constraintEqualToConstant(18)});
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             spacer(0), topIconUserImageView, topIconUserNameLabel, chevron, spacer(6)}) {
        topIconCapsuleStack->addArrangedSubview(part);
    }
    topIconCapsuleStack->setAlignment(ui::StackViewAlignment::Center);
    const std::vector<double> spacing = look_.os27Glass ? std::vector<double>{9, 10, 5.67, 4} : std::vector<double>{8, 8, 8, 8};
    const auto arranged = topIconCapsuleStack->arrangedSubviews();
    for (std::size_t index = 0; index < spacing.size() && index < arranged.size(); ++index) {
        topIconCapsuleStack->setCustomSpacing(spacing[index], arranged[index]);
    }
    topIconListView->setAlpha(0.5);
    topIconUserNameLabel->setFont(look_.os27Glass ? ui::Font::systemFont(17, ui::FontWeight::Semibold)
                                                  : ui::Font::systemFont(18, ui::FontWeight::Bold));
    topIconUserNameLabel->setTextColor(ui::Color::whiteColor());
    topIconUserImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
}

// The two classic forms: the round-button bar from os16 on, the blurred panel before.
void FaceTimeSceneViewController::buildClassicBar(const std::shared_ptr<ui::View>& root) {
    const auto self = this->self<FaceTimeSceneViewController>();
    const Language& language = screenLook().language();
    const bool round = form_ == FaceTimeForm::roundButtons;
    laidOut(root, topIconListView);
    const auto bar = ui::anchors(topIconListView), edges = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    std::vector<ui::LayoutConstraintPtr> constraints{bar.height.constraintEqualToConstant(look_.topBarHeight)};
    if (look_.metrics.isPad) {
        topIconTopInvisibleOffset = -240;
        topIconTopConstraint = bar.bottom.constraintEqualTo(safe.bottom, 0);
        constraints.insert(constraints.end(), {bar.width.constraintEqualToConstant(340), bar.left.constraintEqualTo(edges.left, 10)});
    } else {
        if (look_.metrics.notched) {
            topIconTopInvisibleOffset = notchInvisibleOffset;
        } else {
            topIconTopVisibleOffset = plainPhoneVisibleOffset;
        }
        topIconTopConstraint = bar.top.constraintEqualTo(safe.top, topIconTopVisibleOffset);
        constraints.insert(constraints.end(), {bar.left.constraintEqualTo(edges.left, classicBarInset),
                                               bar.right.constraintEqualTo(edges.right, -classicBarInset)});
    }
    constraints.push_back(topIconTopConstraint);
    topIconListView->layer()->setCornerRadius(look_.topBarCornerRadius);
    topIconListView->setClipsToBounds(!look_.labelledCells);
    if (!round) {
        const auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
        topIconListView->addSubview(blur);
        pinEdgesToSuperview(blur);
    }

    laidOut(topIconListView, topIconListStackView);
    const auto row = ui::anchors(topIconListStackView);
    constraints.insert(constraints.end(), {row.bottom.constraintEqualTo(bar.bottom), row.left.constraintEqualTo(bar.left, look_.topBarStackInset),
                                           row.right.constraintEqualTo(bar.right, -look_.topBarStackInset),
                                           row.height.constraintEqualTo(bar.height, look_.topBarStackShare, 0)});
    topIconListStackView->setSpacing(8);
    topIconListStackView->setDistribution(ui::StackViewDistribution::EqualSpacing);
    topIconListStackView->setAlignment(ui::StackViewAlignment::Fill);
    for (const auto& button : {topIconVolumeButton, topIconMicButton, topIconVideoButton}) {
        button->addTarget(self, &FaceTimeSceneViewController::toggleHighlight, ui::ControlEventTouchUpInside, "toggleHighlight:");
        button->setSelected(true);
    }
    if (look_.labelledCells) topIconMicButton->setSelected(false);

    struct Cell {
        std::shared_ptr<ui::Button> button;
        QString caption;
    };
    std::vector<Cell> cells;
    if (!round) {
        cells = {{topIconMessageButton, {}}, {topIconVolumeButton, {}}, {topIconMicButton, {}}, {topIconVideoButton, {}}, {topIconScreenButton, {}}};
    } else if (look_.labelledCells) {
        cells = {{topIconVolumeButton, language.speakerTitle()}, {topIconVideoButton, language.camera()},
                 {topIconMicButton, language.muteTitle()}, {topIconScreenButton, language.share()}, {topIconEndButton2, language.endTitle()}};
    } else {
        cells = {{topIconVolumeButton, {}}, {topIconMicButton, {}}, {topIconVideoButton, {}}, {topIconScreenButton, {}}, {topIconEndButton2, {}}};
    }
    for (const auto& cell : cells) {
        const auto container = ui::make<ui::View>();
        topIconListStackView->addArrangedSubview(container);
        const auto box = ui::anchors(container);
        if (look_.labelledCells) {
            const auto disc = laidOut(container, ui::make<RoundVisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Regular)));
            disc->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
            laidOut(container, cell.button);
            const auto own = ui::anchors(cell.button), back = ui::anchors(disc);
            const auto caption = laidOut(container, ui::make<ui::Label>());
            caption->setText(cell.caption);
            caption->setTextColor(ui::Color::whiteColor());
            caption->setFont(ui::Font::systemFont(14));
            const auto text = ui::anchors(caption);
            constraints.insert(constraints.end(),
                               {back.left.constraintEqualTo(own.left), back.right.constraintEqualTo(own.right), back.top.constraintEqualTo(own.top),
                                back.bottom.constraintEqualTo(own.bottom), text.top.constraintEqualTo(own.bottom, 4),
                                text.height.constraintEqualToConstant(14), text.bottom.constraintEqualTo(box.bottom, -4),
                                text.centerX.constraintEqualTo(own.centerX)});
        } else {
            laidOut(container, cell.button);
            cell.button->setBackgroundColor(ui::Color::white(1, 0.2));
            constraints.push_back(ui::anchors(cell.button).centerY.constraintEqualTo(box.centerY));
        }
        const auto own = ui::anchors(cell.button);
        constraints.insert(constraints.end(), {own.left.constraintEqualTo(box.left), own.right.constraintEqualTo(box.right),
                                               own.top.constraintEqualTo(box.top, 8), own.centerX.constraintEqualTo(box.centerX),
                                               own.height.constraintEqualTo(own.width)});
    }
    topIconEndButton2->setBackgroundColor(ui::Color::clear());

    laidOut(topIconListView, topIconUserImageView);
    const auto picture = ui::anchors(topIconUserImageView);
    laidOut(topIconListView, topIconUserNameLabel);
    laidOut(topIconListView, topIconFaceTimeLabel);
    const auto name = ui::anchors(topIconUserNameLabel), line = ui::anchors(topIconFaceTimeLabel);
    if (round) {
        const double top = look_.roomierLayout ? 0 : 8, left = look_.roomierLayout ? 12 : 8;
        constraints.insert(constraints.end(), {picture.top.constraintEqualTo(bar.top, top), picture.left.constraintEqualTo(bar.left, left),
                                               picture.width.constraintEqualTo(ui::anchors(topIconVolumeButton).width),
                                               picture.height.constraintEqualTo(picture.width)});
        for (const auto& info : {topIconInfoButton, topIconInfoButton2}) {
            info->setImage(this->picture(QStringLiteral("icon_facetime_info16")), ui::ControlStateNormal);
            info->setTintColor(lightGray);
        }
        laidOut(topIconListView, topIconInfoButton);
        laidOut(root, topIconInfoButton2);
        const auto info = ui::anchors(topIconInfoButton), info2 = ui::anchors(topIconInfoButton2);
        constraints.insert(constraints.end(),
                           {info.width.constraintEqualToConstant(24), info.height.constraintEqualToConstant(24),
                            info.centerY.constraintEqualTo(picture.centerY), info.centerX.constraintEqualTo(ui::anchors(topIconEndButton2).centerX),
                            info2.width.constraintEqualToConstant(24), info2.height.constraintEqualToConstant(24),
                            info2.centerX.constraintEqualTo(info.centerX), info2.centerY.constraintEqualTo(info.centerY),
                            name.bottom.constraintEqualTo(picture.centerY), line.top.constraintEqualTo(picture.centerY),
                            name.left.constraintEqualTo(picture.right, 12), line.left.constraintEqualTo(picture.right, 12),
                            name.right.constraintEqualTo(info.left, -4), line.right.constraintEqualTo(info.left, -4)});
    } else {
        laidOut(topIconListView, topIconEndButton);
        const auto end = ui::anchors(topIconEndButton);
        topIconEndButton->setTitle(language.endTitle(), ui::ControlStateNormal);
        topIconEndButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
        constraints.insert(constraints.end(),
                           {picture.top.constraintEqualTo(bar.top, 8), picture.left.constraintEqualTo(bar.left, 8),
                            picture.height.constraintEqualToConstant(38), picture.width.constraintEqualTo(picture.height),
                            end.centerY.constraintEqualTo(picture.centerY), end.right.constraintEqualTo(bar.right, -8),
                            end.height.constraintEqualToConstant(32), end.width.constraintEqualToConstant(64),
                            name.top.constraintEqualTo(picture.top), line.bottom.constraintEqualTo(picture.bottom),
                            name.bottom.constraintEqualTo(line.top), name.height.constraintEqualTo(line.height),
                            name.left.constraintEqualTo(picture.right, 8), line.left.constraintEqualTo(picture.right, 8),
                            name.right.constraintEqualTo(end.left, -4), line.right.constraintEqualTo(end.left, -4)});
        topIconEndButton->addTarget(self, &FaceTimeSceneViewController::endCall, ui::ControlEventTouchUpInside, "endCall:");
        topIconMessageButton->addTarget(self, &FaceTimeSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
    }
    ui::LayoutConstraint::activate(constraints);
    topIconUserNameLabel->setText(QStringLiteral("Test"));
    topIconUserNameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    topIconFaceTimeLabel->setFont(ui::Font::systemFont(16));
    topIconFaceTimeLabel->setText(QStringLiteral("Test"));
}

// The bottom panel of the looks before os15: effects, mute, flip and end, each with its caption.
void FaceTimeSceneViewController::buildBottomPanel(const std::shared_ptr<ui::View>& root) {
    const auto self = this->self<FaceTimeSceneViewController>();
    const Language& language = screenLook().language();
    laidOut(root, bottomIconListView);
    const auto panel = ui::anchors(bottomIconListView), edges = ui::anchors(root);
    bottomIconListViewBottomConstraint = panel.bottom.constraintEqualTo(edges.bottom);
    std::vector<ui::LayoutConstraintPtr> constraints{bottomIconListViewBottomConstraint};
    if (look_.metrics.isPad) {
        bottomIconListViewBottomConstraint->setConstant(-20);
        bottomIconListView->layer()->setCornerRadius(12);
        constraints.insert(constraints.end(), {panel.left.constraintEqualTo(edges.left, 8), panel.width.constraintEqualToConstant(padPanelWidth),
                                               panel.height.constraintEqualToConstant(padPanelHeight)});
    } else {
        bottomIconListView->layer()->setCornerRadius(8);
        constraints.insert(constraints.end(), {panel.left.constraintEqualTo(edges.left), panel.right.constraintEqualTo(edges.right),
                                               panel.height.constraintEqualToConstant(root->bounds().height() / phonePanelShare)});
    }
    bottomIconListView->setClipsToBounds(true);
    const auto blur = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    bottomIconListView->addSubview(blur);
    pinEdgesToSuperview(blur);

    closeButton->setImage(picture(QStringLiteral("facetime_button_close2")), ui::ControlStateNormal);
    closeButton->addTarget(self, &FaceTimeSceneViewController::close, ui::ControlEventTouchUpInside, "close:");
    effectButton->setImage(picture(QStringLiteral("facetime_button_effect2")), ui::ControlStateNormal);
    muteButton->setImage(picture(QStringLiteral("facetime_button_mute")), ui::ControlStateNormal);
    flipButton->setImage(picture(QStringLiteral("facetime_button_flip")), ui::ControlStateNormal);
    const auto grabber = laidOut(bottomIconListView, ui::make<ui::ImageView>(picture(QStringLiteral("facetime_icon_slide_bar"))));
    constraints.insert(constraints.end(), {ui::anchors(grabber).top.constraintEqualTo(panel.top, 4),
                                           ui::anchors(grabber).centerX.constraintEqualTo(panel.centerX)});

    const std::pair<std::shared_ptr<ui::Button>, QString> columns[] = {
        {effectButton, language.effects()}, {muteButton, QStringLiteral("mute")}, {flipButton, language.flip()}, {closeButton, language.end()}};
    std::shared_ptr<ui::View> previous;
    for (const auto& [button, caption] : columns) {
        const auto column = laidOut(bottomIconListView, ui::make<ui::View>());
        const auto own = ui::anchors(column);
        constraints.push_back(own.height.constraintEqualToConstant(1));
        constraints.push_back(previous ? own.left.constraintEqualTo(ui::anchors(previous).right) : own.left.constraintEqualTo(panel.left, 20));
        if (previous) constraints.push_back(own.width.constraintEqualTo(ui::anchors(previous).width));
        constraints.push_back(own.top.constraintEqualTo(panel.top));
        previous = column;
        laidOut(bottomIconListView, button);
        const auto round = ui::anchors(button);
        constraints.insert(constraints.end(), {round.centerX.constraintEqualTo(own.centerX),
                                               round.centerY.constraintEqualTo(panel.centerY, look_.metrics.notched ? -panelButtonLift : 0)});
        const auto label = laidOut(bottomIconListView, ui::make<ui::Label>());
        label->setText(caption);
        label->setTextColor(ui::Color::whiteColor());
        constraints.insert(constraints.end(), {ui::anchors(label).top.constraintEqualTo(round.bottom, 8),
                                               ui::anchors(label).centerX.constraintEqualTo(round.centerX)});
    }
    constraints.push_back(ui::anchors(previous).right.constraintEqualTo(panel.right, -20));
    ui::LayoutConstraint::activate(constraints);
}

void FaceTimeSceneViewController::buildShutter(const std::shared_ptr<ui::View>& root) {
    if (usesGlassDesign()) return;
    shutterButton->setImage(picture(QStringLiteral("messages_camera_record_off")), ui::ControlStateNormal);
    laidOut(root, shutterButton);
    const auto shutter = ui::anchors(shutterButton), edges = ui::anchors(root);
    std::vector<ui::LayoutConstraintPtr> constraints{shutter.width.constraintEqualToConstant(shutterClassicSide),
                                                     shutter.height.constraintEqualToConstant(shutterClassicSide)};
    if (look_.metrics.isPad && !look_.topBarControls) {
        constraints.insert(constraints.end(), {shutter.right.constraintEqualTo(edges.right, -barInset), shutter.centerY.constraintEqualTo(edges.centerY)});
    } else {
        constraints.insert(constraints.end(), {shutter.left.constraintEqualTo(edges.left, barInset),
                                               shutter.bottom.constraintEqualTo(ui::anchors(bottomIconListView).top, -look_.shutterAbovePanel)});
    }
    ui::LayoutConstraint::activate(constraints);
}

// Set-up: the ringing screen of the base, then the camera picture, the controls of the form, the step's
// settings and its start.
void FaceTimeSceneViewController::setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& setupCue) {
    const auto front = MessagesCameraController::shared();
    front->start(false);
    const VideoCallSettings values = VideoCallSettings::table().read(settings);
    for (const auto& part : answerControls()) {
        part->setAlpha(1);
        part->setHidden(false);
    }
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(sourceName), std::static_pointer_cast<ui::View>(sourceType),
                                                 std::static_pointer_cast<ui::View>(leftProfileImageView),
                                                 std::static_pointer_cast<ui::View>(topIconInfoButton2)}) {
        if (!part) continue;
        part->setAlpha(1);
        part->setHidden(false);
    }
    const CallGroup::Settings call = CallGroup::groupTable().read(settings);
    const bool lockedOnIsland = call.wasLocked.on() && look_.metrics.hasDynamicIsland && look_.boldCallerName;
    if (lockedOnIsland) {
        ringing().ignoreDynamicIslandUnlock = true;
        host()->changeStatusBar([](StatusBarState& bar) { bar.enableMicIndicator = true; });
    }
    IncomingCallSceneViewController::setupScene(settings, setupCue);
    const ScreenLook screenLook = this->screenLook();
    look_ = FaceTimeLook::forLook(screenLook.look(), look_.metrics, values);
    const ui::Color white = screenLook.color(ui::Color::whiteColor());

    if (look_.firstNameOnly && !usePoster) setConstant(sourceTopSpaceConstraint, 81.66);
    if (!look_.firstNameOnly) setConstant(ringing().declineLabelTopConstraint, 12);
    if (look_.boldCallerName) {
        // An iPad keeps the regular weight and a fainter call type.
        const ui::FontWeight weight = look_.metrics.isPad ? ui::FontWeight::Regular : ui::FontWeight::Bold;
        if (const auto name = callerNameLabel()) name->setFont(ui::Font::systemFont(name->label()->font().pointSize(), weight));
        if (const auto type = callerTypeLabel(); type && look_.metrics.isPad) type->setAlpha(0.5);
    }
    applyRemindMe();
    if (usesGlassDesign()) {
        for (const auto& icon : {os27PortraitOffView, os27CenterStageOffView}) icon->setHidden(true);
        applyEndButtonHeldPlate();
        applyInCallSymbols();
    }
    showedConnectingIcons_ = false;
    for (const auto& button : {effectButton, muteButton, flipButton, closeButton}) button->setTitleColor(white, ui::ControlStateNormal);
    overlayEndBlurView->setHidden(true);
    overlayEndImageView->setHidden(true);
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton, bottomLeftBlurView, bottomCenterBlurView, bottomRightBlurView}) {
        part->setHidden(true);
    }
    applyControlBar();

    state.didDecline = false;
    blackView->setBackgroundColor(ui::Color(0, 0, 0, 0.5));
    setBackgroundBlurred(false);
    front->applyFrameRate();
    if (!front->isFrontCamera()) front->switchCamera();
    placeVideoCallCameraPicture(view(), blackView);
    if (isOS15Mode && !usesGlassDesign()) {
        view()->sendSubviewToBack(shutterButton);
        shutterButton->setAlpha(1);
    }
    const auto captureManager = front->captureManager();
    if (const auto useRaw = values.useRawVideo.onIfSet()) backgroundMovieView->usesRealtime = !*useRaw;
    // The backdrop rearmost, the other side's video right above it; both keep their pins.
    view()->sendSubviewToBack(backgroundMovieView);
    view()->sendSubviewToBack(incomingBackgroundColorView);

    cameraPicture()->setHidden(false);
    state.read(values);
    cameraPicture()->setHidden(!state.useLiveCamera);
    if (const auto fps = values.fps.numberIfSet(); fps && std::isfinite(*fps)) {
        front->setFrameRate(static_cast<int>(std::clamp(*fps, 1.0, 240.0)));
        front->applyFrameRate();
    }
    marks.apply(values, [&screenLook](const ui::Color& color) { return screenLook.color(color); });
    if (const auto solid = values.solidColor.as<ColorSetting>()) {
        incomingBackgroundColorView->setBackgroundColor(screenLook.color({solid->red, solid->green, solid->blue, solid->alpha}));
    }
    if (!state.useLiveCamera) {
        if (const auto selfie = values.selfieSolidColor.as<ColorSetting>()) {
            blackView->setBackgroundColor(screenLook.color({selfie->red, selfie->green, selfie->blue, selfie->alpha}));
            blackView->setHidden(false);
        }
    }
    incomingBackgroundImageView->setImage({});
    if (const auto image = values.inProgressImageFile.as<ImageFileSetting>()) incomingBackgroundImageView->setImage(ui::Image(image->loadImage()));
    if (values.darkerCameraView) blackView->setHidden(!state.darkerCameraView);
    incomingBackgroundColorView->setHidden(true);
    cameraLocation = look_.cameraLocation({.bounds = view()->bounds().size, .widthPercent = state.cameraViewWidthPer,
                                           .heightPercent = state.cameraViewHeightPer, .location = state.cameraViewLocation});
    const auto input = values.inputSource ? values.inputSource.choice<CameraInputSource>().value_or(CameraInputSource::front)
                                          : CameraInputSource::front;
    if ((input == CameraInputSource::back) == front->isFrontCamera()) front->switchCamera();

    isEndScreen = false;
    useEndScreen = values.useEndScreen.on();
    if (const auto overlay = values.endScreenOverlay.as<ImageFileSetting>()) overlayEndImageView->setImage(ui::Image(overlay->loadImage()));
    overlayEndImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    state.clearCallFlags();
    hideControls(false, false, controlsDuration);

    applyCallButtons();
    if (!usesGlassDesign()) shutterButton->setHidden(true);
    if (const auto video = values.inProgressVideoFile.as<VideoFileSetting>()) {
        backgroundMovieView->playVideo(QUrl::fromLocalFile(video->path));
    }
    applyStart(VideoCallState::start(values), values);

    // A new chain would end a recording the step starts; the call screens stay in portrait, so it is
    // rebuilt only when the camera was turned for another screen.
    if (captureManager->orientation() != CaptureOrientation::portrait) {
        captureManager->setOrientation(CaptureOrientation::portrait);
        captureManager->rebuildPipeline();
    }
    cameraPicture()->setNeedsReload();
    if (state.save) {
        recording_.start(state.recordResolution, state.recordWithFilter);
    }
    if (const auto hide = values.hideBubbleProfilePic.onIfSet()) {
        if (*hide) {
            setConstant(leftProfileImageWidth, 0);
            setConstant(profilePictureWidth, 0);
            for (const auto& label : {callerNameLabel(), callerTypeLabel()}) {
                if (label) label->setTextAlignment(ui::TextAlignment::Center);
            }
        } else if (leftProfileImageView) {
            leftProfileImageView->setHidden(false);
        }
    }
}

// The control bar the look uses: the top bar from os15 on, the bottom panel before.
void FaceTimeSceneViewController::applyControlBar() {
    isOS15Mode = look_.topBarControls;
    topIconListView->setHidden(!isOS15Mode);
    bottomIconListView->setHidden(isOS15Mode);
    if (!isOS15Mode) return;
    const ScreenLook screenLook = this->screenLook();
    const ui::Color white = screenLook.color(ui::Color::whiteColor());
    bottomLeftEffectButton->setImage(picture(look_.bottomLeftImage), ui::ControlStateNormal);
    bottomCenterAlbumButton->setImage(picture(look_.bottomCenterImage), ui::ControlStateNormal);
    bottomRightFlipButton->setImage(picture(QStringLiteral("facetime_button_flip_icon")), ui::ControlStateNormal);
    bottomIconListStackView->setAlpha(0);
    topIconListView->setAlpha(0);

    const CallGroup::Settings& call = callSettings();
    if (const auto bubble = call.bubbleProfilePic.as<ImageFileSetting>()) topIconUserImageView->setImage(ui::Image(bubble->loadImage()));
    if (const auto name = call.callerName.textIfSet()) {
        const QStringList words = name->split(u' ', Qt::SkipEmptyParts);
        topIconUserNameLabel->setText(look_.firstNameOnly && !words.isEmpty() ? words.front() : *name);
        callerNameText = topIconUserNameLabel->text();
    }
    topIconEndButton2->setImage(picture(QStringLiteral("icon_facetime_close")), ui::ControlStateNormal);
    topIconMessageButton->setImage(tintedImage(picture(QStringLiteral("icon_facetime_messages_os15")), white), ui::ControlStateNormal);
    applyRoundButtonImages();
    topIconFaceTimeLabel->setTextColor(screenLook.color(lightGray));
    topIconUserNameLabel->setTextColor(white);
    topIconEndButton->setBackgroundColor(screenLook.color(endButtonRed));
    topIconEndButton->setTitleColor(white, ui::ControlStateNormal);

    ui::AttributedString line;
    makeImageAttachmentString(line, paddedWithInsets(picture(QStringLiteral("icon_facetime_video_label_os15")), {0, 0, 0, 4}), true);
    ui::AttributedString type(sourceText, {.font = ui::Font::systemFont(16)});
    if (!look_.connectsOnAccept) {
        makeImageAttachmentString(type, paddedWithInsets(picture(QStringLiteral("icon_facetime_arrow_label_os15")), {0, 4, 0, 0}), true);
    }
    line.append(type);
    alignParagraphs(line, ui::TextAlignment::Left);
    topIconFaceTimeLabel->setAttributedText(line);
    topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
    facetimeVideoAttributedText = line;

    const bool leftPicture = leftProfileImageView && !leftProfileImageView->image().isNull();
    for (const auto& label : {callerNameLabel(), callerTypeLabel()}) {
        if (!label) continue;
        label->setTextAlignment(look_.labelledCells && leftPicture ? ui::TextAlignment::Left
                                : look_.connectsOnAccept          ? ui::TextAlignment::Center
                                                                  : ui::TextAlignment::Left);
    }
    if (look_.connectsOnAccept && !(look_.labelledCells && leftPicture)) setConstant(leftProfileImageWidth, 0);
    blackView->layer()->setShadowOpacity(0.5);
    blackView->layer()->setShadowRadius(10);
    blackView->layer()->setShadowColor(ui::Color::black());
    blackView->layer()->setShadowOffset({0, 0});
}

// Normal and selected pictures of the round buttons: a white icon, and a dark icon on a white disc.
void FaceTimeSceneViewController::applyRoundButtonImages() {
    const ScreenLook screenLook = this->screenLook();
    const ui::Color white = screenLook.color(ui::Color::whiteColor());
    const auto icon = [&](const QString& name, double margin) {
        return tintedImage(paddedWithInsets(picture(name), {margin, margin, margin, margin}), white);
    };
    const auto plate = [&](const QString& name, double margin) {
        return filledBackground(tintedImage(paddedWithInsets(paddedToSquare(picture(name)), {margin, margin, margin, margin}), ui::Color::black()),
                                white);
    };
    const QString suffix = look_.connectsOnAccept ? QStringLiteral("_os16") : QStringLiteral("_os15");
    for (const auto& [button, base] : {std::pair{topIconVolumeButton, QStringLiteral("icon_facetime_volume")},
                                       std::pair{topIconVideoButton, QStringLiteral("icon_facetime_video")}}) {
        button->setImage(icon(base + suffix, 8), ui::ControlStateNormal);
        button->setImage(plate(base + suffix, 8), ui::ControlStateSelected);
    }
    if (look_.labelledCells) {
        topIconMicButton->setImage(tintedImage(paddedWithInsets(paddedToSquare(picture(QStringLiteral("icon_facetime_mic_off_os17"))),
                                                                {26, 26, 26, 26}),
                                               white),
                                   ui::ControlStateNormal);
        topIconMicButton->setImage(filledBackground(paddedWithInsets(paddedToSquare(picture(QStringLiteral("icon_facetime_mic_on_os17"))),
                                                                     {26, 26, 26, 26}),
                                                    white),
                                   ui::ControlStateSelected);
    } else {
        topIconMicButton->setImage(icon(QStringLiteral("icon_facetime_mic") + suffix, 0), ui::ControlStateNormal);
        topIconMicButton->setImage(plate(QStringLiteral("icon_facetime_mic") + suffix, 9), ui::ControlStateSelected);
    }
    if (look_.connectsOnAccept) {
        topIconScreenButton->setImage(icon(QStringLiteral("icon_facetime_screen_os16"), 8), ui::ControlStateNormal);
        topIconScreenButton->setImage(plate(QStringLiteral("icon_facetime_screen_os16"), 8), ui::ControlStateSelected);
    } else {
        topIconScreenButton->setImage(paddedWithInsets(paddedToSquare(picture(QStringLiteral("icon_facetime_screen_os15"))), {8, 8, 8, 8}),
                                      ui::ControlStateNormal);
    }
}

// The accept and decline buttons of the form: glass capsules, or the look's pictures.
void FaceTimeSceneViewController::applyCallButtons() {
    if (usesGlassDesign()) {
        if (look_.metrics.isPad) {
            setConstant(ringing().slideBottomConstraint, padGlassSlideBottom);
            setConstant(ringing().remindMeBottomSpaceConstraint, padGlassShortcutsBottom);
        }
        for (const auto& [button, symbolName, tint] : {std::tuple{ringing().acceptButton, QStringLiteral("video.fill"), acceptGlassTint},
                                                       std::tuple{ringing().declineButton, QStringLiteral("xmark"), declineGlassTint}}) {
            button->setTransform({});
            auto configuration = ui::ButtonConfiguration::plain();
            configuration.image = look_.os27Glass ? picture(button == ringing().acceptButton ? QStringLiteral("facetime_accept_icon_os27")
                                                                                   : QStringLiteral("facetime_decline_icon_os27"))
                                                        .withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate)
                                                  : symbol(symbolName, ui::FontWeight::Heavy, button == ringing().acceptButton ? 22 : 24);
            button->setConfiguration(configuration);
            button->setTintColor(ui::Color::whiteColor());
            if (const auto glass = ringing().glassBackdrop(*button)) {
                glass->setEffect(look_.os27Glass ? glassEffect(ui::GlassEffectStyle::Clear, std::nullopt)
                                                 : glassEffect(ui::GlassEffectStyle::Regular, tint));
            }
        }
        installButtonPlates(*ringing().acceptButton, acceptPlateView, acceptHeldPlateView, QStringLiteral("facetime_accept_bg_os27"));
        installButtonPlates(*ringing().declineButton, declinePlateView, declineHeldPlateView, QStringLiteral("facetime_decline_bg_os27"));
        const auto self = this->self<FaceTimeSceneViewController>();
        for (const auto& button : {ringing().acceptButton, ringing().declineButton}) {
            // The os27 buttons swell instead of darkening.
            if (const auto overlay = ringing().pressOverlay(*button)) overlay->setAlpha(look_.os27Glass ? 0 : 1);
            if (button->actionsForTarget(self, ui::ControlEventTouchDown).contains(QStringLiteral("callButtonDidPress:"))) continue;
            button->addTarget(self, &FaceTimeSceneViewController::callButtonDidPress, pressEvents, QStringLiteral("callButtonDidPress:"));
            button->addTarget(self, &FaceTimeSceneViewController::callButtonDidRelease, releaseEvents, QStringLiteral("callButtonDidRelease:"));
        }
    } else {
        ringing().acceptButton->setImage(picture(look_.acceptImage), ui::ControlStateNormal);
        ringing().declineButton->setImage(picture(look_.declineImage), ui::ControlStateNormal);
    }
    if (look_.captionFontSize > 0) {
        for (const auto& label : {ringing().acceptLabel, ringing().declineLabel}) label->setFont(ui::Font::systemFont(look_.captionFontSize));
        if (ringing().slideToAnswerView->isHidden() && !look_.os27Glass) setConstant(ringing().slideCallHeightConstraint, 72);
    }
}

// Behind an accept or decline button its plate and, swapped in while held, the held plate; os27 only.
void FaceTimeSceneViewController::installButtonPlates(ui::Button& button, const std::shared_ptr<ui::ImageView>& plate,
                                                      const std::shared_ptr<ui::ImageView>& held, const QString& name) {
    const auto owner = std::static_pointer_cast<ui::Button>(button.shared_from_this());
    const std::pair<std::shared_ptr<ui::ImageView>, QString> entries[] = {{plate, name},
                                                                          {held, QString(name).replace(QStringLiteral("_os27"), QStringLiteral("_tap_os27"))}};
    for (std::size_t position = 0; position < std::size(entries); ++position) {
        const auto& [view, picture] = entries[position];
        pinInside(view, owner, position);
        view->setImage(look_.os27Glass ? this->picture(picture) : ui::Image());
        view->setHidden(!look_.os27Glass);
    }
    plate->setAlpha(1);
    held->setAlpha(0);
}

void FaceTimeSceneViewController::showPlatePressState(ui::Button& button, ui::View& held, bool pressed, ui::View& plate, double scale) {
    button.setTransform(ui::AffineTransform::scale(scale, scale));
    held.setAlpha(pressed ? 1 : 0);
    plate.setAlpha(pressed ? 0 : 1);
}

void FaceTimeSceneViewController::glassCallButtonHighlightChanged(ui::Control& sender, bool highlighted) {
    if (!usesGlassDesign() || !look_.os27Glass) return;
    const bool accept = &sender == ringing().acceptButton.get();
    const auto button = accept ? ringing().acceptButton : ringing().declineButton;
    const auto plate = accept ? acceptPlateView : declinePlateView;
    const auto held = accept ? acceptHeldPlateView : declineHeldPlateView;
    const double scale = highlighted ? callButtonPressScale : 1;
    if (button->transform().a == scale) return;
    ui::View::animateWithSpring(callButtonPressDuration, 0, callButtonPressDamping, 0,
                                ui::AnimationOptionAllowUserInteraction | ui::AnimationOptionBeginFromCurrentState,
                                [button, held, plate, highlighted, scale] { showPlatePressState(*button, *held, highlighted, *plate, scale); });
}

// The glass end button's held plate: placed once, filled from os27 on; the glass it drops while held.
void FaceTimeSceneViewController::applyEndButtonHeldPlate() {
    if (!inCallEndButton) return;
    pinInside(os27EndHeldView, inCallEndButton, std::nullopt);
    os27EndHeldView->setImage(look_.os27Glass ? picture(QStringLiteral("facetime_end_tap_os27")) : ui::Image());
    os27EndHeldView->setAlpha(0);
    inCallEndButton->setTransform({});
    if (!inCallEndGlass_) return;
    // A press cut short by the step's end left the glass off.
    if (inCallEndGlassEffect_) inCallEndGlass_->setEffect(inCallEndGlassEffect_);
    inCallEndGlassEffect_ = inCallEndGlass_->effect();
}

void FaceTimeSceneViewController::endButtonHighlightChanged(bool highlighted) {
    if (!look_.os27Glass || !inCallEndButton) return;
    const double scale = highlighted ? endButtonPressScale : 1;
    if (inCallEndButton->transform().a == scale) return;
    const auto button = inCallEndButton;
    const auto held = os27EndHeldView;
    const auto glass = inCallEndGlass_;
    const auto effect = inCallEndGlassEffect_;
    ui::View::animate(endButtonPressDuration, 0,
                      ui::AnimationOptionCurveEaseOut | ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionAllowUserInteraction,
                      [button, held, glass, effect, highlighted, scale] {
                          button->setTransform(ui::AffineTransform::scale(scale, scale));
                          held->setAlpha(highlighted ? 1 : 0);
                          if (glass) glass->setEffect(highlighted ? nullptr : effect);
                      });
}

void FaceTimeSceneViewController::applyInCallSymbols() {
    // Drawing a symbol is dear: the glyphs are drawn again only for another look.
    if (inCallSymbolsOS27_ == look_.os27Glass) return;
    inCallSymbolsOS27_ = look_.os27Glass;
    for (std::size_t index = 0; index < inCallButtons.size() && index < inCallSymbols_.size(); ++index) {
        const auto& button = inCallButtons[index];
        auto configuration = button->configuration();
        if (!configuration) continue;
        configuration->image = inCallSymbol(inCallSymbols_[index].first, inCallSymbols_[index].second, look_.os27Glass);
        button->setConfiguration(*configuration);
    }
}

// From os17 on the shortcut beside accept reminds instead; dark on a lock screen with dark text.
void FaceTimeSceneViewController::applyRemindMe() {
    if (!look_.labelledCells) return;
    const ScreenLook screenLook = this->screenLook();
    ringing().messageLabel->setText(screenLook.language().remindMe());
    ui::Image image = picture(QStringLiteral("icon_facetime_remindme_os17"));
    if (host()->lockScreenTextColor() == ui::Color::black()) image = tintedImage(image, screenLook.color(ui::Color::black()));
    if (usesGlassDesign()) image = resizedToScreenScale(image, glassRemindMeSide, glassRemindMeSide);
    ringing().messageButton->setImage(image, ui::ControlStateNormal);
}

// The camera picture into this screen, full screen, right above its dark backing.
// The three buttons over the camera picture, each on its blurred plate, following the picture's backing;
// made once, their constants set by every layout.
void FaceTimeSceneViewController::placeBottomButtons() {
    const auto& root = view();
    std::vector<ui::LayoutConstraintPtr> constraints;
    const std::pair<std::shared_ptr<RoundButton>, std::shared_ptr<RoundVisualEffectView>> pairs[] = {
        {bottomLeftEffectButton, bottomLeftBlurView}, {bottomRightFlipButton, bottomRightBlurView}, {bottomCenterAlbumButton, bottomCenterBlurView}};
    for (const auto& [button, plate] : pairs) laidOut(root, plate);
    for (const auto& button : {bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton}) laidOut(root, button);
    for (const auto& [button, plate] : pairs) {
        const auto own = ui::anchors(button), back = ui::anchors(plate);
        auto square = own.height.constraintEqualTo(own.width);
        if (button == bottomLeftEffectButton) bottomLeftEffectButtonRatio = square;
        constraints.insert(constraints.end(), {back.left.constraintEqualTo(own.left), back.right.constraintEqualTo(own.right),
                                               back.top.constraintEqualTo(own.top), back.bottom.constraintEqualTo(own.bottom), square});
    }
    bottomLeftWidth = ui::anchors(bottomLeftEffectButton).width.constraintEqualToConstant(32);
    bottomCenterWidth = ui::anchors(bottomCenterAlbumButton).width.constraintEqualToConstant(32);
    bottomRightWidth = ui::anchors(bottomRightFlipButton).width.constraintEqualToConstant(32);
    const auto backing = ui::anchors(blackView);
    const auto left = ui::anchors(bottomLeftEffectButton), centre = ui::anchors(bottomCenterAlbumButton), right = ui::anchors(bottomRightFlipButton);
    bottomLeftEffectButtonXOffset = left.left.constraintEqualTo(backing.left, cornerButtonInset);
    bottomLeftEffectButtonYOffset = left.bottom.constraintEqualTo(backing.bottom, -cornerButtonInset);
    bottomCenterAlbumButtonYOffset = centre.bottom.constraintEqualTo(backing.bottom, -cornerButtonInset);
    bottomRightFlipButtonXOffset = right.right.constraintEqualTo(backing.right, -cornerButtonInset);
    bottomRightFlipButtonYOffset = right.bottom.constraintEqualTo(backing.bottom, -cornerButtonInset);
    constraints.insert(constraints.end(), {bottomLeftWidth, bottomCenterWidth, bottomRightWidth, bottomLeftEffectButtonXOffset,
                                           bottomLeftEffectButtonYOffset, centre.centerX.constraintEqualTo(backing.centerX),
                                           bottomCenterAlbumButtonYOffset, bottomRightFlipButtonXOffset, bottomRightFlipButtonYOffset});
    ui::LayoutConstraint::activate(constraints);
}

void FaceTimeSceneViewController::applyStart(VideoCallStart start, const VideoCallSettings& values) {
    if (start == VideoCallStart::inProgress) moveToInProgress(false);
    state.begin(start);
    if (state.isOutgoing) {
        ringing().slideToAnswerView->setHidden(true);
        // Ringing out, the bar (or the glass capsule) carries the name, the call's line and the info mark:
        // the ringing screen's own would lie under its buttons and beside its mark.
        ringing().infoImageView->setHidden(true);
        if (isOS15Mode) {
            for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(sourceName), std::static_pointer_cast<ui::View>(sourceType),
                                                         std::static_pointer_cast<ui::View>(leftProfileImageView)})
                if (part) part->setAlpha(0);
        }
        if (look_.connectsOnAccept && state.shouldShowUI && state.useLiveCamera) showCornerButtons();
        showControls(false, false, controlsDuration);
        for (const auto& part : ringing().unlockedParts) part->setHidden(true);
        for (const auto& part : answerControls()) part->setHidden(true);
        if (const auto seconds = VideoCallState::seconds(values.outgoingDuration)) {
            outgoingTimer = foundation::Clock::shared().schedule(
                *seconds, foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen) { screen.outgoingTimerFired(); }),
                stepLifetime());
        }
    } else if (!state.useLiveCamera) {
        incomingBackgroundColorView->setHidden(false);
        blackView->setHidden(false);
        state.useLiveCamera = true;
    }
    if (const auto& background = backgroundImageView()) background->setHidden(true);
}

void FaceTimeSceneViewController::showCornerButtons() {
    if (!usesGlassDesign()) {
        for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                 bottomCenterAlbumButton, bottomRightFlipButton, bottomCenterBlurView, bottomRightBlurView}) {
            part->setHidden(false);
        }
    }
    bottomLeftEffectButton->setHidden(false);
    bottomLeftBlurView->setHidden(false);
    layoutBottomButtons();
}

std::vector<std::shared_ptr<ui::View>> FaceTimeSceneViewController::answerControls() const {
    std::vector<std::shared_ptr<ui::View>> controls;
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             ringing().acceptButton, ringing().declineButton, ringing().slideToAnswerImageView, ringing().acceptAnimationView, ringing().slideToAnswerLabel, profileImageView, ringing().remindButton,
             ringing().messageButton, ringing().remindMeLabel, ringing().messageLabel, ringing().acceptLabel, ringing().declineLabel, ringing().remindMeButtonBlurView, ringing().messageButtonBlurView,
             ringing().slideToAnswerView}) {
        if (part) controls.push_back(part);
    }
    return controls;
}

// Call states.

void FaceTimeSceneViewController::declineCall() {
    state.didDecline = true;
    callDidEndAction();
}

void FaceTimeSceneViewController::playAcceptAnimation(ui::Button& button) {
    if (look_.connectsOnAccept) {
        callDidEndAction();
        return;
    }
    IncomingCallSceneViewController::playAcceptAnimation(button);
}

// An answered call connects; otherwise the step ends, once the recording (with "Save to Device") is saved.
void FaceTimeSceneViewController::callDidEndAction() {
    if (!state.didDecline && !state.isInProgress && !state.isIncomingOnly && !state.isOutgoing) {
        moveToInProgress(true);
        return;
    }
    if (!state.save) {
        endStep();
        return;
    }
    recording_.finish(foundation::bound(stepLifetime(), foundation::guard(weakSelf<FaceTimeSceneViewController>(),
                                                                         [](FaceTimeSceneViewController& screen) { screen.endStep(); })));
}

void FaceTimeSceneViewController::endStep() { CallSceneViewController::callDidEndAction(); }

void FaceTimeSceneViewController::endCall(ui::Control&) {
    if (useEndScreen) {
        showEndScreen();
    } else {
        endStep();
    }
}

void FaceTimeSceneViewController::flip(ui::Control&) { MessagesCameraController::shared()->switchCamera(); }

void FaceTimeSceneViewController::didTouchBottomLeftButton(ui::Control& sender) {
    if (usesGlassDesign()) flip(sender);
}

void FaceTimeSceneViewController::toggleHighlight(ui::Control& sender) { sender.setSelected(!sender.isSelected()); }

void FaceTimeSceneViewController::toggleMic(ui::Control& sender) {
    isMicOn = !isMicOn;
    auto* button = dynamic_cast<ui::Button*>(&sender);
    if (!button) return;
    if (auto configuration = button->configuration()) {
        if (inCallSymbols_.size() > 1) inCallSymbols_[1].first = isMicOn ? micOnSymbol : micOffSymbol;
        configuration->image = inCallSymbol(isMicOn ? micOnSymbol : micOffSymbol, ui::FontWeight::Semibold, look_.os27Glass);
        configuration->baseBackgroundColor = isMicOn ? std::optional(ui::Color::whiteColor()) : std::nullopt;
        button->setConfiguration(*configuration);
    }
    button->setTintColor(isMicOn ? systemOrange : systemRed);
}

void FaceTimeSceneViewController::outgoingTimerFired() {
    outgoingTimer.reset();
    after<FaceTimeSceneViewController>(0, [](FaceTimeSceneViewController& screen) {
        if (screen.state.isOutgoingOnly) {
            screen.callDidEndAction();
        } else {
            screen.moveToInProgress(true);
        }
    });
}

void FaceTimeSceneViewController::moveToInProgress(bool animated) {
    if (state.isInProgress) return;
    ringing().messageButtonBlurView->setHidden(true);
    ringing().remindMeButtonBlurView->setHidden(true);
    incomingBackgroundColorView->setHidden(false);
    state.isInProgress = true;
    topIconInfoButton2->setHidden(true);
    // The ringing screen's info mark would stand beside the bar's own.
    ringing().infoImageView->setHidden(true);
    if (const auto& background = backgroundImageView()) background->setHidden(true);
    if (usesGlassDesign()) {
        bottomIconListStackView->setAlpha(1);
        if (!look_.os27Glass || !animated) {
            connectingMark_ = laidOut(view(), ui::make<ui::ImageView>(picture(QStringLiteral("button_facetime_f_os26"))));
            ui::LayoutConstraint::activate({ui::anchors(connectingMark_).centerX.constraintEqualTo(ui::anchors(shutterButton).centerX),
                                            ui::anchors(connectingMark_).centerY.constraintEqualTo(ui::anchors(shutterButton).centerY)});
        } else {
            showOS27ConnectingIcons();
        }
    }
    if (look_.connectsOnAccept && state.shouldShowUI && state.useLiveCamera) showCornerButtons();
    hideTimer = foundation::Clock::shared().schedule(
        hideAfter, foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen) {
            if (!screen.isOS15Mode) screen.hideControls(true, false, controlsDuration);
            screen.hideTimer.reset();
        }),
        stepLifetime());
    if (animated) {
        const QString connecting = screenLook().language().connecting();
        if (look_.connectsOnAccept) {
            ui::View::transition(topIconFaceTimeLabel, labelDissolve, ui::AnimationOptionTransitionCrossDissolve, [this, connecting] {
                topIconFaceTimeLabel->setText(connecting);
                topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
            });
        } else if (sourceType) {
            sourceType->setText(connecting);
        }
        const auto controls = answerControls();
        ui::View::animate(connectingFade, [controls] {
            for (const auto& part : controls) part->setAlpha(0);
        }, [controls](bool) {
            for (const auto& part : controls) part->setHidden(true);
        });
        after<FaceTimeSceneViewController>(state.connectingDuration, [](FaceTimeSceneViewController& screen) { screen.endConnecting(); });
        return;
    }
    if (connectingMark_) {
        removeAllConstraints(*connectingMark_);
        connectingMark_->removeFromSuperview();
        connectingMark_.reset();
    }
    for (const auto& part : ringing().unlockedParts) part->setHidden(true);
    for (const auto& part : answerControls()) part->setHidden(true);
    if (sourceName) sourceName->setHidden(true);
    if (leftProfileImageView) leftProfileImageView->setHidden(true);
    beginCallInProgress(false);
    showControls(false, false, controlsDuration);
}

void FaceTimeSceneViewController::endConnecting() {
    if (connectingMark_) {
        removeAllConstraints(*connectingMark_);
        connectingMark_->removeFromSuperview();
        connectingMark_.reset();
    } else if (showedConnectingIcons_) {
        hideOS27ConnectingIcons();
    }
    showControls(true, look_.topBarControls, look_.topBarControls ? endFadeDuration : connectingFade);
    after<FaceTimeSceneViewController>(state.moveToInProgressDelay, [](FaceTimeSceneViewController& screen) {
        if (screen.look_.connectsOnAccept) {
            ui::View::transition(screen.topIconFaceTimeLabel, labelDissolve, ui::AnimationOptionTransitionCrossDissolve, [&screen] {
                screen.topIconFaceTimeLabel->setAttributedText(screen.facetimeVideoAttributedText);
                screen.topIconFaceTimeLabel->setTextAlignment(ui::TextAlignment::Left);
            });
        }
        screen.beginCallInProgress(true);
    });
}

// While the os27 call connects: "Connecting..." in the capsule, the bar over the camera picture, and the
// portrait and centre-stage icons, off, where the shutter will be.
void FaceTimeSceneViewController::showOS27ConnectingIcons() {
    showedConnectingIcons_ = true;
    topIconUserNameLabel->setText(capitalised(screenLook().language().connecting()));
    topIconListView->setAlpha(1);
    shutterButton->setAlpha(0);
    const auto& root = view();
    std::shared_ptr<ui::View> frontmost;
    for (const auto& subview : root->subviews()) {
        if (subview == cameraPicture() || subview == blackView) frontmost = subview;
    }
    if (frontmost) root->insertSubviewAbove(topIconListView, frontmost);
    const auto bar = ui::anchors(topIconListView), shutter = ui::anchors(shutterButton);
    for (const auto& [icon, name] : {std::pair{os27CenterStageOffView, QStringLiteral("facetime_centerstage_off_os27")},
                                     std::pair{os27PortraitOffView, QStringLiteral("facetime_portrait_off_os27")}}) {
        if (!icon->superview()) {
            laidOut(topIconListView, icon);
            const auto own = ui::anchors(icon);
            ui::LayoutConstraint::activate({own.width.constraintEqualToConstant(os27ConnectingIconSide),
                                            own.height.constraintEqualToConstant(os27ConnectingIconSide),
                                            own.centerY.constraintEqualTo(shutter.centerY),
                                            icon == os27CenterStageOffView
                                                ? own.right.constraintEqualTo(bar.right)
                                                : own.right.constraintEqualTo(ui::anchors(os27CenterStageOffView).left, -os27ConnectingIconGap)});
        }
        icon->setImage(picture(name));
        icon->setHidden(false);
        icon->setAlpha(1);
    }
    std::vector<std::shared_ptr<ui::View>> callerLines;
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(sourceType), std::static_pointer_cast<ui::View>(sourceName),
                                                 std::static_pointer_cast<ui::View>(leftProfileImageView)}) {
        if (part) callerLines.push_back(part);
    }
    ui::View::animate(connectingFade, [callerLines] {
        for (const auto& part : callerLines) part->setAlpha(0);
    });
}

void FaceTimeSceneViewController::hideOS27ConnectingIcons() {
    const std::array icons{os27PortraitOffView, os27CenterStageOffView};
    ui::View::animate(connectingIconsFadeOut, [icons] {
        for (const auto& icon : icons) icon->setAlpha(0);
    }, foundation::guard(weakSelf<FaceTimeSceneViewController>(), [](FaceTimeSceneViewController& screen, bool) {
        for (const auto& icon : {screen.os27PortraitOffView, screen.os27CenterStageOffView}) icon->setHidden(true);
    }));
    ui::View::transition(topIconUserNameLabel, labelDissolve, ui::AnimationOptionTransitionCrossDissolve,
                         [this] { topIconUserNameLabel->setText(callerNameText.value_or(QString())); });
}

void FaceTimeSceneViewController::beginCallInProgress(bool animated) {
    backgroundMovieView->setPlaying(true);
    if (isOS15Mode && !blackView->isHidden() && state.shouldShowUI && state.useLiveCamera) {
        bottomLeftEffectButton->setHidden(false);
        bottomLeftBlurView->setHidden(false);
        bottomCenterAlbumButton->setHidden(true);
        bottomCenterBlurView->setHidden(true);
        const bool hideFlip = usesGlassDesign() && look_.metrics.isPad;
        bottomRightFlipButton->setHidden(hideFlip);
        bottomRightBlurView->setHidden(hideFlip);
    }
    if (!animated) {
        inProgressLayout();
        return;
    }
    animateCameraPicture(cornerMoveDuration, [this] { inProgressLayout(); });
}

void FaceTimeSceneViewController::inProgressLayout() {
    for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(sourceType), std::static_pointer_cast<ui::View>(sourceName),
                                                 std::static_pointer_cast<ui::View>(leftProfileImageView)}) {
        if (part) part->setAlpha(0);
    }
    if (state.shouldShowUI) shutterButton->setHidden(false);
    applyCameraFrame();
    view()->layoutIfNeeded();
}

// Moves the camera picture with its frame re-rendered every display frame, and for a moment after.
void FaceTimeSceneViewController::animateCameraPicture(double duration, const std::function<void()>& layout) {
    const auto picture = cameraPicture();
    ui::View::animate(duration, 0, ui::AnimationOptionLayoutSubviews, [picture, layout] {
        picture->setForceReload(true);
        layout();
    }, [picture](bool) {
        picture->layoutIfNeeded();
        foundation::Clock::shared().schedule(reloadOffDelay,
                                             foundation::guard(std::weak_ptr(picture), [](RenderContainerView& shown) { shown.setForceReload(false); }));
    });
}

void FaceTimeSceneViewController::showEndScreen() {
    isEndScreen = true;
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             shutterButton, topIconListView, bottomLeftEffectButton, bottomCenterAlbumButton, bottomRightFlipButton, bottomLeftBlurView,
             bottomCenterBlurView, bottomRightBlurView}) {
        part->setHidden(true);
    }
    for (const auto& mark : marks.marks().allTracks()) mark->setHidden(true);
    overlayEndBlurView->setHidden(false);
    overlayEndImageView->setHidden(false);
    applyCameraFrame();
}

void FaceTimeSceneViewController::toggleBackgroundVideo() {
    backgroundMovieView->setPlaying(!backgroundMovieView->isPlaying);
}

// Controls.

void FaceTimeSceneViewController::toggleControls() {
    if (isIconListVisible) {
        hideControls(true, look_.connectsOnAccept, controlsDuration);
    } else {
        showControls(true, look_.connectsOnAccept, controlsDuration);
    }
}

void FaceTimeSceneViewController::setStatusBarVisible(bool visible) {
    if (state.isInProgress) host()->changeStatusBar([visible](StatusBarState& bar) { bar.visible = visible; });
}

void FaceTimeSceneViewController::showControls(bool animated, bool fadeStyle, double duration) {
    if (isIconListVisible && shutterButton->alpha() != 0) return;
    if (!(state.isOutgoing || state.isInProgress) || !state.shouldShowUI) return;
    isIconListVisible = true;
    const auto& root = view();
    const bool faded = animated && fadeStyle && isOS15Mode;
    if (faded) {
        fadeControls(1, duration);
    } else {
        cancelControlFades();
    }
    const auto show = [this, root, faded] {
        setConstant(topIconTopConstraint, topIconTopVisibleOffset);
        if (!isOS15Mode) setConstant(bottomIconListViewBottomConstraint, look_.metrics.isPad ? -20 : 4);
        if (isOS15Mode) {
            for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                     topIconListView, bottomIconListStackView, bottomLeftBlurView, bottomRightBlurView, bottomLeftEffectButton, bottomRightFlipButton}) {
                if (!faded || !isFadedControl(part)) part->setAlpha(1);
            }
            for (const std::shared_ptr<ui::View>& part : {std::static_pointer_cast<ui::View>(sourceType), std::static_pointer_cast<ui::View>(sourceName),
                                                         std::static_pointer_cast<ui::View>(leftProfileImageView)}) {
                if (part && state.isInProgress) part->setAlpha(0);
            }
        } else if (look_.metrics.isPad) {
            bottomIconListView->setAlpha(1);
        }
        if ((state.isInProgress || isOS15Mode) && !faded) shutterButton->setAlpha(1);
        setStatusBarVisible(true);
        applyCameraFrame();
        root->layoutIfNeeded();
    };
    if (!animated) {
        show();
        return;
    }
    // Without the fade the shutter is back at once; the rest moves in.
    if (!fadeStyle && !look_.metrics.isPad) shutterButton->setAlpha(1);
    animateCameraPicture(duration, show);
}

void FaceTimeSceneViewController::hideControls(bool animated, bool fadeStyle, double duration) {
    if (!isIconListVisible && shutterButton->alpha() != 1) return;
    isIconListVisible = false;
    const auto& root = view();
    const bool faded = animated && fadeStyle && isOS15Mode;
    if (faded) {
        fadeControls(0, duration);
    } else {
        cancelControlFades();
    }
    const auto hide = [this, root, fadeStyle, faded] {
        if (isOS15Mode && !fadeStyle) {
            root->layoutIfNeeded();
            setConstant(topIconTopConstraint,
                        -(topIconListView->frame().height() + topIconTopVisibleOffset + topIconTopInvisibleOffset));
        }
        if (isOS15Mode && fadeStyle) {
            for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
                     topIconListView, bottomIconListStackView, bottomLeftBlurView, bottomRightBlurView, bottomLeftEffectButton, bottomRightFlipButton}) {
                if (!faded || !isFadedControl(part)) part->setAlpha(0);
            }
        }
        if (!isOS15Mode) {
            if (look_.metrics.isPad) {
                bottomIconListView->setAlpha(0);
            } else {
                root->layoutIfNeeded();
                setConstant(bottomIconListViewBottomConstraint, bottomIconListView->frame().height());
            }
        }
        if (!faded) shutterButton->setAlpha(0);
        setStatusBarVisible(false);
        root->layoutIfNeeded();
        applyCameraFrame();
    };
    if (animated) {
        animateCameraPicture(duration, hide);
    } else {
        hide();
    }
    if (hideTimer) hideTimer->invalidate();
    hideTimer.reset();
}

std::vector<std::shared_ptr<ui::View>> FaceTimeSceneViewController::fadedControls() const {
    return {topIconListView, bottomIconListStackView, bottomLeftBlurView, shutterButton};
}

bool FaceTimeSceneViewController::isFadedControl(const std::shared_ptr<ui::View>& view) const {
    const auto controls = fadedControls();
    return std::ranges::find(controls, view) != controls.end();
}

void FaceTimeSceneViewController::fadeControls(double alpha, double duration) {
    for (const auto& control : fadedControls()) fadeAlpha(control, alpha, duration, FadeCurve::Linear);
}

// A show or hide without the fade wins over one still fading.
void FaceTimeSceneViewController::cancelControlFades() {
    for (const auto& control : fadedControls()) UIViewFadeDriver::fadeDriver(control)->cancel();
}

// The camera picture.

ui::Rect FaceTimeSceneViewController::cameraFrame() {
    CameraPlacement placement{.bounds = view()->bounds().size,
                                    .widthPercent = state.cameraViewWidthPer,
                                    .heightPercent = state.cameraViewHeightPer,
                                    .location = state.cameraViewLocation,
                                    .inProgress = state.isInProgress,
                                    .endScreen = isEndScreen,
                                    .topBarShown = !topIconListView->isHidden() && isIconListVisible,
                                    .topBarHeight = topIconListView->frame().height(),
                                    .bottomPanelHeight = bottomIconListView->frame().height()};
    if (usesGlassDesign() && !look_.metrics.isPad && bottomIconListStackView->frame().height() > 0)
        placement.buttonColumnTop = bottomIconListStackView->frame().minY();
    cameraLocation = look_.cameraLocation(placement);
    return look_.cameraFrame(placement);
}

void FaceTimeSceneViewController::applyCameraFrame() {
    const auto picture = cameraPicture();
    if (picture->superview() != view()) return;
    const ui::Rect frame = cameraFrame();
    picture->layer()->setCornerRadius(look_.cameraCornerRadius);
    if (look_.continuousCameraCorners) picture->layer()->setCornerCurve(ui::CornerCurve::Continuous);
    picture->setClipsToBounds(true);
    picture->setFrame(frame);
    layoutBottomButtons();
    picture->setBackgroundColor(ui::Color::black());
    applyVideoCallPictureFrame(*picture, *blackView);
}

void FaceTimeSceneViewController::layoutBottomButtons() {
    const bool full = cameraPicture()->frame() == view()->bounds();
    if (full) {
        setConstant(bottomLeftEffectButtonXOffset, fullButtonInset);
        setConstant(bottomRightFlipButtonXOffset, -fullButtonInset);
        for (const auto& offset : {bottomLeftEffectButtonYOffset, bottomCenterAlbumButtonYOffset, bottomRightFlipButtonYOffset}) {
            setConstant(offset, fullButtonBottom);
        }
        for (const auto& width : {bottomLeftWidth, bottomCenterWidth, bottomRightWidth}) setConstant(width, fullButtonWidth);
        bottomCenterAlbumButton->setAlpha(1);
        bottomCenterBlurView->setAlpha(1);
    } else {
        bottomCenterAlbumButton->setAlpha(0);
        bottomCenterBlurView->setAlpha(0);
        for (const auto& offset : {bottomLeftEffectButtonYOffset, bottomCenterAlbumButtonYOffset, bottomRightFlipButtonYOffset}) {
            setConstant(offset, look_.cornerButtonBottom);
        }
        setConstant(bottomLeftEffectButtonXOffset, cornerButtonInset);
        setConstant(bottomRightFlipButtonXOffset, -cornerButtonInset);
        for (const auto& width : {bottomLeftWidth, bottomCenterWidth, bottomRightWidth}) setConstant(width, look_.cornerButtonWidth);
    }
    if (look_.os27Glass && !look_.metrics.isPad) {
        layoutOS27FlipButton(!full, cameraPicture()->frame());
    } else {
        if (bottomLeftEffectButtonPillHeight) bottomLeftEffectButtonPillHeight->setActive(false);
        if (bottomLeftEffectButtonRatio) bottomLeftEffectButtonRatio->setActive(true);
    }
    view()->layoutIfNeeded();
}

// The os27 flip button: a round button over the full picture, a pill centred low in the corner picture.
void FaceTimeSceneViewController::layoutOS27FlipButton(bool isPill, const ui::Rect& rect) {
    if (!bottomLeftEffectButtonPillHeight) {
        bottomLeftEffectButtonPillHeight = ui::anchors(bottomLeftEffectButton).height.constraintEqualToConstant(os27PillHeight);
    }
    setConstant(bottomLeftEffectButtonXOffset, isPill ? (rect.width() - os27PillWidth) * 0.5 : 20);
    setConstant(bottomLeftEffectButtonYOffset, isPill ? -11.67 : -33.67);
    setConstant(bottomLeftWidth, isPill ? os27PillWidth : 45.33);
    if (bottomLeftEffectButtonRatio) bottomLeftEffectButtonRatio->setActive(!isPill);
    bottomLeftEffectButtonPillHeight->setActive(isPill);
    bottomLeftEffectButton->setImage(picture(isPill ? QStringLiteral("facetime_flip_pill_os27") : QStringLiteral("facetime_flip_icon_os27")),
                                     ui::ControlStateNormal);
}

void FaceTimeSceneViewController::viewDidLayoutSubviews() {
    if (view()->frame() != lastFrame_) {
        lastFrame_ = view()->frame();
        applyCameraFrame();
    }
    IncomingCallSceneViewController::viewDidLayoutSubviews();
}

void FaceTimeSceneViewController::endScene(bool sameScreenFollows) {
    recording_.finish({});
    backgroundMovieView->setPlaying(false);
    for (auto* timer : {&outgoingTimer, &hideTimer}) {
        if (*timer) (*timer)->invalidate();
        timer->reset();
    }
    const auto front = MessagesCameraController::shared();
    if (front->isRunning()) front->stop(false);
    if (!sameScreenFollows) cameraPicture()->setHidden(false);
    // The mark is the ringing call's; left on it would stand in every later screen's bar.
    if (host()->statusBarState().enableMicIndicator) host()->changeStatusBar([](StatusBarState& bar) { bar.enableMicIndicator = false; });
    IncomingCallSceneViewController::endScene(sameScreenFollows);
}

}  // namespace velkaro
