#pragma once

namespace velkaro {

// Makes the phone app's own pictures findable by name; once is enough, more do nothing.
void registerPhonePictures();

}  // namespace velkaro
