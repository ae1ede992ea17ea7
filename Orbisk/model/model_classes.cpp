/*
 * Fills a class registry with the decoders a project read needs, pairing archive class names with
 * the functions that rebuild the objects.
 */
#include "Orbisk/model/model_classes.h"

#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/removed_cue.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/setting_classes.h"

namespace orbisk {

void registerModelClasses(foundation::ClassRegistry& registry) {
    registerSettingClasses(registry);
    registry.registerClass(Scene::className, &Scene::initWithCoder);
    registry.registerClass(Cue::className, &decodeCue<Cue>);
    registry.registerClass(CueFolder::className, &decodeCue<CueFolder>);
    registry.registerClass(RemovedCue::className, &decodeCue<RemovedCue>);
    // Takes the cue classes known at this moment, so they must be registered with CueClasses
    // before this function runs.
    for (const auto& cueClass : CueClasses::all()) registry.registerClass(cueClass.archiveClassName, cueClass.decode);
    registry.registerAlias(RemovedCue::retiredNotificationScreenCue, RemovedCue::className);
}

}  // namespace orbisk
