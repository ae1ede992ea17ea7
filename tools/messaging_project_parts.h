#pragma once

// What the messaging test projects share: a cue of the messages family with its table, the contact's face and the custom skin's pictures, and the four skinned apps on one thread.

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/table_data_setting.h"
#include "tools/project_building.h"

#include <QDir>

namespace orbisk::project_building {

inline bool writeFace(const QString& path, QColor colour) {
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(150));
    painter.drawEllipse(QPointF(60, 48), 26, 26);
    painter.drawEllipse(QPointF(60, 130), 50, 40);
    return image.save(path);
}

// The custom skin's pictures: a rounded typing box, a round send button and a banner overlay.
inline bool writeSkin(const QDir& folder) {
    QImage box(96, 96, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter boxPainter(&box);
    boxPainter.setRenderHint(QPainter::Antialiasing);
    boxPainter.setPen(QPen(QColor(255, 120, 60), 6));
    boxPainter.setBrush(QColor(255, 240, 230));
    boxPainter.drawRoundedRect(QRectF(3, 3, 90, 90), 30, 30);
    boxPainter.end();
    QImage send(63, 63, QImage::Format_ARGB32);
    send.fill(Qt::transparent);
    QPainter sendPainter(&send);
    sendPainter.setRenderHint(QPainter::Antialiasing);
    sendPainter.setPen(Qt::NoPen);
    sendPainter.setBrush(QColor(255, 120, 60));
    sendPainter.drawEllipse(QRectF(0, 0, 63, 63));
    sendPainter.end();
    QImage overlay(390, 40, QImage::Format_ARGB32);
    overlay.fill(QColor(255, 120, 60, 200));
    return box.save(folder.filePath("typing_box.png")) && send.save(folder.filePath("send.png")) &&
           overlay.save(folder.filePath("banner.png"));
}

inline CuePtr tableCue(const QString& tag, const QString& assets, const QString& table, QList<QStringList> rows) {
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return nullptr;
    if (auto folder = valueOf<AssetFolderSetting>(*cue, "Asset Files")) folder->setAuthoringPath(fileUrl(assets));
    // The export leaves the table's last row out: it is the editor's blank row.
    rows << QStringList{};
    if (auto data = valueOf<TableDataSetting>(*cue, table)) data->setDataList(rows);
    if (auto name = valueOf<TextSetting>(*cue, "User Name")) name->setText("Me");
    return cue;
}

inline const QStringList skinnedMessagingApps{"CustomMessages", "OnlyFanMessages", "HingeMessages", "InstagramMessages"};

// The four skinned apps on the thread, each with its rows shown and the last message left to type; the
// custom skin brings the pictures writeSkin left in pictures. The tag the catalogue lacks, if any.
inline std::optional<QString> addSkinnedApps(Scene& scene, const QString& assets, const QDir& pictures,
                                             const QList<QStringList>& conversation) {
    for (const QString& tag : skinnedMessagingApps) {
        auto cue = tableCue(tag, assets, "Message Thread Data", conversation);
        if (!cue) return tag;
        valueOf<NumberSetting>(*cue, "Starting Message")->setDefaultValue(int(conversation.size()) - 1);
        valueOf<TextSetting>(*cue, "Recipient Name for Title")->setText("Anna");
        if (auto user = valueOf<TextSetting>(*cue, "Incoming User Name For Title")) user->setText("anna.lopez");
        if (tag == skinnedMessagingApps.front()) {
            valueOf<ImageFileSetting>(*cue, "Typing Box Image")->setAuthoringPath(fileUrl(pictures.filePath("typing_box.png")));
            valueOf<ImageFileSetting>(*cue, "Send Button Image")->setAuthoringPath(fileUrl(pictures.filePath("send.png")));
            valueOf<ImageFileSetting>(*cue, "Overlay Image")->setAuthoringPath(fileUrl(pictures.filePath("banner.png")));
            for (const char* cap : {"Typing Box Left Cap", "Typing Box Right Cap", "Typing Box Top Cap", "Typing Box Bottom Cap"})
                valueOf<FloatSetting>(*cue, cap)->setDefaultValue(14);
        }
        scene.insertCues(cue);
    }
    return std::nullopt;
}

}  // namespace orbisk::project_building
