#include "Velkaro/cues/incoming_call_popup_cue.h"

#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/model/value_settings.h"
#include "platform/foundation/concurrent_each.h"
#include "platform/ui/images/asset_catalog.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString startPrefix = QStringLiteral("incoming_popup_island_start_os17_");
const QString stopPrefix = QStringLiteral("incoming_popup_island_stop_os17_");

// At the scale they are drawn at, the island phones' three pixels a point, so that on a phone of another
// scale the banner keeps its size in points; and packed: the catalogue lets go of its decoded copies, so a
// scene's pop-ups hold the mostly clear frames in a small part of their size. The frames are read side
// by side.
PackedFrameList islandFrames(const CuePlayer& player, const QString& prefix, bool maxPhone, int first = 0) {
    constexpr double drawnScale = 3;
    std::vector<ui::Image> frames(std::size_t(std::max(0, IncomingCallPopupCue::islandFrameCount - first)));
    foundation::forEachConcurrently(frames.size(), [&](std::size_t i) {
        const QString name = IncomingCallPopupCue::islandFrameName(prefix, maxPhone, first + int(i));
        const QImage frame = player.namedPicture(name);
        ui::AssetCatalog::shared().forget(name);
        if (!frame.isNull()) frames[i] = ui::Image(player.calibratedImage(frame), drawnScale);
    });
    std::erase_if(frames, [](const ui::Image& frame) { return frame.isNull(); });
    return PackedFrameList(frames);
}

}  // namespace

const SettingsTable<IncomingCallPopupCue::Settings>& IncomingCallPopupCue::settingsTable() {
    static const SettingsTable<Settings> table{
        {&Settings::endAction,
         {"End Action", settingKind<EnumSetting>(), QStringLiteral("Automatic"), true, {{"Next Cue", EndAction::nextCue}, {"Hide", EndAction::hide}}}},
        // The pop-up honours both when a scene file carries them; the authoring side offers neither here.
        {&Settings::timeToStay, {"Time to Stay", settingKind<NumberSetting>(), {}, false}},
        {&Settings::resetGlobalTimer, {"Reset Global Timer", settingKind<SwitchSetting>(), false, false}},
    };
    return table;
}

CueTypeRow IncomingCallPopupCue::typeRow() {
    auto fields = settingsTable().fields();
    fields.push_back(CallGroup::callDataField());
    return {"IncomingCallPopup", "IncomingCallPopupCue", "Incoming Call Popup", makerOf<IncomingCallPopupCue>(),
            std::move(fields), {.showsScreen = false}, {}};
}

QString IncomingCallPopupCue::islandFrameName(const QString& prefix, bool maxPhone, int index) {
    return prefix + (maxPhone ? QStringLiteral("max_") : QStringLiteral("pro_")) +
           QStringLiteral("%1").arg(index, 5, 10, QChar(u'0'));
}

QString IncomingCallPopupCue::displayName() const {
    return CallGroup::displayName(*this, Cue::displayName(), Cue::displayName() + QStringLiteral(": "));
}

void IncomingCallPopupCue::prepare(CuePlayer& player, const std::shared_ptr<Cue>& next) {
    Cue::calibrateSettings(player);
    const DeviceFamily device;
    if (device.hasDynamicIsland()) {
        const bool maxPhone = device.isIphone14ProMaxAndLater();
        dynamicIslandStartImages = islandFrames(player, startPrefix, maxPhone);
        dynamicIslandStopImages = islandFrames(player, stopPrefix, maxPhone);
    } else {
        // The banner's contents are laid over its background picture, so without one nothing would
        // show: a phone with no island gets the opened banner as a still.
        dynamicIslandStartImages = islandFrames(player, startPrefix, false, islandFrameCount - 1);
        dynamicIslandStopImages = {};
    }
    moveNextCue = std::dynamic_pointer_cast<CallInProgressCue>(next) != nullptr;
}

void IncomingCallPopupCue::run(CuePlayer& player, bool animated, Completion completion) {
    advanceOnAnswer = false;
    const Settings values = settingsTable().read(settings);
    if (const auto choice = values.endAction.choice<EndAction>()) {
        moveNextCue = *choice == EndAction::nextCue;
        advanceOnAnswer = moveNextCue;
    }
    const auto merged = CallGroup::mergedSettings(*this).value_or(settingsByName());
    auto* stage = player.stage();
    if (stage) stage->installCallOverlay(merged, shared_from_this());
    if (handOverToNextControlCue(player, completion)) return;
    if (!stage) return;
    auto done = once(std::move(completion));
    stage->setNextStepAction([done] { done(true); });
    stage->setCurrentScreenDidEndAction([done] { done(true); });
}

}  // namespace velkaro
