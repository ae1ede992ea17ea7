#pragma once

namespace velkaro {

// Makes the messaging apps' own pictures findable by name; once is enough, more do nothing.
void registerMessagingAppsPictures();

}  // namespace velkaro
