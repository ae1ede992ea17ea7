#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "platform/ui/values/device.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace velkaro::testing {

inline QString imageFile(const QString& fileName) {
    return QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "%1"})").arg(fileName);
}
inline QString colorValue(double red, double green, double blue) {
    return QStringLiteral(R"({"TypeID": "ColorSetting", "Red": %1, "Green": %2, "Blue": %3, "Alpha": 1})").arg(red).arg(green).arg(blue);
}

// Pictures of one colour in a folder of their own, and cues whose files are found there.
class MediaTestPictures {
public:
    // A picture of width × height pixels in one colour, written as name.
    QString write(const QString& name, int width, int height, const QColor& color) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(color);
        image.save(folder_.filePath(name));
        return name;
    }
    QString folder() const { return folder_.path(); }
    // A cue whose file settings are found in the folder.
    std::shared_ptr<Cue> cue(const QString& tag, const QString& label, const QStringList& settings) const {
        auto made = makeCue(tag, label, settings);
        for (const auto& entry : made->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
                file->path = QDir(folder_.path()).filePath(file->fileName);
            }
        }
        return made;
    }

private:
    QTemporaryDir folder_;
};

// The colour a rendered screen shows at a point (in points).
inline QColor colorAt(const QImage& rendered, double x, double y) {
    const double scale = ui::Device::current().scale();
    return rendered.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

inline bool near(const QColor& shown, const QColor& expected, int tolerance = 24) {
    return std::abs(shown.red() - expected.red()) <= tolerance && std::abs(shown.green() - expected.green()) <= tolerance &&
           std::abs(shown.blue() - expected.blue()) <= tolerance;
}

}  // namespace velkaro::testing
