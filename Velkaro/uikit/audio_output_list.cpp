#include "Velkaro/uikit/audio_output_list.h"

#include "Velkaro/cues/data_file_text.h"

namespace velkaro {
namespace {

enum Column { title, listIcon, buttonIcon, selectedButtonIcon, buttonCaption };

std::optional<ui::Image> pictureNamed(const QString& name, const AudioOutputPictureLookup& picture) {
    if (name.isEmpty() || !picture) return std::nullopt;
    ui::Image found = picture(name);
    if (found.isNull()) return std::nullopt;
    return found;
}

}  // namespace

std::optional<std::vector<AudioOutputItem>> audioOutputItemsFromText(const QString& text, const QString& fileName,
                                                                     const AudioOutputPictureLookup& picture) {
    std::vector<AudioOutputItem> items;
    for (const QString& line : dataFileLines(text, fileName)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString name = fieldAt(fields, title);
        if (name.isEmpty()) continue;
        AudioOutputItem item;
        item.title = name;
        item.image = pictureNamed(fieldAt(fields, listIcon), picture);
        item.buttonImage = pictureNamed(fieldAt(fields, buttonIcon), picture);
        item.selectedButtonImage = pictureNamed(fieldAt(fields, selectedButtonIcon), picture);
        if (const QString caption = fieldAt(fields, buttonCaption); !caption.isEmpty()) item.selectedButtonLabel = caption;
        item.selected = false;
        items.push_back(std::move(item));
    }
    if (items.empty()) return std::nullopt;
    return items;
}

}  // namespace velkaro
