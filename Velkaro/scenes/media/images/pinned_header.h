#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>

namespace velkaro {

// Pins a header picture to the top left of a screen's view, at most as wide as it.
void pinHeader(const std::shared_ptr<ui::ImageView>& header, const std::shared_ptr<ui::View>& screenView);
// Shows a pinned header picture at its width, its height following its sides; a setting missing leaves the
// header as it was, a picture that does not decode clears it and keeps its height.
void showHeader(const std::shared_ptr<ui::ImageView>& header, ui::LayoutConstraintPtr& heightLayout, const SettingRead& setting);

}  // namespace velkaro
