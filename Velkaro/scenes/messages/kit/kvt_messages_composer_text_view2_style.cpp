/*
 * Picks the minimum height by look; a table entry holds until the next one, so os18 gets 33.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_composer_text_view2.h"

namespace velkaro {

namespace {
constexpr double newerLookHeight = 33;
constexpr double olderLookHeight = 27;
}  // namespace

double KvtMessagesComposerTextView2::defaultHeight(Appearance look) { return byLook<double>(look, {{Appearance::os9, olderLookHeight}, {Appearance::os16, newerLookHeight}}); }

}  // namespace velkaro
