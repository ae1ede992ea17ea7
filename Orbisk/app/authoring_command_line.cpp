/*
 * Reads the program's arguments into one mode with its files, or into a one-line error. Help and
 * version are looked for first; a second pass then collects the option, the files and the legacy
 * flag, and only after that are the combinations checked, which is what lets the arguments come in
 * any order.
 */
#include "Orbisk/app/authoring_command_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace orbisk {

namespace {

using Mode = AuthoringCommandLine::Mode;

struct Form {
    QLatin1String option;
    Mode mode;
    int files;  // how many file arguments the form takes
};

// A new form needs a row here, a line in usage() and, if it takes files, a case in the switch of
// parse().
constexpr std::array forms{
    Form{QLatin1String("--shots"), Mode::Shots, 2},   Form{QLatin1String("--export"), Mode::Export, 2},
    Form{QLatin1String("--sheet"), Mode::Sheet, 1},   Form{QLatin1String("--catalogue-scene"), Mode::CatalogueScene, 1},
    Form{QLatin1String("--catalogue"), Mode::Catalogue, 0},
};
// Kept out of the table because it modifies a form instead of being one.
const QLatin1String legacyOption("--legacy");

}  // namespace

QString AuthoringCommandLine::usage() {
    return QStringLiteral(
        "usage: Orbisk [PROJECT]                         the editor, with the project open when one is named\n"
        "       Orbisk --shots PROJECT DIR               pictures of the editor's panes\n"
        "       Orbisk --export PROJECT OUT [--legacy]   writes the project's scene file\n"
        "       Orbisk --sheet PROJECT                   prints the instruction sheet\n"
        "       Orbisk --catalogue-scene OUT             writes a project of one cue per catalogue entry\n"
        "       Orbisk --catalogue                       prints the cue catalogue as JSON lines\n"
        "       Orbisk --help | --version\n");
}

std::expected<AuthoringCommandLine, QString> AuthoringCommandLine::parse(const QStringList& arguments) {
    std::optional<Form> form;
    QStringList files;
    bool legacy = false;
    // A pass of its own, so that help or version wins over an error anywhere else: "--version
    // --bogus" gives the version. If both are present, the first one counts.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) return AuthoringCommandLine{.mode = Mode::Help};
        if (argument == QLatin1String("--version")) return AuthoringCommandLine{.mode = Mode::Version};
    }
    for (const QString& argument : arguments) {
        if (argument == legacyOption) {
            legacy = true;
            continue;
        }
        if (!argument.startsWith(u'-')) {
            files.append(argument);
            continue;
        }
        const auto known = std::find_if(forms.begin(), forms.end(), [&](const Form& candidate) { return candidate.option == argument; });
        if (known == forms.end()) return std::unexpected(QStringLiteral("unknown option ") + argument);
        // Naming the same form twice is refused as well, since any second form ends here.
        if (form) return std::unexpected(QString(form->option) + QStringLiteral(" and ") + argument + QStringLiteral(" cannot go together"));
        form = *known;
    }
    AuthoringCommandLine line;
    // Can be judged only after the loop, as --legacy may stand before --export.
    if (legacy && (!form || form->mode != Mode::Export)) return std::unexpected(QStringLiteral("--legacy belongs to --export"));
    line.legacy = legacy;
    if (!form) {
        if (files.size() > 1) return std::unexpected(QStringLiteral("the editor opens one project, not ") + files.join(u' '));
        // value(0) gives an empty string when no file was named, where files[0] would be out of
        // range.
        line.project = files.value(0);
        return line;
    }
    if (files.size() != form->files) {
        const char* wanted = form->files == 0 ? " takes no file" : form->files == 1 ? " needs one file" : " needs two files";
        return std::unexpected(QString(form->option) + QLatin1String(wanted));
    }
    line.mode = form->mode;
    // The count check above guarantees that the indexes used here exist. Files keep the order in
    // which they were typed, project before destination.
    switch (line.mode) {
    case Mode::Shots:
    case Mode::Export:
        line.project = files[0];
        line.destination = files[1];
        break;
    case Mode::Sheet: line.project = files[0]; break;
    case Mode::CatalogueScene: line.destination = files[0]; break;
    default: break;
    }
    return line;
}

}  // namespace orbisk
