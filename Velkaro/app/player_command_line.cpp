/*
 * Turns the argument list into a PlayerCommandLine or a one-line refusal. A first pass looks only
 * for help and version; a second goes left to right and collects the mode, the replace flag and
 * the options that take values. Whether an option fits the mode is checked only after that loop,
 * which is why arguments may come in any order. The device and system values are checked last, so
 * a misplaced option is reported before a bad value.
 */
#include "Velkaro/app/player_command_line.h"

#include "platform/ui/values/device.h"

#include <QStringList>

#include <utility>

namespace velkaro {

namespace {

const QString helpOption = QStringLiteral("--help");
const QString versionOption = QStringLiteral("--version");
const QString importOption = QStringLiteral("--import");
const QString replaceOption = QStringLiteral("--replace");
const QString listOption = QStringLiteral("--list");
const QString renderOption = QStringLiteral("--render");
const QString outOption = QStringLiteral("--out");
const QString shotsOption = QStringLiteral("--shots");
const QString deviceOption = QStringLiteral("--device");
const QString systemOption = QStringLiteral("--system");

using Mode = PlayerCommandLine::Mode;

QString knownDevices() {
    QStringList names;
    for (const auto& profile : ui::Device::presets()) names.append(profile.modelIdentifier);
    return names.join(QStringLiteral(", "));
}

// The systems the imitated phones ran, one per look: the next one after 18 was 26.
bool isKnownSystem(int major) {
    // Both ranges are inclusive: 18 and 26 pass, 19 falls in the gap and fails. The refusal in
    // parse spells these ranges out as text, so the two must change together.
    constexpr int oldest = 9, lastBeforeRenumbering = 18, firstRenumbered = 26, newest = 27;
    return (major >= oldest && major <= lastBeforeRenumbering) || (major >= firstRenumbered && major <= newest);
}

// The bare unexpected converts to an expected of any value type, so parse and its lambdas, which
// return different ones, can share it.
std::unexpected<QString> refuse(const QString& message) { return std::unexpected(message); }

}  // namespace

QString PlayerCommandLine::usage() {
    return QStringLiteral(
        "usage: Velkaro [--device MODEL] [--system VERSION]            the app with its scene library\n"
        "       Velkaro SCENEFILE [--device MODEL] [--system VERSION]  plays the scene in a window\n"
        "       Velkaro --render SCENEFILE --out DIR [--device MODEL] [--system VERSION]\n"
        "                                                              plays it headless, a picture per cue\n"
        "       Velkaro --shots DIR [--device MODEL] [--system VERSION]  pictures of the app's own screens\n"
        "       Velkaro --import FILE [--replace]                      installs a scene file into the library\n"
        "       Velkaro --list                                         prints the library\n"
        "       Velkaro --help | --version\n");
}

std::expected<PlayerCommandLine, QString> PlayerCommandLine::parse(const QStringList& arguments) {
    PlayerCommandLine line;
    // Still empty after the loop means that nothing chose a mode, which gives App.
    std::optional<std::pair<Mode, QString>> chosen;  // the mode and the argument that chose it
    // Kept apart from line.outputFolder because "--shots" fills that field too, and the check
    // after the loop must know whether "--out" itself was given.
    std::optional<QString> out;
    std::optional<QString> device;
    std::optional<QString> system;

    // Help and version answer whatever else is there.
    for (const QString& argument : arguments) {
        const bool help = argument == helpOption || argument == QLatin1String("-h");
        if (help || argument == versionOption) {
            // A fresh object, so the answer carries nothing but its mode.
            PlayerCommandLine answer;
            answer.mode = help ? Mode::Help : Mode::Version;
            return answer;
        }
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        std::optional<QString> attached;  // "--option=value"
        // Only arguments with two dashes are split, so a scene file with "=" in its name stays
        // whole. The first "=" divides: "--out=a=b" gives "--out" and "a=b".
        if (argument.startsWith(QLatin1String("--")) && argument.contains(u'=')) {
            attached = argument.section(u'=', 1);
            argument = argument.section(u'=', 0, 0);
        }

        // An attached value wins; otherwise the next argument is taken, and moving i past it keeps
        // the loop from reading it again as a scene file. A next argument starting with "--"
        // counts as an option, so "--render --out pictures" is refused for want of a value. Such a
        // value can still be given after "=".
        const auto value = [&]() -> std::expected<QString, QString> {
            if (attached) return *attached;
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--"))) return arguments[++i];
            return refuse(argument + QStringLiteral(" needs a value"));
        };
        // Records the mode together with the argument that chose it, so that a second choice can
        // name both: for two bare files the message quotes the two file names. The same mode given
        // twice is refused too.
        const auto choose = [&](Mode mode, QString file) -> std::expected<void, QString> {
            if (chosen) return refuse(chosen->second + QStringLiteral(" and ") + argument + QStringLiteral(" cannot go together"));
            chosen = {mode, argument};
            if (mode == Mode::Shots) line.outputFolder = std::move(file);
            else line.sceneFile = std::move(file);
            return {};
        };
        // A repeat is refused before its value is looked for, so the first value is never
        // overwritten.
        const auto once = [&](std::optional<QString>& slot) -> std::expected<void, QString> {
            if (slot) return refuse(argument + QStringLiteral(" is given twice"));
            auto given = value();
            if (!given) return std::unexpected(given.error());
            slot = *given;
            return {};
        };

        // Starts out as success, so a branch that leaves it alone, such as "--replace", passes the
        // check at the end of the loop body.
        std::expected<void, QString> read;
        if (argument == importOption || argument == renderOption || argument == shotsOption) {
            const Mode mode = argument == importOption ? Mode::Import : argument == renderOption ? Mode::Render : Mode::Shots;
            auto file = value();
            if (!file) return std::unexpected(file.error());
            read = choose(mode, *file);
        } else if (argument == listOption || argument == replaceOption) {
            if (attached) return refuse(argument + QStringLiteral(" takes no value"));
            if (argument == listOption) read = choose(Mode::List, {});
            else line.replace = true;
        } else if (argument == outOption) {
            read = once(out);
        } else if (argument == deviceOption) {
            read = once(device);
        } else if (argument == systemOption) {
            read = once(system);
        } else if (argument.startsWith(u'-')) {
            // Single-dash arguments end here too instead of being taken for scene files.
            return refuse(QStringLiteral("unknown option ") + argument);
        } else {
            read = choose(Mode::Window, argument);
        }
        if (!read) return std::unexpected(read.error());
    }

    line.mode = chosen ? chosen->first : Mode::App;
    const bool playsOnDevice = line.mode == Mode::App || line.mode == Mode::Window || line.drawsHeadless();
    if (out && line.mode != Mode::Render) return refuse(outOption + QStringLiteral(" belongs to ") + renderOption);
    if (line.mode == Mode::Render && !out) return refuse(renderOption + QStringLiteral(" needs ") + outOption + QStringLiteral(" DIR"));
    if (line.replace && line.mode != Mode::Import) return refuse(replaceOption + QStringLiteral(" belongs to ") + importOption);
    if ((device || system) && !playsOnDevice) {
        // chosen holds a value here: without one the mode is App, which plays on a device. With
        // both options given, the message names "--device".
        return refuse((device ? deviceOption : systemOption) + QStringLiteral(" does not go with ") + chosen->second);
    }
    if (out) line.outputFolder = *out;
    if (device) {
        // Blanks around the model are ignored for the lookup and in the stored value, while the
        // refusal quotes the text as it was typed.
        if (!ui::Device::preset(device->trimmed())) {
            return refuse(QStringLiteral("unknown device ") + *device + QStringLiteral("; known: ") + knownDevices());
        }
        line.device = device->trimmed();
    }
    if (system) {
        qsizetype suffix = 0;
        // Parsing stops at the first character that does not fit and reports its position:
        // "17beta" reads as 17 with suffix 2, short of the full length 6, and is refused. "0"
        // parses whole but fails on its major number.
        const QVersionNumber version = QVersionNumber::fromString(*system, &suffix);
        if (version.isNull() || suffix != system->size() || version.majorVersion() < 1) {
            return refuse(QStringLiteral("--system needs a version such as 17 or 18.2, not ") + *system);
        }
        if (!isKnownSystem(version.majorVersion())) {
            return refuse(QStringLiteral("--system ") + *system + QStringLiteral(" is no system the player knows; known: 9 to 18, 26 and 27"));
        }
        line.system = version;
    }
    return line;
}

}  // namespace velkaro
