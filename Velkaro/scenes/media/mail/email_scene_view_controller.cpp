/*
 * Shows one e-mail by filling a single message page, kept under a navigation controller, from the
 * settings of each step. viewDidLoad embeds the controller; play then applies rotation, has the
 * page built in the step's look and writes texts, fonts, pictures and colours into its views. The
 * order inside play matters: initials are made from the text in the sender label, and an HTML body
 * takes its base font from the content label, so both labels must be ready first. Most settings
 * are tested before use, so a view that a step leaves alone carries its state into the next one.
 */
#include "Velkaro/scenes/media/mail/email_scene_view_controller.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/mail/mail_pictures.h"
#include "Velkaro/uikit/image_attachment_string.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/bars/navigation_bar.h"

namespace velkaro {

using Screen = EmailSceneViewController;

namespace {

const QString nameArrow = QStringLiteral("icon_email_name_arrow");
constexpr double nameArrowGap = 4;

// A setting without a number leaves the label's font alone, weight included, so a size set by an
// earlier step stays.
void setFontSize(ui::Label& label, const SettingRead& size, ui::FontWeight weight) {
    if (const auto points = size.numberIfSet()) label.setFont(ui::Font::systemFont(*points, weight));
}

}  // namespace

// The factory drops the appearance it is handed, because each step brings its own look to play.
void Screen::registerScreen() {
    registerMailPictures();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<Screen>(); });
}

void Screen::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    addChild(mainNavigationController);
    // The page itself has no title; the subject goes into centerTitleLabel, whose visibility is
    // controlled separately.
    mainViewController->setTitle(QString());
    const auto navigation = mainNavigationController->view();
    view()->addSubview(navigation);
    pinEdgesToSuperview(navigation);
    mainNavigationController->didMoveToParent(self<Screen>());

    // The bars depend on the layout alone, so they are set here once and not per step. The pad26
    // layout hides the navigation bar, which is why play installs no back button there.
    const EmailLook layout = buildLook();
    mainNavigationController->setToolbarHidden(!layout.showsNavigationToolbar, false);
    if (layout.layout == EmailLayout::pad26) mainNavigationController->setNavigationBarHidden(true, false);
}

void Screen::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    // The bar keeps below the status bar whenever the screen's safe area arrives, and the page below the bar.
    mainNavigationController->layoutContainer();
    // viewIfLoaded does not create the view. Asking for view() here could build the page before
    // play has given it a look.
    if (const auto page = mainViewController->viewIfLoaded()) {
        page->setNeedsLayout();
        page->layoutIfNeeded();
    }
}

// Only a step that sets the orientation, in the pad26 layout, gets past the two checks. If the
// look has no orientation for the choice, the current forceOrientation is kept and still passed to
// the host.
void Screen::applyOrientation(const Step& step) {
    if (ignoreOrientation || !step.settings.forceOrientation) return;
    if (step.look.layout != EmailLayout::pad26) return;
    if (const auto forced = step.look.forcedOrientation(step.settings.forceOrientation.choice<ForceOrientation>())) forceOrientation = *forced;
    step.host.setRotation(enableRotation, forceOrientation);
}

void Screen::play(const Step& step) {
    const auto& values = step.settings;
    const auto& shown = step.screenLook;
    applyOrientation(step);
    // Built before the navigation shows it, so that it is built in this step's look.
    mainViewController->loadInLook(step.look, shown);
    mainNavigationController->setViewControllers({mainViewController}, false);
    auto& message = *mainViewController;

    if (values.from) message.senderLabel->setText(values.from.text());
    if (values.to) {
        ui::AttributedString recipient(values.to.text());
        // A look without the arrow picture gives a null image, and the recipient then shows as
        // text alone.
        const ui::Image arrow = shown.picture(nameArrow);
        if (!arrow.isNull()) makeImageAttachmentString(recipient, paddedWithInsets(arrow, {0, nameArrowGap, 0, 0}), true);
        message.receiverLabel->setAttributedText(recipient);
    }
    // Zero lines means no limit, so a long subject or body wraps and is not cut off.
    for (const auto& label : {message.contentLabel, message.titleLabel}) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    }
    if (values.time) message.dateLabel->setText(values.time.text());
    if (values.title) {
        message.titleLabel->setText(values.title.text());
        message.centerTitleLabel->setText(values.title.text());
    }
    // Each step starts with the bar title hidden, even if scrolling had brought it in during the
    // step before.
    message.centerTitleLabel->setHidden(true);
    setFontSize(*message.titleLabel, values.titleFontSize, step.look.titleWeight);
    setFontSize(*message.senderLabel, values.fromFontSize, ui::FontWeight::Semibold);
    if (const auto points = values.toFontSize.numberIfSet()) {
        message.toLabel->setFont(ui::Font::systemFont(*points));
        // The receiver copies the font of the "to" label, so the two cannot differ in size on the
        // same line.
        message.receiverLabel->setFont(message.toLabel->font());
    }
    if (values.backButtonLabel && step.look.layout != EmailLayout::pad26) {
        mainViewController->backButtonTitle = values.backButtonLabel.text();
        mainViewController->installBackButton(shown);
    }
    // Must follow the sender text above, since the initials come from the label and not from the
    // setting.
    showSenderPicture(step);
    // Must come before showBody, which reads this label's font as the base for HTML text.
    setFontSize(*message.contentLabel, values.fontSize, ui::FontWeight::Regular);
    showBody(step);

    if (const auto picture = values.bodyImage.as<ImageFileSetting>()) {
        message.contentImageView->setImage(ui::Image(picture->loadImage()));
        message.view()->setNeedsLayout();
        message.view()->layoutIfNeeded();
    }
    // Asks the image view and not the setting: a picture kept from an earlier step keeps its
    // attachment mark, while a file that gave no image removes it.
    const bool noPicture = message.contentImageView->image().isNull();
    message.attachImageView->setHidden(noPicture);
    if (step.look.layout == EmailLayout::pad26) message.contentImageView->setHidden(noPicture);

    view()->setBackgroundColor(shown.color(ui::Color::whiteColor()));
    const ui::Color bar = shown.color(ui::Color::white(0.95));
    mainNavigationController->navigationBar()->setGlassItems(step.look.glassBar);
    mainNavigationController->toolbar()->setGlassItems(step.look.glassBar);
    mainNavigationController->navigationBar()->setBarTintColor(bar);
    message.bottomToolBar->setBarTintColor(bar);
    mainNavigationController->toolbar()->setBarTintColor(bar);
    mainViewController->applyLabelColours(shown);
}

// Initials are the last resort: they are drawn only if the view has no picture after the icon
// setting was applied, and only if there is a sender name. An icon file that yields no image
// therefore also leads here.
void Screen::showSenderPicture(const Step& step) {
    auto& message = *mainViewController;
    if (const auto icon = step.settings.senderIcon.as<ImageFileSetting>()) {
        message.userIconImageView->setImage(ui::Image(icon->loadImage()));
    }
    if (!message.userIconImageView->image().isNull()) return;
    const QString sender = message.senderLabel->text();
    if (sender.isEmpty()) return;
    if (const auto initials = ContactPictureDrawer::draw(contactInitials(sender), step.screenLook.look(), step.screenLook.isDark())) {
        message.userIconImageView->setImage(*initials);
    }
}

void Screen::showBody(const Step& step) {
    if (!step.settings.bodyText) return;
    const QString body = step.settings.bodyText.text();
    auto& label = *mainViewController->contentLabel;
    // Only a body whose very first characters are the tag counts as HTML. With a space before it,
    // the markup is shown as typed.
    if (!body.startsWith(htmlStart)) {
        // No font is attached to plain text, so it follows the label's own font.
        label.setAttributedText(ui::AttributedString(body));
        return;
    }
    ui::AttributedString html = ui::AttributedString::fromHtmlUtf8(body.toUtf8(), label.font());
    // Brings the text to the label's font while runs keep their traits: with a 20 point label, a
    // bold run becomes 20 point bold.
    html.applyBaseFont(label.font());
    label.setAttributedText(spacedParagraphs(html));
}

ui::AttributedString Screen::spacedParagraphs(ui::AttributedString text) {
    // Paragraphs come apart by a blank line, as the mail app spaces them; a line break within one
    // (read as a line separator) stays a plain break.
    for (qsizetype at = text.string().lastIndexOf(QLatin1Char('\n')); at >= 0;
         at = at > 0 ? text.string().lastIndexOf(QLatin1Char('\n'), at - 1) : -1) {
        // Working from the end keeps the positions still to be visited valid. In "One\nTwo" the
        // break at 3 is doubled and the search goes on from 2, so the new break is not found
        // again. At position 0 the loop has to stop, as lastIndexOf takes -1 to mean the last
        // character. The new breaks take the attributes of the old one.
        text.replace({at, 1}, ui::AttributedString(QStringLiteral("\n\n"), text.attributesAt(at)));
    }
    return text;
}

}  // namespace velkaro
