/*
 * Turns a messaging cue's settings and script file into what the conversation screens show, then
 * runs the scene. calibrateSettings does the preparation: it loads reaction frames, reads the
 * settings and hands the script to a parser, which works through this object as its host for asset
 * files, pictures, colours and sender avatars. Those host methods share preparingPlayer_ and two
 * picture caches, which are filled for that call and emptied at its end. run belongs after it: it
 * adds the player's last photo to the prepared messages and presents the scene.
 */
#include "Velkaro/cues/messages_cue.h"

#include "Velkaro/cues/messages_conversation_settings.h"
#include "Velkaro/cues/messaging_skin_settings.h"

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/cue_stage.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/cues/reaction_glass_frames.h"
#include "Velkaro/model/calibration_context.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "platform/imaging/shown_picture.h"
#include "platform/ui/images/asset_catalog.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro {

namespace {

// Shared by the settings table and the conversion of the delay, so that both look for the same
// setting.
const QString photoSendDelayName = QStringLiteral("Photo Send Delay");
const QString gifExtension = QStringLiteral("gif");
const QString lastPhotoPrefix = QStringLiteral("a_");
constexpr double defaultSendDuration = 5;
constexpr double defaultMessageFontSize = 18;
// An animated picture of more frames than this is cut; a GIF may claim any count.
constexpr int maximumGifFrames = 600;
// Sets how long a reaction animation lasts: 30 frames make half a second.
constexpr double reactionFramesPerSecond = 60;

// Decides whether a sender gets drawn initials or the unknown-user picture. "Ann" passes; "9Lives"
// and a name starting with an accented letter do not. The empty check comes first because front()
// needs at least one character.
bool startsWithAsciiLetter(const QString& text) {
    if (text.isEmpty()) return false;
    const char16_t c = text.front().unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A float's value as a whole number; none when it is not finite or does not fit.
std::optional<qint64> wholeOf(double value) {
    // Lies just below 2^53, about 9.007e15, up to which a double holds whole numbers exactly. It
    // is also far inside qint64; casting a value outside that type's range would be undefined
    // behaviour.
    constexpr double limit = 9.0e15;
    if (!std::isfinite(value) || std::abs(value) > limit) return std::nullopt;
    // The cast drops the fraction toward zero: 10.9 gives 10 and 0.5 gives 0. A caller that wants
    // the nearest number rounds first.
    return static_cast<qint64>(value);
}

}  // namespace

const QString MessagesCue::unknownUserAssetName = QStringLiteral("icon_user_unknown");

QString MessagesCue::messagesTypeTag() { return QStringLiteral("Messages"); }

const SettingsTable<MessagesCue::Settings>& MessagesCue::settingsTable() {
    using S = Settings;
    static const SettingsTable<Settings> table{
        {&S::messageThreadData, {"Message Thread Data", settingKind<TextFileSetting>(), {}}},
        {&S::assetFiles, {"Asset Files", settingKind<AssetFolderSetting>(), {}}},
        {&S::userName, {"User Name", settingKind<TextSetting>(), {}}},
        {&S::photoSendDelay, {photoSendDelayName, settingKind<NumberSetting>(), defaultSendDuration}},
        {&S::recipientImage, {"Recipient Image", settingKind<ImageFileSetting>(), {}}},
        {&S::realTimeCounter, {"Real time counter", settingKind<SwitchSetting>(), false}},
        {&S::messageFontSize, {"Message Font Size", settingKind<NumberSetting>(), defaultMessageFontSize}},
    };
    return table;
}

CueTypeRow MessagesCue::typeRow(QString tag, QString className, QString displayName) {
    const CueTypeFlags flags{.keepsOwnScreenshot = true, .reusesSceneViewController = true, .needsNextScreenCapture = true,
                             .needsPhotoLibrary = true, .presentationDelay = 1.0};
    auto fields = settingsTable().fields();
    // The conversation screens read the conversation's settings; those of other apps add their skin's.
    for (auto& field : messagesConversationSettingsTable().fields()) fields.push_back(std::move(field));
    // Looks up the skin by tag, so it has to come before the return statement, which moves tag
    // away.
    for (auto& field : messagingSkinSettingsTable(tag).fields()) fields.push_back(std::move(field));
    return {std::move(tag), std::move(className), std::move(displayName), makerOf<MessagesCue>(), std::move(fields), flags, {}};
}

MessagesCue::MessagesCue(const CueTypeRow& row, const foundation::JsonObject& record) : Cue(row, record) {
    // Runs once the base class has taken in the record, so the settings are there to convert and
    // later reads find a NumberSetting.
    convertPhotoSendDelaySetting();
}

void MessagesCue::convertPhotoSendDelaySetting() {
    for (const auto& setting : settings) {
        if (setting->settingName != photoSendDelayName) continue;
        // A delay that is not a FloatSetting, such as one already whole, gives null here and is
        // left as it is.
        const auto fraction = std::dynamic_pointer_cast<FloatSetting>(setting->settingType);
        if (!fraction) return;
        const auto minimum = wholeOf(fraction->minimum);
        const auto maximum = wholeOf(fraction->maximum);
        // The default is rounded while the limits are cut: 0.5 to 10.9 with default 3.6 becomes 0
        // to 10 with default 4. Rounding can pass the cut maximum, as 10.8 would with 11, so the
        // value is clamped below.
        const auto value = wholeOf(std::round(fraction->defaultValue));
        // A range with no whole form keeps the fraction; the reader then takes the default delay.
        if (!minimum || !maximum || !value || *minimum > *maximum) return;
        // std::clamp requires the lower limit not to exceed the upper one, which the check above
        // has made sure of.
        auto whole = std::make_shared<NumberSetting>(*minimum, *maximum, std::clamp(*value, *minimum, *maximum));
        whole->typeID = QStringLiteral("NumberSetting");
        setting->settingType = whole;
        return;
    }
}

// Reads the script file itself and not the parsed messages, so it gives an answer before
// calibrateSettings has run. It costs a file read at each call; a cue without a script needs no
// camera.
bool MessagesCue::needsCamera() const {
    const auto script = settingsTable().read(settings).messageThreadData.as<TextFileSetting>();
    if (!script) return false;
    const auto lines = readDataFileLines(script->path);
    return std::any_of(lines.begin(), lines.end(), [](const QString& line) { return MessageThreadParser::isCameraLine(line); });
}

// Gives the picture as the player being prepared for would show it, at the screen's scale. Outside
// preparation there is no such player and the pixels pass unchanged. A null image, before or after
// calibration, gives none, so callers can skip it without a check of their own.
std::optional<ui::Image> MessagesCue::calibrated(const QImage& image) const {
    if (image.isNull()) return std::nullopt;
    const QImage result = preparingPlayer_ ? preparingPlayer_->calibratedImage(image) : image;
    if (result.isNull()) return std::nullopt;
    return ui::Image(result, CalibrationContext{}.screenScale);
}

std::optional<QString> MessagesCue::assetFileNamed(const QString& name) const { return assetFolder_.fileNamed(name); }

std::optional<ui::Image> MessagesCue::loadPicture(const QString& path) {
    // A picture named by many lines is decoded and calibrated once; its rows share it.
    if (const auto known = loadedPictures_.find(path); known != loadedPictures_.end()) return known->second;
    auto picture = decodedPicture(path);
    // A failed result is stored too. Without that, a refused animation named by ten lines would be
    // opened ten times and reported ten times.
    loadedPictures_.emplace(path, picture);
    return picture;
}

std::optional<ui::Image> MessagesCue::decodedPicture(const QString& path) const {
    // The suffix alone decides, in any letter case: "A.GIF" is read frame by frame, while other
    // files are decoded as one still picture.
    if (QFileInfo(path).suffix().toLower() != gifExtension) return calibrated(DecodedImageCache::decode(path));
    QImageReader reader(path);
    const auto refuse = [&path]() -> std::optional<ui::Image> {
        writeDiagnosticLine(QStringLiteral("Messages: the animated picture ") + escapedControlCharacters(QFileInfo(path).fileName()) +
                            QStringLiteral(" is larger than %1 MB at the size it is shown; left out").arg(imaging::animatedPictureByteLimit >> 20));
        return std::nullopt;
    };
    // This check comes before any frame is decoded, so an oversized animation costs next to no
    // memory. The running total in the loop covers files whose announced size was too small.
    if (!imaging::animatedPictureFits(reader)) return refuse();
    std::vector<ui::Image> frames;
    double duration = 0;
    qint64 bytes = 0;
    // Ends at the frame limit or at the first frame that cannot be read, which is also how the end
    // of the file shows. Frames read before a damaged one are kept.
    while (static_cast<int>(frames.size()) < maximumGifFrames) {
        const QImage frame = imaging::readShownPicture(reader);
        if (frame.isNull()) break;
        // A file may announce fewer frames than it holds.
        bytes += frame.sizeInBytes();
        if (bytes > imaging::animatedPictureByteLimit) return refuse();
        if (const auto picture = calibrated(frame)) frames.push_back(*picture);
        // The delay comes in milliseconds and the sum is in seconds: three frames of 100 ms make
        // 0.3. A negative answer, Qt's sign of an error, counts as zero so that it cannot shorten
        // the animation.
        duration += std::max(0, reader.nextImageDelay()) / 1000.0;
    }
    if (frames.empty()) return std::nullopt;
    // Reaching the limit alone is no reason for the message: a file of exactly 600 frames is shown
    // whole. Something must still be left to read.
    if (static_cast<int>(frames.size()) == maximumGifFrames && reader.canRead()) {
        writeDiagnosticLineOnce(QStringLiteral("Messages: the animated picture ") + QFileInfo(path).fileName() +
                                QStringLiteral(" has more than %1 frames; only the first %1 are shown").arg(maximumGifFrames));
    }
    // A single frame becomes a still picture, with no duration to play.
    return frames.size() == 1 ? frames.front() : ui::Image::animated(frames, duration);
}

std::optional<ui::Image> MessagesCue::reactionPicture(const QString& reactionType) {
    const bool dark = preparingPlayer_ && preparingPlayer_->isDarkMode();
    // The mode is part of the key because the frames are fetched for light or dark; the same
    // reaction in the other mode must not get these.
    const auto key = std::pair{reactionType, dark};
    if (const auto known = reactionPictures_.find(key); known != reactionPictures_.end()) return known->second;
    const auto frames = ReactionFrames::bubbleFrames(reactionType, dark);
    if (!frames) return std::nullopt;
    std::vector<ui::Image> shown;
    for (const auto& frame : ReactionFrames::unmirrorReactionFrames(*frames)) {
        if (const auto picture = calibrated(frame.pixels())) shown.push_back(*picture);
    }
    const ui::Image animation = ui::Image::animated(shown, static_cast<double>(frames->size()) / reactionFramesPerSecond);
    reactionPictures_[key] = animation;
    return animation;
}

// The host's colour counterpart to calibrated(): outside preparation the colour comes back
// unchanged.
ui::Color MessagesCue::calibratedColor(const ui::Color& color) const {
    return preparingPlayer_ ? preparingPlayer_->calibratedColor(color, 1) : color;
}

// Makes sure the sender has a picture, loading it once per name, and then makes it the toolbar
// picture. The toolbar therefore follows the latest sender who has one. A sender without a
// picture, such as the user, leaves the toolbar as it was.
void MessagesCue::loadAvatar(const Message& message) {
    const QString& name = message.name;
    const auto useAsToolbarIcon = [&] {
        if (const auto known = avatarImages.find(name); known != avatarImages.end()) toolbarIconImage = known->second;
    };
    // No picture is loaded for an empty name, a name in angle brackets, the user's own name or a
    // sender already known. The comparison with userName needs calibrateSettings to have set it
    // before parsing starts.
    if (name.isEmpty() || (name.startsWith(u'<') && name.endsWith(u'>')) || name == userName || avatarImages.contains(name)) {
        useAsToolbarIcon();
        return;
    }
    // A .jpg wins over a .png when the folder holds both for one name.
    std::optional<QString> file = assetFolder_.fileNamed(name + QStringLiteral(".jpg"));
    if (!file) file = assetFolder_.fileNamed(name + QStringLiteral(".png"));
    std::optional<ui::Image> picture;
    if (file) {
        picture = calibrated(DecodedImageCache::decode(*file));
    } else if (startsWithAsciiLetter(name)) {
        const auto drawn = preparingPlayer_ ? ContactPictureDrawer::draw(contactInitials(name), preparingPlayer_->appearance(),
                                                                         preparingPlayer_->isDarkMode())
                                            : std::nullopt;
        if (drawn) picture = calibrated(drawn->pixels());
    } else {
        const QImage unknown = preparingPlayer_ ? preparingPlayer_->namedPicture(unknownUserAssetName) : QImage();
        picture = calibrated(unknown);
    }
    // A failure leaves no entry, so the sender's next message tries again.
    if (picture) avatarImages[name] = *picture;
    useAsToolbarIcon();
}

// Rebuilds the prepared state, so it may be called again for another look or calibration. The
// order matters: the player first, then reaction frames, settings and asset folder, then empty
// containers, and the parser last, since its callbacks use all of these.
void MessagesCue::calibrateSettings(CuePlayer& player) {
    preparingPlayer_ = &player;
    const bool newerLook = lookAtLeast(player.appearance(), Appearance::os18);
    // The frames keep their own packed copies; the catalogue need not hold the decoded ones as well.
    ReactionFrames::preload(newerLook, [&player](const QString& name) -> std::optional<ui::Image> {
        const QImage picture = player.namedPicture(name);
        ui::AssetCatalog::shared().forget(name);
        if (picture.isNull()) return std::nullopt;
        return ui::Image(picture, CalibrationContext{}.screenScale);
    }, [](const QString& name) { return ui::AssetCatalog::shared().listsFileFor(name); });
    ReactionFrames::calibrateMenuBeginFrames([this](const ui::Image& frame) { return calibrated(frame.pixels()); });

    const Settings values = settingsTable().read(settings);
    if (const auto recipient = values.recipientImage.as<ImageFileSetting>()) recipient->calibrate(CalibrationContext{});

    assetFolder_ = CueAssetFolder(values.assetFiles.as<AssetFolderSetting>());
    QStringList remaining = assetFolder_.fileURLs();
    // Sorting by file name gives the panel a steady order that does not hang on how the folder was
    // listed. The comparison minds case, so "Bob.jpg" comes before "spare.png".
    std::sort(remaining.begin(), remaining.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });

    // An absent setting keeps the name the cue already has.
    if (values.userName) userName = values.userName.text();
    const MessageThreadOptions options{.userName = userName,
                                       .defaultSendDuration = values.photoSendDelay.number(),
                                       .realTimeCounter = values.realTimeCounter.on(),
                                       .messageFontSize = values.messageFontSize.number()};
    // These must be empty before parsing, as the parser's callbacks fill some of them. Old entries
    // would otherwise survive a second preparation, such as avatars calibrated for the former
    // player.
    messages.clear();
    avatarImages.clear();
    reactionPictures_.clear();
    loadedPictures_.clear();
    toolbarIconImage.reset();
    attachmentImages.clear();

    MessageThreadParser parser(*this, options, remaining);
    if (const auto script = values.messageThreadData.as<TextFileSetting>()) {
        parser.parseScript(readDataFileText(script->path), script->path);
        // Needs the complete list, since a bubble's type depends on its neighbours, and must come
        // before the messages are moved out.
        MessageThreadParser::assignBubbleTypes(parser.messages());
    }
    messages = std::move(parser.messages());

    // What the parser hands back as unused becomes the photo panel. A file that does not decode to
    // a picture is passed over.
    for (const QString& url : parser.remainingAssets()) {
        if (const auto picture = calibrated(DecodedImageCache::decode(url))) attachmentImages.push_back({QFileInfo(url).fileName(), *picture, 0});
    }
    // The newest looks draw the reactions of the Messages app itself anew; the other messaging apps keep theirs.
    if (lookAtLeast(player.appearance(), Appearance::os27) && typeTag() == messagesTypeTag()) prepareReactionImages(player);
    reactionPictures_.clear();
    loadedPictures_.clear();
    // Cleared last, since the steps above still calibrate through it. Afterwards the cue keeps no
    // pointer to a player that may go away before it does.
    preparingPlayer_ = nullptr;
}

// Gathers the distinct reaction keys of the messages and has glass frames made for them, so a
// reaction used many times is asked for once. A script without reactions stops before any frame is
// made. It reads messages, so it has to follow the parsing.
void MessagesCue::prepareReactionImages(const CuePlayer& player) {
    QStringList types;
    for (const auto& message : messages) {
        if (!message || !message->reactionImage) continue;
        const QString type = ReactionGlassFrames::reactionKey(message->reactionType);
        if (!types.contains(type)) types << type;
    }
    if (types.isEmpty()) return;
    // The key covers mode and calibration, so frames made for one combination are told apart from
    // those of another.
    const QString key = ReactionGlassFrames::cacheKey(player.isDarkMode(), player.enableCalibrate, player.calibrateColor());
    ReactionGlassFrames::prepare(key, types, player.isDarkMode(), [&player](const ui::Image& frame) -> std::optional<ui::Image> {
        const QImage shown = player.calibratedImage(frame.pixels());
        if (shown.isNull()) return std::nullopt;
        // Keeps the frame's own scale, where calibrated() would set the screen's.
        return ui::Image(shown, frame.scale());
    });
}


// Fills in the messages that wait for the player's last photo and adds that photo to the panel.
// The flag is cleared even when there is no photo, so a message is served at most once.
void MessagesCue::insertLastPhoto(CuePlayer& player) {
    for (const auto& message : messages) {
        if (!message->needsLastImage) continue;
        if (!player.lastPhotoImage2.isNull()) message->images.push_back({ui::Image(player.lastPhotoImage2), message->lastImageName});
        message->needsLastImage = false;
    }
    if (player.lastPhotoImage2.isNull()) return;
    const QImage picture = player.calibratedImage(player.lastPhotoImage2);
    if (picture.isNull()) return;
    // The name carries the panel's size before the addition: with three pictures there, the photo
    // becomes "a_3".
    attachmentImages.push_back({lastPhotoPrefix + QString::number(attachmentImages.size()), ui::Image(picture), 0});
}

void MessagesCue::run(CuePlayer& player, bool animated, Completion completion) {
    // Must come before the scene is presented, so that the screen finds the photo in its messages.
    insertLastPhoto(player);
    presentScene(player, animated, nullptr);
    // The same completion goes to the stage and to the next control cue. once() keeps it to a
    // single call, whichever of them comes first.
    auto done = once(std::move(completion));
    if (auto* stage = player.stage()) {
        stage->setNextStepAction([done] { done(true); });
    }
    handOverToNextControlCue(player, done);
}

}  // namespace velkaro
