#pragma once

#include <QSet>
#include <QString>

#include <memory>

namespace velkaro {

// The fixed system words of the imitated phone, in the order the screens know them.
#define VELKARO_LANGUAGE_TEXTS(X) \
    X(message) \
    X(remindMe) \
    X(slideToAnswer) \
    X(accept) \
    X(decline) \
    X(mute) \
    X(keypad) \
    X(speaker) \
    X(addCall) \
    X(faceTime) \
    X(contacts) \
    X(muteTitle) \
    X(speakerTitle) \
    X(addTitle) \
    X(moreTitle) \
    X(endTitle) \
    X(mergeCalls) \
    X(swap) \
    X(callEnded) \
    X(callEnding) \
    X(callEndedLower) \
    X(audio) \
    X(returnKey) \
    X(favorites) \
    X(edit) \
    X(recents) \
    X(contactsTitle) \
    X(keypadTitle) \
    X(voicemail) \
    X(mergeCallsTitle) \
    X(swapTitle) \
    X(all) \
    X(missed) \
    X(back) \
    X(hide) \
    X(hideKeypad) \
    X(cancel) \
    X(callBack) \
    X(callFailed) \
    X(messages) \
    X(enterPasscode) \
    X(passcodeRequiredAfterRestart) \
    X(emergency) \
    X(faceID) \
    X(swipeUpForPasscode) \
    X(swipeUpForFaceIDOrPasscode) \
    X(emergencyCall) \
    X(calling) \
    X(video) \
    X(hold) \
    X(tapToView) \
    X(camera) \
    X(share) \
    X(effects) \
    X(flip) \
    X(end) \
    X(connecting) \
    X(notDelivered) \
    X(edited) \
    X(showMore) \
    X(textMessage) \
    X(addCommentOrSend) \
    X(searchEmoji) \
    X(open) \
    X(view) \
    X(clear) \
    X(options) \
    X(photoLibrary) \
    X(recentPhotos) \
    X(allPhotos) \
    X(done) \
    X(close) \
    X(photo) \
    X(markup) \
    X(contactPhotoAndPoster) \
    X(notes) \
    X(sendMessage) \
    X(shareContact) \
    X(addToFavorites) \
    X(addToEmergencyContacts) \
    X(blockCaller) \
    X(addAsDowntimeContact) \
    X(addToList) \
    X(blockContact) \
    X(swipeUpToOpen) \
    X(pressHomeToOpen) \
    X(swipeUpToUnlock) \
    X(swipeUpToUnlockTwoLines) \
    X(pressHomeToUnlock) \
    X(charging) \
    X(search) \
    X(addNumber) \
    X(today) \
    X(yesterday)

// The keyboard builders a language picks from; the keyboard turns the choice into its model.
enum class KeyboardBuilder { defaultKeyboard, defaultKeyboardX, germanKeyboard, frenchKeyboard, spanishKeyboard };

struct KeyboardChoice {
    KeyboardBuilder builder = KeyboardBuilder::defaultKeyboard;
    bool withEmojiKey = false;  // the builder's flag: an emoji key in the bottom row

    friend bool operator==(const KeyboardChoice&, const KeyboardChoice&) = default;
};

// The read-only interface texts of the imitated phone in one language; English is the base, the other
// languages replace what differs.
class Language {
public:
    enum class Text {
#define VELKARO_LANGUAGE_ENUM(name) name,
        VELKARO_LANGUAGE_TEXTS(VELKARO_LANGUAGE_ENUM)
#undef VELKARO_LANGUAGE_ENUM
    };

    virtual ~Language() = default;

    // The language a theme's "Language" value selects (English for any other value); textless replaces it.
    static std::shared_ptr<Language> named(const QString& languageName, bool textless);

    virtual QString text(Text which) const;

#define VELKARO_LANGUAGE_ACCESSOR(name) \
    QString name() const { return text(Text::name); }
    VELKARO_LANGUAGE_TEXTS(VELKARO_LANGUAGE_ACCESSOR)
#undef VELKARO_LANGUAGE_ACCESSOR

    // Inserted into the names of the images drawn for one language.
    virtual QString assetSuffix() const { return {}; }
    virtual QString voicemailTitle() const { return voicemail(); }
    // Whether the lock screen's date stands above its time; the base follows the look (os16 and later).
    virtual bool lockScreenDateOrder(bool os16AndLater) const { return os16AndLater; }

    virtual QSet<QChar> upperLetterSet() const;
    virtual QSet<QChar> lowerLetterSet() const;
    virtual QSet<QChar> numberSymbolRow() const;
    virtual QSet<QChar> moreSymbolRow() const;

    // Phones with a home button; notched phones; notched phones in international mode.
    virtual KeyboardChoice letterKeyboardLayout() const;
    virtual KeyboardChoice keyboardLayoutWithReturn() const;
    virtual KeyboardChoice keyboardLayoutWithReturnAndExtraKey() const;
};

class EnglishLanguage : public Language {};

class GermanLanguage : public Language {
public:
    QString text(Text which) const override;
    QString assetSuffix() const override;
    bool lockScreenDateOrder(bool os16AndLater) const override { return true; }
    QSet<QChar> upperLetterSet() const override;
    QSet<QChar> lowerLetterSet() const override;
    KeyboardChoice keyboardLayoutWithReturn() const override;
    KeyboardChoice keyboardLayoutWithReturnAndExtraKey() const override;
};

class RussianLanguage : public Language {
public:
    QString text(Text which) const override;
};

class FrenchLanguage : public Language {
public:
    QString text(Text which) const override;
    QString voicemailTitle() const override;
    QSet<QChar> numberSymbolRow() const override;
    QSet<QChar> moreSymbolRow() const override;
    KeyboardChoice keyboardLayoutWithReturn() const override;
};

class SpanishLanguage : public Language {
public:
    QString text(Text which) const override;
    QSet<QChar> upperLetterSet() const override;
    QSet<QChar> lowerLetterSet() const override;
    QSet<QChar> numberSymbolRow() const override;
    QSet<QChar> moreSymbolRow() const override;
    KeyboardChoice keyboardLayoutWithReturn() const override;
    KeyboardChoice keyboardLayoutWithReturnAndExtraKey() const override;
};

class ItalianLanguage : public Language {
public:
    QString text(Text which) const override;
};

// A look without system texts: most words blank, the base keyboards and character sets.
class TextlessLanguage : public Language {
public:
    QString text(Text which) const override;
    bool lockScreenDateOrder(bool os16AndLater) const override { return false; }
};

}  // namespace velkaro
