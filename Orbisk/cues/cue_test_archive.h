#pragma once

// Test support: a cue written into a project-file archive and read back through the
// model's allow-list, as opening a saved project does.

#include <gtest/gtest.h>

#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/model_classes.h"

namespace orbisk::testarchive {

inline CuePtr reread(const CuePtr& cue) {
    registerCoreCueClasses();
    foundation::ClassRegistry registry;
    registerModelClasses(registry);
    auto decoded = foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(cue), registry);
    EXPECT_TRUE(decoded.has_value()) << (decoded ? "" : decoded.error().message.toStdString());
    return decoded ? std::dynamic_pointer_cast<Cue>(*decoded) : nullptr;
}

}  // namespace orbisk::testarchive
