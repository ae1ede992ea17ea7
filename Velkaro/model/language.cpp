#include "Velkaro/model/language.h"

#include <map>

namespace velkaro {

namespace {

using Text = Language::Text;
using TextTable = std::map<Text, QString>;

const TextTable englishTexts = {
    {Text::message, QStringLiteral("Message")},
    {Text::remindMe, QStringLiteral("Remind Me")},
    {Text::slideToAnswer, QStringLiteral("slide to answer")},
    {Text::accept, QStringLiteral("Accept")},
    {Text::decline, QStringLiteral("Decline")},
    {Text::mute, QStringLiteral("mute")},
    {Text::keypad, QStringLiteral("keypad")},
    {Text::speaker, QStringLiteral("speaker")},
    {Text::addCall, QStringLiteral("add call")},
    {Text::faceTime, QStringLiteral("FaceTime")},
    {Text::contacts, QStringLiteral("contacts")},
    {Text::muteTitle, QStringLiteral("Mute")},
    {Text::speakerTitle, QStringLiteral("Speaker")},
    {Text::addTitle, QStringLiteral("Add")},
    {Text::moreTitle, QStringLiteral("More")},
    {Text::endTitle, QStringLiteral("End")},
    {Text::mergeCalls, QStringLiteral("merge calls")},
    {Text::swap, QStringLiteral("swap")},
    {Text::callEnded, QStringLiteral("Call ended")},
    {Text::callEnding, QStringLiteral("Call ending...")},
    {Text::callEndedLower, QStringLiteral("call ended")},
    {Text::audio, QStringLiteral("audio")},
    {Text::returnKey, QStringLiteral("return")},
    {Text::favorites, QStringLiteral("Favorites")},
    {Text::edit, QStringLiteral("Edit")},
    {Text::recents, QStringLiteral("Recents")},
    {Text::contactsTitle, QStringLiteral("Contacts")},
    {Text::keypadTitle, QStringLiteral("Keypad")},
    {Text::voicemail, QStringLiteral("Voicemail")},
    {Text::mergeCallsTitle, QStringLiteral("Merge Calls")},
    {Text::swapTitle, QStringLiteral("Swap")},
    {Text::all, QStringLiteral("All")},
    {Text::missed, QStringLiteral("Missed")},
    {Text::back, QStringLiteral("Back")},
    {Text::hide, QStringLiteral("Hide")},
    {Text::hideKeypad, QStringLiteral("Hide Keypad")},
    {Text::cancel, QStringLiteral("Cancel")},
    {Text::callBack, QStringLiteral("Call Back")},
    {Text::callFailed, QStringLiteral("Call Failed")},
    {Text::messages, QStringLiteral("Messages")},
    {Text::enterPasscode, QStringLiteral("Enter Passcode")},
    {Text::passcodeRequiredAfterRestart, QStringLiteral("Your passcode is required\nwhen iPhone restarts")},
    {Text::emergency, QStringLiteral("Emergency")},
    {Text::faceID, QStringLiteral("Face ID")},
    {Text::swipeUpForPasscode, QStringLiteral("Swipe up for Enter Passcode")},
    {Text::swipeUpForFaceIDOrPasscode, QStringLiteral("Swipe up for Face ID or Enter Passcode")},
    {Text::emergencyCall, QStringLiteral("Emergency Call")},
    {Text::calling, QStringLiteral("calling")},
    {Text::video, QStringLiteral("Video")},
    {Text::hold, QStringLiteral("HOLD")},
    {Text::tapToView, QStringLiteral("Tap to View")},
    {Text::camera, QStringLiteral("Camera")},
    {Text::share, QStringLiteral("Share")},
    {Text::effects, QStringLiteral("effects")},
    {Text::flip, QStringLiteral("flip")},
    {Text::end, QStringLiteral("end")},
    {Text::connecting, QStringLiteral("connecting...")},
    {Text::notDelivered, QStringLiteral("Not Delivered")},
    {Text::edited, QStringLiteral("Edited")},
    {Text::showMore, QStringLiteral("Show More")},
    {Text::textMessage, QStringLiteral("Text Message")},
    {Text::addCommentOrSend, QStringLiteral("Add comment or Send")},
    {Text::searchEmoji, QStringLiteral("Search Emoji")},
    {Text::open, QStringLiteral("Open")},
    {Text::view, QStringLiteral("View")},
    {Text::clear, QStringLiteral("Clear")},
    {Text::options, QStringLiteral("Options")},
    {Text::photoLibrary, QStringLiteral("Photo Library")},
    {Text::recentPhotos, QStringLiteral("Recent Photos")},
    {Text::allPhotos, QStringLiteral("All Photos")},
    {Text::done, QStringLiteral("Done")},
    {Text::close, QStringLiteral("Close")},
    {Text::photo, QStringLiteral("Photo")},
    {Text::markup, QStringLiteral("Markup")},
    {Text::contactPhotoAndPoster, QStringLiteral("Contact Photo & Poster")},
    {Text::notes, QStringLiteral("Notes")},
    {Text::sendMessage, QStringLiteral("Send Message")},
    {Text::shareContact, QStringLiteral("Share Contact")},
    {Text::addToFavorites, QStringLiteral("Add to Favorites")},
    {Text::addToEmergencyContacts, QStringLiteral("Add to Emergency Contacts")},
    {Text::blockCaller, QStringLiteral("Block Caller")},
    {Text::addAsDowntimeContact, QStringLiteral("Add as Downtime Contact")},
    {Text::addToList, QStringLiteral("Add to List")},
    {Text::blockContact, QStringLiteral("Block Contact")},
    {Text::swipeUpToOpen, QStringLiteral("Swipe up to open")},
    {Text::pressHomeToOpen, QStringLiteral("Press home to open")},
    {Text::swipeUpToUnlock, QStringLiteral("Swipe up to unlock")},
    {Text::swipeUpToUnlockTwoLines, QStringLiteral("Swipe up\nto unlock")},
    {Text::pressHomeToUnlock, QStringLiteral("Press home to unlock")},
    {Text::charging, QStringLiteral("Charging")},
    {Text::search, QStringLiteral("Search")},
    {Text::addNumber, QStringLiteral("Add Number")},
    {Text::today, QStringLiteral("Today")},
    {Text::yesterday, QStringLiteral("Yesterday")},
};

const TextTable germanTexts = {
    {Text::message, QStringLiteral("Nachricht")},
    {Text::remindMe, QStringLiteral("Erinnerung")},
    {Text::slideToAnswer, QStringLiteral("Annehmen")},
    {Text::accept, QStringLiteral("Annehmen")},
    {Text::decline, QStringLiteral("Ablehnen")},
    {Text::mute, QStringLiteral("Stumm")},
    {Text::keypad, QStringLiteral("Ziffernblock")},
    {Text::speaker, QStringLiteral("Audio")},
    {Text::addCall, QStringLiteral("Anruf\nhinzufügen")},
    {Text::contacts, QStringLiteral("Kontakte")},
    {Text::callEndedLower, QStringLiteral("Anruf beenden ...")},
    {Text::returnKey, QString()},
    {Text::favorites, QStringLiteral("Favoriten")},
    {Text::edit, QStringLiteral("Bearbeiten")},
    {Text::recents, QStringLiteral("Anrufliste")},
    {Text::contactsTitle, QStringLiteral("Kontakte")},
    {Text::keypadTitle, QStringLiteral("Ziffernblock")},
    {Text::all, QStringLiteral("Alle")},
    {Text::missed, QStringLiteral("Verpasst")},
    {Text::hide, QStringLiteral("Ausblenden")},
    {Text::swipeUpToOpen, QStringLiteral("Zum Öffnen nach\noben streichen")},
    {Text::swipeUpToUnlock, QStringLiteral("Zum Entsperren nach\noben streichen")},
    {Text::search, QStringLiteral("Suchen")},
    {Text::addNumber, QStringLiteral("Nummer hinzufügen")},
    {Text::today, QStringLiteral("Heute")},
    {Text::yesterday, QStringLiteral("Gestern")},
};

const TextTable russianTexts = {
    {Text::message, QStringLiteral("Сообщение")},      {Text::remindMe, QStringLiteral("Напомнить")},
    {Text::slideToAnswer, QStringLiteral("Ответьте")}, {Text::accept, QStringLiteral("Принять")},
    {Text::decline, QStringLiteral("Отклонить")},      {Text::mute, QStringLiteral("откл. звук")},
    {Text::keypad, QStringLiteral("клавиши")},         {Text::speaker, QStringLiteral("аудио")},
    {Text::addCall, QStringLiteral("добавить")},       {Text::contacts, QStringLiteral("контакты")},
    {Text::callEndedLower, QStringLiteral("конец")},   {Text::audio, QStringLiteral("аудио")},
    {Text::today, QStringLiteral("Сегодня")},
    {Text::yesterday, QStringLiteral("Вчера")},
};

const TextTable frenchTexts = {
    {Text::slideToAnswer, QStringLiteral("Répondre")},
    {Text::accept, QStringLiteral("Accepter")},
    {Text::decline, QStringLiteral("Refuser")},
    {Text::speaker, QStringLiteral("Audio")},
    {Text::muteTitle, QStringLiteral("Couper le son")},
    {Text::speakerTitle, QStringLiteral("Audio")},
    {Text::addTitle, QStringLiteral("Ajouter")},
    {Text::endTitle, QStringLiteral("Raccrocher")},
    {Text::callEndedLower, QStringLiteral("Appel terminé")},
    {Text::returnKey, QStringLiteral("retour")},
    {Text::favorites, QStringLiteral("Favoris")},
    {Text::edit, QStringLiteral("Modifier")},
    {Text::recents, QStringLiteral("Récents")},
    {Text::keypadTitle, QStringLiteral("Clavier")},
    {Text::voicemail, QStringLiteral("Rappel")},
    {Text::all, QStringLiteral("Tous")},
    {Text::missed, QStringLiteral("Manqués")},
    {Text::hideKeypad, QStringLiteral("Masquer\nle clavier")},
    {Text::swipeUpToOpen, QStringLiteral("Balayez vers le haut\npour ouvrir")},
    {Text::swipeUpToUnlock, QStringLiteral("Balayez vers le haut\npour déverrouiller")},
    {Text::search, QStringLiteral("Recherche")},
    {Text::today, QStringLiteral("Aujourd’hui")},
    {Text::yesterday, QStringLiteral("Hier")},
};

const TextTable spanishTexts = {
    {Text::message, QStringLiteral("Mensaje")},
    {Text::remindMe, QStringLiteral("Recordatorio")},
    {Text::slideToAnswer, QStringLiteral("desliza para contestar")},
    {Text::accept, QStringLiteral("Aceptar")},
    {Text::decline, QStringLiteral("Rechazar")},
    {Text::mute, QStringLiteral("silencio")},
    {Text::keypad, QStringLiteral("teclado")},
    {Text::speaker, QStringLiteral("altavoz")},
    {Text::addCall, QStringLiteral("agregar")},
    {Text::contacts, QStringLiteral("contactos")},
    {Text::muteTitle, QStringLiteral("Silencio")},
    {Text::speakerTitle, QStringLiteral("Altavoz")},
    {Text::addTitle, QStringLiteral("Agregar")},
    {Text::moreTitle, QStringLiteral("Más")},
    {Text::endTitle, QStringLiteral("Finalizar")},
    {Text::mergeCalls, QStringLiteral("unir llamadas")},
    {Text::swap, QStringLiteral("cambiar")},
    {Text::callEnded, QStringLiteral("Llamada finalizada")},
    {Text::callEnding, QStringLiteral("Finalizando llamada...")},
    {Text::callEndedLower, QStringLiteral("llamada finalizada")},
    {Text::returnKey, QStringLiteral("intro")},
    {Text::favorites, QStringLiteral("Favoritos")},
    {Text::edit, QStringLiteral("Editar")},
    {Text::recents, QStringLiteral("Recientes")},
    {Text::contactsTitle, QStringLiteral("Contactos")},
    {Text::keypadTitle, QStringLiteral("Teclado")},
    {Text::voicemail, QStringLiteral("Buzón de voz")},
    {Text::mergeCallsTitle, QStringLiteral("Unir llamadas")},
    {Text::swapTitle, QStringLiteral("Cambiar")},
    {Text::all, QStringLiteral("Todas")},
    {Text::missed, QStringLiteral("Perdidas")},
    {Text::back, QStringLiteral("Atrás")},
    {Text::hide, QStringLiteral("Ocultar")},
    {Text::hideKeypad, QStringLiteral("Ocultar\nteclado")},
    {Text::cancel, QStringLiteral("Cancelar")},
    {Text::callBack, QStringLiteral("Llamar")},
    {Text::callFailed, QStringLiteral("Error en la llamada")},
    {Text::messages, QStringLiteral("Mensajes")},
    {Text::contactPhotoAndPoster, QStringLiteral("Foto y póster del contacto")},
    {Text::notes, QStringLiteral("Notas")},
    {Text::sendMessage, QStringLiteral("Enviar mensaje")},
    {Text::shareContact, QStringLiteral("Compartir contacto")},
    {Text::addToFavorites, QStringLiteral("Agregar a Favoritos")},
    {Text::addToEmergencyContacts, QStringLiteral("Agregar a contactos de emergencia")},
    {Text::blockCaller, QStringLiteral("Bloquear contacto")},
    {Text::addAsDowntimeContact, QStringLiteral("Agregar a contactos de inactividad")},
    {Text::addToList, QStringLiteral("Agregar a lista")},
    {Text::blockContact, QStringLiteral("Bloquear contacto")},
    {Text::swipeUpToOpen, QStringLiteral("Desliza hacia arriba\npara abrir")},
    {Text::pressHomeToOpen, QStringLiteral("Presiona inicio para abrir")},
    {Text::swipeUpToUnlock, QStringLiteral("Desliza hacia arriba\npara desbloquear")},
    {Text::swipeUpToUnlockTwoLines, QStringLiteral("Desliza hacia arriba\npara desbloquear")},
    {Text::pressHomeToUnlock, QStringLiteral("Presiona inicio para desbloquear")},
    {Text::charging, QStringLiteral("Cargando")},
    {Text::search, QStringLiteral("Buscar")},
    {Text::addNumber, QStringLiteral("Agregar número")},
    {Text::today, QStringLiteral("Hoy")},
    {Text::yesterday, QStringLiteral("Ayer")},
};

const TextTable italianTexts = {
    {Text::message, QStringLiteral("Messaggio")},
    {Text::remindMe, QStringLiteral("Promemoria")},
    {Text::slideToAnswer, QStringLiteral("rispondi")},
    {Text::accept, QStringLiteral("Accetta")},
    {Text::decline, QStringLiteral("Rifiuta")},
    {Text::mute, QStringLiteral("muto")},
    {Text::keypad, QStringLiteral("tastierino")},
    {Text::speaker, QStringLiteral("altoparlante")},
    {Text::addCall, QStringLiteral("aggiungi")},
    {Text::contacts, QStringLiteral("contatti")},
    {Text::muteTitle, QStringLiteral("Disattiva audio")},
    {Text::speakerTitle, QStringLiteral("Altoparlante")},
    {Text::addTitle, QStringLiteral("Aggiungi")},
    {Text::moreTitle, QStringLiteral("Altro")},
    {Text::endTitle, QStringLiteral("Termina")},
    {Text::mergeCalls, QStringLiteral("unisci chiamate")},
    {Text::swap, QStringLiteral("scambia")},
    {Text::callEnded, QStringLiteral("Chiamata terminata...")},
    {Text::callEnding, QStringLiteral("Fine chiamata...")},
    {Text::callEndedLower, QStringLiteral("chiamata terminata")},
    {Text::favorites, QStringLiteral("Preferiti")},
    {Text::edit, QStringLiteral("Modifica")},
    {Text::recents, QStringLiteral("Recenti")},
    {Text::contactsTitle, QStringLiteral("Contatti")},
    {Text::keypadTitle, QStringLiteral("Tastierino")},
    {Text::voicemail, QStringLiteral("Segreteria")},
    {Text::mergeCallsTitle, QStringLiteral("Unisci chiamate")},
    {Text::swapTitle, QStringLiteral("Scambia")},
    {Text::all, QStringLiteral("Tutte")},
    {Text::missed, QStringLiteral("Perse")},
    {Text::back, QStringLiteral("Indietro")},
    {Text::hide, QStringLiteral("Nascondi")},
    {Text::hideKeypad, QStringLiteral("Nascondi\ntastierino")},
    {Text::cancel, QStringLiteral("Annulla")},
    {Text::callBack, QStringLiteral("Richiama")},
    {Text::callFailed, QStringLiteral("Chiamata non riuscita")},
    {Text::messages, QStringLiteral("Messaggi")},
    {Text::enterPasscode, QStringLiteral("Inserisci codice")},
    {Text::passcodeRequiredAfterRestart, QStringLiteral("Il codice è richiesto\nquando iPhone si riavvia")},
    {Text::emergency, QStringLiteral("Emergenza")},
    {Text::swipeUpForPasscode, QStringLiteral("Scorri verso l'alto per inserire il codice")},
    {Text::swipeUpForFaceIDOrPasscode, QStringLiteral("Scorri verso l'alto per Face ID o inserire il codice")},
    {Text::calling, QStringLiteral("chiamata")},
    {Text::hold, QStringLiteral("IN ATTESA")},
    {Text::tapToView, QStringLiteral("Tocca per visualizzare")},
    {Text::connecting, QStringLiteral("connessione...")},
    {Text::swipeUpToOpen, QStringLiteral("Scorri verso l'alto\nper aprire")},
    {Text::pressHomeToOpen, QStringLiteral("Premi Home per aprire")},
    {Text::swipeUpToUnlock, QStringLiteral("Scorri verso l'alto\nper sbloccare")},
    {Text::swipeUpToUnlockTwoLines, QStringLiteral("Scorri verso l'alto\nper sbloccare")},
    {Text::pressHomeToUnlock, QStringLiteral("Premi Home per sbloccare")},
    {Text::charging, QStringLiteral("In carica")},
    {Text::search, QStringLiteral("Cerca")},
    {Text::addNumber, QStringLiteral("Aggiungi numero")},
    {Text::today, QStringLiteral("Oggi")},
    {Text::yesterday, QStringLiteral("Ieri")},
};

const TextTable textlessTexts = {
    {Text::message, QString()},
    {Text::remindMe, QString()},
    {Text::slideToAnswer, QString()},
    {Text::accept, QString()},
    {Text::decline, QString()},
    {Text::mute, QString()},
    {Text::keypad, QString()},
    {Text::speaker, QString()},
    {Text::addCall, QString()},
    {Text::faceTime, QString()},
    {Text::contacts, QString()},
    {Text::mergeCalls, QString()},
    {Text::swap, QString()},
    {Text::callEndedLower, QString()},
    {Text::audio, QString()},
    {Text::returnKey, QString()},
    {Text::favorites, QString()},
    {Text::edit, QString()},
    {Text::recents, QString()},
    {Text::contactsTitle, QString()},
    {Text::keypadTitle, QString()},
    {Text::voicemail, QString()},
    {Text::all, QString()},
    {Text::missed, QString()},
    {Text::back, QString()},
    {Text::hide, QString()},
    {Text::cancel, QString()},
    {Text::callBack, QString()},
    {Text::callFailed, QString()},
    {Text::messages, QString()},
    {Text::enterPasscode, QString()},
    {Text::passcodeRequiredAfterRestart, QString()},
    {Text::emergency, QString()},
    {Text::faceID, QString()},
    {Text::swipeUpForPasscode, QString()},
    {Text::swipeUpForFaceIDOrPasscode, QString()},
    {Text::emergencyCall, QString()},
    {Text::calling, QString()},
    {Text::video, QString()},
    {Text::hold, QString()},
    {Text::tapToView, QString()},
    {Text::camera, QString()},
    {Text::share, QString()},
    {Text::effects, QString()},
    {Text::flip, QString()},
    {Text::end, QString()},
    {Text::connecting, QString()},
    {Text::notDelivered, QString()},
    {Text::edited, QString()},
    {Text::showMore, QString()},
    {Text::textMessage, QString()},
    {Text::addCommentOrSend, QString()},
    {Text::searchEmoji, QString()},
    {Text::open, QString()},
    {Text::view, QString()},
    {Text::clear, QString()},
    {Text::options, QString()},
    {Text::photoLibrary, QString()},
    {Text::recentPhotos, QString()},
    {Text::allPhotos, QString()},
    {Text::done, QString()},
    {Text::close, QString()},
    {Text::photo, QString()},
    {Text::markup, QString()},
    {Text::contactPhotoAndPoster, QString()},
    {Text::notes, QString()},
    {Text::sendMessage, QString()},
    {Text::shareContact, QString()},
    {Text::addToFavorites, QString()},
    {Text::addToEmergencyContacts, QString()},
    {Text::blockCaller, QString()},
    {Text::addAsDowntimeContact, QString()},
    {Text::addToList, QString()},
    {Text::blockContact, QString()},
    {Text::swipeUpToOpen, QString()},
    {Text::pressHomeToOpen, QString()},
    {Text::swipeUpToUnlock, QString()},
    {Text::swipeUpToUnlockTwoLines, QString()},
    {Text::pressHomeToUnlock, QString()},
    {Text::charging, QString()},
    {Text::search, QString()},
    {Text::addNumber, QString()},
    {Text::today, QString()},
    {Text::yesterday, QString()},
};

// The language's own word, else the base's.
QString lookUp(const TextTable& table, Text which, const Language& base) {
    const auto found = table.find(which);
    return found != table.end() ? found->second : base.Language::text(which);
}

QSet<QChar> characterSet(const QString& characters) {
    QSet<QChar> set;
    for (const QChar c : characters) set.insert(c);
    return set;
}

const QString baseUpperLetters = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM ");
const QString baseLowerLetters = QStringLiteral("qwertyuiopasdfghjklzxcvbnm ");
const QString baseNumberSymbols = QStringLiteral("1234567890-/:;()$&@\".,?!' ");
const QString baseMoreSymbols = QStringLiteral("[]{}#%^*+=_\\|~<>€£¥•.,?!' ");
const QString spanishMarks = QStringLiteral("¿¡");

}  // namespace

std::shared_ptr<Language> Language::named(const QString& languageName, bool textless) {
    if (textless) return std::make_shared<TextlessLanguage>();
    if (languageName == u"German") return std::make_shared<GermanLanguage>();
    if (languageName == u"Russian") return std::make_shared<RussianLanguage>();
    if (languageName == u"French") return std::make_shared<FrenchLanguage>();
    if (languageName == u"Spanish") return std::make_shared<SpanishLanguage>();
    if (languageName == u"Italian") return std::make_shared<ItalianLanguage>();
    return std::make_shared<EnglishLanguage>();
}

QString Language::text(Text which) const { return englishTexts.at(which); }

QSet<QChar> Language::upperLetterSet() const { return characterSet(baseUpperLetters); }
QSet<QChar> Language::lowerLetterSet() const { return characterSet(baseLowerLetters); }
QSet<QChar> Language::numberSymbolRow() const { return characterSet(baseNumberSymbols); }
QSet<QChar> Language::moreSymbolRow() const { return characterSet(baseMoreSymbols); }

KeyboardChoice Language::letterKeyboardLayout() const { return {KeyboardBuilder::defaultKeyboard, false}; }
KeyboardChoice Language::keyboardLayoutWithReturn() const { return {KeyboardBuilder::defaultKeyboardX, false}; }
KeyboardChoice Language::keyboardLayoutWithReturnAndExtraKey() const {
    return {KeyboardBuilder::defaultKeyboardX, true};
}

QString GermanLanguage::text(Text which) const { return lookUp(germanTexts, which, *this); }
QString GermanLanguage::assetSuffix() const { return QStringLiteral("_de"); }
QSet<QChar> GermanLanguage::upperLetterSet() const {
    return characterSet(QStringLiteral("QWERTYÜIÖPÄSDFGHJKLZXCVBNM "));
}
QSet<QChar> GermanLanguage::lowerLetterSet() const {
    return characterSet(QStringLiteral("qwertyüiöpäsdfghjklzxcvbnm "));
}
KeyboardChoice GermanLanguage::keyboardLayoutWithReturn() const { return {KeyboardBuilder::germanKeyboard, false}; }
KeyboardChoice GermanLanguage::keyboardLayoutWithReturnAndExtraKey() const {
    return {KeyboardBuilder::germanKeyboard, true};
}

QString RussianLanguage::text(Text which) const { return lookUp(russianTexts, which, *this); }

QString FrenchLanguage::text(Text which) const { return lookUp(frenchTexts, which, *this); }
QString FrenchLanguage::voicemailTitle() const { return QStringLiteral("Messagerie"); }
QSet<QChar> FrenchLanguage::numberSymbolRow() const {
    return characterSet(QString(baseNumberSymbols).replace(u'$', u'€'));
}
QSet<QChar> FrenchLanguage::moreSymbolRow() const { return characterSet(QString(baseMoreSymbols).replace(u'€', u'$')); }
KeyboardChoice FrenchLanguage::keyboardLayoutWithReturn() const { return {KeyboardBuilder::frenchKeyboard, false}; }

QString SpanishLanguage::text(Text which) const { return lookUp(spanishTexts, which, *this); }
QSet<QChar> SpanishLanguage::upperLetterSet() const {
    return characterSet(QStringLiteral("QWERTYUIOPASDFGHJKLÑZXCVBNMÁÉÍÓÚÜ "));
}
QSet<QChar> SpanishLanguage::lowerLetterSet() const {
    return characterSet(QStringLiteral("qwertyuiopasdfghjklñzxcvbnmáéíóúü "));
}
QSet<QChar> SpanishLanguage::numberSymbolRow() const { return characterSet(baseNumberSymbols + spanishMarks); }
QSet<QChar> SpanishLanguage::moreSymbolRow() const { return characterSet(baseMoreSymbols + spanishMarks); }
KeyboardChoice SpanishLanguage::keyboardLayoutWithReturn() const { return {KeyboardBuilder::spanishKeyboard, false}; }
KeyboardChoice SpanishLanguage::keyboardLayoutWithReturnAndExtraKey() const {
    return {KeyboardBuilder::spanishKeyboard, true};
}

QString ItalianLanguage::text(Text which) const { return lookUp(italianTexts, which, *this); }

QString TextlessLanguage::text(Text which) const { return lookUp(textlessTexts, which, *this); }

}  // namespace velkaro
