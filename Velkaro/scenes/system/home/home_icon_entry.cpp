/*
 * Turns a folder of pictures and tab-separated text files into the icon records that home pages
 * and docks show. loadHomePictures fills a map by file name, homeFileLines reads the text, and the
 * parsers look up each line's first field in that map, matching case. A line without a known
 * picture is skipped on a page but becomes a divider in a dock.
 */
#include "Velkaro/scenes/system/home/home_icon_entry.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"

#include <QFileInfo>

namespace velkaro {

namespace {

const QString targetFlag = QStringLiteral("true");
constexpr QChar byteOrderMark(0xFEFF);
constexpr QChar zeroWidthNonJoiner(0x200C);

std::optional<QString> nonEmpty(const QStringList& fields, qsizetype index) {
    const QString field = fieldAt(fields, index);
    return field.isEmpty() ? std::nullopt : std::optional(field);
}

}  // namespace

HomePictures loadHomePictures(const AssetFolderSetting* folder) {
    HomePictures pictures;
    if (!folder) return pictures;
    // The folder's pictures together are bounded as a scene's are, the cut said in one line.
    const DecodedImageCache::Scope bounded;
    for (const QString& url : folder->fileURLs()) {
        const QString name = QFileInfo(url).fileName();
        const std::optional<ui::Image> image = pictureAt(url);
        // Two listed files can share a name. The later one replaces the earlier, and if it fails
        // to load, the name is removed instead of keeping the earlier picture.
        if (!image) {
            pictures.erase(name);
            continue;
        }
        pictures[name] = *image;
    }
    return pictures;
}

QStringList homeFileLines(const TextFileSetting* file) {
    if (!file) return {};
    QString text = readDataFileText(file->path);
    if (text.startsWith(byteOrderMark)) text.remove(0, 1);
    return dataFileLines(text, file->path);
}

std::vector<HomeIconEntry> homePageEntries(const QStringList& lines, const HomePictures& pictures) {
    std::vector<HomeIconEntry> entries;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        // The split keeps empty parts, so even a blank line has a first field and front() is
        // valid.
        const auto picture = pictures.find(fields.front());
        if (picture == pictures.end()) continue;
        HomeIconEntry entry{.image = picture->second};
        // A bare "mail.png" leaves the title unset; "mail.png" followed by a tab gives an empty
        // title.
        if (fields.size() >= 2) {
            entry.title = fields[1];
            entry.isTarget = fieldAt(fields, 2) == targetFlag;
            entry.count = nonEmpty(fields, 3);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

HomeDockLine homeDockLine(const QString& line, const HomePictures& pictures, bool tapAnyToLaunch) {
    const QStringList fields = line.split(u'\t');
    const auto picture = pictures.find(fields.front());
    if (picture == pictures.end()) return HomeDockDivider{};
    return HomeIconEntry{.image = picture->second,
                         .isTarget = fieldAt(fields, 1) == targetFlag || tapAnyToLaunch,
                         .count = nonEmpty(fields, 2)};
}

std::vector<HomeDockLine> homeDockLines(const QStringList& lines, const HomePictures& pictures, bool tapAnyToLaunch,
                                        int iconLimit) {
    std::vector<HomeDockLine> dock;
    int icons = 0;
    for (const QString& line : lines) {
        // Tested before each line, so nothing follows the last allowed icon: with a limit of 2,
        // icon, blank, icon, blank gives icon, divider, icon. A limit of 0 gives an empty dock.
        if (icons >= iconLimit) break;
        dock.push_back(homeDockLine(line, pictures, tapAnyToLaunch));
        if (std::holds_alternative<HomeIconEntry>(dock.back())) ++icons;
    }
    return dock;
}

QString homeBadgeText(const QString& count) {
    return QString(zeroWidthNonJoiner) + u' ' + count + u' ' + zeroWidthNonJoiner;
}

}  // namespace velkaro
