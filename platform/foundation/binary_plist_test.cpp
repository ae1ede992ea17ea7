/*
 * Compares the binary writer with libplist by a round trip: a tree is written, libplist reads the
 * bytes and writes them anew, and both results must agree byte for byte. The cases sit at the
 * edges where a width, a marker or the sharing of equal values changes. A separate test lets
 * libplist read a dictionary whose key and text contain a NUL.
 */
#include "platform/foundation/binary_plist.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace foundation;

namespace {

// The bytes libplist writes for the tree it reads from data: the same bytes when ours match its writer.
QByteArray libplistRewrite(const QByteArray& data) {
    plist_t root = nullptr;
    plist_from_bin(data.constData(), static_cast<uint32_t>(data.size()), &root);
    // Unreadable bytes give an empty result, which cannot pass for a match because the test has
    // already seen our header.
    if (!root) return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    // Copies the bytes, so libplist's buffer can be released straight after.
    QByteArray rewritten(bytes, static_cast<qsizetype>(length));
    plist_to_bin_free(bytes);
    plist_free(root);
    return rewritten;
}

PlistNode arrayOf(std::vector<PlistNode> elements) {
    PlistNode array = PlistNode::array();
    for (auto& element : elements) array.append(std::move(element));
    return array;
}

PlistNode manyStrings(int count) {
    PlistNode array = PlistNode::array();
    for (int i = 0; i < count; ++i) array.append(PlistNode::string(QStringLiteral("text %1").arg(i)));
    return array;
}

struct Case {
    const char* name;
    // A builder rather than a finished tree, so the large trees are made only when their test
    // runs.
    std::function<PlistNode()> tree;
};

class BinaryPlistTest : public testing::TestWithParam<Case> {};

TEST_P(BinaryPlistTest, WritesTheBytesTheLibraryWritesForTheTreeItReadsBack) {
    const QByteArray ours = binaryPlist(GetParam().tree());
    ASSERT_TRUE(ours.startsWith("bplist00"));
    // Compared as hex so that a mismatch prints as readable text.
    EXPECT_EQ(ours.toHex().toStdString(), libplistRewrite(ours).toHex().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Trees, BinaryPlistTest,
    testing::Values(
        Case{"integers", [] {
                 std::vector<PlistNode> values;
                 // The values step across the one, two, four and eight byte sizes; 65536 would fit
                 // in three bytes but takes four. The second 255 must reuse the first one's
                 // object.
                 for (const std::uint64_t value : std::initializer_list<std::uint64_t>{
                          0, 255, 256, 65536, 1ull << 24, (1ull << 32) - 1, 1ull << 32, std::uint64_t(-1), 255})
                     values.push_back(PlistNode::integer(value));
                 return arrayOf(std::move(values));
             }},
        Case{"reals and booleans", [] {
                 std::vector<PlistNode> values;
                 // 0.1 and 1e300 need eight bytes, the others four. The repeated 0.5 is shared,
                 // while the two zeros differ in their sign bit and stay separate.
                 for (const double value : {0.5, 0.1, -0.0, 0.0, 1e300, std::numeric_limits<double>::infinity(), 0.5})
                     values.push_back(PlistNode::real(value));
                 values.push_back(PlistNode::boolean(true));
                 values.push_back(PlistNode::boolean(false));
                 values.push_back(PlistNode::boolean(true));
                 return arrayOf(std::move(values));
             }},
        Case{"texts", [] {
                 // Fourteen characters still fit the marker's low half, fifteen need a count after
                 // it, and 300 need a two-byte count. The accented texts go out as UTF-16, and the
                 // last text repeats an earlier one.
                 return arrayOf({PlistNode::string(QString()), PlistNode::string(QStringLiteral("fourteen chars")),
                                 PlistNode::string(QStringLiteral("fifteen chars!!")), PlistNode::string(QString(300, u'x')),
                                 PlistNode::string(QStringLiteral("h\u00e9llo \U0001F600")), PlistNode::string(QString(40, u'\u00e9')),
                                 PlistNode::string(QStringLiteral("fourteen chars"))});
             }},
        Case{"data and UIDs", [] {
                 // The 70000 bytes of data push the offset table past 65535, so its offsets become
                 // three bytes wide.
                 return arrayOf({PlistNode::data(QByteArray()), PlistNode::data(QByteArray(20, '\x01')),
                                 PlistNode::data(QByteArray(70000, '\x02')), PlistNode::uid(0), PlistNode::uid(255),
                                 PlistNode::uid(256), PlistNode::uid(70000), PlistNode::uid(1ull << 24), PlistNode::uid(255)});
             }},
        Case{"a dictionary's keys apart from equal strings", [] {
                 PlistNode dict = PlistNode::dictionary();
                 dict.set("k", PlistNode::string(QStringLiteral("k")));
                 dict.set("z", PlistNode::string(QStringLiteral("k")));
                 PlistNode inner = PlistNode::dictionary();
                 // Twenty pairs are too many for the marker's low half, and i % 3 makes the twenty
                 // values share three integers.
                 for (int i = 0; i < 20; ++i) inner.set(QByteArray("key") + QByteArray::number(i), PlistNode::integer(i % 3));
                 dict.set("inner", std::move(inner));
                 // Replaces the first value in place. The text "k" is still there under "z", next
                 // to the key "k".
                 dict.set("k", PlistNode::uid(3));
                 return dict;
             }},
        Case{"more than 255 objects", [] { return manyStrings(300); }},
        Case{"more than 65,535 objects", [] { return manyStrings(70000); }}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts no spaces or punctuation in a parameter's name, so they become
        // underscores.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(BinaryPlistNodeTest, KeepsTextsUpToTheirFirstNulAsTheReaderWould) {
    PlistNode dict = PlistNode::dictionary();
    // The length is given because the key would otherwise end at its NUL before reaching set.
    dict.set(QByteArray("key\0tail", 8), PlistNode::string(QStringLiteral("value") + QChar(0) + QStringLiteral("tail")));
    plist_t root = nullptr;
    const QByteArray bytes = binaryPlist(dict);
    plist_from_bin(bytes.constData(), static_cast<uint32_t>(bytes.size()), &root);
    ASSERT_NE(root, nullptr);
    plist_t value = plist_dict_get_item(root, "key");
    ASSERT_NE(value, nullptr);
    char* text = nullptr;
    plist_get_string_val(value, &text);
    EXPECT_STREQ(text, "value");
    // The text is a copy that the caller frees; value belongs to root and goes with it.
    std::free(text);
    plist_free(root);
}

}  // namespace
