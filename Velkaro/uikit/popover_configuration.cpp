/*
 * Builds the configuration on the first call and returns that same object from then on.
 */
#include "Velkaro/uikit/popover_configuration.h"

namespace velkaro {

const std::shared_ptr<PopoverConfiguration>& PopoverConfiguration::shared() {
    static const auto configuration = std::make_shared<PopoverConfiguration>();
    return configuration;
}

}  // namespace velkaro
