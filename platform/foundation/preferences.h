#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <mutex>

namespace foundation {

// User preferences over QSettings, with registered defaults that answer for keys never set.
// Registered defaults live in memory only; they are never written to the store.
class Preferences {
public:
    // The store of an organisation's application (the platform's native settings).
    Preferences(const QString& organization, const QString& application);
    // A store in one INI file (for tests and portable settings).
    explicit Preferences(const QString& filePath);

    // The process-wide preferences: the application's own store unless one was installed.
    static Preferences& standard();
    // Installs preferences as the standard ones; nullptr puts the application's store back.
    static void setStandard(std::shared_ptr<Preferences> preferences);

    // Adds defaults; a key registered again takes the later default.
    void registerDefaults(const QVariantMap& defaults);

    // The stored value, else the registered default, else an invalid QVariant.
    QVariant value(const QString& key) const;
    QString stringValue(const QString& key) const { return value(key).toString(); }
    bool boolValue(const QString& key) const { return value(key).toBool(); }
    qint64 integerValue(const QString& key) const { return value(key).toLongLong(); }
    double doubleValue(const QString& key) const { return value(key).toDouble(); }
    QStringList stringListValue(const QString& key) const { return value(key).toStringList(); }

    void setValue(const QString& key, const QVariant& value);
    // Forgets the stored value; the registered default answers again.
    void remove(const QString& key);
    // Whether a value is stored for key (registered defaults do not count).
    bool contains(const QString& key) const;
    // Writes pending changes to the store and reports whether that worked.
    bool sync();

private:
    mutable std::mutex mutex_;
    std::unique_ptr<QSettings> settings_;
    QVariantMap defaults_;
};

}  // namespace foundation
