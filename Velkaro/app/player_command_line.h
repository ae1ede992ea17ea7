#pragma once

#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <expected>
#include <optional>

namespace velkaro {

// What the player was asked to do, read from its arguments in any order.
struct PlayerCommandLine {
    enum class Mode { App, Window, Import, List, Render, Shots, Help, Version };

    Mode mode = Mode::App;
    QString sceneFile;     // Window, Import, Render
    QString outputFolder;  // Render ("--out"), Shots
    QString device;        // "--device MODEL": a known model, or empty
    std::optional<QVersionNumber> system;  // "--system VERSION"
    bool replace = false;  // Import: "--replace" lets a different scene take the name

    // The arguments after the program's name; the error is one line for standard error.
    static std::expected<PlayerCommandLine, QString> parse(const QStringList& arguments);
    // The forms, one per line, for "--help" and after a usage error.
    static QString usage();

    // Whether the mode shows a window (and so needs a display).
    bool opensWindow() const { return mode == Mode::App || mode == Mode::Window; }
    // Whether it draws pictures without a window.
    bool drawsHeadless() const { return mode == Mode::Render || mode == Mode::Shots; }
};

}  // namespace velkaro
