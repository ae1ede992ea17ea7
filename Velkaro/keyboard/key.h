#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// One key of the imitated keyboard's model. Keys are told apart by identity (`hashValue`), never by
// their contents: the layout maps each key object to one key view.
class Key {
public:
    enum class KeyType : std::uint8_t {
        character, specialCharacter, shift, backspace, modeChange, keyboardChange, period, space,
        return_, settings, other, emoji, mic, tab, mic2, hideKeyboard,
    };
    enum class KeyOrigin : std::uint8_t { center, leftBottom, rightBottom };

    explicit Key(KeyType type);
    static std::shared_ptr<Key> make(KeyType type) { return std::make_shared<Key>(type); }
    // The same settings under a new identity.
    std::shared_ptr<Key> copyKey() const;

    // keepAsGiven: caps and outputs are the text itself; otherwise each case takes the case-mapped text.
    void assignCharacter(const QString& text, bool keepAsGiven = false);
    QString outputForCase(bool uppercase) const;
    QString keyCapForCase(bool uppercase) const;
    QString subKeyCapForCase(bool uppercase) const;
    // Character-like keys carry a letter, digit or symbol cap.
    bool isCharacterLike() const {
        return type == KeyType::character || type == KeyType::specialCharacter || type == KeyType::period;
    }

    KeyOrigin keyOrigin = KeyOrigin::center;
    KeyType type;
    std::optional<ui::Font> font;
    std::optional<ui::Font> uppercaseFont;
    double uppercaseOffset = -1;
    double lowercaseOffset = -3;
    std::optional<ui::Font> subFont;
    std::optional<ui::Font> portraitFont;
    std::optional<ui::Font> portraitUppercaseFont;
    std::optional<double> portraitUppercaseOffset;
    std::optional<double> portraitLowercaseOffset;
    std::optional<ui::Font> portraitSubFont;
    ui::Color subColor = ui::Color::black();
    std::optional<QString> uppercaseKeyCap;
    std::optional<QString> lowercaseKeyCap;
    std::optional<QString> uppercaseSubKeyCap;
    std::optional<QString> lowercaseSubKeyCap;
    std::optional<QString> uppercaseOutput;
    std::optional<QString> lowercaseOutput;
    std::optional<int> toMode;
    double widthPercentage = 1;  // in letter-key widths; flexibleWidth takes what is left of a tablet row
    std::uint64_t hashValue;

    static constexpr double flexibleWidth = -1;
};

using KeyPtr = std::shared_ptr<Key>;
using KeyRow = std::vector<KeyPtr>;

enum class ShiftState : std::uint8_t { disabled, enabled, locked };
inline bool isUppercase(ShiftState state) { return state != ShiftState::disabled; }

class Page {
public:
    void addKey(const KeyPtr& key, std::size_t row);
    std::vector<KeyRow> rows;
};

// Pages of rows of keys: 0 letters, 1 numbers, 2 symbols.
class Keyboard {
public:
    static constexpr int lettersPage = 0;
    static constexpr int numbersPage = 1;
    static constexpr int symbolsPage = 2;

    // Completes the key's portrait values from its general ones, then appends it, growing pages and rows.
    void addKey(const KeyPtr& key, std::size_t row, std::size_t page);
    // Every key of every page, rows and keys in order.
    template <class F>
    void forEachKey(F&& visit) const {
        for (const Page& page : pages)
            for (const KeyRow& row : page.rows)
                for (const KeyPtr& key : row) visit(key);
    }
    std::vector<Page> pages;
};

}  // namespace velkaro
