#pragma once

namespace velkaro {

// Makes the home screens' own pictures findable by name; once is enough, later calls do nothing.
void registerHomePictures();

}  // namespace velkaro
