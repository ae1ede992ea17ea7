#pragma once

#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/model/cue.h"

#include <QStringList>

#include <vector>

namespace orbisk {

// The fonts the conversation and the type-on screen offer, "System Default" first.
const QStringList& messageFontList();

// A colour row given in whole numbers out of 255, alpha 1.
SettingDeclaration color255(const QString& name, int red, int green, int blue);

// One entry of the "Preset Colors" menu: the bubble and text colours of a known messaging
// look (whole numbers out of 255, alpha 1) and the input field's placeholder text.
struct MessagesColorPreset {
    struct Rgb255 {
        int red;
        int green;
        int blue;
    };
    QString title;
    QString action;  // the selector the menu item sends
    Rgb255 recipientBubble;
    Rgb255 recipientText;
    Rgb255 senderBubble;
    Rgb255 senderText;
    QString placeholder;
};

// The scripted conversation of the Messages app: one contact, a thread script walked message
// by message, outgoing text typed key by key.
class MessagesCue : public Cue {
public:
    static constexpr QLatin1String settingsMenuTitle{"Preset Colors"};

    QString defaultTitle() const override { return QStringLiteral("Messages"); }
    QString exportTypeTag() const override { return QStringLiteral("Messages"); }
    QString archiveClassName() const override { return QStringLiteral("MessagesCue"); }
    void setupSettings() override;

    // Older projects kept "Photo Send Delay" as a decimal; it is a whole number now.
    void migratePhotoSendDelay();

    // The submenu of "Preset Colors", in menu order.
    static const std::vector<MessagesColorPreset>& colorPresets();
    // Writes the preset's four colours and placeholder text into the settings that hold the
    // expected kind of value, skipping the others. No undo step, no notification.
    void applyColorPreset(const MessagesColorPreset& preset);
    // The preset sent by a menu item's action (e.g. "presetColor31:"); false for an unknown one.
    // In a document window it is one undo step that marks the document edited.
    bool performPresetAction(const QString& action);
    // "Preset Colors" with one item per preset.
    void showSettingsMenu(const std::optional<SettingsMenuEvent>& event) override;

private:
    struct PresetValues;
    PresetValues presetValues() const;
    void registerPresetUndo(const PresetValues& before);
};

}  // namespace orbisk
