/*
 * Shows the os26 lock screen with a now-playing panel: clock above, two round glass buttons at the
 * bottom and the panel resting over them. viewDidLoad() builds the view tree and its constraints
 * once; play() then fills it from a step's look and settings and hands the sound or duration to
 * `playback`, which was given the slider, time labels and play button at construction. `playback`
 * reports podcast mode back, which changes the transport pictures and the width of the time
 * labels. The small view under the status bar icons is kept with the host, so it is attached and
 * removed apart from the rest.
 */
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_os26_scene_view_controller.h"

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/status_bar_icons.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_assets.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/inline_image_text.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/values/device.h"


#include <cmath>

namespace velkaro {

namespace {

constexpr double glassButtonSide = 56;
constexpr double panelCornerRadius = 24;
// Measured between centres: a play button centred at 200 has its neighbours centred at 104 and
// 296.
constexpr double transportOffset = 96;

// Constraints between two views need both in one tree, so the views go through placed() before
// they are tied together here.
void constrain(std::initializer_list<ui::LayoutConstraintPtr> constraints) { ui::LayoutConstraint::activate(constraints); }

// Turns off the autoresizing constraints, which would clash with the ones added later. It returns
// its own argument by reference so that calls can be nested; when given a fresh make(), the result
// must be copied, as `const auto` does, since a reference would dangle.
template <class View>
const std::shared_ptr<View>& placed(const std::shared_ptr<View>& view, const std::shared_ptr<ui::View>& in) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    in->addSubview(view);
    return view;
}

}  // namespace

// No output, or a value outside the three cases, gives the AirPlay picture. The switch has no
// default, so a compiler that warns about unhandled enumerators can point at a newly added output.
QString AudioPlayerLockScreenOS26SceneViewController::audioOutputPictureName(std::optional<AudioPlayerLockScreenCue::AudioOutput> output) {
    using Output = AudioPlayerLockScreenCue::AudioOutput;
    const QString airPlay = QStringLiteral("ios26_lockscreenaudio_airplay");
    if (!output) return airPlay;
    switch (*output) {
    case Output::airPods: return QStringLiteral("ios26_lockscreenaudio_airpods");
    case Output::airPodsPro: return QStringLiteral("ios26_lockscreenaudio_airpodspro");
    case Output::airPodsMax: return QStringLiteral("ios26_lockscreenaudio_airpodsmax");
    }
    return airPlay;
}

// The initializer reads the slider, the labels and the play button, so these must be constructed
// before `playback`.
AudioPlayerLockScreenOS26SceneViewController::AudioPlayerLockScreenOS26SceneViewController()
    : SceneScreen(AudioPlayerLockScreenCue::settingsTable()),
      playback({timeSlider, currentTimeLabel, restTimeLabel, playButton, nullptr}, AudioPlayer::shared()) {
    // Captures a plain `this`, which fits as long as the callback stays inside `playback`, a
    // member of this same screen. A copy kept elsewhere would need a guard like the one in play().
    playback.podcastModeChanged = [this](bool podcast) {
        showTransportImages(podcast);
        fitTimeLabelsToDuration();
    };
}

// Before buildPanel() has run there are no stored constraints, so the loop does nothing and the
// labels start at the width set there.
void AudioPlayerLockScreenOS26SceneViewController::fitTimeLabelsToDuration() {
    const double width = playbackTimeLabelWidth(restTimeLabel->font(), playback.audioDuration());
    for (const auto& constraint : timeLabelWidths_) constraint->setConstant(width);
}

// play() sets the pictures of the other buttons but not of these two; within this file they come
// through podcastModeChanged alone.
void AudioPlayerLockScreenOS26SceneViewController::showTransportImages(bool podcast) {
    showTransportPictures(screenLook(), *backwardButton, *forwardButton, podcast);
}

void AudioPlayerLockScreenOS26SceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    const auto screen = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    root->setBackgroundColor(ui::Color::clear());

    const auto clock = placed(ui::make<ui::StackView>(), root);
    clock->setAxis(ui::LayoutAxis::Vertical);
    clock->setAlignment(ui::StackViewAlignment::Center);
    clock->setSpacing(0);
    dateLabel->setTextColor(ui::Color::whiteColor());
    dateLabel->setFont(ui::Font::systemFont(23, ui::FontWeight::Medium));
    timeLabel->setTextColor(ui::Color::whiteColor());
    // Falls back to the system font of the same size and weight when the named face is not found.
    timeLabel->setFont(ui::Font::named(QStringLiteral("SF Pro Rounded Medium"), 94).value_or(ui::Font::systemFont(94, ui::FontWeight::Medium)));
    clock->addArrangedSubview(dateLabel);
    clock->addArrangedSubview(timeLabel);
    const auto clockEdges = ui::anchors(std::static_pointer_cast<ui::View>(clock));
    // Holds the time's row at 90 points whatever height its font or inline pictures would ask for.
    constrain({clockEdges.centerX.constraintEqualTo(screen.centerX), clockEdges.top.constraintEqualTo(safe.top, 60),
               ui::anchors(timeLabel).height.constraintEqualToConstant(90)});

    // Clipping is needed for the corner radius set in viewDidLayoutSubviews() to cut the glass and
    // its content.
    for (const auto& button : {leftGlassView, rightGlassView}) {
        const auto edges = ui::anchors(std::static_pointer_cast<ui::View>(placed(button, root)));
        button->setClipsToBounds(true);
        constrain({edges.width.constraintEqualToConstant(glassButtonSide), edges.height.constraintEqualToConstant(glassButtonSide),
                   edges.bottom.constraintEqualTo(safe.bottom, -24)});
    }
    const auto left = ui::anchors(std::static_pointer_cast<ui::View>(leftGlassView));
    const auto right = ui::anchors(std::static_pointer_cast<ui::View>(rightGlassView));
    constrain({left.left.constraintEqualTo(screen.left, 44), right.right.constraintEqualTo(screen.right, -44)});
    // Each icon comes with the glass that holds it and its side: 32 points for the light, 26 for
    // the camera.
    const std::pair<std::shared_ptr<ui::ImageView>, std::pair<std::shared_ptr<ui::VisualEffectView>, double>> icons[] = {
        {lightImageView, {leftGlassView, 32}}, {cameraImageView, {rightGlassView, 26}}};
    for (const auto& [icon, holder] : icons) {
        const auto& [glass, side] = holder;
        // The icon goes into the glass's content view, where an effect view expects its subviews,
        // but is centred on the glass itself.
        const auto edges = ui::anchors(std::static_pointer_cast<ui::View>(placed(icon, glass->contentView())));
        const auto around = ui::anchors(std::static_pointer_cast<ui::View>(glass));
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        icon->setAlpha(0.75);
        constrain({edges.width.constraintEqualToConstant(side), edges.height.constraintEqualToConstant(side),
                   edges.centerX.constraintEqualTo(around.centerX), edges.centerY.constraintEqualTo(around.centerY)});
    }

    // Placed after the buttons because its bottom hangs on the left one: 24 + 56 + 24 puts it 104
    // points above the bottom of the safe area. No height is given here; the chain of constraints
    // in buildPanel() supplies it.
    const auto panel = ui::anchors(std::static_pointer_cast<ui::View>(placed(panelGlassView, root)));
    panelGlassView->setClipsToBounds(true);
    constrain({panel.left.constraintEqualTo(screen.left, 8), panel.right.constraintEqualTo(screen.right, -8),
               panel.bottom.constraintEqualTo(left.top, -24)});
    buildPanel();

    topRightSlideView->layer()->setCornerRadius(1.25);
    topRightSlideView->setClipsToBounds(true);
}

// Needs panelGlassView to be in the tree already, as viewDidLoad() sees to.
void AudioPlayerLockScreenOS26SceneViewController::buildPanel() {
    const auto& content = panelGlassView->contentView();
    // Edges from the panel itself: its content view takes its frame only when the panel lays out.
    const auto panel = ui::anchors(std::static_pointer_cast<ui::View>(panelGlassView));
    const auto self = this->self<AudioPlayerLockScreenOS26SceneViewController>();

    const auto artwork = ui::anchors(std::static_pointer_cast<ui::View>(placed(songImageView, content)));
    songImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    songImageView->setClipsToBounds(true);
    songImageView->layer()->setCornerRadius(13);
    songImageView->layer()->setCornerCurve(ui::CornerCurve::Continuous);
    songImageView->setBackgroundColor(ui::Color::white(1, 0.1));
    constrain({artwork.top.constraintEqualTo(panel.top, 16), artwork.left.constraintEqualTo(panel.left, 16),
               artwork.width.constraintEqualToConstant(52), artwork.height.constraintEqualToConstant(52)});

    // Pinned on both sides, so a long song or album name has to fit between the artwork and the
    // panel's edge instead of widening the panel.
    const auto titles = placed(ui::make<ui::StackView>(), content);
    titles->setAxis(ui::LayoutAxis::Vertical);
    titles->setAlignment(ui::StackViewAlignment::Leading);
    songLabel->setTextColor(ui::Color::whiteColor());
    songLabel->setFont(ui::Font::boldSystemFont(18));
    albumLabel->setTextColor(albumColor);
    albumLabel->setFont(ui::Font::systemFont(16));
    titles->addArrangedSubview(songLabel);
    titles->addArrangedSubview(albumLabel);
    const auto titleEdges = ui::anchors(std::static_pointer_cast<ui::View>(titles));
    constrain({titleEdges.left.constraintEqualTo(artwork.right, 12), titleEdges.right.constraintEqualTo(panel.right, -16),
               titleEdges.centerY.constraintEqualTo(artwork.centerY)});

    const ui::Font timeFont = ui::Font::systemFont(12, ui::FontWeight::Medium);
    // Both time labels as wide as the widest time, so the slider between them keeps its length.
    const double timeWidth = playbackTimeLabelWidth(timeFont, 0);
    for (const auto& label : {currentTimeLabel, restTimeLabel}) {
        label->setTextColor(timeTextColor);
        label->setFont(timeFont);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Kept so that the constant can be changed in place, without adding a second width that
        // would conflict with this one.
        timeLabelWidths_.push_back(ui::anchors(std::static_pointer_cast<ui::View>(label)).width.constraintEqualToConstant(timeWidth));
        timeLabelWidths_.back()->setActive(true);
    }
    currentTimeLabel->setText(formatPlaybackTime(0));
    // The elapsed time is aligned right and the remaining time left, so both texts sit against the
    // slider and spare width falls on the outer sides.
    currentTimeLabel->setTextAlignment(ui::TextAlignment::Right);
    restTimeLabel->setText(u'-' + formatPlaybackTime(0));
    restTimeLabel->setTextAlignment(ui::TextAlignment::Left);
    timeSlider->addTarget(self, &AudioPlayerLockScreenOS26SceneViewController::didChangeSeek, ui::ControlEventValueChanged);
    const auto times = placed(ui::make<ui::StackView>(), content);
    times->setAxis(ui::LayoutAxis::Horizontal);
    times->setAlignment(ui::StackViewAlignment::Center);
    times->setSpacing(8);
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{currentTimeLabel, timeSlider, restTimeLabel})
        times->addArrangedSubview(part);
    const auto timeEdges = ui::anchors(std::static_pointer_cast<ui::View>(times));
    constrain({timeEdges.top.constraintEqualTo(artwork.bottom, 14), timeEdges.left.constraintEqualTo(panel.left, 16),
               timeEdges.right.constraintEqualTo(panel.right, -16)});

    // Pinning both top and bottom closes the vertical chain that gives the panel its height: 16 +
    // 52 + 14 above the times row, then 12 + 34 + 16 below the current time's label. Dropping
    // either end would leave the height undetermined.
    const auto play = ui::anchors(std::static_pointer_cast<ui::View>(placed(playButton, content)));
    playButton->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    constrain({play.width.constraintEqualToConstant(34), play.height.constraintEqualToConstant(34),
               play.centerX.constraintEqualTo(panel.centerX),
               play.top.constraintEqualTo(ui::anchors(std::static_pointer_cast<ui::View>(currentTimeLabel)).bottom, 12),
               play.bottom.constraintEqualTo(panel.bottom, -16)});
    playButton->addTarget(self, &AudioPlayerLockScreenOS26SceneViewController::didPressPlay, ui::ControlEventTouchUpInside);
    // The transport, favourite and output buttons get a position but no size, so their size
    // follows their content.
    const auto backward = ui::anchors(std::static_pointer_cast<ui::View>(placed(backwardButton, content)));
    constrain({backward.centerY.constraintEqualTo(play.centerY), backward.centerX.constraintEqualTo(play.centerX, -transportOffset)});
    backwardButton->addTarget(self, &AudioPlayerLockScreenOS26SceneViewController::didPressBackward, ui::ControlEventTouchUpInside);
    const auto forward = ui::anchors(std::static_pointer_cast<ui::View>(placed(forwardButton, content)));
    constrain({forward.centerY.constraintEqualTo(play.centerY), forward.centerX.constraintEqualTo(play.centerX, transportOffset)});
    forwardButton->addTarget(self, &AudioPlayerLockScreenOS26SceneViewController::didPressForward, ui::ControlEventTouchUpInside);
    const auto favorite = ui::anchors(std::static_pointer_cast<ui::View>(placed(favoriteButton, content)));
    const auto output = ui::anchors(std::static_pointer_cast<ui::View>(placed(audioOutputButton, content)));
    constrain({favorite.centerY.constraintEqualTo(play.centerY), favorite.left.constraintEqualTo(panel.left, 22),
               output.centerY.constraintEqualTo(play.centerY), output.right.constraintEqualTo(panel.right, -22)});
}

// The radius comes from the laid-out width, which is not known in viewDidLoad(): 56 points wide
// gives 28, a full circle.
void AudioPlayerLockScreenOS26SceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    for (const auto& button : {leftGlassView, rightGlassView}) button->layer()->setCornerRadius(button->bounds().width() / 2);
}

void AudioPlayerLockScreenOS26SceneViewController::viewWillAppear(bool animated) {
    SceneScreen::viewWillAppear(animated);
    // viewDidDisappear() takes the view away from the host, so a screen that comes back has to
    // attach it again.
    layoutTopRightSlideView();
}

void AudioPlayerLockScreenOS26SceneViewController::viewDidDisappear(bool animated) {
    SceneScreen::viewDidDisappear(animated);
    // The view is not in this screen's own tree, so it would not leave together with the screen.
    host()->removeStatusBarAccessory(topRightSlideView);
}

// Called from both play() and viewWillAppear(), so it must bear repeating: the view is added only
// if the bar does not hold it yet, and old placement constraints go before new ones are made, or
// they would pile up. Adding comes before pinning because the constraints need a shared tree.
// Without a status bar nothing happens.
void AudioPlayerLockScreenOS26SceneViewController::layoutTopRightSlideView() {
    const auto shown = host();
    const StatusBarIcons bar(*shown);
    if (!bar) return;
    if (!bar.holds(*topRightSlideView)) {
        topRightSlideView->removeFromSuperview();
        shown->addStatusBarAccessory(topRightSlideView);
    }
    removePlacementConstraints(*topRightSlideView);
    topRightSlideView->setTranslatesAutoresizingMaskIntoConstraints(false);
    bar.pinUnderRightIcons(topRightSlideView);
}

// Run on each play(), since the look or its dark mode may differ from the last step's. With the
// glass system the three views get the player's blur over a clear background and the panel a
// capsule shape; otherwise they get a plain dark blur and the panel fixed corners. The early
// return keeps the second style from overwriting the first.
void AudioPlayerLockScreenOS26SceneViewController::styleGlassViews() {
    const ScreenLook shown = screenLook();
    if (currentMetrics<NowPlayingDevice>().runsGlassSystem) {
        for (const auto& glass : {panelGlassView, leftGlassView, rightGlassView}) {
            applyPlayerBlurStyle(*glass, shown.look(), shown.isDark());
            glass->setBackgroundColor(ui::Color::clear());
        }
        panelGlassView->setCornerConfiguration(ui::CornerConfiguration::capsuleShape(panelCornerRadius));
        return;
    }
    for (const auto& glass : {panelGlassView, leftGlassView, rightGlassView})
        glass->setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark));
    panelGlassView->setCornerConfiguration(ui::CornerConfiguration::fixed(panelCornerRadius));
}

void AudioPlayerLockScreenOS26SceneViewController::play(const Step& step) {
    const ScreenLook& look = step.screenLook;
    const auto named = [&](const QString& name) { return look.picture(name); };
    styleGlassViews();
    setBackgroundBlurred(false);
    applyLockWallpaper();

    // Without a bar a default state stands in, and `hasBar` keeps it from being taken for a real
    // one.
    const bool hasBar = step.host.statusBar() != nullptr;
    const StatusBarState bar = hasBar ? step.host.statusBarState() : StatusBarState{};
    const bool defaultStyle = hasBar && bar.statusBarStyle == StatusBarState::Content::dark;
    topRightSlideView->setBackgroundColor(look.color(defaultStyle ? lockIndicatorOnDarkIcons : ui::Color::white(1, 0.75)));
    // Hidden when the bar is hidden or in airplane mode. With no bar the flag is cleared, but
    // layoutTopRightSlideView() then returns without attaching the view.
    topRightSlideView->setHidden(hasBar && (!bar.visible || bar.enableAirplane));
    layoutTopRightSlideView();

    setTextWithInlineImages(*timeLabel, look.shortTime(), {.prefix = LockScreenAssets::clockDigitPrefix, .spacing = 2}, named);
    dateLabel->setText(look.date());
    lightImageView->setImage(named(QStringLiteral("lock_light_iphonex_os26")));
    cameraImageView->setImage(named(QStringLiteral("lock_camera_iphonex_os26")));

    timeSlider->setMinimumTrackTintColor(look.color(ui::Color::whiteColor()));
    timeSlider->setMaximumTrackTintColor(look.color(CapsuleTrackSlider::remainingColour));
    playButton->setImage(named(QStringLiteral("ios26_lockscreenaudio_play")), ui::ControlStateNormal);
    playButton->setImage(named(QStringLiteral("ios26_lockscreenaudio_pause")), ui::ControlStateSelected);
    favoriteButton->setImage(named(QStringLiteral("ios26_lockscreenaudio_favorite")), ui::ControlStateNormal);

    const auto& values = step.settings;
    // A name that is not set leaves the label's present text, so a later cue without an album does
    // not blank the one already shown.
    if (const auto song = values.songName.textIfSet()) songLabel->setText(*song);
    if (const auto album = values.albumName.textIfSet()) albumLabel->setText(*album);
    // An image setting whose picture fails to load clears the artwork, while a setting of another
    // kind leaves the artwork as it is.
    if (const auto artwork = values.songImage.as<ImageFileSetting>()) {
        const QImage picture = artwork->loadImage();
        songImageView->setImage(picture.isNull() ? ui::Image() : ui::Image(picture));
    }
    audioOutputButton->setImage(named(audioOutputPictureName(values.audioOutput.choice<AudioPlayerLockScreenCue::AudioOutput>())), ui::ControlStateNormal);

    NowPlayingPlayback::Setup setup;
    // A sound setting without a file name counts as no sound, which leaves soundPath unset and the
    // duration text as what the setup carries.
    if (const auto sound = values.playingAudio.as<AudioFileSetting>(); sound && !sound->fileName.isEmpty()) setup.soundPath = sound->path;
    setup.durationText = values.durationInSeconds.textIfSet();
    // The end callback goes through a weak reference: a shared one held by `playback`, itself a
    // member, would keep the screen alive, and the guard skips the call once the screen is gone.
    playback.setUp(setup, step.lifetime, weakSelf<AudioPlayerLockScreenOS26SceneViewController>(),
                   foundation::guard(weakSelf<AudioPlayerLockScreenOS26SceneViewController>(),
                                     [](AudioPlayerLockScreenOS26SceneViewController& screen) { screen.callDidEndAction(); }));
    // Comes after setUp(), which works with this label through `playback`, so the cue opens at
    // zero whatever was written there.
    currentTimeLabel->setText(formatPlaybackTime(0));
}

// The timer is stopped whether or not the same screen follows; the flag matters to the base class
// alone.
void AudioPlayerLockScreenOS26SceneViewController::endScene(bool sameScreenFollows) {
    SceneScreen::endScene(sameScreenFollows);
    playback.stopFakeTimer();
}

}  // namespace velkaro
