#pragma once

#include "Orbisk/model/setting_classes.h"

#include <functional>
#include <memory>

namespace orbisk::testing {

// Archives an object and reads it back with the setting classes; nullptr when decoding fails
// or gives another class.
template <class T>
std::shared_ptr<T> roundTrip(const foundation::CodingPtr& object) {
    foundation::ClassRegistry registry;
    registerSettingClasses(registry);
    auto decoded = foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(object), registry);
    return decoded ? std::dynamic_pointer_cast<T>(*decoded) : nullptr;
}

// An archived object of any class name with exactly the keys the writer gives: stands for
// project files of other versions.
class HandWrittenObject : public foundation::Coding {
public:
    HandWrittenObject(QString className, std::function<void(foundation::KeyedArchiver&)> write)
        : className_(std::move(className)), write_(std::move(write)) {}
    QString archiveClassName() const override { return className_; }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override { write_(coder); }

private:
    QString className_;
    std::function<void(foundation::KeyedArchiver&)> write_;
};

template <class T>
std::shared_ptr<T> readHandWritten(const QString& className, std::function<void(foundation::KeyedArchiver&)> write) {
    return roundTrip<T>(std::make_shared<HandWrittenObject>(className, std::move(write)));
}

}  // namespace orbisk::testing
