/*
 * Checks the archive writer and reader against each other, and uses libplist as a second opinion
 * on the bytes between them. Round-trip tests fill a Node, turn it into bytes with archivedData()
 * and rebuild it through a registry whose factory is Node::decode. Layout tests parse the bytes
 * with libplist and follow UIDs as indexes into $objects. Tests of bad input go the other way:
 * they assemble or alter a plist tree by hand, serialize it and expect unarchive() to refuse it.
 * The last two tests put keys directly on the archiver and read them back through open(), with no
 * object of their own as root.
 */
#include "platform/foundation/keyed_archive.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <QElapsedTimer>

#include <functional>

using namespace foundation;

namespace {

// An archivable object that uses every kind of key.
struct Node : Coding {
    // A field rather than a constant, so a test can store the same keys under another class name;
    // the alias test relies on this.
    QString className = QStringLiteral("Node");
    QString name;
    bool flag = false;
    qint64 count = 0;
    float ratio = 0;
    double weight = 0;
    // Unlike the lists, which are written even when empty, an unset URL leaves its key out, and
    // decode() reads the missing key back as nullopt.
    std::optional<QUrl> url;
    QStringList tags;
    QList<QStringList> rows;
    std::vector<CodingPtr> children;
    std::vector<std::pair<QString, CodingPtr>> named;
    CodingPtr child;

    QString archiveClassName() const override { return className; }
    // The key names here must match those in decode() exactly. Default values are written too, so
    // a test can look up Flag or Named on a node that never set them; only an unset URL and a null
    // Child leave no key.
    void encodeWithCoder(KeyedArchiver& coder) const override {
        coder.encodeString("Name", name);
        coder.encodeBool("Flag", flag);
        coder.encodeInt64("Count", count);
        coder.encodeFloat("Ratio", ratio);
        coder.encodeDouble("Weight", weight);
        if (url) coder.encodeUrl("URL", *url);
        coder.encodeStringList("Tags", tags);
        coder.encodeStringListList("Rows", rows);
        coder.encodeObjectList("Children", children);
        coder.encodeObjectMap("Named", named);
        coder.encodeObject("Child", child);
    }

    // Fields are looked up by key name, so the order need not follow encodeWithCoder(). The
    // value_or() fallbacks turn a missing or unusable key into an empty field and the factory
    // still returns a node. A damaged archive is therefore refused only through the fault the
    // coder itself records, not through anything this function reports.
    static CodingPtr decode(KeyedUnarchiver& coder) {
        auto node = std::make_shared<Node>();
        node->name = coder.decodeString("Name").value_or(QString());
        node->flag = coder.decodeBool("Flag");
        node->count = coder.decodeInt64("Count");
        node->ratio = coder.decodeFloat("Ratio");
        node->weight = coder.decodeDouble("Weight");
        node->url = coder.decodeUrl("URL");
        node->tags = coder.decodeStringList("Tags").value_or(QStringList());
        node->rows = coder.decodeStringListList("Rows").value_or(QList<QStringList>());
        node->children = coder.decodeObjectList("Children").value_or(std::vector<CodingPtr>());
        node->named = coder.decodeObjectMap("Named").value_or(std::vector<std::pair<QString, CodingPtr>>());
        node->child = coder.decodeObject("Child");
        return node;
    }
};

// Returned by value, so each test can extend its own copy. Passed as a temporary to unarchive(),
// it lives until the end of that full expression, which covers the whole decoding.
ClassRegistry nodeRegistry() {
    ClassRegistry registry;
    registry.registerClass("Node", &Node::decode);
    return registry;
}

// A failed decoding is recorded with EXPECT, since ASSERT cannot be used in a function that
// returns a value. Callers get nullptr then, or when the root is not a Node, and must assert the
// result before using it.
std::shared_ptr<Node> unarchiveNode(const QByteArray& data) {
    auto result = KeyedUnarchiver::unarchive(data, nodeRegistry());
    EXPECT_TRUE(result.has_value()) << (result ? "" : result.error().message.toStdString());
    return result ? std::dynamic_pointer_cast<Node>(*result) : nullptr;
}

// plist_free() releases a node with everything below it, so only the root of a tree may be owned
// this way. Nodes obtained with plist_dict_get_item() or plist_array_get_item() belong to their
// parent and stay raw pointers.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

// The root starts as null, so bytes that do not parse give an empty Plist instead of an undefined
// pointer.
Plist readPlist(const QByteArray& data) {
    plist_t root = nullptr;
    plist_from_memory(data.constData(), static_cast<uint32_t>(data.size()), &root);
    return Plist(root);
}

// Only reads the tree; the caller keeps ownership of root. The bytes are copied into the
// QByteArray before the library's buffer is released.
QByteArray binary(plist_t root) {
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    QByteArray data(bytes, static_cast<qsizetype>(length));
    plist_to_bin_free(bytes);
    return data;
}

// A node of another type records a failure but does not stop the test; the result is then 0, which
// is the index of the $null entry.
uint64_t uidOf(plist_t node) {
    uint64_t uid = 0;
    EXPECT_EQ(plist_get_node_type(node), PLIST_UID);
    plist_get_uid_val(node, &uid);
    return uid;
}

// Answers a null string for a node that is not text, so a loop may run over the mixed entries of
// $objects without checking types first. The text pointer still belongs to the node and must not
// be freed.
QString stringOf(plist_t node) {
    if (plist_get_node_type(node) != PLIST_STRING) return QString();
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

}  // namespace

TEST(KeyedArchive, RoundTripKeepsEveryValueKind) {
    auto leaf = std::make_shared<Node>();
    leaf->name = "leaf";
    auto root = std::make_shared<Node>();
    // Covers text that is not ASCII, including a character that takes two UTF-16 units in a
    // QString.
    root->name = QStringLiteral("root/é 😀");
    root->flag = true;
    // Negative and too large for 32 bits, so a writer or reader that narrowed or dropped the sign
    // would be noticed.
    root->count = -1234567890123;
    root->ratio = 0.1f;
    root->weight = 1.0 / 3.0;
    root->url = QUrl::fromLocalFile("/a/b c.png");
    // The empty text in the middle must keep its place; a reader that skipped it would return two
    // tags instead of three. The empty row below checks the same for nested lists.
    root->tags = {"one", "", "three"};
    root->rows = {{"a", "b"}, {}, {"c"}};
    root->children = {leaf, std::make_shared<Node>()};
    root->named = {{"first", leaf}, {"second", std::make_shared<Node>()}};

    const auto back = unarchiveNode(KeyedArchiver::archivedData(root));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, root->name);
    EXPECT_TRUE(back->flag);
    EXPECT_EQ(back->count, root->count);
    // Exact comparison is right although 0.1 has no exact binary form: a float widened to double
    // and narrowed again gives the same float.
    EXPECT_EQ(back->ratio, 0.1f);
    EXPECT_EQ(back->weight, 1.0 / 3.0);
    EXPECT_EQ(back->url, root->url);
    EXPECT_EQ(back->tags, root->tags);
    EXPECT_EQ(back->rows, root->rows);
    ASSERT_EQ(back->children.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<Node>(back->children[0])->name, "leaf");
    ASSERT_EQ(back->named.size(), 2u);
    EXPECT_EQ(back->named[1].first, "second");
    // The child was never set, so its key is absent and must read back as null rather than as a
    // default node.
    EXPECT_FALSE(back->child);
}

// The archive is written by our own writer; libplist, which reads it, writes the same bytes for what
// it read, so files saved now are the files saved before. The table of distinct texts is large enough
// for three-byte references.
TEST(KeyedArchive, BytesAreTheLibraryWritersAndATableOfDistinctTextsReadsBack) {
    auto root = std::make_shared<Node>();
    root->name = QStringLiteral("root/\u00e9 \U0001F600");
    root->flag = true;
    root->count = -1234567890123;
    root->ratio = 0.1f;
    root->weight = 0.5;
    root->url = QUrl::fromLocalFile("/a/b c.png");
    root->tags = {"one", "", "one"};
    root->child = std::make_shared<Node>();
    // The 25,000 rows bring 50,000 distinct texts and 25,000 row arrays, at least 75,000 plist
    // objects, which is more than the 65,536 that two-byte references can number.
    for (int row = 0; row < 25'000; ++row) root->rows.append({QStringLiteral("name %1").arg(row), QStringLiteral("line %1").arg(row)});
    const QByteArray data = KeyedArchiver::archivedData(root);

    // Parses our bytes with libplist, lets it write the tree again and demands identical bytes.
    // The temporary Plist lives until the full expression ends, so the raw pointer stays valid
    // inside binary(). Comparing inside EXPECT_TRUE keeps a mismatch from printing both large
    // arrays.
    EXPECT_TRUE(data == binary(readPlist(data).get()));
    const auto back = unarchiveNode(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, root->name);
    EXPECT_EQ(back->count, root->count);
    EXPECT_EQ(back->tags, root->tags);
    EXPECT_EQ(back->rows, root->rows);
    EXPECT_TRUE(back->child);
}

TEST(KeyedArchive, SharedObjectIsStoredOnceAndDecodedAsOne) {
    auto shared = std::make_shared<Node>();
    shared->name = "shared";
    auto root = std::make_shared<Node>();
    root->children = {shared, shared};
    root->child = shared;
    const QByteArray data = KeyedArchiver::archivedData(root);

    Plist raw = readPlist(data);
    plist_t objects = plist_dict_get_item(raw.get(), "$objects");
    int sharedCount = 0;
    // Adds 1 for each entry of $objects that is exactly this text; dictionaries and other entries
    // give a null string and add 0.
    for (uint32_t i = 0; i < plist_array_get_size(objects); ++i) sharedCount += stringOf(plist_array_get_item(objects, i)) == "shared";
    EXPECT_EQ(sharedCount, 1);

    const auto back = unarchiveNode(data);
    ASSERT_TRUE(back && back->child);
    // Compares pointers, not contents: the three uses must come back as one object, so two equal
    // copies would fail here.
    EXPECT_EQ(back->children[0], back->child);
    EXPECT_EQ(back->children[1], back->child);
}

// Long object tables and long lists decode in time proportional to their length: with indexed
// access into libplist's lists this archive took minutes.
TEST(KeyedArchive, LongListsDecodeInLinearTime) {
    constexpr int count = 200'000;
    auto shared = std::make_shared<Node>();
    auto root = std::make_shared<Node>();
    // All 200,000 entries point to one node, so this makes a long list of UIDs but a single stored
    // object. The tags below are all different and make the object table itself long, so both
    // kinds of length are covered.
    root->children.assign(count, shared);
    for (int i = 0; i < count; ++i) root->tags.append(QString::number(i));
    const QByteArray data = KeyedArchiver::archivedData(root);

    QElapsedTimer watchdog;
    watchdog.start();
    const auto back = unarchiveNode(data);
    EXPECT_LT(watchdog.elapsed(), 30'000) << "a hang guard, generous even under sanitizers";
    ASSERT_TRUE(back);
    ASSERT_EQ(back->children.size(), size_t{count});
    EXPECT_EQ(back->children.front(), back->children.back());
    ASSERT_EQ(back->tags.size(), count);
    EXPECT_EQ(back->tags.back(), QString::number(count - 1));
}

// One stored list named by many objects is copied at every use, so a small archive could unfold
// into far more values than it holds (here twenty million); the decoding refuses it instead.
TEST(KeyedArchive, SharedListsUnfoldOnlyWithinABound) {
    // The archive holds only 1,007 objects, yet 1,000 uses of a 20,000-element list come to
    // 20,000,000 decoded pointers.
    constexpr uint64_t uses = 1000;
    constexpr uint64_t length = 20'000;
    // The returned node has no parent yet; appending it to the object table hands over its
    // ownership. The same holds for arrayOf.
    const auto classDict = [](const char* name) {
        plist_t dict = plist_new_dict();
        plist_dict_set_item(dict, "$classname", plist_new_string(name));
        plist_t classes = plist_new_array();
        plist_array_append_item(classes, plist_new_string(name));
        plist_dict_set_item(dict, "$classes", classes);
        return dict;
    };
    // Builds a stored NSArray whose element i refers to uid(i). Its class reference is fixed at 4,
    // so the NSArray class entry must be the fifth one appended to the table.
    const auto arrayOf = [](uint64_t count, const std::function<uint64_t(uint64_t)>& uid) {
        plist_t dict = plist_new_dict();
        plist_dict_set_item(dict, "$class", plist_new_uid(4));
        plist_t elements = plist_new_array();
        for (uint64_t i = 0; i < count; ++i) plist_array_append_item(elements, plist_new_uid(uid(i)));
        plist_dict_set_item(dict, "NS.objects", elements);
        return dict;
    };
    // UIDs are positions in $objects, so the appends below must keep this order: 0 $null, 1 root,
    // 2 Node class, 3 list of uses, 4 NSArray class, 5 shared list, 6 to 1005 the uses, and 1006
    // the leaf (6 + 1000).
    const uint64_t firstUse = 6;
    const uint64_t leaf = firstUse + uses;
    plist_t objects = plist_new_array();
    plist_array_append_item(objects, plist_new_string("$null"));
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "$class", plist_new_uid(2));
    plist_dict_set_item(root, "Children", plist_new_uid(3));
    plist_array_append_item(objects, root);
    plist_array_append_item(objects, classDict("Node"));
    plist_array_append_item(objects, arrayOf(uses, [&](uint64_t i) { return firstUse + i; }));
    plist_array_append_item(objects, classDict("NSArray"));
    plist_array_append_item(objects, arrayOf(length, [&](uint64_t) { return leaf; }));  // the shared list
    for (uint64_t i = 0; i < uses; ++i) {
        plist_t use = plist_new_dict();
        plist_dict_set_item(use, "$class", plist_new_uid(2));
        // Every use names the same list at index 5. Its elements are one shared leaf, but each use
        // gets its own vector of 20,000 pointers, and those copies are what the bound has to
        // count.
        plist_dict_set_item(use, "Children", plist_new_uid(5));
        plist_array_append_item(objects, use);
    }
    // The leaf has no Children key, so the nesting ends here and the archive contains no cycle
    // that could be refused instead.
    plist_t leafNode = plist_new_dict();
    plist_dict_set_item(leafNode, "$class", plist_new_uid(2));
    plist_array_append_item(objects, leafNode);
    // Owns the whole tree once the parts are set into it, so neither top nor objects is freed
    // separately.
    Plist archive(plist_new_dict());
    plist_dict_set_item(archive.get(), "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_dict_set_item(archive.get(), "$version", plist_new_uint(100000));
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_dict_set_item(archive.get(), "$top", top);
    plist_dict_set_item(archive.get(), "$objects", objects);
    char* bytes = nullptr;
    uint32_t size = 0;
    plist_to_bin(archive.get(), &bytes, &size);
    const QByteArray data(bytes, static_cast<qsizetype>(size));
    plist_to_bin_free(bytes);

    const auto result = KeyedUnarchiver::unarchive(data, nodeRegistry());
    ASSERT_FALSE(result.has_value());
    // Checks the reason as well as the refusal; a slip in the hand-made indexes would also fail
    // the decoding, but with another message.
    EXPECT_TRUE(result.error().message.contains("unfolds")) << result.error().message.toStdString();
}

TEST(KeyedArchive, AliasReadsARetiredClassName) {
    auto retired = std::make_shared<Node>();
    retired->className = "RetiredNode";
    retired->name = "old";
    const QByteArray data = KeyedArchiver::archivedData(retired);

    // Without the alias the stored name is unknown and the whole decoding fails; this shows that
    // the success below comes from the alias alone.
    EXPECT_FALSE(KeyedUnarchiver::unarchive(data, nodeRegistry()).has_value());
    ClassRegistry registry = nodeRegistry();
    registry.registerAlias("RetiredNode", "Node");
    const auto back = KeyedUnarchiver::unarchive(data, registry);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::dynamic_pointer_cast<Node>(*back)->name, "old");
}

TEST(KeyedArchive, LayoutIsThePlatformKeyedArchiverLayout) {
    auto root = std::make_shared<Node>();
    root->name = "n";
    root->ratio = 0.5f;
    root->url = QUrl("file:///a/b.png");
    root->tags = {"t"};
    Plist raw = readPlist(KeyedArchiver::archivedData(root));
    ASSERT_TRUE(raw);

    EXPECT_EQ(stringOf(plist_dict_get_item(raw.get(), "$archiver")), "NSKeyedArchiver");
    uint64_t version = 0;
    plist_get_uint_val(plist_dict_get_item(raw.get(), "$version"), &version);
    EXPECT_EQ(version, 100000u);
    plist_t objects = plist_dict_get_item(raw.get(), "$objects");
    // Resolves a UID to its entry in $objects. The returned node is borrowed from raw.
    const auto object = [&](uint64_t uid) { return plist_array_get_item(objects, static_cast<uint32_t>(uid)); };
    EXPECT_EQ(stringOf(object(0)), "$null");

    plist_t top = plist_dict_get_item(raw.get(), "$top");
    plist_t rootDict = object(uidOf(plist_dict_get_item(top, "root")));
    // Follows two steps: the dictionary's $class UID leads to a class entry, and that entry's
    // $classname holds the text.
    const auto classOf = [&](plist_t dict) {
        return stringOf(plist_dict_get_item(object(uidOf(plist_dict_get_item(dict, "$class"))), "$classname"));
    };
    EXPECT_EQ(classOf(rootDict), "Node");
    // The class chain runs from the object's own class to its base, so NSObject comes last.
    plist_t classes = plist_dict_get_item(object(uidOf(plist_dict_get_item(rootDict, "$class"))), "$classes");
    ASSERT_EQ(plist_array_get_size(classes), 2u);
    EXPECT_EQ(stringOf(plist_array_get_item(classes, 0)), "Node");
    EXPECT_EQ(stringOf(plist_array_get_item(classes, 1)), "NSObject");

    EXPECT_EQ(stringOf(object(uidOf(plist_dict_get_item(rootDict, "Name")))), "n");
    // Numbers and bools sit directly in the object's dictionary, whereas the Name text above is
    // reached through a UID.
    EXPECT_EQ(plist_get_node_type(plist_dict_get_item(rootDict, "Flag")), PLIST_BOOLEAN);
    EXPECT_EQ(plist_get_node_type(plist_dict_get_item(rootDict, "Count")), PLIST_UINT);
    EXPECT_EQ(plist_get_node_type(plist_dict_get_item(rootDict, "Ratio")), PLIST_REAL);

    plist_t url = object(uidOf(plist_dict_get_item(rootDict, "URL")));
    EXPECT_EQ(classOf(url), "NSURL");
    // UID 0 is the $null entry: the URL has no base and NS.relative holds it in full.
    EXPECT_EQ(uidOf(plist_dict_get_item(url, "NS.base")), 0u);
    EXPECT_EQ(stringOf(object(uidOf(plist_dict_get_item(url, "NS.relative")))), "file:///a/b.png");

    plist_t tags = object(uidOf(plist_dict_get_item(rootDict, "Tags")));
    EXPECT_EQ(classOf(tags), "NSArray");
    plist_t tagUids = plist_dict_get_item(tags, "NS.objects");
    ASSERT_EQ(plist_array_get_size(tagUids), 1u);
    EXPECT_EQ(stringOf(object(uidOf(plist_array_get_item(tagUids, 0)))), "t");

    // Named is empty on this node, yet it is still stored as a dictionary object with its NS.keys
    // array.
    plist_t named = object(uidOf(plist_dict_get_item(rootDict, "Named")));
    EXPECT_EQ(classOf(named), "NSDictionary");
    EXPECT_EQ(plist_get_node_type(plist_dict_get_item(named, "NS.keys")), PLIST_ARRAY);
}

TEST(KeyedArchive, CoderKeysStartingWithDollarAreEscaped) {
    struct Dollar : Coding {
        QString archiveClassName() const override { return "Dollar"; }
        // Each archived object already uses $class for its class reference. Written unescaped,
        // this number would collide with it.
        void encodeWithCoder(KeyedArchiver& coder) const override { coder.encodeInt64("$class", 7); }
    };
    const QByteArray data = KeyedArchiver::archivedData(std::make_shared<Dollar>());
    ClassRegistry registry;
    qint64 read = 0;
    registry.registerClass("Dollar", [&](KeyedUnarchiver& coder) -> CodingPtr {
        // The caller passes the plain key on both sides; escaping is the coder's business. Getting
        // 7 back shows that the reader finds the number and not the class UID.
        read = coder.decodeInt64("$class");
        return std::make_shared<Dollar>();
    });
    ASSERT_TRUE(KeyedUnarchiver::unarchive(data, registry).has_value());
    EXPECT_EQ(read, 7);
}

TEST(KeyedArchive, ReadsTheXmlFormToo) {
    auto root = std::make_shared<Node>();
    root->name = "xml";
    root->children = {std::make_shared<Node>()};
    Plist raw = readPlist(KeyedArchiver::archivedData(root));
    // libplist converts the parsed archive, so the text is not a product of our writer. XML has no
    // element for UIDs and carries each one as a small dictionary with a CF$UID key, so references
    // must survive that form too.
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(raw.get(), &xml, &length);
    const QByteArray text(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    const auto back = unarchiveNode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "xml");
    EXPECT_EQ(back->children.size(), 1u);
}

TEST(KeyedArchive, KeysOfAnotherKindReadAsNeutralValues) {
    ClassRegistry registry;
    bool checked = false;
    // The expectations describe the root only. A child run through this factory would fail them,
    // because its Ratio is 0 and not 2.
    registry.registerClass("Node", [&](KeyedUnarchiver& coder) -> CodingPtr {
        EXPECT_FALSE(coder.decodeString("Count").has_value());  // a number, not text
        EXPECT_EQ(coder.decodeInt64("Name"), 0);               // text, not a number
        // The stored 2.75 loses its fraction; rounding would have given 3.
        EXPECT_EQ(coder.decodeInt64("Ratio"), 2);              // numbers convert
        EXPECT_FALSE(coder.decodeObject("Tags"));              // an array, not an object
        EXPECT_FALSE(coder.decodeStringList("Children").has_value());  // objects, not strings
        EXPECT_FALSE(coder.decodeUrl("Name").has_value());
        EXPECT_FALSE(coder.containsValue("Missing"));
        EXPECT_TRUE(coder.containsValue("Name"));
        checked = true;
        return std::make_shared<Node>();
    });
    auto root = std::make_shared<Node>();
    root->ratio = 2.75f;
    root->children = {std::make_shared<Node>()};
    // Reading a key as the wrong kind is not a fault, so the decoding must still succeed after all
    // the mismatches above.
    ASSERT_TRUE(KeyedUnarchiver::unarchive(KeyedArchiver::archivedData(root), registry).has_value());
    // Without this flag the test would pass even if the factory, and with it every check inside,
    // had not run.
    EXPECT_TRUE(checked);
}

namespace {

// A hand-made archive: $objects[1] is a Node whose keys the case sets, $objects[2] its class.
QByteArray archiveWith(const std::function<void(plist_t archive, plist_t objects, plist_t node)>& edit) {
    Plist archive(plist_new_dict());
    plist_dict_set_item(archive.get(), "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_dict_set_item(archive.get(), "$version", plist_new_uint(100000));
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(1));
    plist_dict_set_item(archive.get(), "$top", top);
    plist_t objects = plist_new_array();
    plist_array_append_item(objects, plist_new_string("$null"));
    plist_t node = plist_new_dict();
    plist_dict_set_item(node, "$class", plist_new_uid(2));
    plist_array_append_item(objects, node);
    // Only $classname is given; the reader must manage without a $classes list, as the unedited
    // archive in the next test confirms.
    plist_t classDict = plist_new_dict();
    plist_dict_set_item(classDict, "$classname", plist_new_string("Node"));
    plist_array_append_item(objects, classDict);
    plist_dict_set_item(archive.get(), "$objects", objects);
    // The edit runs last, when all nodes are attached, so it can reach any of them from the
    // archive. The nodes are borrowed. Entries it appends to objects get the indexes 3, 4 and so
    // on.
    edit(archive.get(), objects, node);
    return binary(archive.get());
}

}  // namespace

TEST(KeyedArchive, MalformedArchivesFailCleanly) {
    struct Case {
        const char* name;
        QByteArray data;
    };
    // The unedited archive must decode; otherwise the cases below could fail because of the
    // template and not because of their edit.
    const QByteArray valid = archiveWith([](plist_t, plist_t, plist_t) {});
    ASSERT_TRUE(KeyedUnarchiver::unarchive(valid, nodeRegistry()).has_value());

    const Case cases[] = {
        {"empty", QByteArray()},
        {"not a plist", QByteArray("hello, world")},
        {"truncated", valid.left(valid.size() / 2)},
        {"not a dict", binary(Plist(plist_new_array()).get())},
        {"other archiver", archiveWith([](plist_t a, plist_t, plist_t) {
             plist_dict_set_item(a, "$archiver", plist_new_string("Other"));
         })},
        {"missing $top", archiveWith([](plist_t a, plist_t, plist_t) { plist_dict_remove_item(a, "$top"); })},
        {"root not a UID", archiveWith([](plist_t a, plist_t, plist_t) {
             plist_dict_set_item(plist_dict_get_item(a, "$top"), "root", plist_new_uint(1));
         })},
        {"root is $null", archiveWith([](plist_t a, plist_t, plist_t) {
             // Index 0 exists but is the $null entry, so a null root counts as a failure and not
             // as an empty success.
             plist_dict_set_item(plist_dict_get_item(a, "$top"), "root", plist_new_uid(0));
         })},
        {"$objects not an array", archiveWith([](plist_t a, plist_t, plist_t) {
             plist_dict_set_item(a, "$objects", plist_new_string("objects"));
         })},
        {"root UID out of range", archiveWith([](plist_t a, plist_t, plist_t) {
             // The table has three entries, so the valid indexes are 0 to 2.
             plist_dict_set_item(plist_dict_get_item(a, "$top"), "root", plist_new_uid(99));
         })},
        {"key UID out of range", archiveWith([](plist_t, plist_t, plist_t n) {
             // Node::decode would replace the missing name by an empty one and return a node. The
             // refusal must therefore come from the fault recorded in the coder.
             plist_dict_set_item(n, "Name", plist_new_uid(1u << 30));
         })},
        {"self-referencing object", archiveWith([](plist_t, plist_t, plist_t n) {
             // The root is entry 1, so decoding its child asks for the object that is still being
             // built.
             plist_dict_set_item(n, "Child", plist_new_uid(1));
         })},
        {"object inside its own list", archiveWith([](plist_t, plist_t o, plist_t n) {
             // The list becomes entry 3 and its class entry 4, so the $class reference points to
             // an entry appended only afterwards. The cycle runs 1 to 3 to 1, through a list
             // instead of a direct key.
             plist_t array = plist_new_dict();
             plist_dict_set_item(array, "$class", plist_new_uid(4));
             plist_t elements = plist_new_array();
             plist_array_append_item(elements, plist_new_uid(1));
             plist_dict_set_item(array, "NS.objects", elements);
             plist_array_append_item(o, array);
             plist_t arrayClass = plist_new_dict();
             plist_dict_set_item(arrayClass, "$classname", plist_new_string("NSArray"));
             plist_array_append_item(o, arrayClass);
             plist_dict_set_item(n, "Children", plist_new_uid(3));
         })},
        {"unknown class", archiveWith([](plist_t, plist_t o, plist_t) {
             plist_dict_set_item(plist_array_get_item(o, 2), "$classname", plist_new_string("Stranger"));
         })},
        {"class name not a string", archiveWith([](plist_t, plist_t o, plist_t) {
             plist_dict_set_item(plist_array_get_item(o, 2), "$classname", plist_new_uint(3));
         })},
        {"class is not a dict", archiveWith([](plist_t, plist_t, plist_t n) {
             plist_dict_set_item(n, "$class", plist_new_uid(0));
         })},
        {"object without class", archiveWith([](plist_t, plist_t, plist_t n) { plist_dict_remove_item(n, "$class"); })},
    };
    for (const Case& c : cases) {
        const auto result = KeyedUnarchiver::unarchive(c.data, nodeRegistry());
        EXPECT_FALSE(result.has_value()) << c.name;
        // error() may only be called on a result without a value, so the message is checked only
        // after a refusal.
        if (!result) {
            EXPECT_FALSE(result.error().message.isEmpty()) << c.name;
        }
    }
}

TEST(KeyedArchive, RootThatIsAStringIsRefused) {
    const QByteArray data = archiveWith([](plist_t a, plist_t o, plist_t) {
        // The text is a valid entry at index 3, but unarchive() needs an object made by a factory.
        plist_array_append_item(o, plist_new_string("text"));
        plist_dict_set_item(plist_dict_get_item(a, "$top"), "root", plist_new_uid(3));
    });
    EXPECT_FALSE(KeyedUnarchiver::unarchive(data, nodeRegistry()).has_value());
}

TEST(KeyedArchive, EveryTruncationAndByteFlipFailsOrDecodesWithoutHarm) {
    auto root = std::make_shared<Node>();
    root->name = "n";
    root->tags = {"a", "b"};
    root->children = {std::make_shared<Node>(), std::make_shared<Node>()};
    root->url = QUrl("file:///x");
    const QByteArray data = KeyedArchiver::archivedData(root);
    // Covers each proper prefix, from empty to one byte short. A binary plist ends with the
    // trailer that locates its object table, so any cut damages it.
    for (qsizetype length = 0; length < data.size(); ++length)
        EXPECT_FALSE(KeyedUnarchiver::unarchive(data.left(length), nodeRegistry()).has_value()) << length;
    int refused = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        // The three masks flip the lowest bit, the highest bit and all bits of one byte at a time.
        for (const char mask : {'\x01', '\x80', '\xFF'}) {
            QByteArray damaged = data;
            damaged[i] = static_cast<char>(damaged[i] ^ mask);
            // A flipped byte may still leave a readable archive, for example with one letter of a
            // text changed. The outcome is therefore counted and not demanded; the main point is
            // that each attempt returns.
            refused += !KeyedUnarchiver::unarchive(damaged, nodeRegistry()).has_value();
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(KeyedArchive, FactoryRefusalFailsTheWholeDecoding) {
    ClassRegistry registry;
    registry.registerClass("Node", [](KeyedUnarchiver& coder) -> CodingPtr {
        // An absent Name gives nullopt, which does not equal the text. After the failure is
        // recorded the factory still returns an object, and the decoding must fail all the same.
        if (coder.decodeString("Name") == "bad") coder.failWithError("unusable name");
        // The result is dropped, but the call is needed: it makes the factory run for the child,
        // the only node with the bad name. The fault thus arises one level below the root.
        coder.decodeObjectList("Children");
        return std::make_shared<Node>();
    });
    auto root = std::make_shared<Node>();
    root->children = {std::make_shared<Node>()};
    std::static_pointer_cast<Node>(root->children[0])->name = "bad";
    const auto result = KeyedUnarchiver::unarchive(KeyedArchiver::archivedData(root), registry);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(result.error().message.contains("unusable name"));

    ClassRegistry refusing;
    // Returning nullptr is the other way to refuse, and here no message is supplied.
    refusing.registerClass("Node", [](KeyedUnarchiver&) -> CodingPtr { return nullptr; });
    EXPECT_FALSE(KeyedUnarchiver::unarchive(KeyedArchiver::archivedData(root), refusing).has_value());
}

TEST(KeyedArchive, DeepNestingIsRefusedButOrdinaryDepthIsRead) {
    // Builds depth nodes in a single line, each the Child of the one before; chain(1) would be the
    // root alone. Holding the root keeps the whole line alive.
    const auto chain = [](int depth) {
        auto root = std::make_shared<Node>();
        auto last = root;
        for (int i = 1; i < depth; ++i) {
            auto next = std::make_shared<Node>();
            last->child = next;
            last = next;
        }
        return KeyedArchiver::archivedData(root);
    };
    EXPECT_TRUE(KeyedUnarchiver::unarchive(chain(100), nodeRegistry()).has_value());
    // The two depths only bracket the limit, which must lie between 100 and 600 nested objects.
    EXPECT_FALSE(KeyedUnarchiver::unarchive(chain(600), nodeRegistry()).has_value());
}

TEST(KeyedArchive, TopLevelValuesAsRoot) {
    KeyedArchiver archiver;
    archiver.encodeStringList("root", {"tag.one", "tag.two"});
    archiver.encodeUrl("url", QUrl::fromLocalFile("/x/Recipe_A.vkosceneproj"));
    // Lists of texts and URLs need no registered class, so an empty registry is enough. It is a
    // named variable because the opened coder keeps using it.
    const ClassRegistry registry;
    auto coder = KeyedUnarchiver::open(archiver.encodedData(), registry);
    ASSERT_TRUE(coder.has_value());
    EXPECT_EQ((*coder)->decodeStringList("root"), QStringList({"tag.one", "tag.two"}));
    EXPECT_EQ((*coder)->decodeUrl("url"), QUrl::fromLocalFile("/x/Recipe_A.vkosceneproj"));
    // The key holds a list, not an object, so this gives null; the next line checks that the
    // mismatch was not recorded as a fault.
    EXPECT_FALSE((*coder)->decodeObject("root"));
    EXPECT_FALSE((*coder)->error().has_value());
    // Not an object of ours: unarchive() refuses it as a root.
    EXPECT_FALSE(KeyedUnarchiver::unarchive(archiver.encodedData(), registry).has_value());
}

TEST(KeyedArchive, DictionaryOfPlainValuesAndData) {
    // The length is given because the payload starts with a zero byte, where a C string would end.
    // The six bytes are 00, 01, FF and the three letters.
    const QByteArray payload("\x00\x01\xFFzip", 6);
    KeyedArchiver archiver;
    // QString and qint64 are spelled out so that each value selects the intended alternative of
    // the variant.
    archiver.encodeValueMap("root", {{"Name", QString("Scene")}, {"Data", payload}, {"Count", qint64(-2)},
                                     {"Scale", 0.5}, {"On", true}});
    archiver.encodeData("raw", payload);
    const QByteArray message = archiver.encodedData();
    const ClassRegistry registry;

    auto coder = KeyedUnarchiver::open(message, registry);
    ASSERT_TRUE(coder.has_value());
    const auto map = (*coder)->decodeValueMap("root");
    ASSERT_TRUE(map.has_value());
    ASSERT_EQ(map->size(), 5u);
    // Pairs are compared by position, so the order must survive. Variants are equal only when they
    // hold the same alternative, so a Count read back as the double -2.0 would fail.
    EXPECT_EQ((*map)[0], (std::pair<QString, ArchivedValue>{"Name", QString("Scene")}));
    EXPECT_EQ((*map)[1], (std::pair<QString, ArchivedValue>{"Data", payload}));
    EXPECT_EQ((*map)[2], (std::pair<QString, ArchivedValue>{"Count", qint64(-2)}));
    EXPECT_EQ((*map)[3], (std::pair<QString, ArchivedValue>{"Scale", 0.5}));
    EXPECT_EQ((*map)[4], (std::pair<QString, ArchivedValue>{"On", true}));
    EXPECT_EQ((*coder)->decodeData("raw"), payload);
    EXPECT_FALSE((*coder)->decodeData("root").has_value());
    EXPECT_FALSE((*coder)->decodeObjectMap("root").has_value());  // plain values are not objects

    // The bytes a decoding may unfold into are the caller's to choose.
    const QByteArray large = [] {
        KeyedArchiver archiver;
        archiver.encodeValueMap("root", {{"Data", QByteArray(3000, 'd')}});
        return archiver.encodedData();
    }();
    // The 3,000 data bytes already exceed the 2,000 allowed, and open() itself refuses them before
    // any key is read. The 8,000 below leave room for the data and the short texts.
    EXPECT_FALSE(KeyedUnarchiver::open(large, registry, 2000).has_value());
    auto allowed = KeyedUnarchiver::open(large, registry, 8000);
    ASSERT_TRUE(allowed.has_value());
    EXPECT_TRUE((*allowed)->decodeValueMap("root").has_value());

    // A receiver knows a message is complete when the bytes so far decode.
    for (qsizetype length = 0; length < message.size(); ++length) {
        auto partial = KeyedUnarchiver::open(message.left(length), registry);
        // A prefix may be refused by open() or only when the map is read; either counts as
        // incomplete. The check of partial comes first, so a failed open is not dereferenced.
        EXPECT_FALSE(partial && (*partial)->decodeValueMap("root")) << length;
    }
}
