/*
 * Tries to make the listed faces one after another at 12 points and answers false at the first
 * that cannot be made under either spelling of its name. The answer is not kept, so each call goes
 * through the list again.
 */
#include "Velkaro/scenescreen/custom_fonts.h"

#include "platform/ui/values/font.h"

#include <QString>

#include <utility>

namespace velkaro {

bool customFontsAvailable() {
    static const std::pair<const char*, const char*> faces[] = {
        {"SF Pro Rounded", "Regular"}, {"SF Pro Rounded", "Medium"}, {"SF Pro Rounded", "Semibold"},
        {"SF Pro Rounded", "Bold"},    {"SF Pro Text", "Bold"},      {"SF Pro Text", "Light"},
        {"SF Pro Display", "Thin"},    {"SF Pro Display", "Light"},  {"SF Pro Display", "Regular"},
        {"SF Pro Display", "Medium"},  {"SF Compact Display", "Regular"}};
    for (const auto& [family, weight] : faces) {
        const QString name = QString::fromLatin1(family);
        const QString weightName = QString::fromLatin1(weight);
        // For "SF Pro Text" and "Bold" the tries are "SF Pro Text Bold" and then "SFProText-Bold";
        // one hit is enough.
        if (!ui::Font::named(name + u' ' + weightName, 12) &&
            !ui::Font::named(QString(name).remove(u' ') + u'-' + weightName, 12)) {
            return false;
        }
    }
    return true;
}

}  // namespace velkaro
