#pragma once

#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/language.h"
#include "Velkaro/uikit/kit_look.h"

#include <memory>

namespace velkaro {

class CuePlayer;

// What the camera app takes from the screen that shows it: the look it draws in, read afresh at each
// use since the app is kept from cue to cue, with its calibration; the words; and the host, whose home
// bar it mirrors and whose scene keeps the last photo. Without a host (a camera shown outside a scene)
// there is no home bar and no last photo.
struct CameraScreenContext {
    KitLook look;
    std::shared_ptr<const Language> language = std::make_shared<EnglishLanguage>();
    std::shared_ptr<ScreenHost> host{};

    // A player's look and words as they stand at each use, with no host.
    static CameraScreenContext following(const std::shared_ptr<const CuePlayer>& player);
};

}  // namespace velkaro
