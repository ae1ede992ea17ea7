#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/text/attributed_string.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <optional>
#include <vector>

namespace velkaro {

// One picture of a scripted message, under the name the script or the run gave it.
struct MessageImage {
    std::optional<ui::Image> image;
    QString imageName;
};

// One scripted message of a Messages conversation. The parser makes it, the cue keeps it and later lines
// and the run change it in place; every conversation screen reads the same object.
struct MessageRecord {
    std::optional<ui::Color> bubbleColor;
    bool needSpace = false;
    bool isIncoming = false;
    bool isTopMessage = false;
    int bubbleType = -1;
    bool dateOnly = false;
    QString date;
    QString time;
    QString name;
    QString contents;
    ui::AttributedString attributedContents;
    bool needsLastImage = false;
    QString lastImageName;
    std::optional<ui::Image> lastImage;
    bool isText = true;
    double sendDuration = 0;
    double sendProgress = 0.75;
    bool canComplete = true;
    double waitDurationToComplete = 1.0;
    std::vector<MessageImage> images;
    bool audio = false;
    QString audioLabel;
    std::optional<QString> audioFile;
    std::optional<int> audioDuration;
    bool camera = false;
    bool frontCamera = false;
    bool isStatus = false;
    bool isError = false;
    double errorDelay = 0;
    bool isTypingOnly = false;
    bool isFreeType = false;
    bool isEdit = false;
    int editIndex = -1;
    bool isInlineImage = false;
    bool isLinkPreview = false;
    std::optional<ui::Image> reactionImage;
    int reactionIndex = -1;
    QString reactionType;

    bool hasImage() const { return !images.empty() || needsLastImage; }
    bool hasContent() const { return isText || hasImage(); }
    // The list rows the message takes: a picture row and a text row.
    int rowCount() const {
        if (!hasImage() && !isText) return 0;
        return hasImage() && isText ? 2 : 1;
    }
    void addImage(const std::optional<ui::Image>& image, const QString& name) {
        if (image) images.push_back({image, name});
    }
    void setImages(const std::optional<ui::Image>& image, const QString& name) {
        images.clear();
        addImage(image, name);
    }
};

}  // namespace velkaro
