#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/message_thread_parser.h"

#include <map>

namespace velkaro {

// A picture offered by the conversation's photo panel.
struct MessageLibraryImage {
    QString name;
    ui::Image image;
    int selectedIndex = 0;
};

// "Messages" and the other messaging cues: reads the conversation script and keeps what the conversation
// screens need before the scene starts (messages, sender pictures, panel pictures, toolbar picture).
class MessagesCue : public Cue, private MessageThreadHost {
public:
    using Message = MessageRecord;
    using MessageImage = velkaro::MessageImage;

    struct Settings {
        SettingRead messageThreadData, assetFiles, userName, photoSendDelay, recipientImage, realTimeCounter, messageFontSize;
    };
    static const SettingsTable<Settings>& settingsTable();
    // The row of a messaging type; the types differ in tag, class, name and screen only.
    static CueTypeRow typeRow(QString tag, QString className, QString displayName);
    static QString messagesTypeTag();
    // The picture of a sender with no picture of their own and no initials.
    static const QString unknownUserAssetName;

    MessagesCue(const CueTypeRow& row, const foundation::JsonObject& record);

    bool needsCamera() const override;
    void clearCaches() override {}
    void calibrateSettings(CuePlayer& player) override;
    void run(CuePlayer& player, bool animated, Completion completion) override;

    // A "Photo Send Delay" stored as a fraction becomes a whole number in its range.
    void convertPhotoSendDelaySetting();
    void insertLastPhoto(CuePlayer& player);
    // The newest looks' glass tapback frames of the script's reactions, for the player's mode and calibration.
    void prepareReactionImages(const CuePlayer& player);
    void loadAvatar(const Message& message) override;

    MessageList messages;
    std::map<QString, ui::Image> avatarImages;
    std::vector<MessageLibraryImage> attachmentImages;
    std::optional<ui::Image> toolbarIconImage;
    QString userName;

private:
    std::optional<QString> assetFileNamed(const QString& name) const override;
    std::optional<ui::Image> loadPicture(const QString& path) override;
    std::optional<ui::Image> reactionPicture(const QString& reactionType) override;
    ui::Color calibratedColor(const ui::Color& color) const override;
    std::optional<ui::Image> calibrated(const QImage& image) const;
    std::optional<ui::Image> decodedPicture(const QString& path) const;

    CueAssetFolder assetFolder_;
    // Only during preparation: the player the parser's pictures are calibrated for.
    CuePlayer* preparingPlayer_ = nullptr;
    // One shown animation per reaction key and mode, shared by every message with that reaction.
    std::map<std::pair<QString, bool>, ui::Image> reactionPictures_;
    // Only during preparation: each picture file the script names, as its rows show it (none when refused).
    std::map<QString, std::optional<ui::Image>> loadedPictures_;
};

}  // namespace velkaro
