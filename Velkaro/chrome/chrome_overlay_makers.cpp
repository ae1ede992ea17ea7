/*
 * Hands the engine's slots the functions that build the chrome's overlays. Installing builds no
 * view, and the makers that need the shared player fetch it when they are called.
 */
#include "Velkaro/chrome/chrome_overlay_makers.h"

#include "Velkaro/chrome/chroma_view_controller.h"
#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/chrome/dynamic_island_charging_view.h"
#include "Velkaro/chrome/lock_screen_charging_sequence.h"
#include "Velkaro/chrome/scene_player_call_popup_overlay_base_view.h"
#include "Velkaro/chrome/scene_player_notification_overlay_view.h"
#include "Velkaro/chrome/scene_player_overlay_image_view.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

// Both fields are set before the panel is handed out, because it reads opensChromaScreen when it
// appears and closeAction when the full-screen screen closes.
std::shared_ptr<ui::ViewController> makeChromaPanelOverScene(std::function<void()> close) {
    auto panel = ui::make<ChromaViewController>();
    panel->closeAction = std::move(close);
    panel->opensChromaScreen = true;
    return panel;
}

void installChromeOverlays() {
    // Guards the folder alone: the setMaker calls below run on every call and put the same makers
    // back.
    static const bool installed = [] {
        ui::AssetCatalog::shared().addFolder(ChromeAssets::folder);
        return true;
    }();
    (void)installed;
    // The view gets a weak pointer, so this reference does not keep the player alive.
    NotificationOverlay::setMaker(
        [] { return ui::make<ScenePlayerNotificationOverlayView>(std::weak_ptr<ScenePlayer>(ScenePlayer::sharedPlayer())); });
    OverlayImage::setMaker([] { return ui::make<ScenePlayerOverlayImageView>(); });
    CallPopupOverlay::setMaker([](Appearance look) { return makeCallPopupOverlay(look, ScenePlayer::sharedPlayer()); });
    DynamicIslandChargingSlot::setMaker([] { return ui::make<DynamicIslandChargingView>(); });
    LockScreenCharging::setMaker(LockScreenChargingSequence::forScreen);
    ChromaPanelSlot::setMaker(makeChromaPanelOverScene);
}

}  // namespace velkaro
