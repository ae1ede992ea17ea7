/*
 * Returns the same default-made look for every appearance, as its values are static.
 */
#include "Velkaro/scenes/social/snapchat/snapchat_record_look.h"

namespace velkaro {

SnapchatRecordLook SnapchatRecordLook::forLook(Appearance, const Metrics&, const SnapchatRecordCue::Settings&) { return {}; }

}  // namespace velkaro
