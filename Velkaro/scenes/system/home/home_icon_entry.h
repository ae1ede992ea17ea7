#pragma once

#include "platform/ui/images/image.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace velkaro {

class AssetFolderSetting;
class TextFileSetting;

// The pictures of a home screen, keyed by file name with its extension: the home screens look a
// picture up by its exact name.
using HomePictures = std::map<QString, ui::Image>;

// One icon of a page or the dock.
struct HomeIconEntry {
    ui::Image image;
    std::optional<QString> title{};
    bool isTarget = false;
    // The badge text; none when the line has no fourth (dock: third) field or it is empty.
    std::optional<QString> count{};
};

// A dock line naming no known picture holds a divider in its place.
struct HomeDockDivider {};
// The switcher's dock keeps an icon's room for a line without a picture: a plain grey slot.
struct HomeDockEmptySlot {};
using HomeDockLine = std::variant<HomeIconEntry, HomeDockDivider, HomeDockEmptySlot>;

// The pictures the folder lists that load, under their file names.
HomePictures loadHomePictures(const AssetFolderSetting* folder);

// The lines of an icon-order or dock file: read whole as UTF-8 without a leading byte-order mark, split
// at every kind of line break. None without a file or when it cannot be read.
QStringList homeFileLines(const TextFileSetting* file);

// The page icons of an icon-order file's lines: picture, title, "true" for a target, badge; a line
// naming no picture of the map adds nothing.
std::vector<HomeIconEntry> homePageEntries(const QStringList& lines, const HomePictures& pictures);

// One dock line: picture, "true" for a target, badge. Every icon is a target when tapAnyToLaunch is on.
HomeDockLine homeDockLine(const QString& line, const HomePictures& pictures, bool tapAnyToLaunch);

// The dock lines in order, up to the line that makes the icon limit: dividers do not count towards it,
// and nothing after that icon is shown.
std::vector<HomeDockLine> homeDockLines(const QStringList& lines, const HomePictures& pictures, bool tapAnyToLaunch,
                                        int iconLimit);

// A badge's text: the count between a blank and a zero-width non-joiner on each side.
QString homeBadgeText(const QString& count);

}  // namespace velkaro
