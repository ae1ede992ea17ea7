#include "Velkaro/uikit/audio_output_list.h"

#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/picture_memo.h"

namespace velkaro {
namespace {

enum Column { title, listIcon, buttonIcon, selectedButtonIcon, buttonCaption };

// Each name looked up once for the whole list.
PictureMemo routePictures(const AudioOutputPictureLookup& lookup) {
    return PictureMemo([&lookup](const QString& name) -> std::optional<ui::Image> {
        if (name.isEmpty() || !lookup) return std::nullopt;
        const ui::Image found = lookup(name);
        return found.isNull() ? std::nullopt : std::optional(found);
    });
}

}  // namespace

std::optional<std::vector<AudioOutputItem>> audioOutputItemsFromText(const QString& text, const QString& fileName,
                                                                     const AudioOutputPictureLookup& picture) {
    std::vector<AudioOutputItem> items;
    PictureMemo pictures = routePictures(picture);
    for (const QString& line : dataFileLines(text, fileName)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString name = fieldAt(fields, title);
        if (name.isEmpty()) continue;
        AudioOutputItem item;
        item.title = name;
        item.image = pictures.named(fieldAt(fields, listIcon));
        item.buttonImage = pictures.named(fieldAt(fields, buttonIcon));
        item.selectedButtonImage = pictures.named(fieldAt(fields, selectedButtonIcon));
        if (const QString caption = fieldAt(fields, buttonCaption); !caption.isEmpty()) item.selectedButtonLabel = caption;
        item.selected = false;
        items.push_back(std::move(item));
    }
    if (items.empty()) return std::nullopt;
    return items;
}

}  // namespace velkaro
