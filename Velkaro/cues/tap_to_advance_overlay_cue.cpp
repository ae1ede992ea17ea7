/*
 * Waits over the current screen for a tap or swipe on the opaque parts of a picture, then either
 * completes the cue or jumps to another one. run() installs the gesture callbacks and a hit test
 * on the player's stage; the hit test turns a point into fractions of the root view and looks them
 * up in an alpha mask. The multiple-area cue shares this waiting but jumps from inside the hit
 * test, by tag. player_ and completed_ are set only while waiting, and finish(), cancelWaiting()
 * and clearCaches() all reset them.
 */
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/overlay_data_lines.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/image_view.h"


#include <cmath>

namespace velkaro {

namespace {

QImage readPicture(const QString& path) { return DecodedImageCache::decode(path); }

}  // namespace

AlphaMask AlphaMask::fromImage(const QImage& image) {
    AlphaMask mask;
    // A null picture gives an empty mask, which isOpaqueAt() treats as opaque everywhere.
    if (image.isNull()) return mask;
    mask.width = image.width();
    mask.height = image.height();
    // Pictures of another depth, such as 8-bit gray, keep their size but get no alpha bytes, so
    // they too count as opaque all over.
    if (image.depth() != 32) return mask;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // One byte per pixel, row after row without padding; isOpaqueAt() relies on this layout for
    // its index.
    mask.alpha.reserve(qsizetype(mask.width) * mask.height);
    for (int row = 0; row < mask.height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
        for (int column = 0; column < mask.width; ++column) mask.alpha.append(char(qAlpha(line[column])));
    }
    return mask;
}

bool AlphaMask::isOpaqueAt(double fx, double fy) const {
    if (alpha.isEmpty()) return true;
    // Written as negated comparisons so that NaN is refused along with negative values.
    if (!(fx >= 0) || !(fy >= 0)) return false;
    // The right and bottom edges belong to the last column and row.
    const qsizetype x = std::min<qsizetype>(static_cast<qsizetype>(std::trunc(width * std::min(fx, 1.0))), width - 1);
    const qsizetype y = std::min<qsizetype>(static_cast<qsizetype>(std::trunc(height * std::min(fy, 1.0))), height - 1);
    // In a 100 by 50 mask, the point (1.0, 0.5) gives column 99 after the clamp and row 25, so
    // position 2599. Fractions above 1 land on the same last column or row.
    const qsizetype position = qsizetype(width) * y + x;
    if (position >= alpha.size()) return true;
    // Any alpha above zero counts, so even a barely visible pixel takes the touch.
    return alpha[position] != 0;
}

const SettingsTable<TapToAdvanceOverlayCue::Settings>& TapToAdvanceOverlayCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::tapType, {"Tap Type", settingKind<EnumSetting>(), QString(), true, triggerChoices()}},
        {&Settings::tapAreaImage, {"Tap Area Image", settingKind<ImageFileSetting>(), {}}},
        {&Settings::debugMode, {"Debug Mode", settingKind<SwitchSetting>(), false}},
    };
    return table;
}

const std::vector<SettingChoice>& TapToAdvanceOverlayCue::triggerChoices() {
    // "Tap" is the spelling older scene files hold.
    static const std::vector<SettingChoice> choices{{"Single Tap", Trigger::tap}, {"Swipe", Trigger::swipe}, {"Tap", Trigger::tap, false}};
    return choices;
}

CueTypeRow TapToAdvanceOverlayCue::typeRow() {
    return {"TapToAdvanceOverlay", "TapToAdvanceOverlayCue", "Tap to Advance Overlay", makerOf<TapToAdvanceOverlayCue>(),
            settingsTable().fields(), {.isControlCue = true, .showsScreen = false}, {}};
}

TapToAdvanceOverlayCue::TapToAdvanceOverlayCue(const CueTypeRow& row, const foundation::JsonObject& record)
    : Cue(row, record) {}

// Looks for the picture in order of cost: the one already prepared, then the calibrated file, then
// the original file if the calibrated one is missing or cannot be decoded. Without the setting the
// result is a null image.
QImage TapToAdvanceOverlayCue::maskPicture() const {
    const auto image = settingsTable().read(settings).tapAreaImage.as<ImageFileSetting>();
    if (!image) return {};
    if (image->hasPreparedImage()) return image->preparedImage();
    QImage picture = readPicture(image->calibratedImagePath.value_or(QString()));
    return picture.isNull() ? readPicture(image->path) : picture;
}

void TapToAdvanceOverlayCue::calibrateSettings(CuePlayer& player) {
    const QImage picture = maskPicture();
    // A missing or unreadable picture leaves the current mask as it is.
    if (!picture.isNull()) loadAlphaMask(picture);
}

void TapToAdvanceOverlayCue::installTrigger(CuePlayer& player, std::optional<Trigger> chosen) {
    CueStage* stage = player.stage();
    if (!stage) return;
    // Both callbacks are cleared first, so a gesture left from an earlier cue or choice cannot
    // fire for this one.
    stage->setOverlayTapCallback(nullptr);
    stage->setOverlaySwipeCallback(nullptr);
    // The stage keeps the callback, so it holds the cue weakly and does not prolong its life.
    std::weak_ptr<Cue> weak = weak_from_this();
    auto trigger = [weak] {
        // Two hops through the main queue let the gesture callback return before finish() changes
        // the stage and starts what follows.
        foundation::DispatchQueue::main().async([weak] {
            foundation::DispatchQueue::main().async([weak] {
                if (const auto self = std::static_pointer_cast<TapToAdvanceOverlayCue>(weak.lock())) self->finish();
            });
        });
    };
    if (chosen == Trigger::swipe) stage->setOverlaySwipeCallback(trigger);
    if (chosen == Trigger::tap) stage->setOverlayTapCallback(trigger);
}

std::optional<std::pair<double, double>> TapToAdvanceOverlayCue::fractionOfRoot(ui::Point point) const {
    CueStage* stage = player_ ? player_->stage() : nullptr;
    const auto view = stage ? stage->rootView() : nullptr;
    if (!view) return std::nullopt;
    const auto frame = view->frame();
    // Keeps the division below from dividing by zero. In a view 400 wide, x = 100 gives 0.25.
    if (frame.size.width <= 0 || frame.size.height <= 0) return std::nullopt;
    return std::pair{point.x / frame.size.width, point.y / frame.size.height};
}

void TapToAdvanceOverlayCue::startWaiting(CuePlayer& player, Completion completion,
                                          std::function<bool(ui::Point)> hitTest) {
    player.isWaiting = true;
    if (CueStage* stage = player.stage()) stage->setOverlayHitTestCallback(std::move(hitTest));
    // A plain pointer that does not own the player, so each way out of the wait has to clear it.
    player_ = &player;
    completed_ = once(std::move(completion));
}

void TapToAdvanceOverlayCue::addDebugView(CueStage& stage, const QImage& picture) {
    const auto root = stage.rootView();
    if (!root) return;
    auto view = ui::make<ui::ImageView>();
    view->setFrame(root->bounds());
    view->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    // Stretching the picture over the whole root matches the hit test, which maps fractions of the
    // root straight to fractions of the picture. Another mode would show areas where touches do
    // not count.
    view->setContentMode(ui::ContentMode::ScaleToFill);
    // The view lies on top, so it must let touches through to what is below.
    view->setUserInteractionEnabled(false);
    view->setAlpha(0.5);
    if (!picture.isNull()) view->setImage(ui::Image(picture));
    root->addSubview(view);
    debugImageViews_.push_back(std::move(view));
}

void TapToAdvanceOverlayCue::removeDebugViews() {
    for (const auto& view : debugImageViews_) view->removeFromSuperview();
    debugImageViews_.clear();
}

void TapToAdvanceOverlayCue::run(CuePlayer& player, bool animated, Completion completion) {
    const auto values = settingsTable().read(settings);
    installTrigger(player, values.tapType.choice<Trigger>());
    if (values.debugMode.on()) {
        // Removes the views of an earlier run, which would otherwise pile up.
        removeDebugViews();
        if (CueStage* stage = player.stage()) addDebugView(*stage, maskPicture());
    }
    std::weak_ptr<Cue> weak = weak_from_this();
    startWaiting(player, std::move(completion), [weak](ui::Point point) {
        const auto self = std::static_pointer_cast<TapToAdvanceOverlayCue>(weak.lock());
        if (!self) return false;
        const auto fraction = self->fractionOfRoot(point);
        // A point that cannot be placed, for example because the root view is gone, counts as a
        // miss.
        return fraction && self->isOpaqueAt(fraction->first, fraction->second);
    });
}

void TapToAdvanceOverlayCue::finish() {
    if (player_) {
        if (CueStage* stage = player_->stage()) stage->setOverlayHitTestCallback(nullptr);
    }
    // Both members are emptied before the completion runs, so a completion that starts this cue
    // again finds it idle and its new state is not overwritten.
    auto completion = std::exchange(completed_, nullptr);
    auto* player = std::exchange(player_, nullptr);
    removeDebugViews();
    // The gesture callbacks stay on the stage after the cue ends, so a second gesture can get
    // here; it finds no completion and stops.
    if (!completion) return;
    // Must come before the completion, which may start a cue that sets the flag again.
    if (player) player->isWaiting = false;
    completion(true);
}

// Ends the wait without calling the completion. A trigger already queued then reaches finish(),
// finds nothing to complete and has no effect.
void TapToAdvanceOverlayCue::cancelWaiting() {
    removeDebugViews();
    if (player_) {
        if (CueStage* stage = player_->stage()) stage->setOverlayHitTestCallback(nullptr);
    }
    completed_ = nullptr;
    player_ = nullptr;
}

void TapToAdvanceOverlayCue::clearCaches() {
    Cue::clearCaches();
    removeDebugViews();
    if (player_) {
        if (CueStage* stage = player_->stage()) {
            // Here the gesture callbacks go as well, which finish() and cancelWaiting() leave in
            // place. The stage is reached through player_, so that is reset last.
            stage->setOverlayTapCallback(nullptr);
            stage->setOverlaySwipeCallback(nullptr);
            stage->setOverlayHitTestCallback(nullptr);
        }
    }
    completed_ = nullptr;
    player_ = nullptr;
}

const SettingsTable<TapToAdvanceMultipleOverlayCue::Settings>& TapToAdvanceMultipleOverlayCue::settingsTable() {
    // Same trigger choices as the single-area cue, but "Tap Type" is not offered to authors here.
    static const SettingsTable<Settings> table{
        {&Settings::areaImageFolder, {"Area Image Folder", settingKind<AssetFolderSetting>(), {}}},
        {&Settings::areaImageList, {"Area Image List", settingKind<TextFileSetting>(), {}}},
        {&Settings::debugMode, {"Debug Mode", settingKind<SwitchSetting>(), false}},
        {&Settings::tapType, {"Tap Type", settingKind<EnumSetting>(), QString(), false, triggerChoices()}},
    };
    return table;
}

CueTypeRow TapToAdvanceMultipleOverlayCue::typeRow() {
    return {"TapToAdvanceMultipleOverlay", "TapToAdvanceMultipleOverlayCue", "Tap to Advance Multiple Overlay",
            makerOf<TapToAdvanceMultipleOverlayCue>(), settingsTable().fields(), {.isControlCue = true, .showsScreen = false}, {}};
}

void TapToAdvanceMultipleOverlayCue::run(CuePlayer& player, bool animated, Completion completion) {
    const auto values = settingsTable().read(settings);
    installTrigger(player, values.tapType.choice<Trigger>());
    images_.clear();
    const auto folder = values.areaImageFolder.as<AssetFolderSetting>();
    const auto list = values.areaImageList.as<TextFileSetting>();
    // Both the folder and the list are needed; without either there are no areas and no touch
    // jumps.
    if (folder && list) {
        const CueAssetFolder areaFolder(folder);
        // A line that does not parse, names no file in the folder or names an unreadable picture
        // is skipped, and the rest still load. List order is kept and decides which area wins
        // where two overlap.
        for (const QString& line : readDataFileLines(list->path)) {
            const auto entry = AreaListLine::parse(line);
            if (!entry) continue;
            const auto url = areaFolder.fileNamed(entry->imageName);
            if (!url) continue;
            const QImage picture = readPicture(*url);
            // Without this check the null picture's mask would be opaque everywhere and catch
            // touches meant for other areas.
            if (picture.isNull()) continue;
            images_.push_back({*url, AlphaMask::fromImage(picture), entry->tagName});
        }
    }
    if (values.debugMode.on()) {
        removeDebugViews();
        if (CueStage* stage = player.stage()) {
            // Decoded a second time, because an area keeps only its file, mask and tag.
            for (const auto& area : images_) addDebugView(*stage, readPicture(area.url));
        }
    }
    std::weak_ptr<Cue> weak = weak_from_this();
    startWaiting(player, std::move(completion), [weak](ui::Point point) {
        const auto self = std::static_pointer_cast<TapToAdvanceMultipleOverlayCue>(weak.lock());
        return self && self->jumpForTouch(point);
    });
}

bool TapToAdvanceMultipleOverlayCue::jumpForTouch(ui::Point point) {
    const auto fraction = fractionOfRoot(point);
    if (!fraction) return false;
    // The jump cancels this cue's waiting, so the areas after the first one hit no longer jump.
    const auto areas = images_;
    // Runs over a copy, so a jump that rebuilds images_ cannot disturb the loop.
    for (const auto& area : areas) {
        // Fetched anew for each area, since a jump may have cleared it. If two areas are hit and
        // the first has a matching cue, the second finds no player; if the first tag matches no
        // cue, the second gets its turn.
        CuePlayer* current = player();
        if (!current || !area.mask.isOpaqueAt(fraction->first, fraction->second)) continue;
        for (const auto& cue : current->allCues) {
            if (cue->labelTag != area.tagName) continue;
            current->goToCue(cue);
            // Only the first cue with the tag is used, and the list is not walked further after
            // the jump.
            break;
        }
    }
    // False even after a jump: the jump itself is the effect, and the touch is never reported as a
    // hit.
    return false;
}

}  // namespace velkaro
