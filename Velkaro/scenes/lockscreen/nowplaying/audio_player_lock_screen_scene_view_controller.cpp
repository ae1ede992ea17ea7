/*
 * Builds the lock screen's views once on loading, then fills them from the cue on each played
 * step. Loading lays out a chain from the top, lock, clock, date and then the panel, with the
 * shortcuts hung from the bottom. The playback object shares the sliders, time labels and play
 * button with this screen: control events are forwarded to it, and it reports podcast mode and the
 * end of playback back through callbacks. Pictures, colours and fonts that depend on the look are
 * set in play().
 */
#include "Velkaro/scenes/lockscreen/nowplaying/audio_player_lock_screen_scene_view_controller.h"

#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/lockscreen/nowplaying/now_playing_look.h"
#include "Velkaro/uikit/audio_player.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/vibrancy_effect.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

const QString outputName = QStringLiteral("iPhone");
// Half-transparent mid grey, so the wallpaper stays visible through the round shortcuts.
const ui::Color shortcutBackground = ui::Color::white(0.5, 0.5);
// Shared by the location circle and the unplayed part of the sliders.
const ui::Color faintWhite = ui::Color::white(1, 0.25);

// Activates at once, so the views named in a constraint must already be in one hierarchy. That is
// why each view goes through placed() before it is constrained.
void constrain(std::initializer_list<ui::LayoutConstraintPtr> constraints) { ui::LayoutConstraint::activate(constraints); }

// Switches off the frame-made constraints, which would conflict with the explicit ones, and
// returns the view as its base type so the call can sit directly inside ui::anchors().
std::shared_ptr<ui::View> placed(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::View>& in) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    in->addSubview(view);
    return view;
}

}  // namespace

// Members are initialised in the order of their declaration, and playback is declared after the
// widgets, so the pointers handed to it here are already filled.
AudioPlayerLockScreenSceneViewController::AudioPlayerLockScreenSceneViewController()
    : SceneScreen(AudioPlayerLockScreenCue::settingsTable()),
      visualEffectView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark))),
      vibrancyRootView(ui::make<ui::VisualEffectView>(
          std::make_shared<ui::VibrancyEffect>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Dark)))),
      playback({timeSlider, currentTimeLabel, restTimeLabel, playButton, volumeSlider}, AudioPlayer::shared()) {
    // The callback holds a bare this, which relies on playback being a member and its callback not
    // outliving the screen.
    playback.podcastModeChanged = [this](bool podcast) { showTransportImages(podcast); };
}

// Asks for the screen's look itself, because it is called while the panel is built and again from
// the playback's callback, where no step is at hand.
void AudioPlayerLockScreenSceneViewController::showTransportImages(bool podcast) {
    showTransportPictures(screenLook(), *backwardButton, *forwardButton, podcast);
}

void AudioPlayerLockScreenSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    const auto& root = view();
    const auto screen = ui::anchors(root);
    const auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));

    // Each view is placed before the next one is anchored to it; the panel further down depends on
    // the bottom of the date, so a larger clock or date font moves the panel too.
    const auto lock = ui::anchors(placed(lockImageView, root));
    constrain({lock.centerX.constraintEqualTo(screen.centerX), lock.top.constraintEqualTo(safe.top, 20)});
    const auto time = ui::anchors(placed(timeLabel, root));
    constrain({time.centerX.constraintEqualTo(screen.centerX), time.top.constraintEqualTo(lock.bottom, 8)});
    const auto date = ui::anchors(placed(dateLabel, root));
    constrain({date.centerX.constraintEqualTo(screen.centerX), date.top.constraintEqualTo(time.bottom)});
    for (const auto& label : {timeLabel, dateLabel}) label->setTextColor(ui::Color::whiteColor());

    // Both shortcuts are 46-point squares here; they become circles in viewDidLayoutSubviews(),
    // and clipping keeps their content inside the rounding.
    for (const auto& shortcut : {cameraImageView, lightImageView}) {
        const auto edges = ui::anchors(placed(shortcut, root));
        shortcut->setBackgroundColor(shortcutBackground);
        shortcut->setContentMode(ui::ContentMode::Center);
        shortcut->setClipsToBounds(true);
        constrain({edges.bottom.constraintEqualTo(safe.bottom, -8), edges.width.constraintEqualToConstant(46),
                   edges.height.constraintEqualToConstant(46)});
    }
    constrain({ui::anchors(cameraImageView).left.constraintEqualTo(screen.left, 32),
               ui::anchors(lightImageView).right.constraintEqualTo(screen.right, -32)});
    root->setBackgroundColor(ui::Color::clear());

    const auto panel = ui::anchors(placed(visualEffectView, root));
    visualEffectView->setCornerConfiguration(ui::CornerConfiguration::fixed(8));
    // The width follows the screen, 16 points less than it, so 359 on a 375-point screen. The
    // height stays 240 whatever the panel holds.
    constrain({panel.left.constraintEqualTo(screen.left, 8), panel.right.constraintEqualTo(screen.right, -8),
               panel.top.constraintEqualTo(date.bottom, 20), panel.height.constraintEqualToConstant(240)});
    // The vibrancy view must be inside the panel before buildPanel() runs, since constraints there
    // join views of both content views.
    visualEffectView->contentView()->addSubview(vibrancyRootView);
    pinEdgesToSuperview(vibrancyRootView);
    buildPanel();

    if (currentMetrics<NowPlayingDevice>().notchedPhone) {
        topRightBar = placed(ui::make<ui::View>(), root);
        topRightBar->setBackgroundColor(ui::Color::white(1, 0.8));
        // Half of the 2-point height, which makes the ends fully round.
        topRightBar->layer()->setCornerRadius(1);
        topRightBar->setClipsToBounds(true);
        const auto bar = ui::anchors(topRightBar);
        constrain({bar.top.constraintEqualTo(screen.top, 40), bar.right.constraintEqualTo(screen.right, -30),
                   bar.width.constraintEqualToConstant(50), bar.height.constraintEqualToConstant(2)});
    }
}

// Views go into one of two parents: those in the vibrant content take on the vibrancy effect,
// those in the plain content keep their own colours. Rows hang from one another, artwork, time
// slider, play button, volume, so moving an upper row shifts all below it.
void AudioPlayerLockScreenSceneViewController::buildPanel() {
    const auto& content = visualEffectView->contentView();
    const auto& vibrant = vibrancyRootView->contentView();
    // Edges from the panel itself: its content view takes its frame only when the panel lays out.
    const auto panel = ui::anchors(std::static_pointer_cast<ui::View>(visualEffectView));

    const auto artwork = ui::anchors(placed(songImageView, content));
    songImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    songImageView->setClipsToBounds(true);
    songImageView->layer()->setCornerRadius(4);
    constrain({artwork.top.constraintEqualTo(panel.top, 20), artwork.left.constraintEqualTo(panel.left, 20),
               artwork.width.constraintEqualToConstant(52), artwork.height.constraintEqualToConstant(52)});

    const auto location = ui::anchors(placed(locationImageView, content));
    locationImageView->setBackgroundColor(faintWhite);
    locationImageView->setClipsToBounds(true);
    locationImageView->setContentMode(ui::ContentMode::Center);
    constrain({location.width.constraintEqualToConstant(36), location.height.constraintEqualToConstant(36),
               location.right.constraintEqualTo(panel.right, -20), location.centerY.constraintEqualTo(artwork.centerY)});

    const auto output = ui::make<ui::Label>();
    output->setText(outputName);
    output->setFont(ui::Font::boldSystemFont(12));
    // White under the vibrancy's dodge shows as its light grey.
    output->setTextColor(ui::Color::whiteColor());
    const auto outputEdges = ui::anchors(placed(output, vibrant));
    // The text column starts 80 points from the panel's left edge: 20 to the artwork, 52 for its
    // width and 8 between. Title and album take their left edge from this label.
    constrain({outputEdges.left.constraintEqualTo(artwork.right, 8), outputEdges.top.constraintEqualTo(artwork.top)});

    const auto song = ui::anchors(placed(songLabel, content));
    songLabel->setTextColor(ui::Color::whiteColor());
    songLabel->setFont(ui::Font::boldSystemFont(18));
    // An upper limit instead of a fixed edge: a short title keeps its own width, a long one stops
    // 20 points before the location circle.
    constrain({song.left.constraintEqualTo(outputEdges.left), song.top.constraintEqualTo(outputEdges.bottom),
               song.right.constraintLessThanOrEqualTo(location.left, -20)});
    const auto album = ui::anchors(placed(albumLabel, content));
    albumLabel->setTextColor(ui::Color::whiteColor());
    constrain({album.left.constraintEqualTo(song.left), album.top.constraintEqualTo(song.bottom),
               album.right.constraintLessThanOrEqualTo(location.left, -20)});

    const auto slider = ui::anchors(placed(timeSlider, content));
    // Plain colours for the time until the first step; play() sets them again through the look.
    timeSlider->setTintColor(ui::Color::whiteColor());
    timeSlider->setMaximumTrackTintColor(faintWhite);
    constrain({slider.top.constraintEqualTo(artwork.bottom, 20), slider.left.constraintEqualTo(panel.left, 20),
               slider.right.constraintEqualTo(panel.right, -20)});
    const auto self = this->self<AudioPlayerLockScreenSceneViewController>();
    timeSlider->addTarget(self, &AudioPlayerLockScreenSceneViewController::didChangeSeek, ui::ControlEventValueChanged);

    // The time labels hang under the two ends of the slider and show zero until the playback is
    // set up.
    const auto current = ui::anchors(placed(currentTimeLabel, vibrant));
    currentTimeLabel->setFont(ui::Font::systemFont(12));
    currentTimeLabel->setTextColor(ui::Color::whiteColor());
    currentTimeLabel->setText(formatPlaybackTime(0));
    const auto rest = ui::anchors(placed(restTimeLabel, vibrant));
    restTimeLabel->setFont(ui::Font::systemFont(12));
    restTimeLabel->setTextColor(ui::Color::whiteColor());
    restTimeLabel->setText(u'-' + formatPlaybackTime(0));
    constrain({current.left.constraintEqualTo(slider.left), current.top.constraintEqualTo(slider.bottom, 4),
               rest.right.constraintEqualTo(slider.right), rest.top.constraintEqualTo(slider.bottom, 4)});

    const ScreenLook look = screenLook();
    // Starts with the ordinary buttons; the playback's callback changes them when the mode
    // changes.
    showTransportImages(false);
    // Play belongs to the normal state and pause to the selected one, so changing the button's
    // selected state is enough to swap the picture.
    playButton->setImage(look.picture(QStringLiteral("audio_player_play")), ui::ControlStateNormal);
    playButton->setImage(look.picture(QStringLiteral("audio_player_pause")), ui::ControlStateSelected);

    const auto play = ui::anchors(placed(playButton, content));
    // The play button sets the height of the row; backward and forward are centred on it and held
    // 48 points from the panel's edges.
    constrain({play.top.constraintEqualTo(slider.bottom, 32), play.centerX.constraintEqualTo(panel.centerX)});
    playButton->addTarget(self, &AudioPlayerLockScreenSceneViewController::didPressPlay, ui::ControlEventTouchUpInside);
    const auto backward = ui::anchors(placed(backwardButton, content));
    constrain({backward.centerY.constraintEqualTo(play.centerY), backward.left.constraintEqualTo(panel.left, 48)});
    backwardButton->addTarget(self, &AudioPlayerLockScreenSceneViewController::didPressBackward, ui::ControlEventTouchUpInside);
    const auto forward = ui::anchors(placed(forwardButton, content));
    constrain({forward.centerY.constraintEqualTo(play.centerY), forward.right.constraintEqualTo(panel.right, -48)});
    forwardButton->addTarget(self, &AudioPlayerLockScreenSceneViewController::didPressForward, ui::ControlEventTouchUpInside);

    const auto volume = ui::anchors(placed(volumeSlider, content));
    // The row hangs from the forward button, so a taller forward picture pushes it down.
    constrain({volume.top.constraintEqualTo(forward.bottom, 32), volume.left.constraintEqualTo(panel.left, 38),
               volume.right.constraintEqualTo(panel.right, -48)});
    volumeSlider->addTarget(self, &AudioPlayerLockScreenSceneViewController::didChangeVolume, ui::ControlEventValueChanged);
    const auto low = ui::anchors(placed(lowVolumeImageView, vibrant));
    const auto high = ui::anchors(placed(highVolumeImageView, vibrant));
    // The icons are placed from the slider's ends, not the panel's: the low one ends 38 - 12 = 26
    // points from the left edge, and the high one begins 48 - 12 = 36 points from the right edge.
    constrain({volume.left.constraintEqualTo(low.right, 12), low.centerY.constraintEqualTo(volume.centerY),
               volume.right.constraintEqualTo(high.left, -12), high.centerY.constraintEqualTo(volume.centerY)});
}

void AudioPlayerLockScreenSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    // The widths are known only after layout, so the radius is worked out here: 46 points give 23,
    // the 36-point location circle gives 18.
    for (const auto& round : {cameraImageView, lightImageView, locationImageView})
        round->layer()->setCornerRadius(round->bounds().width() / 2);
}

// Applies one step to views that already exist. The look's pictures, colours and fonts go first,
// then the cue's texts and artwork, and the playback is started up last.
void AudioPlayerLockScreenSceneViewController::play(const Step& step) {
    const ScreenLook& look = step.screenLook;
    const NowPlayingLook& rows = step.look;
    const auto named = [&](const char* name) { return look.picture(QString::fromLatin1(name)); };
    // The slider carries a small thumb at rest and a large one in the focused state.
    timeSlider->setThumbImage(named("thumb_mini"), ui::ControlStateNormal);
    timeSlider->setThumbImage(named("thumb_large"), ui::ControlStateFocused);
    volumeSlider->setThumbImage(named("thumb_mid"), ui::ControlStateNormal);
    for (const auto& slider : {timeSlider, volumeSlider}) {
        // Replaces the plain colours from buildPanel() with the same ones passed through the
        // step's look.
        slider->setTintColor(look.color(ui::Color::whiteColor()));
        slider->setMaximumTrackTintColor(look.color(faintWhite));
    }
    // The volume ends show as drawn, without the calibration.
    const auto raw = [&](const char* name) { return look.rawPicture(QString::fromLatin1(name)); };
    lowVolumeImageView->setImage(raw("audio_player_volume_low"));
    highVolumeImageView->setImage(raw("audio_player_volume_high"));
    lockImageView->setImage(named("lock_unlock_iphonex"));
    cameraImageView->setImage(named("lock_camera_iphonex"));
    lightImageView->setImage(named("lock_light_iphonex"));
    locationImageView->setImage(named("audio_player_location"));

    // The clock's size is fixed at 87 and only its weight comes from the look; for the date it is
    // the size that varies.
    timeLabel->setFont(ui::Font::systemFont(87, rows.clockWeight));
    dateLabel->setFont(ui::Font::systemFont(rows.dateSize));
    setBackgroundBlurred(false);
    applyLockWallpaper();
    timeLabel->setText(look.shortTime());
    dateLabel->setText(look.date());

    const auto& values = step.settings;
    // Title and album are written only when the cue sets them.
    if (const auto song = values.songName.textIfSet()) songLabel->setText(*song);
    if (const auto album = values.albumName.textIfSet()) albumLabel->setText(*album);
    if (const auto artwork = values.songImage.as<ImageFileSetting>()) {
        const QImage picture = artwork->loadImage();
        // A picture that can't be loaded comes back null and empties the artwork; without an image
        // file setting the artwork isn't touched.
        songImageView->setImage(picture.isNull() ? ui::Image() : ui::Image(picture));
    }
    NowPlayingPlayback::Setup setup;
    // The sound path is filled only if the setting names a file; otherwise it keeps its default
    // and the duration text is passed on alone.
    if (const auto sound = values.playingAudio.as<AudioFileSetting>(); sound && !sound->fileName.isEmpty()) setup.soundPath = sound->path;
    setup.durationText = values.durationInSeconds.textIfSet();
    // The playback belongs to this screen, so a strong reference back would keep the screen alive
    // for ever. It gets weak ones, and the guarded end callback reaches callDidEndAction() only
    // while the screen still exists.
    playback.setUp(setup, step.lifetime, weakSelf<AudioPlayerLockScreenSceneViewController>(),
                   foundation::guard(weakSelf<AudioPlayerLockScreenSceneViewController>(),
                                     [](AudioPlayerLockScreenSceneViewController& screen) { screen.callDidEndAction(); }));
}

}  // namespace velkaro
