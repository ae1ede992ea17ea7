/*
 * Builds the plain-text cue sheet of a scene: a header from four scene-data texts, one line for
 * each cue directly under the root, then a fixed hint.
 */
#include "Orbisk/model/instruction_sheet.h"

#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"

namespace orbisk {

namespace {

// No scene data, an unknown name and a value that is not text all give an empty string, so the
// caller needs no checks of its own.
QString sceneDataText(const GroupSettingPtr& sceneData, const QString& name) {
    if (!sceneData) return {};
    auto text = std::dynamic_pointer_cast<TextSetting>(sceneData->settingTypeNamed(name));
    return text ? text->text() : QString();
}

}  // namespace

QString instructionsText(const Scene& scene) {
    const GroupSettingPtr sceneData = scene.sceneData();
    const QStringList values{
        sceneDataText(sceneData, QStringLiteral("Project name")),
        sceneDataText(sceneData, QStringLiteral("Scene name")),
        sceneDataText(sceneData, QStringLiteral("Description")),
        sceneDataText(sceneData, QStringLiteral("Version")),
    };
    // One filled value is enough for the named header. Empty values are joined too, so a Version
    // of "1.0" alone is preceded by three separators.
    const bool named = std::any_of(values.begin(), values.end(), [](const QString& value) { return !value.isEmpty(); });

    QString sheet = named ? QStringLiteral("Below are the cues for the scene file ") + values.join(QLatin1Char(' ')) +
                                QStringLiteral(".\n")
                          : QStringLiteral("Below are the cues for the scene file attached.\n");
    sheet += QLatin1Char('\n');
    for (const auto& cue : scene.root()->cues()) {
        sheet += cue->labelTag() + QLatin1Char('\t') + cue->defaultSummary() + QLatin1Char('\n');
    }
    sheet += QLatin1Char('\n');
    sheet += QStringLiteral("Tap ? symbol in Velkaro app main menu for additional key commands.");
    return sheet;
}

}  // namespace orbisk
