/*
 * Writes graphs of Coding objects as binary property lists in the NSKeyedArchiver format and reads
 * them back. Both directions work on a flat object table where entries name one another by index
 * (UID), and on a "current" dict that receives or supplies the keys while one object is being
 * handled. Objects recurse through encodeWithCoder or a registered factory, which call back into
 * the same coder, so the current dict is saved and restored around each nested object. Reading is
 * bounded in depth, elements and bytes, and the first failure sticks: lookups after it find
 * nothing, so callers check error() before using a result.
 */
#include "platform/foundation/keyed_archive.h"

#include "platform/foundation/binary_plist.h"
#include "platform/foundation/plist_limits.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace foundation {

namespace {

// Written as $archiver and compared in open(), which refuses an archive carrying another name.
const char* const archiverName = "NSKeyedArchiver";
// Written as $version; open() does not look at it when reading.
constexpr quint64 archiveVersion = 100000;
const char* const nullObjectName = "$null";
// The key in $top under which archivedData() stores the root and unarchive() looks for it; both
// have to use the same one.
const char* const rootKey = "root";

const QString arrayClassName = QStringLiteral("NSArray");
// The mutable collection classes and the two string classes are recognised when reading. The
// archiver itself writes arrays and dictionaries under the immutable names and strings as plain
// table entries.
const QString mutableArrayClassName = QStringLiteral("NSMutableArray");
const QString dictionaryClassName = QStringLiteral("NSDictionary");
const QString mutableDictionaryClassName = QStringLiteral("NSMutableDictionary");
const QString stringClassName = QStringLiteral("NSString");
const QString mutableStringClassName = QStringLiteral("NSMutableString");
const QString urlClassName = QStringLiteral("NSURL");
const QString mutableDataClassName = QStringLiteral("NSMutableData");
const QString rootClassName = QStringLiteral("NSObject");

const char* const objectsKey = "NS.objects";
const char* const keysKey = "NS.keys";
const char* const stringKey = "NS.string";
const char* const bytesKey = "NS.bytes";
const char* const urlBaseKey = "NS.base";
const char* const urlRelativeKey = "NS.relative";

// Deeper object graphs than this are refused rather than risking the stack.
constexpr int maximumDecodingDepth = 512;
// A keyed archive is flat: objects refer to one another by UID, so its property list nests a few
// levels only, and each object is stored once.
constexpr int maximumPlistDepth = 32;
// This and the depth above are checked on the raw bytes before libplist builds its tree, whereas
// the element limit below is charged step by step while values are decoded.
constexpr quint64 maximumPlistNodes = 2'000'000;
// What one decoding may unfold into, counted at every use: one stored list or text can be named
// by any number of objects, and each use copies it. Far above any real project.
constexpr quint64 maximumDecodedElements = 4'000'000;

// The archiver reserves keys that start with "$"; such a coder key gets one more "$".
QByteArray storedKey(const QString& key) {
    QByteArray utf8 = key.toUtf8();
    // For example "$top" is stored as "$$top", while "name" stays as it is. Writing and lookup
    // both go through this function, so the change never shows to a coder.
    if (utf8.startsWith('$')) utf8.prepend('$');
    return utf8;
}

// Copies the node's text; the pointer libplist lends belongs to the tree and must not be freed
// here. The length counts UTF-8 bytes, not QString characters. A node without text gives a null
// QString.
QString nodeString(plist_t node) {
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    if (!text || length > static_cast<uint64_t>(std::numeric_limits<qsizetype>::max())) return QString();
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

// A null node matches no type, so the result of a failed dict lookup can be passed straight in.
// Most of the decoding below relies on this instead of testing for null itself.
bool isType(plist_t node, plist_type type) { return node && plist_get_node_type(node) == type; }

// Reads a reference in either form, and gives nullopt for a missing node or anything that is not a
// reference.
std::optional<uint64_t> uidValue(plist_t node) {
    uint64_t uid = 0;
    if (isType(node, PLIST_UID)) {
        plist_get_uid_val(node, &uid);
        return uid;
    }
    // The XML form writes a UID as a dict with the one key "CF$UID".
    if (isType(node, PLIST_DICT) && plist_dict_get_size(node) == 1) {
        // A dict holding just CF$UID = 5 reads as UID 5. A one-key dict with some other key finds
        // no value here and is not a reference.
        plist_t value = plist_dict_get_item(node, "CF$UID");
        if (!isType(value, PLIST_UINT)) return std::nullopt;
        plist_get_uint_val(value, &uid);
        return uid;
    }
    return std::nullopt;
}

// Number kinds convert into one another, as the platform's number decoding does.
std::optional<double> numberValue(plist_t node) {
    if (isType(node, PLIST_BOOLEAN)) return plist_bool_val_is_true(node) ? 1.0 : 0.0;
    if (isType(node, PLIST_REAL)) {
        double real = 0;
        plist_get_real_val(node, &real);
        return real;
    }
    if (isType(node, PLIST_UINT)) {
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        // The bits are read as signed to undo what encodeInt64 does: -1 is stored as 64 set bits
        // and comes back as -1.0 rather than about 1.8e19.
        return static_cast<double>(static_cast<qint64>(bits));
    }
    return std::nullopt;
}

// The elements of an array node in order. libplist's indexed access walks the list from its
// start, so reading element by element through it would be quadratic in the array's length.
std::vector<plist_t> arrayItems(plist_t array) {
    std::vector<plist_t> items;
    items.reserve(plist_array_get_size(array));
    plist_array_iter iterator = nullptr;
    plist_array_new_iter(array, &iterator);
    // Without an iterator the list is returned empty, so the caller sees an array with no
    // elements.
    if (!iterator) return items;
    for (plist_t item = nullptr;;) {
        plist_array_next_item(array, iterator, &item);
        if (!item) break;
        items.push_back(item);
    }
    // The iterator is a separate allocation that the caller of libplist has to release. The
    // collected nodes still belong to the array and live as long as its tree.
    std::free(iterator);
    return items;
}

// Frees a whole tree from its root, children included. Nodes obtained by lookup are borrowed from
// that tree and must never be given to an owner of this kind.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistOwner = std::unique_ptr<void, PlistDeleter>;

}  // namespace

// ---- KeyedArchiver ----

struct KeyedArchiver::State {
    // $objects by UID.
    std::vector<PlistNode> objects;
    // Becomes $top, the dict that receives keys encoded while no object is being written.
    PlistNode top = PlistNode::dictionary();
    // The object whose keys are being encoded, by UID; none while encoding into $top. A UID, since the
    // objects move as more are added.
    std::optional<uint64_t> current;
    // Identity is the object's address: two equal but separate objects get two entries, while one
    // object referenced twice gets one.
    std::map<const Coding*, uint64_t> objectUids;
    std::vector<CodingPtr> keptAlive;  // so that no encoded address is reused while encoding
    // Strings and classes are shared by value, so encoding the same text twice yields the same UID
    // and one table entry.
    std::map<QString, uint64_t> stringUids;
    std::map<QString, uint64_t> classUids;

    // Entry 0 is the null marker, which makes UID 0 mean "nothing" throughout. The first real
    // entry therefore gets UID 1, and this push has to come before any other.
    State() { objects.push_back(PlistNode::string(QString::fromLatin1(nullObjectName))); }

    // Claims the next UID with an empty dict, so that references to the object can be written
    // before its contents exist.
    uint64_t reserve() {
        objects.push_back(PlistNode::dictionary());
        return objects.size() - 1;
    }

    // A UID is the entry's index in the table. Entries are never removed or reordered, since that
    // would redirect every reference already written.
    uint64_t add(PlistNode node) {
        objects.push_back(std::move(node));
        return objects.size() - 1;
    }

    // Looks the target up by index at the moment of writing. A reference to it held across an
    // add() could dangle once the vector grows.
    void set(const QString& key, PlistNode node) { (current ? objects[*current] : top).set(storedKey(key), std::move(node)); }

    uint64_t stringUid(const QString& string) {
        const auto found = stringUids.find(string);
        if (found != stringUids.end()) return found->second;
        const uint64_t uid = add(PlistNode::string(string));
        stringUids.emplace(string, uid);
        return uid;
    }

    // Gives the UID of the dict describing a class, adding it on first use. The $classes chain is
    // the class itself followed by the root class, with no classes in between.
    uint64_t classUid(const QString& className) {
        const auto found = classUids.find(className);
        if (found != classUids.end()) return found->second;
        PlistNode classDict = PlistNode::dictionary();
        classDict.set("$classname", PlistNode::string(className));
        PlistNode classes = PlistNode::array();
        classes.append(PlistNode::string(className));
        classes.append(PlistNode::string(rootClassName));
        classDict.set("$classes", std::move(classes));
        const uint64_t uid = add(std::move(classDict));
        classUids.emplace(className, uid);
        return uid;
    }

    // A new object dict of a class; the caller fills it.
    PlistNode newObject(const QString& className) {
        // The dict is not in the table yet, but its class may just have been added there. The
        // object thus ends up after its class unless its slot was reserved beforehand.
        PlistNode dict = PlistNode::dictionary();
        dict.set("$class", PlistNode::uid(classUid(className)));
        return dict;
    }

    static PlistNode uidArray(const std::vector<uint64_t>& uids) {
        PlistNode array = PlistNode::array();
        for (const uint64_t uid : uids) array.append(PlistNode::uid(uid));
        return array;
    }

    // Data is not shared the way strings are: equal byte arrays encoded twice take two entries.
    uint64_t dataUid(const QByteArray& bytes) { return add(PlistNode::data(bytes)); }

    // Stores a scalar as a table entry of its own, because the lists of an archived dictionary
    // hold UIDs and not values. Scalars encoded directly under a key stay inline in their object's
    // dict.
    uint64_t valueUid(const ArchivedValue& value) {
        if (const auto* text = std::get_if<QString>(&value)) return stringUid(*text);
        if (const auto* bytes = std::get_if<QByteArray>(&value)) return dataUid(*bytes);
        if (const auto* integer = std::get_if<qint64>(&value)) return add(PlistNode::integer(static_cast<uint64_t>(*integer)));
        if (const auto* real = std::get_if<double>(&value)) return add(PlistNode::real(*real));
        // Whatever the tests above did not match ends here, and std::get throws unless it is a
        // bool. A new alternative in ArchivedValue needs its own branch before this line.
        return add(PlistNode::boolean(std::get<bool>(value)));
    }

    // Keys and objects are two parallel lists: entry i of one belongs to entry i of the other, so
    // both must have the same length. The parameter objectUids hides the member map of that name.
    uint64_t dictionaryUid(const std::vector<uint64_t>& keyUids, const std::vector<uint64_t>& objectUids) {
        PlistNode dict = newObject(dictionaryClassName);
        dict.set(keysKey, uidArray(keyUids));
        dict.set(objectsKey, uidArray(objectUids));
        return add(std::move(dict));
    }

    // Each call adds a new array object, even for elements that were archived as a list before.
    uint64_t arrayUid(const std::vector<uint64_t>& elementUids) {
        PlistNode dict = newObject(arrayClassName);
        dict.set(objectsKey, uidArray(elementUids));
        return add(std::move(dict));
    }

    uint64_t stringArrayUid(const QStringList& strings) {
        std::vector<uint64_t> uids;
        uids.reserve(static_cast<size_t>(strings.size()));
        for (const QString& string : strings) uids.push_back(stringUid(string));
        return arrayUid(uids);
    }
};

KeyedArchiver::KeyedArchiver() : state_(std::make_unique<State>()) {}
KeyedArchiver::~KeyedArchiver() = default;

// Gives the object's UID, archiving it on first sight. The pointer must not be null; the public
// methods filter nulls out first. For the first object in a fresh archiver the reserved slot is 1,
// its class becomes 2, and whatever it encodes next starts at 3.
uint64_t KeyedArchiver::encodeObjectReference(const CodingPtr& object) {
    State& state = *state_;
    const auto found = state.objectUids.find(object.get());
    if (found != state.objectUids.end()) return found->second;
    // Registered before its keys, so that an object reachable from itself is stored once.
    const uint64_t uid = state.reserve();
    state.objectUids.emplace(object.get(), uid);
    state.keptAlive.push_back(object);
    PlistNode dict = state.newObject(object->archiveClassName());
    // newObject() may have added the class and so moved the vector, which is why the slot is
    // reached by index after that call.
    state.objects[uid] = std::move(dict);
    // encodeWithCoder() may come back here for nested objects. Restoring the outer UID sends the
    // parent's remaining keys to the parent again, or to $top for the outermost object.
    const std::optional<uint64_t> outer = state.current;
    state.current = uid;
    object->encodeWithCoder(*this);
    state.current = outer;
    return uid;
}

void KeyedArchiver::encodeObject(const QString& key, const CodingPtr& object) {
    // A null object leaves its key out altogether, and decodeObject() returns null for a missing
    // key, so null survives the round trip.
    if (!object) return;
    // The object is archived completely before its reference is set; by then the current dict is
    // the caller's again.
    const uint64_t uid = encodeObjectReference(object);
    state_->set(key, PlistNode::uid(uid));
}

void KeyedArchiver::encodeString(const QString& key, const QString& value) {
    state_->set(key, PlistNode::uid(state_->stringUid(value)));
}

// Booleans and numbers are written into the current dict itself, without a UID. The matching
// decode methods read the key's value directly.
void KeyedArchiver::encodeBool(const QString& key, bool value) { state_->set(key, PlistNode::boolean(value)); }

void KeyedArchiver::encodeInt64(const QString& key, qint64 value) {
    // Stored in the integer's two's-complement bits; negative numbers take eight bytes.
    state_->set(key, PlistNode::integer(static_cast<uint64_t>(value)));
}

void KeyedArchiver::encodeFloat(const QString& key, float value) { state_->set(key, PlistNode::real(value)); }
void KeyedArchiver::encodeDouble(const QString& key, double value) { state_->set(key, PlistNode::real(value)); }

// Writes the complete encoded URL as the relative part and UID 0, the null entry, as its base. On
// reading, urlAt() then has no base to resolve against.
void KeyedArchiver::encodeUrl(const QString& key, const QUrl& url) {
    State& state = *state_;
    const uint64_t relativeUid = state.stringUid(url.toString(QUrl::FullyEncoded));
    PlistNode dict = state.newObject(urlClassName);
    dict.set(urlBaseKey, PlistNode::uid(0));
    dict.set(urlRelativeKey, PlistNode::uid(relativeUid));
    state.set(key, PlistNode::uid(state.add(std::move(dict))));
}

void KeyedArchiver::encodeStringList(const QString& key, const QStringList& strings) {
    state_->set(key, PlistNode::uid(state_->stringArrayUid(strings)));
}

// Each row becomes an array object first, then an outer array refers to the rows. Empty rows are
// kept, so row positions survive.
void KeyedArchiver::encodeStringListList(const QString& key, const QList<QStringList>& rows) {
    std::vector<uint64_t> rowUids;
    rowUids.reserve(static_cast<size_t>(rows.size()));
    for (const QStringList& row : rows) rowUids.push_back(state_->stringArrayUid(row));
    state_->set(key, PlistNode::uid(state_->arrayUid(rowUids)));
}

// Null elements are dropped, so later ones move up: A, null, B is archived as A, B. Positions in
// the list can't be relied on when it may hold nulls.
void KeyedArchiver::encodeObjectList(const QString& key, const std::vector<CodingPtr>& objects) {
    std::vector<uint64_t> uids;
    uids.reserve(objects.size());
    for (const CodingPtr& object : objects) {
        if (object) uids.push_back(encodeObjectReference(object));  // a collection cannot hold nothing
    }
    state_->set(key, PlistNode::uid(state_->arrayUid(uids)));
}

void KeyedArchiver::encodeObjectMap(const QString& key, const std::vector<std::pair<QString, CodingPtr>>& entries) {
    State& state = *state_;
    std::vector<uint64_t> keyUids;
    std::vector<uint64_t> objectUids;
    for (const auto& [name, object] : entries) {
        // Skipped before the name is added, since a key UID without an object UID would shift all
        // later pairs against each other.
        if (!object) continue;
        keyUids.push_back(state.stringUid(name));
        objectUids.push_back(encodeObjectReference(object));
    }
    state.set(key, PlistNode::uid(state.dictionaryUid(keyUids, objectUids)));
}

void KeyedArchiver::encodeData(const QString& key, const QByteArray& bytes) {
    state_->set(key, PlistNode::uid(state_->dataUid(bytes)));
}

// Names are not checked for duplicates; the entries are written pair by pair in the order given.
void KeyedArchiver::encodeValueMap(const QString& key, const ArchivedValueMap& entries) {
    State& state = *state_;
    std::vector<uint64_t> keyUids;
    std::vector<uint64_t> valueUids;
    for (const auto& [name, value] : entries) {
        keyUids.push_back(state.stringUid(name));
        valueUids.push_back(state.valueUid(value));
    }
    state.set(key, PlistNode::uid(state.dictionaryUid(keyUids, valueUids)));
}

// Writes what has been encoded so far. The archiver keeps its contents, so more can be encoded
// afterwards and this called again.
QByteArray KeyedArchiver::encodedData() {
    State& state = *state_;
    // The archive borrows the objects and $top while it is written, and gives them back after.
    PlistNode archive = PlistNode::dictionary();
    archive.set("$version", PlistNode::integer(archiveVersion));
    archive.set("$archiver", PlistNode::string(QString::fromLatin1(archiverName)));
    // The order of these four set() calls matters: $top is the third child and $objects the
    // fourth, and they are fetched back below by the positions 2 and 3.
    archive.set("$top", std::exchange(state.top, PlistNode::dictionary()));
    PlistNode objects = PlistNode::array();
    // The nodes are moved, not copied, which leaves the table full of emptied nodes until it is
    // refilled below. Their order is kept, so every UID still fits.
    for (PlistNode& node : state.objects) objects.append(std::move(node));
    archive.set("$objects", std::move(objects));
    const QByteArray data = binaryPlist(archive);
    std::vector<PlistNode> parts = archive.takeChildren();
    state.top = std::move(parts[2]);
    // Skipping this would leave the UIDs remembered in the string, class and object maps pointing
    // at emptied entries.
    state.objects = parts[3].takeChildren();
    return data;
}

QByteArray KeyedArchiver::archivedData(const CodingPtr& root) {
    KeyedArchiver archiver;
    archiver.encodeObject(QString::fromLatin1(rootKey), root);
    return archiver.encodedData();
}

// ---- ClassRegistry ----

void ClassRegistry::registerClass(const QString& className, DecodeFactory factory) {
    factories_[className] = std::move(factory);
}

void ClassRegistry::registerAlias(const QString& retiredName, const QString& className) {
    aliases_[retiredName] = className;
}

// An alias is looked up first and wins over a factory registered under the same name. It is
// followed one step only: with A leading to B and B to C, asking for A looks for a factory named
// B. The result points into the registry and is valid only while that entry exists; null means the
// class is unknown.
const DecodeFactory* ClassRegistry::factoryFor(const QString& className) const {
    const auto alias = aliases_.find(className);
    const QString& name = alias != aliases_.end() ? alias->second : className;
    const auto found = factories_.find(name);
    return found != factories_.end() ? &found->second : nullptr;
}

// ---- KeyedUnarchiver ----

struct KeyedUnarchiver::State {
    // Progress of one table entry. Decoding marks an entry whose factory is still running, which
    // is how a reference back to it is noticed.
    enum class Progress : quint8 { NotStarted, Decoding, Done };

    // Owns the whole tree. Every plist_t held in this struct is borrowed from it.
    PlistOwner archive;
    std::vector<plist_t> objects;  // $objects by UID
    const ClassRegistry* registry = nullptr;
    plist_t current = nullptr;  // the dict whose keys are being decoded
    // This and decoded run parallel to objects, so a UID that objectAt() accepted can index all
    // three.
    std::vector<Progress> progress;
    std::vector<CodingPtr> decoded;
    // Shared by nested objects and chained URL bases. A URL read at depth 500 can thus follow at
    // most 12 bases before the limit of 512 stops it.
    int depth = 0;
    // The first failure; once set it is never cleared or replaced.
    std::optional<QString> error;

    // Running totals for spendAllowance(), one for each name it is called with.
    std::map<QString, quint64> allowancesSpent;
    quint64 elementsLeft = maximumDecodedElements;
    quint64 bytesLeft = 0;

    bool failed() const { return error.has_value(); }

    // Takes elements and bytes from what the decoding may still unfold into.
    bool spend(quint64 elements, quint64 bytes) {
        // Compared before subtracting, since the unsigned counters would wrap around to a huge
        // allowance. A refused request takes nothing from either counter.
        if (elements > elementsLeft || bytes > bytesLeft) {
            fail(QStringLiteral("archive unfolds into more values than a project can hold"));
            return false;
        }
        elementsLeft -= elements;
        bytesLeft -= bytes;
        return true;
    }

    void fail(const QString& message) {
        // Later failures are often just consequences of the first, so the first message is the one
        // reported.
        if (!error) error = message;
    }

    plist_t valueFor(const QString& key) const {
        // Once anything has failed every key looks absent. A factory that goes on reading gets
        // defaults and nulls, and the decoding winds down quickly.
        if (failed() || !isType(current, PLIST_DICT)) return nullptr;
        return plist_dict_get_item(current, storedKey(key).constData());
    }

    // The $objects entry a UID names; nullptr for $null or after a failure.
    plist_t objectAt(uint64_t uid) {
        // UID 0 is an ordinary null and no error, while a UID past the end is: with 12 entries, 11
        // is the last valid one and 12 fails the decoding.
        if (failed() || uid == 0) return nullptr;
        if (uid >= objects.size()) {
            fail(QStringLiteral("archive refers to object %1 of %2").arg(uid).arg(objects.size()));
            return nullptr;
        }
        return objects[uid];
    }

    // The object a key refers to.
    plist_t referencedObject(const QString& key) {
        const std::optional<uint64_t> uid = uidValue(valueFor(key));
        return uid ? objectAt(*uid) : nullptr;
    }

    // The class name of an object dict; nullopt (and a failure) when its $class is malformed.
    std::optional<QString> classNameOf(plist_t dict) {
        const std::optional<uint64_t> classUid = uidValue(plist_dict_get_item(dict, "$class"));
        if (!classUid) {
            fail(QStringLiteral("archived object without a class"));
            return std::nullopt;
        }
        plist_t classDict = objectAt(*classUid);
        plist_t name = isType(classDict, PLIST_DICT) ? plist_dict_get_item(classDict, "$classname") : nullptr;
        if (!isType(name, PLIST_STRING)) {
            fail(QStringLiteral("archived object with a malformed class"));
            return std::nullopt;
        }
        return nodeString(name);
    }

    // Tests whether a node is an object of one of the named classes. Another well-formed class
    // simply gives false, but a dict whose class can't be read fails the whole decoding.
    bool isClassDict(plist_t dict, std::initializer_list<const QString*> names) {
        if (!isType(dict, PLIST_DICT)) return false;
        const std::optional<QString> className = classNameOf(dict);
        if (!className) return false;
        for (const QString* name : names) {
            if (*className == *name) return true;
        }
        return false;
    }

    // Accepts a plain string entry or a string object that wraps its text under NS.string.
    // Anything else, null included, gives nullopt without a failure of its own.
    std::optional<QString> stringAt(plist_t node) {
        if (!isType(node, PLIST_STRING) && isClassDict(node, {&stringClassName, &mutableStringClassName}))
            node = plist_dict_get_item(node, stringKey);
        if (!isType(node, PLIST_STRING)) return std::nullopt;
        uint64_t length = 0;
        plist_get_string_ptr(node, &length);
        // Paid for before the copy is made, and again at each use: a text of 1,000 bytes named by
        // 50 objects costs 50,000.
        if (!spend(0, length)) return std::nullopt;
        return nodeString(node);
    }

    // The element UIDs of an array object (or of one array of a dictionary object).
    std::optional<std::vector<uint64_t>> uidList(plist_t container, const char* arrayKey) {
        plist_t array = plist_dict_get_item(container, arrayKey);
        if (!isType(array, PLIST_ARRAY)) return std::nullopt;
        const std::vector<plist_t> items = arrayItems(array);
        // An array of 1,000 elements read through ten references costs 10,000 elements, because
        // the charge is per reading and not per stored array.
        if (!spend(items.size(), 0)) return std::nullopt;
        std::vector<uint64_t> uids;
        uids.reserve(items.size());
        for (plist_t item : items) {
            const std::optional<uint64_t> uid = uidValue(item);
            if (!uid) return std::nullopt;
            uids.push_back(*uid);
        }
        return uids;
    }

    std::optional<std::vector<uint64_t>> arrayElements(plist_t node) {
        if (!isClassDict(node, {&arrayClassName, &mutableArrayClassName})) return std::nullopt;
        return uidList(node, objectsKey);
    }

    // One element that is not a string, a null entry included, discards the whole list instead of
    // leaving a gap.
    std::optional<QStringList> stringListAt(plist_t node) {
        const auto elements = arrayElements(node);
        if (!elements) return std::nullopt;
        QStringList strings;
        strings.reserve(static_cast<qsizetype>(elements->size()));
        for (const uint64_t uid : *elements) {
            std::optional<QString> string = stringAt(objectAt(uid));
            if (!string) return std::nullopt;
            strings.append(std::move(*string));
        }
        return strings;
    }

    std::optional<QByteArray> dataAt(plist_t node) {
        // Bytes are stored either as a plain data entry or inside a mutable data object, which is
        // unwrapped here.
        if (!isType(node, PLIST_DATA) && isClassDict(node, {&mutableDataClassName})) node = plist_dict_get_item(node, bytesKey);
        if (!isType(node, PLIST_DATA)) return std::nullopt;
        uint64_t length = 0;
        const char* bytes = plist_get_data_ptr(node, &length);
        if (!spend(0, length)) return std::nullopt;
        return QByteArray(bytes, static_cast<qsizetype>(length));
    }

    // Picks the alternative from the stored type, trying text, then bytes, then scalars. The
    // number kinds are kept apart here, so an integer 1 stays a qint64 and does not turn into a
    // double or a bool.
    std::optional<ArchivedValue> valueAt(plist_t node) {
        if (std::optional<QString> text = stringAt(node)) return ArchivedValue(std::move(*text));
        if (std::optional<QByteArray> bytes = dataAt(node)) return ArchivedValue(std::move(*bytes));
        if (isType(node, PLIST_BOOLEAN)) return ArchivedValue(plist_bool_val_is_true(node) != 0);
        if (isType(node, PLIST_REAL)) return ArchivedValue(numberValue(node).value_or(0));
        if (isType(node, PLIST_UINT)) {
            uint64_t bits = 0;
            plist_get_uint_val(node, &bits);
            return ArchivedValue(static_cast<qint64>(bits));
        }
        return std::nullopt;
    }

    // The key and object UIDs of a dictionary object, pairwise.
    std::optional<std::pair<std::vector<uint64_t>, std::vector<uint64_t>>> dictionaryEntries(plist_t node) {
        if (!isClassDict(node, {&dictionaryClassName, &mutableDictionaryClassName})) return std::nullopt;
        auto keyUids = uidList(node, keysKey);
        auto objectUids = uidList(node, objectsKey);
        // Lists of different lengths can't be paired, so the whole dictionary is rejected. Callers
        // may then index both lists with one counter.
        if (!keyUids || !objectUids || keyUids->size() != objectUids->size()) return std::nullopt;
        return std::pair(std::move(*keyUids), std::move(*objectUids));
    }

    // Resolves a URL against its base, if it has one, by recursion. A relative part "b" over a
    // base with the path /a/ gives the path /a/b. Text that strict parsing rejects gives nullopt
    // without failing the decoding.
    std::optional<QUrl> urlAt(plist_t node) {
        if (!isClassDict(node, {&urlClassName})) return std::nullopt;
        const std::optional<uint64_t> relativeUid = uidValue(plist_dict_get_item(node, urlRelativeKey));
        const std::optional<QString> relative = relativeUid ? stringAt(objectAt(*relativeUid)) : std::nullopt;
        if (!relative) return std::nullopt;
        QUrl url(*relative, QUrl::StrictMode);
        if (!url.isValid()) return std::nullopt;
        const std::optional<uint64_t> baseUid = uidValue(plist_dict_get_item(node, urlBaseKey));
        if (baseUid && *baseUid != 0) {
            plist_t baseNode = objectAt(*baseUid);
            // A base that is itself must not recurse forever.
            if (baseNode == node || ++depth > maximumDecodingDepth) {
                fail(QStringLiteral("archived URL nested too deeply"));
                return std::nullopt;
            }
            const std::optional<QUrl> base = urlAt(baseNode);
            --depth;
            if (!base) return std::nullopt;
            url = base->resolved(url);
        }
        return url;
    }
};

KeyedUnarchiver::KeyedUnarchiver() : state_(std::make_unique<State>()) {}
KeyedUnarchiver::~KeyedUnarchiver() = default;

namespace {

// Adds the common prefix to a message; error() uses it too, so failures from opening and from
// decoding read alike.
std::unexpected<ArchiveError> archiveError(const QString& message) {
    return std::unexpected(ArchiveError{QStringLiteral("Cannot read the archive: %1").arg(message)});
}

}  // namespace

// The size has to fit 32 bits because plist_from_memory() takes its length in that type; a larger
// one would be cut short by the cast in open().
bool KeyedUnarchiver::withinReadingLimits(const QByteArray& data, quint64 maximumDecodedBytes) {
    // The reader's own tree counts against the allowance too: it copies a shared text or data at every use.
    return !data.isEmpty() && static_cast<quint64>(data.size()) <= std::numeric_limits<uint32_t>::max() &&
           plistWithinLimits(data, maximumPlistDepth, maximumPlistNodes, maximumDecodedBytes);
}

std::expected<std::unique_ptr<KeyedUnarchiver>, ArchiveError> KeyedUnarchiver::open(const QByteArray& data,
                                                                                    const ClassRegistry& registry,
                                                                                    quint64 maximumDecodedBytes) {
    // Repeats part of withinReadingLimits() in order to give empty or oversized input its own
    // message.
    if (data.isEmpty() || static_cast<quint64>(data.size()) > std::numeric_limits<uint32_t>::max())
        return archiveError(QStringLiteral("not a property list"));
    if (!withinReadingLimits(data, maximumDecodedBytes))
        return archiveError(QStringLiteral("malformed, too deeply nested or too large property list"));

    std::unique_ptr<KeyedUnarchiver> coder(new KeyedUnarchiver());
    State& state = *coder->state_;
    state.bytesLeft = maximumDecodedBytes;
    plist_t archive = nullptr;
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &archive);
    // Ownership is taken before any check, so each early return below frees the tree together with
    // the coder. A failed parse leaves a null pointer, which the type check after this catches.
    state.archive.reset(archive);
    if (!isType(archive, PLIST_DICT)) return archiveError(QStringLiteral("not a property list"));

    plist_t archiver = plist_dict_get_item(archive, "$archiver");
    if (!isType(archiver, PLIST_STRING) || nodeString(archiver) != QLatin1String(archiverName))
        return archiveError(QStringLiteral("not a keyed archive"));
    plist_t objects = plist_dict_get_item(archive, "$objects");
    plist_t top = plist_dict_get_item(archive, "$top");
    if (!isType(objects, PLIST_ARRAY)) return archiveError(QStringLiteral("no object table"));
    if (!isType(top, PLIST_DICT)) return archiveError(QStringLiteral("no top object"));

    state.objects = arrayItems(objects);
    // The registry is kept by address, not copied, so it must outlive the coder that open()
    // returns.
    state.registry = &registry;
    state.progress.assign(state.objects.size(), State::Progress::NotStarted);
    state.decoded.resize(state.objects.size());
    // Decoding starts in $top, so the first decode calls of the caller read the archive's
    // top-level keys.
    state.current = top;
    return coder;
}

std::expected<CodingPtr, ArchiveError> KeyedUnarchiver::unarchive(const QByteArray& data, const ClassRegistry& registry) {
    auto coder = open(data, registry);
    if (!coder) return std::unexpected(coder.error());
    CodingPtr root = (*coder)->decodeObject(QString::fromLatin1(rootKey));
    // Asked before looking at the root: a failure also makes the root null, and its message says
    // more than "no root object".
    if (auto error = (*coder)->error()) return std::unexpected(*error);
    if (!root) return archiveError(QStringLiteral("no root object"));
    return root;
}

std::optional<ArchiveError> KeyedUnarchiver::error() const {
    if (!state_->error) return std::nullopt;
    return archiveError(*state_->error).error();
}

// Returns the one instance for a UID, building it on first use, so references shared in the
// archive are shared again in memory. Null without a failure means the null entry or a plain
// value; other causes are recorded as errors.
CodingPtr KeyedUnarchiver::decodeObjectAt(uint64_t uid) {
    State& state = *state_;
    plist_t node = state.objectAt(uid);
    if (!node) return nullptr;
    switch (state.progress[uid]) {
        case State::Progress::Done: return state.decoded[uid];
        case State::Progress::Decoding:
            // The object isn't finished while its factory runs, so there is nothing to hand out
            // yet. The archiver can write such a cycle, but reading one is refused.
            state.fail(QStringLiteral("archived object %1 refers to itself").arg(uid));
            return nullptr;
        case State::Progress::NotStarted: break;
    }
    if (!isType(node, PLIST_DICT)) return nullptr;  // a string or number, not an object
    const std::optional<QString> className = state.classNameOf(node);
    if (!className) return nullptr;
    const DecodeFactory* factory = state.registry->factoryFor(*className);
    if (!factory) {
        // Reached only when no factory is registered for the name, so a registered factory takes
        // precedence even for these classes.
        for (const QString* builtIn : {&arrayClassName, &mutableArrayClassName, &dictionaryClassName,
                                       &mutableDictionaryClassName, &stringClassName, &mutableStringClassName,
                                       &urlClassName}) {
            if (*className == *builtIn) return nullptr;  // a value, not an object of ours
        }
        state.fail(QStringLiteral("unknown class \"%1\"").arg(*className));
        return nullptr;
    }
    if (state.depth >= maximumDecodingDepth) {
        state.fail(QStringLiteral("archived objects nested too deeply"));
        return nullptr;
    }

    state.progress[uid] = State::Progress::Decoding;
    plist_t outer = state.current;
    // From here the factory's key lookups read this object's dict. The previous dict must come
    // back afterwards, or the parent would go on reading its keys from the child.
    state.current = node;
    ++state.depth;
    CodingPtr object = (*factory)(*this);
    --state.depth;
    state.current = outer;
    // Tested before the null check so that the cause found deeper down is kept. An object built
    // from defaults after a failure is dropped here as well.
    if (state.failed()) return nullptr;
    if (!object) {
        state.fail(QStringLiteral("class \"%1\" refused its archived object").arg(*className));
        return nullptr;
    }
    // Marked done only now that the object is complete; later references return the stored pointer
    // without running the factory again.
    state.progress[uid] = State::Progress::Done;
    state.decoded[uid] = object;
    return object;
}

// True also for a key that refers to the null entry, as it asks whether the key is there and not
// whether it leads to anything. After a failure it is false for every key.
bool KeyedUnarchiver::containsValue(const QString& key) const { return state_->valueFor(key) != nullptr; }

CodingPtr KeyedUnarchiver::decodeObject(const QString& key) {
    const std::optional<uint64_t> uid = uidValue(state_->valueFor(key));
    return uid ? decodeObjectAt(*uid) : nullptr;
}

// Expects the key to hold a reference, as encodeString() writes it. Text stored directly under the
// key gives nullopt.
std::optional<QString> KeyedUnarchiver::decodeString(const QString& key) {
    return state_->stringAt(state_->referencedObject(key));
}

// Any nonzero number counts as true, and a missing key reads as false.
bool KeyedUnarchiver::decodeBool(const QString& key) { return decodeDouble(key) != 0; }

// Integers are taken from their bits and not through double, which is exact only up to 2^53:
// 9007199254740993 would come back as 9007199254740992.
qint64 KeyedUnarchiver::decodeInt64(const QString& key) {
    plist_t node = state_->valueFor(key);
    if (isType(node, PLIST_UINT)) {
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        return static_cast<qint64>(bits);
    }
    const double real = decodeDouble(key);
    // Out-of-range reals have no integer; they read as 0 like any unusable value.
    if (!(real > -9223372036854775808.0 && real < 9223372036854775808.0)) return 0;
    return static_cast<qint64>(real);
}

float KeyedUnarchiver::decodeFloat(const QString& key) { return static_cast<float>(decodeDouble(key)); }

// Missing keys and values that are no numbers read as 0. Callers that must tell these from a
// stored 0 can ask containsValue() first.
double KeyedUnarchiver::decodeDouble(const QString& key) { return numberValue(state_->valueFor(key)).value_or(0); }

std::optional<QUrl> KeyedUnarchiver::decodeUrl(const QString& key) { return state_->urlAt(state_->referencedObject(key)); }

std::optional<QStringList> KeyedUnarchiver::decodeStringList(const QString& key) {
    return state_->stringListAt(state_->referencedObject(key));
}

// All or nothing: one row that is not a list of strings makes the whole result nullopt.
std::optional<QList<QStringList>> KeyedUnarchiver::decodeStringListList(const QString& key) {
    State& state = *state_;
    const auto rowUids = state.arrayElements(state.referencedObject(key));
    if (!rowUids) return std::nullopt;
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(rowUids->size()));
    for (const uint64_t uid : *rowUids) {
        std::optional<QStringList> row = state.stringListAt(state.objectAt(uid));
        if (!row) return std::nullopt;
        rows.append(std::move(*row));
    }
    return rows;
}

std::optional<std::vector<CodingPtr>> KeyedUnarchiver::decodeObjectList(const QString& key) {
    const auto uids = state_->arrayElements(state_->referencedObject(key));
    if (!uids) return std::nullopt;
    std::vector<CodingPtr> objects;
    objects.reserve(uids->size());
    for (const uint64_t uid : *uids) {
        CodingPtr object = decodeObjectAt(uid);
        // A null element makes the list unusable, even when it recorded no failure. The archiver
        // drops nulls before writing, so its own lists hold none.
        if (!object) return std::nullopt;
        objects.push_back(std::move(object));
    }
    return objects;
}

// Returns the pairs in stored order and keeps repeated names; a caller that needs unique names has
// to check for them.
std::optional<std::vector<std::pair<QString, CodingPtr>>> KeyedUnarchiver::decodeObjectMap(const QString& key) {
    State& state = *state_;
    const auto dictionary = state.dictionaryEntries(state.referencedObject(key));
    if (!dictionary) return std::nullopt;
    const auto& [keyUids, objectUids] = *dictionary;
    std::vector<std::pair<QString, CodingPtr>> entries;
    entries.reserve(keyUids.size());
    for (size_t i = 0; i < keyUids.size(); ++i) {
        std::optional<QString> name = state.stringAt(state.objectAt(keyUids[i]));
        if (!name) return std::nullopt;
        CodingPtr object = decodeObjectAt(objectUids[i]);
        if (!object) return std::nullopt;
        entries.emplace_back(std::move(*name), std::move(object));
    }
    return entries;
}

std::optional<QByteArray> KeyedUnarchiver::decodeData(const QString& key) {
    return state_->dataAt(state_->referencedObject(key));
}

std::optional<ArchivedValueMap> KeyedUnarchiver::decodeValueMap(const QString& key) {
    State& state = *state_;
    const auto dictionary = state.dictionaryEntries(state.referencedObject(key));
    if (!dictionary) return std::nullopt;
    const auto& [keyUids, valueUids] = *dictionary;
    ArchivedValueMap entries;
    entries.reserve(keyUids.size());
    for (size_t i = 0; i < keyUids.size(); ++i) {
        std::optional<QString> name = state.stringAt(state.objectAt(keyUids[i]));
        std::optional<ArchivedValue> value = state.valueAt(state.objectAt(valueUids[i]));
        // One unreadable name or value rejects the whole map, so a partly read map is never
        // returned.
        if (!name || !value) return std::nullopt;
        entries.emplace_back(std::move(*name), std::move(*value));
    }
    return entries;
}

// Lets a factory stop the whole decoding with its own reason. If something failed earlier, that
// message stays and this one is dropped.
void KeyedUnarchiver::failWithError(const QString& message) { state_->fail(message); }

// Counts use against a limit the caller chooses, summed over the whole decoding under the given
// name. With 8 spent of 10, a count of 3 exceeds the remaining 2 and fails, while 2 still passes.
bool KeyedUnarchiver::spendAllowance(const QString& what, quint64 count, quint64 maximum) {
    quint64& spent = state_->allowancesSpent[what];
    // Subtracting instead of adding keeps a huge count from overflowing the sum. The min() covers
    // a later call with a smaller maximum: with 8 spent and a maximum of 5, the remainder is 0 and
    // doesn't wrap around.
    if (count > maximum - std::min(spent, maximum)) {
        state_->fail(QStringLiteral("more %1 than a project can hold (%2)").arg(what).arg(maximum));
        return false;
    }
    spent += count;
    return true;
}

}  // namespace foundation
