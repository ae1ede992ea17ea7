#pragma once

namespace velkaro {

// Makes the pictures the call screens share (the failed call's, FaceTime's, Signal's, the two calls',
// the ringing body's) findable by name; once.
void registerCallPictures();

}  // namespace velkaro
