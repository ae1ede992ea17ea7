// message-kit-gallery OUTDIR [--device MODEL]: one PNG per look (os15, os16, os18, os26, os27, mouse) of a
// conversation drawn by the message list kit: text rows both ways (grouped tailless, tailed), a
// one-emoji and a failed row, photos both ways, a place and a sound, avatars with initials, the three label kinds,
// OnlyFan rows both ways and the typing footer; under the phone's screen the composer empty, on one line and at its cap.
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "platform/media/wav_bytes.h"
#include "Velkaro/scenes/messages/kit/kvt_audio_media_item.h"
#include "Velkaro/scenes/messages/kit/kvt_location_media_item.h"
#include "Velkaro/scenes/messages/kit/kvt_media_item.h"
#include "Velkaro/scenes/messages/kit/kvt_message.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_avatar_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_composer_text_view2.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"

#include "platform/ui/hosts/offscreen_host.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

#include <cmath>

using namespace velkaro;

namespace {

// Builds a fixed conversation for each look, lays it out in a GalleryList and renders it off
// screen with three composer bars below. The kit pulls its data through GalleryList's overrides,
// which all read the same rows vector by item index, so rows has to be filled before the list
// reloads. The device profile is chosen once, before the screen size and scale are read, and
// applies to all the pages. Each page is measured after layout and stretched to its content before
// it is drawn. A page that cannot be written is reported and the remaining looks are still
// rendered.
const QString me = QStringLiteral("me");
const QString anna = QStringLiteral("anna");
// Colour components run from 0 to 1, so 8-bit values are divided by 255: 122 becomes about 0.478.
const ui::Color sentBlue(0, 122 / 255.0, 1, 1);
const ui::Color receivedGray(0.914, 0.914, 0.922, 1);
const ui::Color onlyFanBlue(0, 175 / 255.0, 240 / 255.0, 1);
const ui::Color barGray = ui::Color::white(0.97);
const ui::Color fieldBorderGray = ui::Color::white(0.78);

// The painter works in the 210 by 150 coordinates given here. The hill is an ellipse centred at y
// 170, below the bottom edge, with a vertical radius of 60, so only its cap from y 110 to 150
// shows.
ui::Image landscape() {
    return ui::Image::drawn({210, 150}, 3, true, [](QPainter& painter) {
        QLinearGradient sky(0, 0, 0, 150);
        sky.setColorAt(0, QColor(90, 150, 230));
        sky.setColorAt(1, QColor(250, 200, 140));
        painter.fillRect(QRectF(0, 0, 210, 150), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 110, 60));
        painter.drawEllipse(QPointF(60, 170), 120, 60);
        painter.setBrush(QColor(250, 230, 120));
        painter.drawEllipse(QPointF(160, 40), 18, 18);
    });
}

// One list item with its decoration. conversation fills these fields by position, so reordering
// them changes the meaning of its entries. An empty label means no label and no space for it.
// tailless also removes the avatar, since it marks a row that is followed by another from the same
// sender.
struct Row {
    std::shared_ptr<KvtMessage> message;
    bool tailless = false;
    QString topLabel{}, bubbleTopLabel{}, bottomLabel{};
    bool onlyFan = false;
};

// A fixed conversation between the phone's owner and Anna.
class GalleryList : public KvtMessagesViewController {
public:
    using KvtMessagesViewController::KvtMessagesViewController;
    std::vector<Row> rows;
    KvtMessagesBubbleImageFactory factory{kitPictures()};
    std::shared_ptr<KvtMessagesAvatarImage> annaAvatar = KvtMessagesAvatarImageFactory::avatarImageWithUserInitials(
        QStringLiteral("AK"), ui::Color(0.62, 0.64, 0.68, 1), ui::Color::whiteColor(), ui::Font::systemFont(13, ui::FontWeight::Medium), 30);

    // The section is ignored: the same count is given for whichever one is asked about, and the
    // other overrides look only at path.item.
    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(rows.size()); }
    std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return rows.at(path.item).message;
    }
    std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                 const ui::IndexPath& path) override {
        // Direction and onlyFan choose the colour, and tailless chooses the shape. An incoming
        // onlyFan row keeps the common gray, because onlyFan is looked at only for outgoing rows.
        const Row& row = rows.at(path.item);
        const bool outgoing = isOutgoingMessage(*row.message);
        const ui::Color colour = outgoing ? (row.onlyFan ? onlyFanBlue : sentBlue) : receivedGray;
        if (row.tailless) return outgoing ? factory.outgoingMessagesBubbleImageWithColor2(colour) : factory.incomingMessagesBubbleImageWithColor2(colour);
        return outgoing ? factory.outgoingMessagesBubbleImageWithColor(colour) : factory.incomingMessagesBubbleImageWithColor(colour);
    }
    // OnlyFan rows take the OnlyFan cells; the other rows the look's.
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override {
        if (!rows.at(path.item).onlyFan) return KvtMessagesViewController::cellForItem(view, path);
        // The base method takes its cell identifiers from these two members, so they are swapped
        // for this one call and then put back. Without the restore, plain rows asked for later
        // would get the onlyFan cells. Saving the current values rather than fixed defaults also
        // keeps the os26 identifiers that main may have set.
        const auto kept = std::pair{incomingCellIdentifier, outgoingCellIdentifier};
        incomingCellIdentifier = kvt_nibs::onlyFanIncoming;
        outgoingCellIdentifier = kvt_nibs::onlyFanOutgoing;
        auto cell = KvtMessagesViewController::cellForItem(view, path);
        std::tie(incomingCellIdentifier, outgoingCellIdentifier) = kept;
        return cell;
    }
    std::shared_ptr<KvtMessageAvatarImageDataSource> avatarImageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        // Direction is not checked, so tailed outgoing rows are handed Anna's picture too; main
        // gives outgoing avatars a zero size, which keeps it from taking room there.
        const Row& row = rows.at(path.item);
        // Only the last row of a group carries the picture.
        return row.tailless ? KvtMessagesAvatarImage::avatarImageWithPlaceholder(ui::Image()) : annaAvatar;
    }
    static std::optional<ui::AttributedString> label(const QString& text, const ui::Font& font) {
        // No value, rather than an empty string, stands for a missing label. The height overrides
        // test the same strings, so text and reserved space agree.
        if (text.isEmpty()) return std::nullopt;
        return ui::AttributedString(text, {.font = font, .foregroundColor = ui::Color(0.56, 0.56, 0.58, 1)});
    }
    std::optional<ui::AttributedString> attributedTextForCellTopLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return label(rows.at(path.item).topLabel, ui::Font::systemFont(11, ui::FontWeight::Semibold));
    }
    std::optional<ui::AttributedString> attributedTextForMessageBubbleTopLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return label(rows.at(path.item).bubbleTopLabel, ui::Font::systemFont(11));
    }
    std::optional<ui::AttributedString> attributedTextForCellBottomLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override {
        return label(rows.at(path.item).bottomLabel, ui::Font::systemFont(11, ui::FontWeight::Medium));
    }
    double heightForCellTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override {
        // The height has to follow the same string as the label above: the first row, with "Today
        // 9:41 AM", gets 24, and a row with no top label gets 0 so that no gap opens.
        return rows.at(path.item).topLabel.isEmpty() ? 0 : 24;
    }
    double heightForMessageBubbleTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override {
        return rows.at(path.item).bubbleTopLabel.isEmpty() ? 0 : 16;
    }
    double heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override {
        return rows.at(path.item).bottomLabel.isEmpty() ? 0 : 18;
    }
};

// The sender decides both the display name and the text colour: white on the coloured outgoing
// bubbles, black on the gray incoming ones. The minute is counted within the hour of nine and has
// to stay between 0 and 59, or QTime is invalid.
std::shared_ptr<KvtMessage> text(const QString& sender, const QString& body, int minute) {
    ui::TextAttributes attributes;
    attributes.foregroundColor = sender == me ? ui::Color::whiteColor() : ui::Color::black();
    return std::make_shared<KvtMessage>(sender, sender == me ? QStringLiteral("Me") : QStringLiteral("Anna"),
                                        QDateTime(QDate(2026, 6, 1), QTime(9, minute), Qt::UTC), ui::AttributedString(body, attributes));
}

// Here the direction is a separate argument, while place and sound derive it from the sender.
// Callers have to keep the two in step, or the picture is masked for one side while the message
// belongs to the other.
std::shared_ptr<KvtMessage> photo(const QString& sender, bool outgoing, const KvtMessagesPictures& pictures) {
    auto item = std::make_shared<KvtPhotoMediaItem>(landscape());
    item->setAppliesMediaViewMaskAsOutgoing(outgoing);
    item->setKitPictures(pictures);
    return std::make_shared<KvtMessage>(sender, sender, QDateTime(QDate(2026, 6, 1), QTime(9, outgoing ? 50 : 51), Qt::UTC), item);
}

// A short tone as 16-bit mono PCM in a WAV container.
QByteArray tone() {
    // Three seconds at 8000 samples a second make 24000 samples, and at two bytes each the buffer
    // holds 48000 bytes.
    constexpr int rate = 8000, count = rate * 3;
    QByteArray samples(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        // A step of 0.2 radians per sample gives 0.2 * 8000 / 2π, about 255 Hz. The peak of 8000
        // stays well inside the 16-bit range.
        const auto value = static_cast<qint16>(8000 * std::sin(i * 0.2));
        // WAV stores 16-bit samples low byte first. For i = 1 the value is 1589, or 0x0635,
        // written as 0x35 and then 0x06. Writing the bytes out by hand keeps the order the same
        // whatever the host's own byte order is.
        samples[2 * i] = char(value & 0xff);
        samples[2 * i + 1] = char((value >> 8) & 0xff);
    }
    return media::monoWavBytes(samples, rate, 16);
}

std::shared_ptr<KvtMessage> place(const QString& sender, const KvtMessagesPictures& pictures) {
    auto item = std::make_shared<KvtLocationMediaItem>();
    // The media mask follows the sender, so the bubble shape points to the same side as the
    // message.
    item->setAppliesMediaViewMaskAsOutgoing(sender == me);
    item->setKitPictures(pictures);
    bool kept = false;
    item->setLocation(KvtLocation{38.7223, -9.1393}, [&kept] { kept = true; });
    while (!kept) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::make_shared<KvtMessage>(sender, sender, QDateTime(QDate(2026, 6, 1), QTime(9, 53), Qt::UTC), item);
}

std::shared_ptr<KvtMessage> sound(const QString& sender, const KvtMessagesPictures& pictures) {
    auto item = std::make_shared<KvtAudioMediaItem>(tone(), KvtAudioMediaViewAttributes::defaults(pictures));
    item->setAppliesMediaViewMaskAsOutgoing(sender == me);
    item->setKitPictures(pictures);
    return std::make_shared<KvtMessage>(sender, sender, QDateTime(QDate(2026, 6, 1), QTime(9, 54), Qt::UTC), item);
}

std::vector<Row> conversation(const KvtMessagesPictures& pictures) {
    // Built ahead of the list because the failed flag is set through a call on the finished
    // message.
    auto failed = text(me, QStringLiteral("Call me when you land?"), 40);
    failed->setIsFailed(true);
    // Empty braces skip a label to reach a later field: "Delivered" comes after two of them, so it
    // lands in bottomLabel. The messages are made afresh on each call, so no look's list shares
    // message objects with another's.
    return {
        {text(anna, QStringLiteral("Hey! Are we still on for tonight?"), 1), true, QStringLiteral("Today 9:41 AM"), QStringLiteral("Anna")},
        {text(anna, QStringLiteral("The little place on 5th street"), 2)},
        {text(me, QStringLiteral("Yes!"), 3), true},
        {text(me, QStringLiteral("I booked a table for 7:30, see you there. I'll bring the tickets too"), 4)},
        {text(me, QString::fromUcs4(U"\U0001F44D"), 5), false, {}, {}, QStringLiteral("Delivered")},
        {photo(anna, false, pictures)},
        {photo(me, true, pictures), false, {}, {}, QStringLiteral("Read 9:52 AM")},
        {place(anna, pictures)},
        {sound(me, pictures)},
        {failed, false, {}, {}, QStringLiteral("Not Delivered")},
        {text(anna, QStringLiteral("Thank you so much for subscribing!"), 56), false, QStringLiteral("9:56 AM"), {}, {}, true},
        {text(me, QStringLiteral("Loved the last post"), 57), false, {}, {}, {}, true},
    };
}

// The composer on the phone's bar: a rounded field around it, its height its own.
std::shared_ptr<ui::View> composerBar(Appearance look, double width, const QString& text) {
    auto bar = ui::make<ui::View>(ui::Rect(0, 0, width, 0));
    bar->setBackgroundColor(barGray);
    auto field = ui::make<ui::View>();
    field->setBackgroundColor(ui::Color::whiteColor());
    field->layer()->setBorderWidth(0.5);
    field->layer()->setBorderColor(fieldBorderGray);
    // The look's default composer height serves twice: for the corner radius, and as the bar's
    // height in the first layout pass.
    const double minimum = KvtMessagesComposerTextView2::defaultHeight(look);
    // From os16 on, half the default height gives fully round ends on an empty field. The radius
    // is not updated as the field grows, so a taller one keeps the same corners.
    field->layer()->setCornerRadius(lookAtLeast(look, Appearance::os16) ? minimum / 2 : 6);
    bar->addSubview(field);
    // The bottom is left unpinned on purpose: the field takes its height from the composer pinned
    // inside it.
    pinLeftRightTopToSuperview(field, 8);
    auto composer = ui::make<KvtMessagesComposerTextView2>(look);
    composer->setPlaceHolder(QStringLiteral("Text Message"));
    field->addSubview(composer);
    pinEdgesToSuperview(composer);
    // Two passes are needed. The first gives the composer its real width, so that the text set
    // next wraps as it will be shown; the second resizes the bar to the height the composer then
    // asks for. The 16 is the margin of 8 above the field plus the same below, so a composer
    // height of 60 gives a bar of 76.
    ui::View::performWithoutAnimation([&] {
        bar->setFrame(ui::Rect(0, 0, width, minimum + 16));
        bar->layoutIfNeeded();
        composer->setText(text);
        bar->setFrame(ui::Rect(0, 0, width, composer->heightAttribute()->constant() + 16));
        bar->layoutIfNeeded();
        // Typing keeps the end of the text in sight.
        composer->setContentOffset({0, std::max(0.0, composer->contentSize().height - composer->bounds().height())});
    });
    return bar;
}

const QString oneLine = QStringLiteral("See you at 7:30!");
// Has to stay long enough to reach the composer's height limit at the widest screen used, or the
// third bar no longer shows the capped state.
const QString capped = QStringLiteral(
    "Running a bit late, the train is stuck outside the station and nobody knows for how long. Order for me if the kitchen "
    "closes early: the risotto, a green salad and whatever red you like. I will text again the moment we move, promise, "
    "and I will make it up to you with dessert. Also, did you bring the tickets or are they still on the fridge?");

struct LookPage {
    Appearance look;
    const char* name;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The folder has to come first: a leading option such as --device is answered with the usage
    // text instead of being taken as a folder name.
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        QTextStream(stderr) << "usage: message-kit-gallery OUTDIR [--device MODEL]" << Qt::endl;
        return 2;
    }
    const QString folder = arguments.at(1);
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "cannot make " << folder << Qt::endl;
        return 1;
    }
    const QString device = ui::Device::chosenIdentifier(arguments, {}, {});
    // Without a chosen model the current profile stays. This has to happen before the screen size
    // and scale are read below, since both are kept for all the pages.
    if (!device.isEmpty()) ui::Device::current().setProfile(ui::Device::profileFor(device));
    registerMessagesKit();
    const KvtMessagesPictures pictures = KvtMessagesPictures::foundThrough(ScreenLook::of(ScenePlayer::sharedPlayer()));
    const ui::Size screen = ui::Device::current().screenSize();
    const double scale = ui::Device::current().scale();
    bool failed = false;
    for (const LookPage& page : {LookPage{Appearance::os15, "os15"}, LookPage{Appearance::os16, "os16"}, LookPage{Appearance::os18, "os18"},
                                 LookPage{Appearance::os26, "os26"}, LookPage{Appearance::os27, "os27"}, LookPage{Appearance::mouse, "mouse"}}) {
        // The look is set on the shared player as well as passed to the list, so code that asks
        // the player sees the same look as the page being drawn.
        ScenePlayer::sharedPlayer()->setAppearance(page.look);
        auto list = ui::make<GalleryList>(page.look, pictures);
        list->localSenderId = me;
        list->rows = conversation(pictures);
        // Set before the reload so that the first cells already use them. onlyFan rows override
        // them for their own call only.
        if (lookAtLeast(page.look, Appearance::os26)) {
            list->outgoingCellIdentifier = kvt_nibs::outgoing26;
            list->incomingCellIdentifier = kvt_nibs::incoming26;
        }
        const auto& root = list->view();
        root->setFrame(ui::Rect({0, 0}, screen));
        // As the OnlyFans screen does: the list knows these cells only once they are registered.
        for (const QString& nib : {kvt_nibs::onlyFanIncoming, kvt_nibs::onlyFanOutgoing})
            list->collectionView()->registerCell(nib, [nib](const QString& identifier) -> std::shared_ptr<ui::CollectionViewCell> {
                return loadMessageCell(nib, identifier);
            });
        list->collectionViewLayout()->setSenderId(me);
        list->collectionViewLayout()->setOutgoingAvatarViewSize({0, 0});
        list->setTopContentAdditionalInset(ui::Device::current().safeAreaInsets().top);
        list->extraBubbleHeight = 46;
        list->setShowTypingIndicator(true);
        // The first layout may queue work, so events are processed and the layout repeated before
        // anything is measured.
        list->collectionView()->reloadData();
        root->layoutIfNeeded();
        QCoreApplication::processEvents();
        root->layoutIfNeeded();
        // The screen grows to hold every row, so none scrolls out of the picture.
        const auto& rowsView = list->collectionView();
        const double content = rowsView->contentSize().height + rowsView->adjustedContentInset().top + rowsView->adjustedContentInset().bottom;
        // The term in brackets is the part of the screen the list does not cover. On a screen 844
        // high with a list 800 high, rows and insets of 1200 give 1200 + 44 = 1244. A short
        // conversation keeps the full screen height.
        const double listHeight = std::max(screen.height, std::ceil(content + (screen.height - rowsView->frame().height())));
        root->setFrame(ui::Rect(0, 0, screen.width, listHeight));
        root->layoutIfNeeded();
        auto sheet = ui::make<ui::View>();
        sheet->setBackgroundColor(ui::Color::white(0.85));
        sheet->addSubview(root);
        double pageHeight = root->frame().height();
        for (const QString& composed : {QString(), oneLine, capped}) {
            auto bar = composerBar(page.look, screen.width, composed);
            // composerBar returns its bar at the origin with the height already settled, so only
            // its position changes here. The extra 1 leaves a thin line of the sheet's darker gray
            // between the parts: after a page height of 1244, a bar 52 high starts at 1245 and
            // ends at 1297.
            bar->setFrame(ui::Rect(0, pageHeight + 1, screen.width, bar->frame().height()));
            sheet->addSubview(bar);
            pageHeight = bar->frame().maxY();
        }
        // The sheet is sized last, because its height is known only once the three bars are
        // stacked.
        sheet->setFrame(ui::Rect(0, 0, screen.width, pageHeight));
        const QString path = QDir(folder).filePath(QStringLiteral("messages-%1.png").arg(QString::fromLatin1(page.name)));
        const auto written = ui::OffscreenHost(sheet, sheet->frame().size, scale).renderPng(path);
        if (!written) {
            QTextStream(stderr) << path << ": " << written.error() << Qt::endl;
            // Remembered rather than returned at once, so the other looks are still written and
            // the exit code still reports the failure.
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
