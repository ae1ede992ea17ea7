#include "Velkaro/uikit/audio_output_list.h"

#include "Velkaro/cues/data_file_text.h"

#include <map>

namespace velkaro {
namespace {

enum Column { title, listIcon, buttonIcon, selectedButtonIcon, buttonCaption };

// Each name looked up once: a list repeats a few pictures over thousands of routes, and each route
// decoding its own copy would hold them all.
class RoutePictures {
public:
    explicit RoutePictures(const AudioOutputPictureLookup& lookup) : lookup_(lookup) {}

    std::optional<ui::Image> named(const QString& name) {
        if (name.isEmpty() || !lookup_) return std::nullopt;
        if (const auto known = found_.find(name); known != found_.end()) return known->second;
        ui::Image found = lookup_(name);
        return found_.emplace(name, found.isNull() ? std::nullopt : std::optional(found)).first->second;
    }

private:
    const AudioOutputPictureLookup& lookup_;
    std::map<QString, std::optional<ui::Image>> found_;
};

}  // namespace

std::optional<std::vector<AudioOutputItem>> audioOutputItemsFromText(const QString& text, const QString& fileName,
                                                                     const AudioOutputPictureLookup& picture) {
    std::vector<AudioOutputItem> items;
    RoutePictures pictures(picture);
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
