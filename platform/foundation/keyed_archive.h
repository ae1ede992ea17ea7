#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace foundation {

class KeyedArchiver;
class KeyedUnarchiver;

// A plain value inside an archived dictionary: text (NSString), bytes (NSData) or a number (NSNumber).
using ArchivedValue = std::variant<QString, QByteArray, qint64, double, bool>;
using ArchivedValueMap = std::vector<std::pair<QString, ArchivedValue>>;

// An object that writes itself into a keyed archive (binary plist in the
// NSKeyedArchiver layout: $archiver, $version, $top, $objects, UIDs, $class).
class Coding {
public:
    virtual ~Coding() = default;
    // The class name stored in the archive ($classname).
    virtual QString archiveClassName() const = 0;
    // Writes this object's keys; a subclass calls its parent's first.
    virtual void encodeWithCoder(KeyedArchiver& coder) const = 0;
};
using CodingPtr = std::shared_ptr<Coding>;

// Writes one archive. The same object (same pointer) encoded twice is stored once.
class KeyedArchiver {
public:
    KeyedArchiver();
    ~KeyedArchiver();
    KeyedArchiver(const KeyedArchiver&) = delete;
    KeyedArchiver& operator=(const KeyedArchiver&) = delete;

    // A null object writes nothing for the key.
    void encodeObject(const QString& key, const CodingPtr& object);
    void encodeString(const QString& key, const QString& value);
    void encodeBool(const QString& key, bool value);
    void encodeInt64(const QString& key, qint64 value);
    void encodeFloat(const QString& key, float value);
    void encodeDouble(const QString& key, double value);
    void encodeUrl(const QString& key, const QUrl& url);                    // NSURL
    void encodeStringList(const QString& key, const QStringList& strings);  // NSArray of NSString
    void encodeStringListList(const QString& key, const QList<QStringList>& rows);  // NSArray of NSArray
    void encodeObjectList(const QString& key, const std::vector<CodingPtr>& objects);  // NSArray
    // NSDictionary from text to object, in the given order.
    void encodeObjectMap(const QString& key, const std::vector<std::pair<QString, CodingPtr>>& entries);
    void encodeData(const QString& key, const QByteArray& bytes);  // NSData
    // NSDictionary from text to plain values, in the given order.
    void encodeValueMap(const QString& key, const ArchivedValueMap& entries);

    // The archive of root as binary plist bytes (root under $top "root").
    static QByteArray archivedData(const CodingPtr& root);
    // The archive of everything encoded so far; keys encoded on the archiver itself go into $top.
    QByteArray encodedData();

private:
    // The UID of object, encoding it on first use.
    uint64_t encodeObjectReference(const CodingPtr& object);

    struct State;
    std::unique_ptr<State> state_;
};

// Builds an object of one archived class from its keys ("initWithCoder").
// Answers nullptr to refuse the object, which fails the whole decoding.
using DecodeFactory = std::function<CodingPtr(KeyedUnarchiver& coder)>;

// The allow-list of classes a decoding may make, by archived class name.
class ClassRegistry {
public:
    void registerClass(const QString& className, DecodeFactory factory);
    // The class name `retiredName` is read as `className` (which must be registered).
    void registerAlias(const QString& retiredName, const QString& className);
    const DecodeFactory* factoryFor(const QString& className) const;  // follows aliases; nullptr when unknown

private:
    std::map<QString, DecodeFactory> factories_;
    std::map<QString, QString> aliases_;
};

struct ArchiveError {
    QString message;  // one line
};

// Reads one archive. Every object is made through the registry; an unknown class,
// a malformed archive or a reference cycle fails the whole decoding.
// Object keys are taken only when present and of the expected kind; number and
// bool keys read as 0 or false when absent or of another kind.
class KeyedUnarchiver {
public:
    ~KeyedUnarchiver();
    KeyedUnarchiver(const KeyedUnarchiver&) = delete;
    KeyedUnarchiver& operator=(const KeyedUnarchiver&) = delete;

    // Decodes the root object of archive bytes (binary or XML plist).
    static std::expected<CodingPtr, ArchiveError> unarchive(const QByteArray& data, const ClassRegistry& registry);
    // The bytes of texts and data one decoding may unfold into, every use of a shared one counted.
    static constexpr quint64 defaultMaximumDecodedBytes = 512ull << 20;
    // Whether open() would accept the bytes' size and shape: a writer checks what it made, so that
    // it never replaces a file with one that cannot be read again.
    static bool withinReadingLimits(const QByteArray& data, quint64 maximumDecodedBytes = defaultMaximumDecodedBytes);

    // Opens an archive for reading its top-level keys (a root that is a list, URL or dictionary).
    // The registry must outlive the unarchiver. Check error() after decoding.
    static std::expected<std::unique_ptr<KeyedUnarchiver>, ArchiveError> open(
        const QByteArray& data, const ClassRegistry& registry, quint64 maximumDecodedBytes = defaultMaximumDecodedBytes);
    // The first fault met so far, if any.
    std::optional<ArchiveError> error() const;

    bool containsValue(const QString& key) const;
    CodingPtr decodeObject(const QString& key);
    template <class T>
    std::shared_ptr<T> decodeObjectOfClass(const QString& key) {
        return std::dynamic_pointer_cast<T>(decodeObject(key));
    }
    std::optional<QString> decodeString(const QString& key);
    bool decodeBool(const QString& key);
    qint64 decodeInt64(const QString& key);
    float decodeFloat(const QString& key);
    double decodeDouble(const QString& key);
    std::optional<QUrl> decodeUrl(const QString& key);
    std::optional<QStringList> decodeStringList(const QString& key);
    std::optional<QList<QStringList>> decodeStringListList(const QString& key);
    // nullopt unless the key holds an array whose every element decodes.
    std::optional<std::vector<CodingPtr>> decodeObjectList(const QString& key);
    template <class T>
    std::optional<std::vector<std::shared_ptr<T>>> decodeObjectListOfClass(const QString& key) {
        auto list = decodeObjectList(key);
        if (!list) return std::nullopt;
        std::vector<std::shared_ptr<T>> typed;
        for (auto& object : *list) {
            auto cast = std::dynamic_pointer_cast<T>(object);
            if (!cast) return std::nullopt;
            typed.push_back(std::move(cast));
        }
        return typed;
    }
    // nullopt unless the key holds a dictionary from text to decodable objects.
    std::optional<std::vector<std::pair<QString, CodingPtr>>> decodeObjectMap(const QString& key);
    std::optional<QByteArray> decodeData(const QString& key);
    // nullopt unless the key holds a dictionary from text to plain values.
    std::optional<ArchivedValueMap> decodeValueMap(const QString& key);

    // Marks the decoding as failed (for a factory that finds its keys unusable).
    void failWithError(const QString& message);
    // Takes count from the decoding's allowance of what (for example the settings the factories
    // make): once more than maximum were taken in all, fails the decoding and answers false.
    bool spendAllowance(const QString& what, quint64 count, quint64 maximum);

private:
    KeyedUnarchiver();
    CodingPtr decodeObjectAt(uint64_t uid);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace foundation
