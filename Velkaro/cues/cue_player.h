#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/model/language.h"
#include "platform/imaging/color_calibration.h"
#include "platform/ui/values/color.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

class Cue;
class CueStage;

using CueList = std::vector<std::shared_ptr<Cue>>;

// What the theme cue sets on the imitated status bar, read by whoever draws it.
struct StatusValues {
    QString carrier;
    std::optional<qint64> adjustFontSize;
    bool charging = false;
    qint64 batteryLevel = 100;
    qint64 signalLevel = 4;
    bool enableSignal = true;
    bool enableSilent = false;
    bool useHeadphone = false;
    bool hidesTimeForScene = false;
};

// The scene player as the cues see it: the state a running scene shares and the steps a cue may take.
// The engine's ScenePlayer derives from it and adds the side effects of the assignments.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;

    // The app's own picture of an asset name; empty when there is none.
    virtual QImage namedPicture(const QString& name) const;
    // With calibration off the colour and image operations give their inputs back.
    virtual ui::Color calibratedColor(const ui::Color& color, double level = 1) const { return color; }
    virtual QImage calibratedImage(const QImage& image) const { return image; }
    // The filter that calibrates videos picture by picture; none while calibration is off.
    virtual std::optional<imaging::ColorMatrixFilter> makeCalibrationFilter() const { return std::nullopt; }

    // The root screen of the running scene; none while there is none.
    virtual CueStage* stage() = 0;
    virtual void playNextCue(bool advance) = 0;
    virtual void goToCue(const std::shared_ptr<Cue>& target) = 0;
    virtual void setScreenOffAction(bool enabled, std::function<void()> action) = 0;

    Appearance appearance() const { return appearance_; }
    virtual void setAppearance(Appearance look) { appearance_ = look; }

    const QString& time() const { return time_; }
    virtual void setTime(const QString& time) { time_ = time; }
    int wifiLevel() const { return wifiLevel_; }
    virtual void setWifiLevel(int level) { wifiLevel_ = level; }
    bool isDarkMode() const { return isDarkMode_; }
    virtual void setDarkMode(bool dark) { isDarkMode_ = dark; }
    bool ignoresTaps() const { return ignoreTaps_; }
    // Texts are hidden while a text-less scene runs.
    bool hidesTexts() const { return isTextLess && isRunning; }
    virtual void setIgnoreTaps(bool ignore) { ignoreTaps_ = ignore; }

    // Calibration: the factors write themselves back into the current colour cue.
    float calibrateColorR() const { return calibrateColorR_; }
    float calibrateColorG() const { return calibrateColorG_; }
    float calibrateColorB() const { return calibrateColorB_; }
    float calibrateColorBrightness() const { return calibrateColorBrightness_; }
    void setCalibrateColorR(float factor);
    void setCalibrateColorG(float factor);
    void setCalibrateColorB(float factor);
    void setCalibrateColorBrightness(float factor) { calibrateColorBrightness_ = factor; }
    const ui::Color& calibrateColor() const { return calibrateColor_; }
    // Shows the colour through the calibration layer; the field itself stays white between assignments.
    virtual void setCalibrateColor(const ui::Color& color) { calibrateColor_ = ui::Color::whiteColor(); }
    std::shared_ptr<Cue> currentColorCue() const { return currentColorCue_.lock(); }
    void setCurrentColorCue(const std::shared_ptr<Cue>& cue) { currentColorCue_ = cue; }

    std::shared_ptr<Cue> firstRestCue() const { return restCues.empty() ? nullptr : restCues.front(); }

    // Plain state.
    QString date = QStringLiteral(" ");
    std::shared_ptr<Language> language = std::make_shared<EnglishLanguage>();
    Network network = Network::wifi;
    LocationMode locationIcon = LocationMode::none;
    StatusValues statusValues;
    bool useTransition = true;
    double transitionDuration = 0.2;
    ui::Color lockScreenTextColor = ui::Color::whiteColor();
    QString projectName;
    bool isTextLess = false;
    bool isRunning = false;
    bool isPreloading = false;
    bool isPreparing = false;
    bool isWaiting = false;
    bool enableCalibrate = false;
    bool calibrated = false;
    bool enableTypingAllKeys = false;
    bool requireVideoSave = false;
    qint64 currentCallTime = 0;
    std::optional<QDateTime> globalCallStartTimer;
    std::optional<int> lastAudioInputIndex;
    QImage lastPhotoImage;
    QImage lastPhotoImage2;

    CueList allCues;
    std::shared_ptr<Cue> currentCue;
    CueList restCues;
    CueList pastCues;
    std::shared_ptr<Cue> preparingNextCue;

    // The jump cues whose run is still on the stack: a jump that reaches one of them again has looped
    // without a screen in between.
    std::vector<const Cue*> jumpsInProgress;
    // For the tooling that plays a scene through once: a jump cue jumps the first time only, later
    // visits step over it.
    bool jumpOnlyOnce = false;
    std::vector<const Cue*> jumpedCues;

private:
    void storeCalibration(const QString& channel, float factor);

    Appearance appearance_ = Appearance::os16;
    QString time_ = QStringLiteral("00:00 AM");
    int wifiLevel_ = 3;
    bool isDarkMode_ = false;
    bool ignoreTaps_ = false;
    float calibrateColorR_ = 1;
    float calibrateColorG_ = 1;
    float calibrateColorB_ = 1;
    float calibrateColorBrightness_ = 1;
    ui::Color calibrateColor_ = ui::Color::whiteColor();
    std::weak_ptr<Cue> currentColorCue_;
};

}  // namespace velkaro
