#pragma once

#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/phone/common/phone_row_views.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// The blue of the unread dot and the info button.
inline const ui::Color voicemailBlue(0, 0.478, 1, 1);

// A closed message of the voicemail list: name, source, date, duration, the blue dot of an unread
// message and the info button; from os26 on also the caller's picture and the transcript's start.
class VoicemailSceneCell : public ui::TableViewCell, public PhoneRowViews {
public:
    VoicemailSceneCell(const QString& reuseIdentifier, bool withPhoto);

    static constexpr double rowHeight = 72;
    double titleFontSize = 17;
    double subtitleFontSize = 15;
    std::shared_ptr<ui::View> separator;
    std::shared_ptr<ui::Label> durationLabel;
    // The os26 row's mark before its transcript; set before the row is configured.
    ui::Image transcriptMark;

    virtual void configure(const VoicemailCue::VoicemailData& message, const ScreenLook& look);
    void applyFontSizes(const ScreenLook& look);
    // White in dark mode on the clear row over the black list, black otherwise.
    virtual ui::Color nameColor(const ScreenLook& look) const;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    bool withPhoto_;
};

}  // namespace velkaro
