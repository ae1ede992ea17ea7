#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"

#include <memory>

namespace velkaro {

// A label of the voicemail screens in its font, colour and alignment.
inline std::shared_ptr<ui::Label> makeVoicemailLabel(const ui::Font& font, const ui::Color& color,
                                                     ui::TextAlignment alignment = ui::TextAlignment::Left) {
    auto label = ui::make<ui::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace velkaro
