/*
 * Answers a lookup from the QSettings store first and from an in-memory map second, so registering
 * defaults leaves the store untouched. The instance methods hold mutex_ while they use the
 * settings or the defaults. A separate mutex covers the process-wide slot, which standard() fills
 * when it finds it empty.
 */
#include "platform/foundation/preferences.h"

#include <QCoreApplication>

namespace foundation {

namespace {

std::mutex standardMutex;

std::shared_ptr<Preferences>& standardSlot() {
    static std::shared_ptr<Preferences> preferences;
    return preferences;
}

}  // namespace

Preferences::Preferences(const QString& organization, const QString& application)
    : settings_(std::make_unique<QSettings>(organization, application)) {}

Preferences::Preferences(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

Preferences& Preferences::standard() {
    std::lock_guard lock(standardMutex);
    std::shared_ptr<Preferences>& preferences = standardSlot();
    // The names are read at this moment, so they must be set on QCoreApplication before the first
    // call; a later change does not reach the store already made.
    if (!preferences)
        preferences = std::make_shared<Preferences>(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    return *preferences;
}

void Preferences::setStandard(std::shared_ptr<Preferences> preferences) {
    std::lock_guard lock(standardMutex);
    standardSlot() = std::move(preferences);
}

void Preferences::registerDefaults(const QVariantMap& defaults) {
    std::lock_guard lock(mutex_);
    defaults_.insert(defaults);
}

QVariant Preferences::value(const QString& key) const {
    std::lock_guard lock(mutex_);
    // Asking contains first lets a stored false or 0 win over a default of true or 7.
    if (settings_->contains(key)) return settings_->value(key);
    return defaults_.value(key);
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    std::lock_guard lock(mutex_);
    settings_->setValue(key, value);
}

void Preferences::remove(const QString& key) {
    std::lock_guard lock(mutex_);
    // QSettings also removes the keys below this one: removing Window drops Window/Width too.
    settings_->remove(key);
}

bool Preferences::contains(const QString& key) const {
    std::lock_guard lock(mutex_);
    return settings_->contains(key);
}

bool Preferences::sync() {
    std::lock_guard lock(mutex_);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace foundation
