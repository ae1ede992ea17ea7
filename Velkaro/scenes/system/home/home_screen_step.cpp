/*
 * Turns one step's settings into the state both home screens share. The pictures load first
 * because the dock's lines are built against them; the dock is then filled, shaped and blurred,
 * and the same pictures go back to the caller for its pages.
 */
#include "Velkaro/scenes/system/home/home_screen_step.h"

#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/uikit/player_blur_style.h"

namespace velkaro {

HomePictures setUpHomeStep(HomeScreenState& state, HomeDockView& dock, const HomeScreenCue::Settings& settings,
                           const HomeScreenLook& look, const ScreenLook& screenLook, ScreenHost& host,
                           const HomeScreenCue* cue) {
    HomePictures pictures = loadHomePictures(settings.imageAssets.as<AssetFolderSetting>().get());
    state.tapAnyToLaunch = settings.tapAnyToLaunch.on();
    const auto dockFile = settings.dockIconNames.as<TextFileSetting>();
    state.dockItems = dock.fill(homeDockLines(homeFileLines(dockFile.get()), pictures, state.tapAnyToLaunch, look.dockIconLimit),
                                look.dockItemSize, screenLook.color(look.badgeColor));
    dock.setupLayout(look.dockShape);
    applyPlayerBlurStyle(*dock.effectView, look.look, screenLook.isDark());

    state.preparing = host.isPreparing();
    // A step without a cue keeps the flag as the last step left it. Preparing overwrites it in the
    // state itself, so a following step without a cue finds false.
    if (cue) state.useTransition = cue->useHomeScreenTransition;
    if (state.preparing) state.useTransition = false;
    if (const auto color = settings.titleColor.as<ColorSetting>()) {
        state.titleColor = ui::Color(color->red, color->green, color->blue, color->alpha);
    }
    return pictures;
}

}  // namespace velkaro
