#include "Orbisk/app/update_check.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#ifndef ORBISK_UPDATE_BASE_URL
#define ORBISK_UPDATE_BASE_URL "https://updates.brightloom.com"
#endif

namespace orbisk {

namespace {

// Answers larger than this are no answer (the real ones are a few dozen bytes).
constexpr qint64 maximumAnswerBytes = 64 * 1024;

std::optional<QJsonObject> jsonObject(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

}  // namespace

UpdateCheck::UpdateCheck(QString ownBuild, QObject* parent)
    : QObject(parent), ownBuild_(std::move(ownBuild)), network_(new QNetworkAccessManager(this)) {}

QUrl UpdateCheck::baseAddress() {
    const QString configured = qEnvironmentVariable("ORBISK_UPDATE_URL");
    return QUrl(configured.isEmpty() ? QStringLiteral(ORBISK_UPDATE_BASE_URL) : configured);
}

std::optional<qint64> UpdateCheck::buildNumber(const QString& text) {
    qsizetype start = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) start = 1;
    if (start >= text.size()) return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<QString> UpdateCheck::availableUpdate(const QByteArray& body, const QString& ownBuild) {
    const auto object = jsonObject(body);
    if (!object) return std::nullopt;
    const QJsonValue shortVersion = object->value(QLatin1String("shortVersionString"));
    const QString version = shortVersion.isString() ? shortVersion.toString() : QString();
    const QJsonValue build = object->value(QLatin1String("buildNumber"));
    if (!build.isString()) return std::nullopt;
    const QString serverText = build.toString();
    if (serverText.startsWith(QLatin1Char('A'))) return version;
    const qint64 server = buildNumber(serverText).value_or(0);
    const auto own = buildNumber(ownBuild);
    const bool newer = own ? *own < server : server >= 1;
    if (!newer) return std::nullopt;
    return version;
}

std::optional<QUrl> UpdateCheck::updateLink(const QByteArray& body) {
    const auto object = jsonObject(body);
    if (!object) return std::nullopt;
    const QJsonValue url = object->value(QLatin1String("url"));
    if (!url.isString()) return std::nullopt;
    const QUrl link(url.toString(), QUrl::StrictMode);
    if (!link.isValid() || link.scheme().isEmpty()) return std::nullopt;
    return link;
}

QString UpdateCheck::updateMessage(const QString& version) {
    return QStringLiteral("A new update (Ver. ") + version + QStringLiteral(") is available.\n Would you like to update now?");
}

void UpdateCheck::get(const QString& path, std::function<void(const QByteArray&)> handle) {
    QUrl url = baseAddress();
    url.setPath(url.path() + path);
    QNetworkRequest request(url);
    request.setTransferTimeout(15000);
    QNetworkReply* reply = network_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumAnswerBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, handle = std::move(handle)] {
        // The body counts whatever the status; a failed or oversized answer has none.
        const QByteArray body = reply->error() == QNetworkReply::OperationCanceledError ? QByteArray() : reply->read(maximumAnswerBytes);
        reply->deleteLater();
        handle(body);
    });
}

void UpdateCheck::checkForUpdate(std::function<void(std::optional<QString>)> answer) {
    get(QStringLiteral("/v1/files/latestversion/") + productToken,
        [own = ownBuild_, answer = std::move(answer)](const QByteArray& body) { answer(availableUpdate(body, own)); });
}

void UpdateCheck::fetchUpdateLink(std::function<void(std::optional<QUrl>)> answer) {
    get(QStringLiteral("/v1/files/buttonlink/") + productToken,
        [answer = std::move(answer)](const QByteArray& body) { answer(updateLink(body)); });
}

}  // namespace orbisk
