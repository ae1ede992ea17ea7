#pragma once

#include <QString>

#include <optional>

namespace ui {

// The general pasteboard: the desktop's clipboard when the program shows windows, an in-process one
// headless (tests, offscreen renders), so nothing a test copies reaches the desktop.
class Pasteboard {
public:
    static Pasteboard& general();

    std::optional<QString> string() const;
    void setString(const QString& text);
    // How many times anything was put on it.
    int changeCount() const { return changeCount_; }

private:
    Pasteboard() = default;
    bool usesSystemClipboard() const;

    std::optional<QString> local_;
    int changeCount_ = 0;
};

}  // namespace ui
