#pragma once

#include "platform/ui/layers/animatable_value.h"

#include <QHash>
#include <QString>

#include <optional>
#include <type_traits>
#include <vector>

namespace ui {

class Layer;

// What a change of a layer property makes stale.
enum LayerInvalidation : unsigned {
    // What the layer draws itself (text, shapes, custom drawing, contents image): drawn again.
    InvalidatesContents = 1,
    // Where the layer and its sublayers land on screen.
    InvalidatesGeometry = 2,
    // How the layer blends with what lies beneath (opacity, filters, shadows, masks).
    InvalidatesCompositing = 4,
};

// The value kind a property holds: the index of its alternative in AnimatableValue, or `fixedKind`
// for flags, choices and objects that never animate.
inline constexpr std::size_t fixedKind = std::variant_npos;

// One row of a layer class's property table. Animatable rows read and write through AnimatableValue;
// fixed rows have their own typed setters, which still take their invalidation from the row.
struct LayerProperty {
    QString key;
    std::size_t kind = fixedKind;
    unsigned invalidates = 0;
    std::optional<AnimatableValue> (*read)(const Layer&) = nullptr;
    bool (*write)(Layer&, const AnimatableValue&) = nullptr;
    // A part of another row ("position.x" of "position"): left out when whole looks are compared.
    bool component = false;
};

class LayerPropertyTable {
public:
    explicit LayerPropertyTable(std::vector<LayerProperty> rows);
    const LayerProperty* find(const QString& key) const;
    const std::vector<LayerProperty>& rows() const { return rows_; }

private:
    std::vector<LayerProperty> rows_;
    QHash<QString, std::size_t> index_;
};

template <typename T>
constexpr std::size_t animatableKind() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        std::size_t kind = fixedKind;
        ((std::is_same_v<T, std::variant_alternative_t<I, AnimatableValue>> ? (kind = I, 0) : 0), ...);
        return kind;
    }(std::make_index_sequence<std::variant_size_v<AnimatableValue>>());
}

// A row for one animatable member of layer class L. Name the member where it is accessible.
template <typename L, typename T, T L::*Member>
LayerProperty memberProperty(const char* key, unsigned invalidates) {
    static_assert(animatableKind<T>() != fixedKind, "not an animatable kind");
    return LayerProperty{
        QString::fromLatin1(key), animatableKind<T>(), invalidates,
        [](const Layer& layer) -> std::optional<AnimatableValue> { return static_cast<const L&>(layer).*Member; },
        [](Layer& layer, const AnimatableValue& value) {
            auto* typed = std::get_if<T>(&value);
            if (!typed) return false;
            static_cast<L&>(layer).*Member = *typed;
            return true;
        },
    };
}

inline LayerProperty fixedProperty(const char* key, unsigned invalidates) {
    return LayerProperty{QString::fromLatin1(key), fixedKind, invalidates};
}

}  // namespace ui
