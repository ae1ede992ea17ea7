/*
 * Builds, fills and lays out the closed row of the voicemail list, in one variant with the
 * caller's picture and one without. The variant is chosen at construction and steers which text
 * the second line holds and where the texts begin. setUp creates the views, configure puts a
 * message into them, applyFontSizes sets sizes and the name's colour, and layoutSubviews places
 * everything by fixed offsets from the row's edges. The opened playback row derives from this
 * class and calls the same steps before adding its own.
 */
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_cell.h"

#include "Velkaro/scenes/phone/voicemail/voicemail_label.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double sideMargin = 16;
constexpr double dotSide = 10;
constexpr double photoSide = 40;
constexpr double infoSide = 24;
// The os26 row quotes the transcript between double primes.
constexpr char16_t doublePrime = u'\u2033';
const ui::Color os26Grey = ui::Color::white(140 / 255.0);

}  // namespace

VoicemailSceneCell::VoicemailSceneCell(const QString& reuseIdentifier, bool withPhoto)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), withPhoto_(withPhoto) {}

void VoicemailSceneCell::setUp() {
    ui::TableViewCell::setUp();
    separator = ui::make<ui::View>();
    // The cast assigns just the PhoneRowViews part of the cell, filling the inherited view members
    // at once; the lines below use them, so this comes first.
    static_cast<PhoneRowViews&>(*this) = PhoneRowViews::make(withPhoto_);
    durationLabel = makeVoicemailLabel(ui::Font::systemFont(15), ui::Color::white(0.55), ui::TextAlignment::Right);
    iconView->setClipsToBounds(true);
    for (const std::shared_ptr<ui::View>& piece :
         {separator, std::static_pointer_cast<ui::View>(iconView), std::static_pointer_cast<ui::View>(userIconView),
          std::static_pointer_cast<ui::View>(nameLabel), std::static_pointer_cast<ui::View>(subLabel),
          std::static_pointer_cast<ui::View>(dateLabel), std::static_pointer_cast<ui::View>(durationLabel),
          std::static_pointer_cast<ui::View>(infoButton)})
        contentView()->addSubview(piece);
}

void VoicemailSceneCell::configure(const VoicemailCue::VoicemailData& message, const ScreenLook& look) {
    nameLabel->setText(message.name);
    durationLabel->setText(message.duration);
    dateLabel->setText(message.date);
    iconView->setBackgroundColor(look.color(voicemailBlue));
    iconView->setHidden(!message.isUnread);
    infoButton->setTintColor(look.color(voicemailBlue));
    // The second line holds the transcript in the picture variant and the message's source in the
    // other.
    if (withPhoto_) {
        subLabel->setTextColor(os26Grey);
        durationLabel->setTextColor(os26Grey);
        const ui::TextAttributes quoted{.font = subLabel->font(), .foregroundColor = os26Grey};
        ui::AttributedString text(QStringLiteral("  "));
        makeImageAttachmentString(text, transcriptMark, true);
        if (message.transcription.isEmpty()) {
            // An empty transcript gets a zero-width space in the label's font instead of a pair of
            // empty quotes.
            text.append(QString(u'\u200b'), {.font = subLabel->font()});
        } else {
            text.append(doublePrime + message.transcription + doublePrime, quoted);
        }
        ui::ParagraphStyle lines;
        lines.lineSpacing = 2;
        // The line spacing is applied after the last append so that it covers the whole text, mark
        // included.
        text.modifyAttributes({0, text.length()}, [&](ui::TextAttributes& attributes) { attributes.paragraphStyle = lines; });
        subLabel->setAttributedText(text);
        // A transcript too long for two lines still ends with its closing quote, after the dots.
        subLabel->setTruncationToken(ui::AttributedString(QStringLiteral("...") + doublePrime, quoted));
        subLabel->setNumberOfLines(2);
        // A message without a picture sets an empty image, so a reused cell doesn't keep the
        // previous caller's.
        userIconView->setImage(message.icon.value_or(ui::Image()));
    } else {
        subLabel->setText(message.source + u' ');
    }
    setNeedsLayout();
}

void VoicemailSceneCell::applyFontSizes(const ScreenLook& look) {
    nameLabel->setFont(nameLabel->font().withSize(titleFontSize));
    for (const auto& label : {subLabel, dateLabel, durationLabel}) label->setFont(label->font().withSize(subtitleFontSize));
    // nameColor is virtual, so the opened row changes the colour without its own version of this
    // method.
    nameLabel->setTextColor(nameColor(look));
}

ui::Color VoicemailSceneCell::nameColor(const ScreenLook& look) const {
    return look.isDark() ? look.color(ui::Color::whiteColor()) : ui::Color::black();
}

void VoicemailSceneCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const double width = contentView()->bounds().size.width;
    // Texts start at 16 + 10 + 8 = 34, or at 34 + 40 + 12 = 86 once the picture is added.
    double left = sideMargin + dotSide + 8;
    // The dot's top is 20 - 5 + 6 = 21, which centres it at 26, level with the info button's
    // centre at 14 + 12.
    iconView->setFrame({sideMargin, 20 - dotSide / 2 + 6, dotSide, dotSide});
    iconView->layer()->setCornerRadius(dotSide / 2);
    if (withPhoto_) {
        userIconView->setFrame({left, (rowHeight - photoSide) / 2, photoSide, photoSide});
        userIconView->layer()->setCornerRadius(photoSide / 2);
        left += photoSide + 12;
    }
    const double right = width - sideMargin - infoSide - 8;
    infoButton->setFrame({width - sideMargin - infoSide, 14, infoSide, infoSide});
    dateLabel->setFrame({right - 110, 12, 110, 20});
    // In a row 390 wide, right is 342, so the name gets 342 - 114 - 34 = 194 points, or 142 beside
    // a picture. The clamp keeps a very narrow row from giving a negative width.
    nameLabel->setFrame({left, 10, std::max(0.0, right - 114 - left), 24});
    subLabel->setFrame({left, 36, std::max(0.0, right - 60 - left), withPhoto_ ? 34.0 : 20.0});
    durationLabel->setFrame({right - 60, 36, 60, 20});
    separator->setFrame({left, rowHeight - 0.5, width - left, 0.5});
}

}  // namespace velkaro
