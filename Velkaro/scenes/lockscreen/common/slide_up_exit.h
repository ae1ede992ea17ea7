#pragma once

namespace ui {
class View;
}

namespace velkaro {

// The lock screens and alarms leave the way a lock screen is swept away: sliding up their own height as
// they fade out.
void setSlideUpExit(ui::View& view);

}  // namespace velkaro
