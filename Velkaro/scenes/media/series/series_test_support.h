#pragma once

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "Velkaro/scenes/media/series/swipe_row_cell.h"

#include <QDir>
#include <QFile>

namespace velkaro::testing {

// An asset folder of the cue's folder, in the order given.
inline QString orderedFolder(const QString& name, const QStringList& files) {
    QStringList quoted;
    for (const QString& file : files) quoted << QStringLiteral("\"%1\"").arg(file);
    return QStringLiteral(R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "%1", "Order": [%2]})").arg(name, quoted.join(u','));
}
inline QString textFile(const QString& fileName) {
    return QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(fileName);
}
// Writes text as a file of the folder.
inline void writeText(const QString& folder, const QString& name, const QString& text) {
    QFile file(QDir(folder).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

// A finger swiping a list row to the left, past half of its buttons, then the buttons' settling.
inline void swipeRowOpen(ScreenStage& stage, const ui::View& row) {
    const ui::Rect frame = row.convertRect(row.bounds(), stage.window().get());
    stage.fingers().pan({frame.maxX() - 20, frame.midY()}, {frame.maxX() - 260, frame.midY()}, 0.3);
    stage.pump(0.5);
}

// Taps the button of an open row whose title is the one given.
inline bool tapSwipeButton(ScreenStage& stage, const SwipeRowCell& row, const QString& title) {
    if (!row.actionsView()) return false;
    for (const auto& button : row.actionsView()->buttons()) {
        if (button->titleLabel()->text() != title) continue;
        stage.tap(*button);
        stage.pump(0.5);
        return true;
    }
    return false;
}

}  // namespace velkaro::testing
