#pragma once

namespace velkaro {

// Makes the system screens' own pictures findable by name; once is enough, later calls do nothing.
void registerSystemPictures();

}  // namespace velkaro
