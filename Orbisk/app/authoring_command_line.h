#pragma once

#include <QString>
#include <QStringList>

#include <expected>

namespace orbisk {

// What the authoring program was asked to do, read from its arguments in any order.
struct AuthoringCommandLine {
    enum class Mode { Editor, Shots, Export, Sheet, CatalogueScene, Catalogue, Help, Version };

    Mode mode = Mode::Editor;
    QString project{};      // Editor (may be empty), Shots, Export, Sheet
    QString destination{};  // Shots (a folder), Export, CatalogueScene (files)
    bool legacy = false;  // Export: the older scene-file form

    // The arguments after the program's name; the error is one line for standard error.
    static std::expected<AuthoringCommandLine, QString> parse(const QStringList& arguments);
    // The forms, one per line, for "--help".
    static QString usage();

    bool opensWindow() const { return mode == Mode::Editor || mode == Mode::Shots; }
};

}  // namespace orbisk
