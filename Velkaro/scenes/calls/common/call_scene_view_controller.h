#pragma once

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/scenes/calls/common/call_scene_look.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "Velkaro/uikit/marquee_label.h"
#include "platform/ui/layout/layout_constraint.h"

#include <QImage>
#include <QString>

#include <memory>

namespace velkaro {

// Base of every call screen: the caller's name and call-type labels (which shows what depends on the
// look), the pictures beside them, the call settings every call screen reads, the wallpaper and its
// blur. Call screens stay in portrait while shown. The screen on it reads the stored results below
// once the base's share of the step has run.
class CallSceneViewController : public ScenePlayerViewController {
public:
    // Top of the name stack below the safe area.
    ui::LayoutConstraintPtr sourceTopSpaceConstraint;
    // The incoming-call slider's leading space, when a subclass has one.
    std::weak_ptr<ui::LayoutConstraint> sliderLeftConstraint;
    std::shared_ptr<CircleImageView> leftProfileImageView;
    ui::LayoutConstraintPtr leftProfileImageWidth;
    std::shared_ptr<CircleImageView> profileImageView;
    ui::LayoutConstraintPtr profilePictureWidth;
    bool enableBluetooth = false;
    bool enableAirPods = false;
    bool usePoster = false;
    std::shared_ptr<MarqueeLabel> sourceName;
    std::shared_ptr<MarqueeLabel> sourceType;
    QString sourceNameText;
    QString sourceText;
    bool isIncomingCall = false;
    bool enableOrderProceeByRemote = false;
    bool emergencyCall = false;
    double sourceFontSize = 15;
    ui::LayoutConstraintPtr leftConstraint;
    ui::LayoutConstraintPtr rightConstraint;
    // The two-calls screen's own labels.
    std::weak_ptr<MarqueeLabel> sourceType2;
    std::weak_ptr<MarqueeLabel> sourceName2;
    // The background last blurred for the os27 look, and that blur.
    QImage os27BlurSourceImage;
    QImage os27BlurredImage;

    static constexpr double os27WallpaperBlurSigma = 247.8709341572747;

    // Which label shows the name and which the call type follows the look.
    virtual std::shared_ptr<MarqueeLabel> callerNameLabel() const;
    virtual std::shared_ptr<MarqueeLabel> callerTypeLabel() const;
    // Where the look asks for it: a bold name unless "Name Font Style" asks for another weight than
    // "Regular" or "Auto".
    void applyNameFontStyle(const SettingsByName& settings);
    void applyNameFontStyle(const CallGroup::Settings& values);

    void setBackgroundBlurred(bool blurred) override;
    void endScene(bool sameScreenFollows) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

protected:
    // The call's share of every step, before the engine's common set-up: the name area, the pictures,
    // the wallpaper and its blur, from the call settings read once here.
    void startBaseStep(const SettingsByName& settings);
    // The scene's look as it is now, also while the views are built.
    ScreenLook screenLook() const;
    // The call settings of the step being set up, read once by the base set-up.
    const CallGroup::Settings& callSettings() const { return callSettings_; }
    // The name area's look, read again at every set-up.
    const CallSceneLook& callLook() const { return callLook_; }
    // The look, not the screen, gives the call type its alpha in this step: opaque, or half when no
    // poster shows.
    bool looksSetCallTypeAlpha() const;
    // A ringing screen's vibration as its call settings ask; started in play, after the common set-up
    // that ends the step before, so a continuous one lasts this step.
    void startRingingVibration();
    // The incoming-call screens show a caller's large picture unblurred.
    virtual bool isIncomingCallScreen() const { return false; }
    // The name weight when the cue asks for none: FaceTime and Signal screens keep it regular.
    virtual bool keepsRegularNameWeight() const { return false; }
    // False for a screen that lays out its own labels (the two-calls screen).
    virtual bool buildsNameArea() const { return true; }
    // The weight "Name Font Style" asks for, regular standing for its Regular; none for Auto or no style.
    static std::optional<ui::FontWeight> nameFontWeight(const SettingRead& style, ui::FontWeight regular);
    // Marks the background, name, status and end button as the elements the call pop-up's zoom matches,
    // unless the screen before zooms into this one.
    void shareCallElements(ui::View& name, ui::View& status, ui::View& endButton);

private:
    CallGroup::Settings callSettings_;
    CallSceneLook callLook_;

    static CallSceneLook callLookOf(velkaro::Appearance look);

    void buildNameArea();
    void showBubblePicture(const QImage& picture, double percentage);
};

}  // namespace velkaro
