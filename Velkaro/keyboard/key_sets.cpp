/*
 * Builds complete on-screen keyboards, with letters on page 0, numbers on page 1 and further
 * symbols on page 2. Phone sets start from qwerty(), which fills a PhoneLayout with defaults; a
 * public builder overwrites the fields that differ and hands the layout to buildPhone(), which
 * puts the keys in order. The tablet set is laid out by hand in iPadKeyboard() and shares only the
 * small helpers. Keys are shared pointers, so a function key needed on a further page goes in as a
 * copyKey() copy.
 */
#include "Velkaro/keyboard/key_sets.h"

#include <QStringList>

#include <vector>

namespace velkaro {

namespace {

using KeyType = Key::KeyType;

// Splits by QChar, that is by UTF-16 unit, so it suits only characters that fit in one unit, as
// those passed here do. Many emoji take two units and would come apart into halves.
QStringList characters(const QString& text) {
    QStringList list;
    for (const QChar c : text) list << QString(c);
    return list;
}

const QString apostrophe = QStringLiteral("'");
const QString doubleQuote = QStringLiteral("\"");

// assignCharacter() case-maps the text for both cases, which is why the layouts can be written in
// capitals.
KeyPtr letterKey(KeyType type, const QString& text) {
    auto key = Key::make(type);
    key->assignCharacter(text);
    return key;
}

// Only the uppercase cap is set; keyCapForCase() falls back to the other case, so the caption
// shows whatever the shift state. With no output given both outputs stay unset, as for shift,
// backspace and the page switches.
KeyPtr functionKey(KeyType type, std::optional<QString> caption = std::nullopt, std::optional<QString> output = std::nullopt,
                   std::optional<int> toMode = std::nullopt) {
    auto key = Key::make(type);
    key->uppercaseKeyCap = std::move(caption);
    if (output) key->uppercaseOutput = key->lowercaseOutput = *output;
    key->toMode = toMode;
    return key;
}

// What differs between the five phone sets.
struct PhoneLayout {
    // Rows 0 to 2 of the letters page; buildPhone() puts shift and backspace around the third.
    std::array<QStringList, 3> letters;
    QStringList numberSymbols;
    // Row 2 of page 1, between the page switch and backspace: five keys by default, seven in the
    // Spanish set.
    QStringList numberPunctuation;
    QStringList moreSymbols;
    QStringList morePunctuation;
    bool emojiKey = false;
    bool dictationKey = false;
    // Applies only to keys that emojiKey or dictationKey already ask for; alone it adds nothing.
    bool symbolsPageEmojiAndDictation = false;
    // For the three captions, unset and empty are different states, and both reach the key as they
    // are.
    std::optional<QString> spaceCaption;
    std::optional<QString> returnCaption;
    std::optional<QString> backspaceCaption;
    KeyPtr extraLetter;  // a letter key made apart (the French accent key), appended to row 2
};

// Nine characters and the double quote make ten keys, as many as the digit row above them.
QStringList englishNumberSymbols() {
    return characters(QStringLiteral("-/:;()$&@")) << doubleQuote;
}
QStringList englishMoreSymbols() { return characters(QStringLiteral("_\\|~<>€£¥•")); }
QStringList englishPunctuation() { return characters(QStringLiteral(".,?!")) << apostrophe; }

// The base of each phone set, not just the English ones. Builders change only the fields they
// name, so a default altered here also reaches the others: the German set takes all its number and
// symbol rows from here.
PhoneLayout qwerty(const KeyboardEnvironment& environment) {
    PhoneLayout layout;
    layout.letters = {characters(QStringLiteral("QWERTYUIOP")), characters(QStringLiteral("ASDFGHJKL")),
                      characters(QStringLiteral("ZXCVBNM"))};
    layout.numberSymbols = englishNumberSymbols();
    layout.numberPunctuation = englishPunctuation();
    layout.moreSymbols = englishMoreSymbols();
    layout.morePunctuation = englishPunctuation();
    layout.spaceCaption = QStringLiteral("space");
    // The environment must have a language, as the pointer is used directly.
    layout.returnCaption = environment.language()->returnKey();
    return layout;
}

// Keys land in a row in the order of the addKey() calls. Each function key goes in itself on the
// first page that uses it and as a copy on later ones. Adding the same pointer again would make
// two places share one object and one hashValue, so a change to one would show on the other.
std::shared_ptr<Keyboard> buildPhone(PhoneLayout layout) {
    auto keyboard = std::make_shared<Keyboard>();
    const auto addRow = [&](const QStringList& texts, KeyType type, std::size_t row, std::size_t page) {
        for (const QString& text : texts) keyboard->addKey(letterKey(type, text), row, page);
    };
    const KeyPtr shift = functionKey(KeyType::shift);
    const KeyPtr backspace = functionKey(KeyType::backspace, layout.backspaceCaption);
    const KeyPtr numbers = functionKey(KeyType::modeChange, QStringLiteral("123"), std::nullopt, Keyboard::numbersPage);
    const KeyPtr symbols = functionKey(KeyType::modeChange, QStringLiteral("#+="), std::nullopt, Keyboard::symbolsPage);
    const KeyPtr letters = functionKey(KeyType::modeChange, QStringLiteral("ABC"), std::nullopt, Keyboard::lettersPage);
    const KeyPtr space = functionKey(KeyType::space, layout.spaceCaption, QStringLiteral(" "));
    const KeyPtr returnKey = functionKey(KeyType::return_, layout.returnCaption, QStringLiteral("\n"));
    // Keys between the page switch and the space bar. It may be empty, and then the loops over it
    // add nothing.
    std::vector<KeyPtr> between;
    if (layout.emojiKey) between.push_back(functionKey(KeyType::emoji));
    if (layout.dictationKey) between.push_back(functionKey(KeyType::mic));

    addRow(layout.letters[0], KeyType::character, 0, 0);
    addRow(layout.letters[1], KeyType::character, 1, 0);
    keyboard->addKey(shift, 2, 0);
    addRow(layout.letters[2], KeyType::character, 2, 0);
    // The layout's own pointer goes in, not a copy, so every layout needs a freshly made key. In
    // French the row becomes shift, W X C V B N, ˊ, backspace.
    if (layout.extraLetter) keyboard->addKey(layout.extraLetter, 2, 0);
    keyboard->addKey(backspace, 2, 0);
    keyboard->addKey(numbers, 3, 0);
    for (const KeyPtr& key : between) keyboard->addKey(key, 3, 0);
    keyboard->addKey(space, 3, 0);
    keyboard->addKey(returnKey, 3, 0);

    addRow(characters(QStringLiteral("1234567890")), KeyType::specialCharacter, 0, 1);
    addRow(layout.numberSymbols, KeyType::specialCharacter, 1, 1);
    // This place leads on to page 2, and the same place on page 2 leads back to page 1. The
    // letters key in row 3 returns to page 0 from both.
    keyboard->addKey(symbols, 2, 1);
    addRow(layout.numberPunctuation, KeyType::specialCharacter, 2, 1);
    keyboard->addKey(backspace->copyKey(), 2, 1);
    keyboard->addKey(letters, 3, 1);
    for (const KeyPtr& key : between) keyboard->addKey(key->copyKey(), 3, 1);
    keyboard->addKey(space->copyKey(), 3, 1);
    keyboard->addKey(returnKey->copyKey(), 3, 1);

    addRow(characters(QStringLiteral("[]{}#%^*+=")), KeyType::specialCharacter, 0, 2);
    addRow(layout.moreSymbols, KeyType::specialCharacter, 1, 2);
    keyboard->addKey(numbers->copyKey(), 2, 2);
    addRow(layout.morePunctuation, KeyType::specialCharacter, 2, 2);
    keyboard->addKey(backspace->copyKey(), 2, 2);
    keyboard->addKey(letters->copyKey(), 3, 2);
    // Without the flag, a set with an emoji key has ABC, emoji, space, return at the bottom of
    // page 1 but only ABC, space, return here.
    if (layout.symbolsPageEmojiAndDictation)
        for (const KeyPtr& key : between) keyboard->addKey(key->copyKey(), 3, 2);
    keyboard->addKey(space->copyKey(), 3, 2);
    keyboard->addKey(returnKey->copyKey(), 3, 2);
    return keyboard;
}

}  // namespace

// Keeps the language's return word from qwerty(). With both extra keys the bottom row holds five:
// switch, emoji, mic, space, return.
std::shared_ptr<Keyboard> defaultKeyboard(const KeyboardEnvironment& environment) {
    PhoneLayout layout = qwerty(environment);
    layout.emojiKey = layout.dictationKey = layout.symbolsPageEmojiAndDictation = true;
    return buildPhone(std::move(layout));
}

std::shared_ptr<Keyboard> defaultKeyboardX(const KeyboardEnvironment& environment, bool withEmojiKey) {
    PhoneLayout layout = qwerty(environment);
    layout.emojiKey = withEmojiKey;
    if (lookAtLeast(environment.look(), Appearance::os26)) {
        // reset() leaves the space key with no caption, while QString() gives return and backspace
        // one that is present but empty. In the older looks backspace has none set at all.
        layout.spaceCaption.reset();
        layout.returnCaption = QString();
        layout.backspaceCaption = QString();
    } else {
        // Replaces the language's word that qwerty() put in, so the return caption of this set
        // does not follow the language in either branch.
        layout.returnCaption = QStringLiteral("return");
    }
    return buildPhone(std::move(layout));
}

std::shared_ptr<Keyboard> frenchKeyboard(const KeyboardEnvironment& environment, bool withEmojiKey) {
    PhoneLayout layout = qwerty(environment);
    layout.letters = {characters(QStringLiteral("AZERTYUIOP")), characters(QStringLiteral("QSDFGHJKLM")),
                      characters(QStringLiteral("WXCVBN"))};
    // Euro and dollar trade places with the default rows: € is here on page 1 and $ on page 2, so
    // each still occurs once.
    layout.numberSymbols = characters(QStringLiteral("-/:;()€&@")) << doubleQuote;
    layout.moreSymbols = characters(QStringLiteral("_\\|~<>$£¥•"));
    // Only page 2 gets the prime ′; page 1 keeps the straight apostrophe from qwerty().
    layout.morePunctuation = characters(QStringLiteral(".,?!′"));
    layout.emojiKey = withEmojiKey;
    layout.spaceCaption = QStringLiteral("espace");
    auto accent = Key::make(KeyType::character);
    // Passing true keeps the sign as given instead of case-mapping it, so both cases show and type
    // ˊ.
    accent->assignCharacter(QStringLiteral("ˊ"), true);
    accent->font = accent->uppercaseFont = ui::Font::systemFont(26);
    // The sign is the same in both cases, so one offset keeps it at the same height when the case
    // changes.
    accent->lowercaseOffset = accent->uppercaseOffset;
    layout.extraLetter = accent;
    return buildPhone(std::move(layout));
}

std::shared_ptr<Keyboard> spanishKeyboard(const KeyboardEnvironment& environment, bool withEmojiKey) {
    PhoneLayout layout = qwerty(environment);
    layout.letters[1] << QStringLiteral("Ñ");
    layout.numberPunctuation = characters(QStringLiteral(".,¿?¡!")) << apostrophe;
    // Must follow the assignment above: both pages then offer the seven marks . , ¿ ? ¡ ! and the
    // apostrophe. In the reverse order page 2 would keep the five English ones.
    layout.morePunctuation = layout.numberPunctuation;
    layout.emojiKey = withEmojiKey;
    layout.spaceCaption = QStringLiteral("espacio");
    return buildPhone(std::move(layout));
}

std::shared_ptr<Keyboard> germanKeyboard(const KeyboardEnvironment& environment, bool withEmojiKey) {
    PhoneLayout layout = qwerty(environment);
    // With the umlauts as keys of their own the first two rows are eleven long, against ten and
    // nine in qwerty().
    layout.letters = {characters(QStringLiteral("QWERTZUIOPÜ")), characters(QStringLiteral("ASDFGHJKLÖÄ")),
                      characters(QStringLiteral("YXCVBNM"))};
    layout.emojiKey = withEmojiKey;
    layout.spaceCaption = QStringLiteral("Leerzeichen");
    return buildPhone(std::move(layout));
}

// withEmojiKey has no effect on defaultKeyboard, which turns the emoji key on itself. No case
// leads to iPadKeyboard(), so the tablet set has to be asked for directly.
std::shared_ptr<Keyboard> keyboardForChoice(const KeyboardChoice& choice, const KeyboardEnvironment& environment) {
    switch (choice.builder) {
    case KeyboardBuilder::defaultKeyboard: return defaultKeyboard(environment);
    case KeyboardBuilder::defaultKeyboardX: return defaultKeyboardX(environment, choice.withEmojiKey);
    case KeyboardBuilder::germanKeyboard: return germanKeyboard(environment, choice.withEmojiKey);
    case KeyboardBuilder::frenchKeyboard: return frenchKeyboard(environment, choice.withEmojiKey);
    case KeyboardBuilder::spanishKeyboard: return spanishKeyboard(environment, choice.withEmojiKey);
    }
    // Reached only when builder holds a value that no case names. As the switch has no default
    // label, compilers can warn about an enumerator that lacks a case.
    return defaultKeyboard(environment);
}

namespace {

// The first three fonts serve the normal layout and the next three are their smaller portrait
// counterparts: 30 becomes 25, 26 becomes 20 and 18 becomes 14.
struct TabletFonts {
    ui::Font light30 = ui::Font::systemFont(30, ui::FontWeight::Light);
    ui::Font regular26 = ui::Font::systemFont(26);
    ui::Font regular18 = ui::Font::systemFont(18);
    ui::Font light25 = ui::Font::systemFont(25, ui::FontWeight::Light);
    ui::Font regular20 = ui::Font::systemFont(20);
    ui::Font regular14 = ui::Font::systemFont(14);
    ui::Color grey{0.8, 0.8, 0.8, 1};
};

// Shows paired as the sub-cap in both cases, but only main goes into the outputs. The portrait
// values are set one by one because addKey() fills a missing one from its normal counterpart,
// which would put the 30-point font into portrait.
KeyPtr pairedKey(const TabletFonts& fonts, const QString& main, const QString& paired) {
    auto key = letterKey(KeyType::character, main);
    key->uppercaseSubKeyCap = key->lowercaseSubKeyCap = paired;
    key->subColor = fonts.grey;
    key->font = fonts.light30;
    key->uppercaseFont = fonts.regular26;
    key->subFont = fonts.regular18;
    key->portraitFont = fonts.light25;
    key->portraitUppercaseFont = fonts.regular20;
    key->portraitSubFont = fonts.regular14;
    key->uppercaseOffset = 0;
    key->lowercaseOffset = -2;
    key->portraitUppercaseOffset = -4;
    key->portraitLowercaseOffset = -6;
    return key;
}

// The comma and full-stop keys of the letters page: the paired text shows as the shifted cap.
KeyPtr punctuationPairKey(const TabletFonts& fonts, const QString& main, const QString& paired) {
    // pairedKey() must run first, since the lines below overwrite caps and colours it has set. For
    // "," and "!" the unshifted key shows "," with "!" as sub-cap, and the shifted key shows "!"
    // with an empty sub-cap.
    auto key = pairedKey(fonts, main, paired);
    key->subColor = ui::Color::black();
    key->subFont = fonts.light30;
    key->uppercaseKeyCap = paired;
    key->lowercaseKeyCap = main;
    key->lowercaseSubKeyCap = paired;
    key->uppercaseSubKeyCap = QString();
    return key;
}

KeyPtr tabletFunctionKey(const TabletFonts& fonts, KeyType type, std::optional<QString> caption, double width,
                         Key::KeyOrigin origin, std::optional<QString> output = std::nullopt, std::optional<int> toMode = std::nullopt) {
    auto key = functionKey(type, std::move(caption), std::move(output), toMode);
    key->widthPercentage = width;
    key->keyOrigin = origin;
    key->font = fonts.regular18;
    key->portraitFont = fonts.regular14;
    return key;
}

}  // namespace

// Takes no environment, so its captions depend on neither language nor look. The function keys are
// made first, placed on the letters page and copied from there for the other two.
std::shared_ptr<Keyboard> iPadKeyboard() {
    const TabletFonts fonts;
    using O = Key::KeyOrigin;
    auto keyboard = std::make_shared<Keyboard>();
    const auto addPaired = [&](const QStringList& pairs, std::size_t row, std::size_t page) {
        // Reads the list as couples: "Q", "1", "W", "2" gives Q with 1 and W with 2. The test on i
        // + 1 drops a last text without a partner instead of reading past the end.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) keyboard->addKey(pairedKey(fonts, pairs[i], pairs[i + 1]), row, page);
    };
    const auto addSpecial = [&](const QStringList& texts, std::size_t row, std::size_t page) {
        for (const QString& text : texts) keyboard->addKey(letterKey(KeyType::specialCharacter, text), row, page);
    };

    const KeyPtr tab = tabletFunctionKey(fonts, KeyType::tab, QStringLiteral("tab"), 1.2, O::leftBottom, QStringLiteral(" "));
    const KeyPtr deleteKey = tabletFunctionKey(fonts, KeyType::backspace, QStringLiteral("delete"), 1.2, O::rightBottom);
    // No target page is given, so toMode stays unset, unlike in the ".?123" keys, which name page
    // 1.
    const KeyPtr abc = tabletFunctionKey(fonts, KeyType::modeChange, QStringLiteral("abc"), 1.5, O::leftBottom);
    const KeyPtr returnKey = tabletFunctionKey(fonts, KeyType::return_, QStringLiteral("return"), 2.15, O::rightBottom, QStringLiteral("\n"));
    const KeyPtr emoji = functionKey(KeyType::emoji);
    emoji->keyOrigin = O::leftBottom;
    const KeyPtr numbersLeft = tabletFunctionKey(fonts, KeyType::modeChange, QStringLiteral(".?123"), 1, O::leftBottom, std::nullopt, 1);
    const KeyPtr dictation = functionKey(KeyType::mic2);
    dictation->keyOrigin = O::leftBottom;
    const KeyPtr space = functionKey(KeyType::space, QStringLiteral(" "), QStringLiteral(" "));
    space->widthPercentage = Key::flexibleWidth;
    const KeyPtr numbersRight = tabletFunctionKey(fonts, KeyType::modeChange, QStringLiteral(".?123"), 1.5, O::rightBottom, std::nullopt, 1);
    const KeyPtr hide = functionKey(KeyType::hideKeyboard);
    hide->widthPercentage = 1.5;
    hide->keyOrigin = O::rightBottom;

    keyboard->addKey(tab, 0, 0);
    addPaired({"Q", "1", "W", "2", "E", "3", "R", "4", "T", "5", "Y", "6", "U", "7", "I", "8", "O", "9", "P", "0"}, 0, 0);
    keyboard->addKey(deleteKey, 0, 0);
    keyboard->addKey(abc, 1, 0);
    addPaired({"A", "@", "S", "#", "D", "$", "F", "&", "G", "*", "H", "(", "J", ")", "K", apostrophe, "L", doubleQuote}, 1, 0);
    keyboard->addKey(returnKey, 1, 0);
    // Widths 2.15 and 1.5 mirror the 1.5 and 2.15 of the row above. Both rows thus spend 3.65 on
    // function keys around nine others, and changing one width upsets that balance.
    keyboard->addKey(tabletFunctionKey(fonts, KeyType::shift, QStringLiteral("shift"), 2.15, O::leftBottom), 2, 0);
    addPaired({"Z", "%", "X", "-", "C", "+", "V", "=", "B", "/", "N", ";", "M", ":"}, 2, 0);
    keyboard->addKey(punctuationPairKey(fonts, QStringLiteral(","), QStringLiteral("!")), 2, 0);
    keyboard->addKey(punctuationPairKey(fonts, QStringLiteral("."), QStringLiteral("?")), 2, 0);
    keyboard->addKey(tabletFunctionKey(fonts, KeyType::shift, QStringLiteral("shift"), 1.5, O::rightBottom), 2, 0);
    for (const KeyPtr& key : {emoji, numbersLeft, dictation, space, numbersRight, hide}) keyboard->addKey(key, 3, 0);

    keyboard->addKey(tab->copyKey(), 0, 1);
    for (const QString& digit : characters(QStringLiteral("1234567890"))) keyboard->addKey(letterKey(KeyType::character, digit), 0, 1);
    keyboard->addKey(deleteKey->copyKey(), 0, 1);
    keyboard->addKey(abc->copyKey(), 1, 1);
    addPaired({"@", "$", "#", "€", "¥", "£", "&", "_", "*", "^", "(", "[", ")", "]", apostrophe, "{", doubleQuote, "}"}, 1, 1);
    keyboard->addKey(returnKey->copyKey(), 1, 1);
    const KeyPtr moreLeft = tabletFunctionKey(fonts, KeyType::modeChange, QStringLiteral("#+="), 2.15, O::leftBottom, std::nullopt, 2);
    keyboard->addKey(moreLeft, 2, 1);
    // Written as separate strings because "..." is one sub-cap of three characters, which
    // characters() would split into three.
    addPaired({"%", "§", "-", "|", "+", "~", "=", "...", "/", "\\", ";", "<", ":", ">"}, 2, 1);
    // These use pairedKey() directly, so unlike on the letters page the main sign stays the cap in
    // both cases; only the sub-cap colour differs from the other pairs.
    for (const auto& [main, paired] : {std::pair{",", "!"}, {".", "?"}}) {
        auto key = pairedKey(fonts, QString::fromUtf8(main), QString::fromUtf8(paired));
        key->subColor = ui::Color::black();
        keyboard->addKey(key, 2, 1);
    }
    // The copy keeps caption, fonts and target page; width and origin are then changed for the
    // right side. moreLeft is already in the keyboard and stays 2.15 wide.
    auto moreRight = moreLeft->copyKey();
    moreRight->widthPercentage = 1.5;
    moreRight->keyOrigin = O::rightBottom;
    keyboard->addKey(moreRight, 2, 1);
    // Width, origin and fonts come from the ".?123" key in the same place on page 0. Caption and
    // target have to change together, or a key marked ABC would lead to page 1.
    auto abcLeft = numbersLeft->copyKey();
    abcLeft->uppercaseKeyCap = QStringLiteral("ABC");
    abcLeft->toMode = Keyboard::lettersPage;
    auto abcRight = numbersRight->copyKey();
    abcRight->uppercaseKeyCap = QStringLiteral("ABC");
    abcRight->toMode = Keyboard::lettersPage;
    for (const KeyPtr& key : {emoji->copyKey(), abcLeft, dictation->copyKey(), space->copyKey(), abcRight, hide->copyKey()})
        keyboard->addKey(key, 3, 1);

    addSpecial(characters(QStringLiteral("[]{}#%^*+=")), 0, 2);
    addSpecial(characters(QStringLiteral("_\\|~<>€£¥•")), 1, 2);
    // Copied from the unaltered numbersLeft, so it leads back to page 1, while the abcLeft copy
    // below leads to page 0.
    keyboard->addKey(numbersLeft->copyKey(), 2, 2);
    addSpecial(characters(QStringLiteral(".,?!")) << apostrophe, 2, 2);
    keyboard->addKey(deleteKey->copyKey(), 2, 2);
    keyboard->addKey(abcLeft->copyKey(), 3, 2);
    keyboard->addKey(space->copyKey(), 3, 2);
    keyboard->addKey(returnKey->copyKey(), 3, 2);
    return keyboard;
}

}  // namespace velkaro
