/*
 * Declares the rows of the web page, news and e-mail cues and builds the summary lines of the
 * first two. The settings follow one path: base class first, then the cue's own list. Both
 * summaries go through pageSummary, which finds settings by name, so the names in the lists and in
 * that function have to match.
 */
#include "Orbisk/cues/web_cues.h"

#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/cues/media_cue_rules.h"
#include "Orbisk/cues/image_video_cues.h"
#include "Orbisk/model/plain_settings.h"

namespace orbisk {

namespace {

using namespace declare;

// Names the row in two lists and is looked up again by pageSummary. It has to stay above the
// lists, which read it while they are initialised.
const QString pageImage = QStringLiteral("Scrolling image file");

const SettingDeclarations scrollingWebPageDeclarations = {
    image(pageImage, {.autoScale = false}),
    toggle("Loop", false),
    text("URL"),
    toggle("Search Page", false),
    choice("Tap Type to Continue", tapTypeList(), "None"),
    choice("Left Icon Type", {"Reader", "Text"}, "Reader"),
    choice("Right Icon Type", {"Mic", "Refresh"}, "Mic"),
    toggle("Encrypt Icon", false),
    decimal("Loading Delay", 0, 100, 0.3f),
};

// Has no URL row, so pageSummary goes on to the image for this cue.
const SettingDeclarations appleNewsDeclarations = {
    image(pageImage, {.autoScale = false}),
    image("logo image file", {.autoScale = false}),
    color("Header color", 0, 0, 0),
    choice("Tap Type to Continue", tapTypeList(), "None"),
    decimal("Loading Delay", 0, 100, 0.3f),
    toggle("Use Dark Header", false),
};

const SettingDeclarations emailDeclarations = {
    common::statusBar("Black").replacing(),
    image("Sender Icon"),
    text("Back Button Label"),
    text("From"),
    text("To"),
    text("Time"),
    text("Title"),
    text("Body Text"),
    number("Font Size", 1, 100, 17),
    image("Body Image", {.autoScale = false}),
    number("From Font Size", 1, 100, 16),
    number("To Font Size", 1, 100, 14),
    number("Title Font Size", 1, 100, 24),
};

const SettingDeclarations emailListDeclarations = {
    text("Title of the inbox", "Inbox"),
    text("Back button title", "Mailboxes"),
    table("Emails", {"Sender", "Title", "Excerpt", "Date", "Read(true/false)", "Attachment(true/false)",
                     "Selectable(true/false)"}),
    toggle("Loop", false),
};

// The address when the cue holds one, else the page image's name, else the plain title.
QString pageSummary(const Cue& cue, const QString& title) {
    // The setting's presence decides, not its text: a new web page cue with an empty address gives
    // "Web Page: " and the image is not consulted.
    if (auto url = std::dynamic_pointer_cast<TextSetting>(cue.settingNamed("URL"))) {
        return title + QStringLiteral(": ") + url->text();
    }
    // The title is passed both as the prefix and as the result when the image setting is missing:
    // "Web Page: <front>" with a file front.png, plain "Web Page" without the setting.
    return fileSummary<ImageFileSetting>(cue, pageImage, title, title);
}

}  // namespace

// The summary starts with a shorter title than defaultTitle, which is "Scrolling Web Page".
QString ScrollingWebPageCue::defaultSummary() const { return pageSummary(*this, QStringLiteral("Web Page")); }

void ScrollingWebPageCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, scrollingWebPageDeclarations);
}

QString AppleNewsCue::defaultSummary() const { return pageSummary(*this, defaultTitle()); }

void AppleNewsCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, appleNewsDeclarations);
}

void EmailCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, emailDeclarations);
}

void EmailListCue::setupSettings() {
    Cue::setupSettings();
    declareSettings(*this, emailListDeclarations);
}

}  // namespace orbisk
