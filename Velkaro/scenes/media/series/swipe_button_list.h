#pragma once

#include "platform/ui/values/color.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace velkaro {

// One line of an "Action List": a swipe button's title, colour, picture and what it does.
struct SwipeButtonRecord {
    QString title;
    ui::Color color;
    QImage image;
    QString action;
};

// The action names a swipe button of the series acts on.
inline const QString deleteAction = QStringLiteral("Delete");
inline const QString nextCueAction = QStringLiteral("Next Cue");

// Every row of at least six cells, in order: the title, red, green and blue from 0 to 255 (anything but a
// whole number is 0), a picture name found by pictureNamed (a null picture for none), the action.
std::vector<SwipeButtonRecord> parseSwipeButtonList(const std::vector<QStringList>& rows,
                                                    const std::function<QImage(const QString& name)>& pictureNamed);

}  // namespace velkaro
