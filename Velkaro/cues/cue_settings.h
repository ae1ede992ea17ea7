#pragma once

#include "Velkaro/model/setting.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace velkaro {

// The value classes one setting of a cue may hold, by their "TypeID" (what the authoring side declares)
// and a test of the value object the player reads.
struct SettingKind {
    QStringList typeIDs;
    std::function<bool(const SettingType&)> accepts;
};

// Value classes named by their "TypeID"; a kind of several classes accepts any of them.
template <class... Values>
SettingKind settingKind();

// One choice of a choice setting the player acts on: its exact text and, for a row that parses the
// choice, the value it stands for.
struct SettingChoice {
    SettingChoice(const char* text) : text(QString::fromUtf8(text)) {}
    SettingChoice(QString text) : text(std::move(text)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    SettingChoice(const char* text, Enum value, bool authored = true)
        : text(QString::fromUtf8(text)), value(static_cast<int>(value)), authored(authored) {}

    QString text;
    std::optional<int> value;
    // False for a spelling only older scene files hold: the authoring side no longer offers it.
    bool authored = true;
};

// One row of a cue type's settings table: the setting's exact name, the kinds the player reads and the
// value the cue uses when the setting is missing or of another kind.
struct SettingField {
    QString name;
    SettingKind kind;
    QVariant fallback;
    // False for a setting the player reads but the authoring side does not offer for the type.
    bool authored = true;
    // The choices the player tells apart; the authoring side must offer each authored one.
    std::vector<SettingChoice> choices = {};
};

// One setting as a cue read it: the value its name holds when it is of the expected kind, with the
// table's fallback for everything else.
class SettingRead {
public:
    SettingRead() = default;
    SettingRead(const SettingField* field, std::shared_ptr<SettingType> value)
        : field_(field), value_(std::move(value)) {}

    explicit operator bool() const { return value_ != nullptr; }
    const std::shared_ptr<SettingType>& value() const { return value_; }
    template <class Value>
    std::shared_ptr<Value> as() const { return std::dynamic_pointer_cast<Value>(value_); }

    // A whole or fractional number's value in force, else the fallback.
    double number() const;
    bool on() const;
    // A text's text or a choice's selected value, else the fallback.
    QString text() const;
    // The same, or none when the setting is missing, for a reader that then keeps what it had.
    std::optional<double> numberIfSet() const { return *this ? std::optional(number()) : std::nullopt; }
    std::optional<bool> onIfSet() const { return *this ? std::optional(on()) : std::nullopt; }
    // The value the row gives the selected choice; none when the setting is missing or its choice is
    // not one of the row's.
    template <class Enum>
        requires std::is_enum_v<Enum>
    std::optional<Enum> choice() const {
        const std::optional<int> found = choiceValue();
        return found ? std::optional(static_cast<Enum>(*found)) : std::nullopt;
    }
    std::optional<QString> textIfSet() const { return *this ? std::optional(text()) : std::nullopt; }
    QVariant fallback() const { return field_ ? field_->fallback : QVariant(); }

private:
    std::optional<int> choiceValue() const;

    const SettingField* field_ = nullptr;
    std::shared_ptr<SettingType> value_;
};

// The value named field.name, or none when it is missing or of another kind.
SettingRead readSetting(const SettingsByName& settings, const SettingField& field);

// A cue type's settings table; reading fills the typed struct Values, one member per row, so a setting's
// name is written once, here.
template <class Values>
class SettingsTable {
public:
    struct Row {
        SettingRead Values::*member;
        SettingField field;
    };

    SettingsTable(std::initializer_list<Row> rows) : rows_(rows) {}
    explicit SettingsTable(std::vector<Row> rows) : rows_(std::move(rows)) {}
    // One table of the tables of Values' bases, for a screen that reads several of them in one pass.
    template <class... Bases>
        requires(std::is_base_of_v<Bases, Values> && ...)
    static SettingsTable joining(const SettingsTable<Bases>&... tables) {
        std::vector<Row> rows;
        (..., [&rows](const auto& table) {
            for (const auto& row : table.rows_) rows.push_back({row.member, row.field});
        }(tables));
        return SettingsTable(std::move(rows));
    }

    Values read(const SettingsByName& settings) const {
        Values values;
        // A type without settings has no member a row could name.
        if constexpr (!std::is_empty_v<Values>) {
            for (const auto& row : rows_) values.*(row.member) = readSetting(settings, row.field);
        }
        return values;
    }
    // A cue's own list, gathered by name first so a repeated name reads as the screens see it.
    Values read(const SettingList& settings) const { return read(settingsByName(settings)); }

    std::vector<SettingField> fields() const {
        std::vector<SettingField> fields;
        for (const auto& row : rows_) fields.push_back(row.field);
        return fields;
    }
    // The exact name a member reads, for a caller that builds settings of its own under it.
    const QString& name(SettingRead Values::*member) const {
        for (const auto& row : rows_) {
            if (row.member == member) return row.field.name;
        }
        static const QString none;
        return none;
    }
    // The row a member reads, for a table that reads a setting of another table too.
    const SettingField& field(SettingRead Values::*member) const {
        for (const auto& row : rows_) {
            if (row.member == member) return row.field;
        }
        static const SettingField none;
        return none;
    }
    // The fields but those of the members named, for a type that shares the table without offering them.
    template <class... Members>
    std::vector<SettingField> fieldsWithout(Members... left) const {
        std::vector<SettingField> fields;
        for (const auto& row : rows_) {
            if (((row.member != left) && ...)) fields.push_back(row.field);
        }
        return fields;
    }

private:
    template <class>
    friend class SettingsTable;

    std::vector<Row> rows_;
};

// The "TypeID" under which the authoring side declares a value class.
template <class Value>
QString typeIDOf();

template <class... Values>
SettingKind settingKind() {
    return {QStringList{typeIDOf<Values>()...},
            [](const SettingType& value) { return (dynamic_cast<const Values*>(&value) || ...); }};
}

}  // namespace velkaro
