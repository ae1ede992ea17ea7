#pragma once

#include "Velkaro/cues/cue.h"
#include "platform/ui/values/geometry.h"

#include <QByteArray>
#include <QImage>

namespace ui {
class ImageView;
}

namespace velkaro {

// One opacity byte per pixel of a mask picture, rows from the top. A point counts as inside where the
// mask is not transparent; an empty mask counts as inside everywhere.
struct AlphaMask {
    int width = 0;
    int height = 0;
    QByteArray alpha;

    static AlphaMask fromImage(const QImage& image);
    // fx and fy are the point as fractions of the mask's width and height; points outside the mask (left,
    // above, right or below it) count as outside unless the mask is empty.
    bool isOpaqueAt(double fx, double fy) const;
};

// "TapToAdvanceOverlay": lets the screen on display wait for a tap or swipe, anywhere or inside the
// mask of "Tap Area Image", and then lets the scene go on.
class TapToAdvanceOverlayCue : public Cue {
public:
    // "Tap Type": the gesture that lets the scene go on.
    enum class Trigger { tap, swipe };
    struct Settings {
        SettingRead tapType, tapAreaImage, debugMode;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    TapToAdvanceOverlayCue(const CueTypeRow& row, const foundation::JsonObject& record);

    bool isControlCue() const override { return true; }
    void calibrateSettings(CuePlayer& player) override;
    void run(CuePlayer& player, bool animated, Completion completion) override;
    void cancelWaiting() override;
    void clearCaches() override;

    void loadAlphaMask(const QImage& image) { mask_ = AlphaMask::fromImage(image); }
    bool isOpaqueAt(double fx, double fy) const { return mask_.isOpaqueAt(fx, fy); }
    bool isWaiting() const { return player_ != nullptr; }

protected:
    // The gesture callbacks "Tap Type" chooses, each finishing this cue.
    void installTrigger(CuePlayer& player, std::optional<Trigger> trigger);
    // The "Tap Type" choices both overlays read.
    static const std::vector<SettingChoice>& triggerChoices();
    // Starts waiting with hitTest as the root's overlay area test.
    void startWaiting(CuePlayer& player, Completion completion, std::function<bool(ui::Point)> hitTest);
    // Shows picture stretched over the root view at half opacity.
    void addDebugView(CueStage& stage, const QImage& picture);
    void removeDebugViews();
    // The fraction of the root view a point in it lies at; none without a root view.
    std::optional<std::pair<double, double>> fractionOfRoot(ui::Point point) const;
    CuePlayer* player() const { return player_; }

private:
    void finish();
    QImage maskPicture() const;

    AlphaMask mask_;
    CuePlayer* player_ = nullptr;  // the player while the cue waits; the player outlives its runs
    Completion completed_;
    std::vector<std::shared_ptr<ui::ImageView>> debugImageViews_;
};

// "TapToAdvanceMultipleOverlay": several touch areas, each bound by label tag to the cue a touch inside
// it jumps to.
class TapToAdvanceMultipleOverlayCue : public TapToAdvanceOverlayCue {
public:
    struct Settings {
        SettingRead areaImageFolder, areaImageList, debugMode, tapType;
    };
    struct Area {
        QString url;
        AlphaMask mask;
        QString tagName;
    };
    static const SettingsTable<Settings>& settingsTable();
    static CueTypeRow typeRow();

    using TapToAdvanceOverlayCue::TapToAdvanceOverlayCue;

    void run(CuePlayer& player, bool animated, Completion completion) override;
    const std::vector<Area>& areas() const { return images_; }

private:
    bool jumpForTouch(ui::Point point);

    std::vector<Area> images_;
};

}  // namespace velkaro
