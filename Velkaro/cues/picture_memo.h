#pragma once

#include "platform/ui/images/image.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace velkaro {

// The pictures of one list, each made once per name: a list repeats a few pictures over thousands of
// rows, and each row making its own copy would hold them all.
class PictureMemo {
public:
    // Draws or looks up the picture of a name; none when there is none.
    using Make = std::function<std::optional<ui::Image>(const QString& name)>;

    explicit PictureMemo(Make make) : make_(std::move(make)) {}

    std::optional<ui::Image> named(const QString& name) {
        if (const auto known = made_.find(name); known != made_.end()) return known->second;
        return made_.emplace(name, make_(name)).first->second;
    }

private:
    Make make_;
    std::map<QString, std::optional<ui::Image>> made_;
};

}  // namespace velkaro
