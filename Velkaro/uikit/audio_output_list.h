#pragma once

#include "Velkaro/uikit/audio_output_table_view_controller.h"

#include <functional>
#include <optional>
#include <vector>

namespace velkaro {

// Finds a picture by the file name a list line gives (with or without extension); empty when none.
using AudioOutputPictureLookup = std::function<ui::Image(const QString& fileName)>;

// The routes of an audio route list file, one a line, tab-separated: title, list icon, audio button
// icon, its selected icon, its caption. A line without a title is skipped; a picture that is not
// found is left out; every route starts unselected. None when no line has a title, so an empty
// list is never used.
std::optional<std::vector<AudioOutputItem>> audioOutputItemsFromText(const QString& text, const QString& fileName,
                                                                     const AudioOutputPictureLookup& picture);

}  // namespace velkaro
