#pragma once

#include "platform/ui/images/image.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velkaro {

class AssetFolderSetting;

// One comment of an imitated live stream.
struct LiveComment {
    QString name;
    QString comment;
    // Covers 128 × 128 points; empty when the picture is missing or unreadable.
    ui::Image image;
};

// The comments of a data file's rows: only rows of exactly three fields (picture name, user name,
// comment) count, in file order. Pictures are looked up in the folder when there is one.
std::vector<LiveComment> liveComments(const std::vector<QStringList>& rows, const AssetFolderSetting* pictures);

}  // namespace velkaro
