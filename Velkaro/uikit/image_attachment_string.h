#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/images/image.h"
#include "platform/ui/text/attributed_string.h"

namespace velkaro {

// Appends the picture inline to the text, its longer side brought down to 200 points, centred
// against the text's height so far (lowered by a point) unless it should sit on the baseline.
// Returns the receiver for chaining; without a picture the receiver is left as it was.
ui::AttributedString& makeImageAttachmentString(ui::AttributedString& receiver, const ui::Image& image,
                                                bool skipsVerticalCentring = false);

// The text with every paragraph in the alignment, the pictures' own centring too: what the phone's label
// does to its text when given an alignment after it.
ui::AttributedString& alignParagraphs(ui::AttributedString& text, ui::TextAlignment alignment);

// The label's text in its font with the picture appended as above; a label without text is left alone.
void appendImage(ui::Label& label, const ui::Image& image, bool skipsVerticalCentring = false);

}  // namespace velkaro
