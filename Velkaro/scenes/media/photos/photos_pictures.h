#pragma once

#include "Velkaro/scenes/kit/screen_look.h"

#include <QString>

namespace velkaro {

// Makes the Photos screens' own pictures findable by name; once.
void registerPhotosPictures();

// The picture of exactly that name, calibrated; empty, and counted among the unresolved pictures, when
// there is none.
ui::Image photosPicture(const ScreenLook& look, const QString& name);

}  // namespace velkaro
