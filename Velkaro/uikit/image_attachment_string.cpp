/*
 * Adds pictures to attributed text as inline attachments and sets paragraph alignment. The label
 * variant builds a styled string from the label's text and font, passes it through the same append
 * function and hands the result back to the label.
 */
#include "Velkaro/uikit/image_attachment_string.h"

#include "platform/ui/text/text_measurement.h"

namespace velkaro {
namespace {

constexpr double longestSide = 200;
constexpr double measuringWidth = 1000;

ui::Size attachmentSize(ui::Size size) {
    // Only the longer side is tested, so 400 x 100 becomes 200 x 50 and 150 x 80 stays as it is.
    if (size.width >= size.height && size.width > longestSide)
        return {longestSide, size.height * longestSide / size.width};
    if (size.width < size.height && size.height > longestSide)
        return {size.width * longestSide / size.height, longestSide};
    return size;
}

}  // namespace

ui::AttributedString& makeImageAttachmentString(ui::AttributedString& receiver, const ui::Image& image,
                                                bool skipsVerticalCentring) {
    if (image.isNull()) return receiver;
    const ui::Size size = attachmentSize(image.size());
    const double textHeight = receiver.isEmpty() ? 0 : ui::boundingSize(receiver, {.width = measuringWidth}).height;
    // Text 20 high with a picture 30 high gives (20 - 30) / 2 - 1 = -6; empty text counts as
    // height 0.
    const double y = skipsVerticalCentring ? 0 : (textHeight - size.height) / 2 - 1;
    ui::ParagraphStyle centred;
    centred.alignment = ui::TextAlignment::Center;
    ui::TextAttributes attributes;
    attributes.paragraphStyle = centred;
    // The centred style goes on the attachment's character alone; the text before it keeps its
    // attributes.
    receiver.append(ui::AttributedString::withAttachment({image, {0, y, size.width, size.height}}, attributes));
    return receiver;
}

ui::AttributedString& alignParagraphs(ui::AttributedString& text, ui::TextAlignment alignment) {
    text.modifyAttributes({0, text.length()}, [alignment](ui::TextAttributes& attributes) {
        // Starting from the existing style keeps its other paragraph settings; a run without one
        // gets the defaults.
        ui::ParagraphStyle style = attributes.paragraphStyle.value_or(ui::ParagraphStyle{});
        style.alignment = alignment;
        attributes.paragraphStyle = style;
    });
    return text;
}

void appendImage(ui::Label& label, const ui::Image& image, bool skipsVerticalCentring) {
    const QString text = label.text();
    if (text.isEmpty()) return;
    ui::AttributedString styled(text, {.font = label.font()});
    label.setAttributedText(makeImageAttachmentString(styled, image, skipsVerticalCentring));
}

}  // namespace velkaro
