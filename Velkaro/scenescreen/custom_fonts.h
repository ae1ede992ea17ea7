#pragma once

namespace velkaro {

// True when every custom face the screens draw with can be made (family and weight, as "Family Weight" or
// "FamilyWithoutSpaces-Weight").
bool customFontsAvailable();

}  // namespace velkaro
