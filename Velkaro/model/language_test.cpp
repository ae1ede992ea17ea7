#include "Velkaro/model/language.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace velkaro {
namespace {

TEST(LanguageTest, ThemeNameSelectsTheLanguage) {
    struct Case {
        const char* name;
        bool textless;
        const std::type_info& chosen;
    };
    const Case cases[] = {
        {"German", false, typeid(GermanLanguage)},   {"Russian", false, typeid(RussianLanguage)},
        {"French", false, typeid(FrenchLanguage)},   {"Spanish", false, typeid(SpanishLanguage)},
        {"Italian", false, typeid(ItalianLanguage)}, {"english", false, typeid(EnglishLanguage)},
        {"german", false, typeid(EnglishLanguage)},  {"German", true, typeid(TextlessLanguage)},
    };
    for (const auto& c : cases) {
        const auto language = Language::named(c.name, c.textless);
        EXPECT_EQ(typeid(*language), c.chosen) << c.name;
    }
}

TEST(LanguageTest, EachLanguageGivesItsOwnWordsAndEnglishElsewhere) {
    struct Case {
        const char* name;
        QString message, slideToAnswer, accept, returnKey, hideKeypad, blockContact, callEndedLower, faceTime, today, yesterday;
    };
    const Case cases[] = {
        {"English", "Message", "slide to answer", "Accept", "return", "Hide Keypad", "Block Contact", "call ended",
         "FaceTime", "Today", "Yesterday"},
        {"German", "Nachricht", "Annehmen", "Annehmen", "", "Hide Keypad", "Block Contact", "Anruf beenden ...",
         "FaceTime", "Heute", "Gestern"},
        {"Russian", "Сообщение", "Ответьте", "Принять", "return", "Hide Keypad", "Block Contact", "конец", "FaceTime",
         "Сегодня", "Вчера"},
        {"French", "Message", "Répondre", "Accepter", "retour", "Masquer\nle clavier", "Block Contact", "Appel terminé",
         "FaceTime", "Aujourd’hui", "Hier"},
        {"Spanish", "Mensaje", "desliza para contestar", "Aceptar", "intro", "Ocultar\nteclado", "Bloquear contacto",
         "llamada finalizada", "FaceTime", "Hoy", "Ayer"},
        {"Italian", "Messaggio", "rispondi", "Accetta", "return", "Nascondi\ntastierino", "Block Contact",
         "chiamata terminata", "FaceTime", "Oggi", "Ieri"},
    };
    for (const auto& c : cases) {
        const auto language = Language::named(c.name, false);
        EXPECT_EQ(language->message(), c.message) << c.name;
        EXPECT_EQ(language->slideToAnswer(), c.slideToAnswer) << c.name;
        EXPECT_EQ(language->accept(), c.accept) << c.name;
        EXPECT_EQ(language->returnKey(), c.returnKey) << c.name;
        EXPECT_EQ(language->hideKeypad(), c.hideKeypad) << c.name;
        EXPECT_EQ(language->blockContact(), c.blockContact) << c.name;
        EXPECT_EQ(language->callEndedLower(), c.callEndedLower) << c.name;
        EXPECT_EQ(language->faceTime(), c.faceTime) << c.name;
        EXPECT_EQ(language->today(), c.today) << c.name;
        EXPECT_EQ(language->yesterday(), c.yesterday) << c.name;
    }
    const SpanishLanguage spanish;
    EXPECT_EQ(spanish.blockContact(), spanish.blockCaller());
    EXPECT_EQ(spanish.swipeUpToUnlockTwoLines(), spanish.swipeUpToUnlock());
    const ItalianLanguage italian;
    EXPECT_EQ(italian.swipeUpToUnlockTwoLines(), italian.swipeUpToUnlock());
    EXPECT_NE(RussianLanguage().decline(), EnglishLanguage().decline());
}

TEST(LanguageTest, SpecialPropertiesFollowTheirOwnRules) {
    const FrenchLanguage french;
    EXPECT_EQ(french.voicemail(), "Rappel");
    EXPECT_EQ(french.voicemailTitle(), "Messagerie");
    EXPECT_EQ(SpanishLanguage().voicemailTitle(), "Buzón de voz");
    EXPECT_EQ(GermanLanguage().assetSuffix(), "_de");
    EXPECT_EQ(EnglishLanguage().assetSuffix(), "");
    for (const bool os16AndLater : {false, true}) {
        EXPECT_TRUE(GermanLanguage().lockScreenDateOrder(os16AndLater));
        EXPECT_FALSE(TextlessLanguage().lockScreenDateOrder(os16AndLater));
        EXPECT_EQ(ItalianLanguage().lockScreenDateOrder(os16AndLater), os16AndLater);
    }
}

TEST(LanguageTest, TextlessKeepsOnlyTheTitlesItNeeds) {
    const TextlessLanguage textless;
    const EnglishLanguage english;
    const Language::Text kept[] = {Language::Text::muteTitle,  Language::Text::speakerTitle,
                                   Language::Text::addTitle,   Language::Text::moreTitle,
                                   Language::Text::endTitle,   Language::Text::callEnded,
                                   Language::Text::callEnding, Language::Text::mergeCallsTitle,
                                   Language::Text::swapTitle,  Language::Text::hideKeypad};
    for (const auto which : kept) EXPECT_EQ(textless.text(which), english.text(which));
    EXPECT_EQ(textless.message(), "");
    EXPECT_EQ(textless.addNumber(), "");
    EXPECT_EQ(textless.today(), "");
    EXPECT_EQ(textless.voicemailTitle(), "");
    EXPECT_EQ(textless.numberSymbolRow(), english.numberSymbolRow());
    EXPECT_EQ(textless.keyboardLayoutWithReturn(), english.keyboardLayoutWithReturn());
}

TEST(LanguageTest, CharacterSetsAndKeyboards) {
    const GermanLanguage german;
    EXPECT_TRUE(german.upperLetterSet().contains(QChar(u'Ü')));
    EXPECT_FALSE(german.upperLetterSet().contains(QChar(u'U')));
    EXPECT_TRUE(german.lowerLetterSet().contains(QChar(u' ')));
    const SpanishLanguage spanish;
    EXPECT_EQ(spanish.upperLetterSet().size(), 26 + 7 + 1);
    EXPECT_TRUE(spanish.numberSymbolRow().contains(QChar(u'¿')));
    const FrenchLanguage french;
    EXPECT_TRUE(french.numberSymbolRow().contains(QChar(u'€')));
    EXPECT_FALSE(french.numberSymbolRow().contains(QChar(u'$')));
    EXPECT_TRUE(french.moreSymbolRow().contains(QChar(u'$')));
    EXPECT_TRUE(EnglishLanguage().numberSymbolRow().contains(QChar(u'"')));
    EXPECT_TRUE(EnglishLanguage().moreSymbolRow().contains(QChar(u'\\')));

    using B = KeyboardBuilder;
    struct Case {
        std::shared_ptr<Language> language;
        KeyboardChoice letters, withReturn, extraKey;
    };
    const Case cases[] = {
        {Language::named("English", false),
         {B::defaultKeyboard, false},
         {B::defaultKeyboardX, false},
         {B::defaultKeyboardX, true}},
        {Language::named("German", false),
         {B::defaultKeyboard, false},
         {B::germanKeyboard, false},
         {B::germanKeyboard, true}},
        {Language::named("French", false),
         {B::defaultKeyboard, false},
         {B::frenchKeyboard, false},
         {B::defaultKeyboardX, true}},
        {Language::named("Spanish", false),
         {B::defaultKeyboard, false},
         {B::spanishKeyboard, false},
         {B::spanishKeyboard, true}},
        {Language::named("German", true),
         {B::defaultKeyboard, false},
         {B::defaultKeyboardX, false},
         {B::defaultKeyboardX, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.language->letterKeyboardLayout(), c.letters);
        EXPECT_EQ(c.language->keyboardLayoutWithReturn(), c.withReturn);
        EXPECT_EQ(c.language->keyboardLayoutWithReturnAndExtraKey(), c.extraKey);
    }
}

}  // namespace
}  // namespace velkaro
