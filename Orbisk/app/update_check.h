#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace orbisk {

// Asks the update service whether a newer build exists, and for its download link.
// The base address is a build setting; ORBISK_UPDATE_URL overrides it (tests serve locally).
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1String productToken{"Orbisk"};
    static constexpr QLatin1String upToDateMessage{"Orbisk is up to date."};

    UpdateCheck(QString ownBuild, QObject* parent = nullptr);

    static QUrl baseAddress();
    // The version text to offer when the latest-version answer names a newer build; none otherwise.
    static std::optional<QString> availableUpdate(const QByteArray& body, const QString& ownBuild);
    // The download address of a link answer; none when it has no valid "url".
    static std::optional<QUrl> updateLink(const QByteArray& body);
    // "A new update (Ver. <version>) is available.\n Would you like to update now?"
    static QString updateMessage(const QString& version);
    // A build number as the service compares it: optional sign and digits, else 0.
    static std::optional<qint64> buildNumber(const QString& text);

    // Runs the latest-version request; answer gets the version of an available update, or none.
    void checkForUpdate(std::function<void(std::optional<QString>)> answer);
    void fetchUpdateLink(std::function<void(std::optional<QUrl>)> answer);

private:
    void get(const QString& path, std::function<void(const QByteArray&)> handle);

    QString ownBuild_;
    QNetworkAccessManager* network_ = nullptr;
};

}  // namespace orbisk
