#include "platform/foundation/plist_limits.h"

#include "platform/foundation/keyed_archive.h"

#include <gtest/gtest.h>

#include <vector>

using namespace foundation;

namespace {

constexpr quint64 manyNodes = 1'000'000;

void appendBigEndian(QByteArray& data, quint64 value, int width) {
    for (int i = width - 1; i >= 0; --i) data.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An array object of four-byte references (fewer than 15 elements, or a longer count form).
QByteArray arrayObject(const std::vector<quint64>& references) {
    QByteArray object;
    if (references.size() < 15) {
        object.append(static_cast<char>(0xA0 | references.size()));
    } else {
        object.append('\xAF');
        object.append('\x13');  // an eight-byte integer count follows
        appendBigEndian(object, references.size(), 8);
    }
    for (const quint64 reference : references) appendBigEndian(object, reference, 4);
    return object;
}

// A binary property list whose object table entry i points at blocks[table[i]]; object 0 is the top.
QByteArray binaryPlist(const std::vector<QByteArray>& blocks, const std::vector<int>& table) {
    QByteArray data("bplist00");
    std::vector<quint64> blockOffsets;
    for (const QByteArray& block : blocks) {
        blockOffsets.push_back(static_cast<quint64>(data.size()));
        data.append(block);
    }
    const quint64 offsetTable = static_cast<quint64>(data.size());
    for (const int block : table) appendBigEndian(data, blockOffsets[static_cast<size_t>(block)], 4);
    data.append(QByteArray(6, '\0'));
    data.append('\x04');  // offset size
    data.append('\x04');  // reference size
    appendBigEndian(data, table.size(), 8);
    appendBigEndian(data, 0, 8);
    appendBigEndian(data, offsetTable, 8);
    return data;
}

// One-element arrays, each holding the next; the last holds lastRefersTo, or nothing when negative.
QByteArray arrayChain(int count, int lastRefersTo = -1) {
    std::vector<QByteArray> blocks;
    std::vector<int> table;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (last && lastRefersTo < 0) blocks.push_back(arrayObject({}));
        else blocks.push_back(arrayObject({static_cast<quint64>(last ? lastRefersTo : i + 1)}));
        table.push_back(i);
    }
    return binaryPlist(blocks, table);
}

// A top array of `width` references to one shared array of `width` references to one string:
// a small file that the reader would expand to width * width nodes.
QByteArray sharedFanOut(int width) {
    std::vector<quint64> toShared(static_cast<size_t>(width));
    std::vector<quint64> toLeaf(static_cast<size_t>(width), static_cast<quint64>(width) + 1);
    std::vector<int> table{0};
    for (int i = 0; i < width; ++i) {
        toShared[static_cast<size_t>(i)] = static_cast<quint64>(i) + 1;
        table.push_back(1);  // every middle entry shares one block
    }
    table.push_back(2);
    return binaryPlist({arrayObject(toShared), arrayObject(toLeaf), QByteArray("\x51x", 2)}, table);
}

// A top array of `uses` references to one shared leaf object.
QByteArray sharedLeaf(int uses, const QByteArray& leaf) {
    return binaryPlist({arrayObject(std::vector<quint64>(static_cast<size_t>(uses), 1)), leaf}, {0, 1});
}

// A data (0x4), ASCII text (0x5) or UTF-16 text (0x6) object of `length` units, with the long length form.
QByteArray leafObject(int kind, quint64 length) {
    QByteArray object;
    object.append(static_cast<char>(kind << 4 | 0x0F));
    object.append('\x13');
    appendBigEndian(object, length, 8);
    object.append(QByteArray(static_cast<qsizetype>(length * (kind == 0x6 ? 2 : 1)), 'v'));
    return object;
}

QByteArray xmlArrays(int depth, const QByteArray& inner = QByteArray()) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(depth) + inner +
           QByteArray("</array>").repeated(depth) + "</plist>";
}

}  // namespace

TEST(PlistLimits, MeasuresBinaryNesting) {
    EXPECT_TRUE(plistWithinLimits(arrayChain(32), 32, manyNodes));
    EXPECT_FALSE(plistWithinLimits(arrayChain(33), 32, manyNodes));
    EXPECT_FALSE(plistWithinLimits(arrayChain(200000), 32, manyNodes));
}

TEST(PlistLimits, CountsEveryUseOfASharedContainer) {
    EXPECT_TRUE(plistWithinLimits(sharedFanOut(100), 32, 20000));
    EXPECT_FALSE(plistWithinLimits(sharedFanOut(100), 32, 10000));
}

// One stored data or text named many times is copied at every use: its bytes count at every use.
TEST(PlistLimits, CountsEveryUseOfSharedTextsAndData) {
    struct Case {
        const char* name;
        QByteArray plist;
        quint64 bytes;  // what the reader would copy
    };
    const Case cases[] = {
        {"data used once", sharedLeaf(1, leafObject(0x4, 4000)), 4000},
        {"data used 500 times", sharedLeaf(500, leafObject(0x4, 4000)), 2'000'000},
        {"text used 500 times", sharedLeaf(500, leafObject(0x5, 4000)), 2'000'000},
        {"UTF-16 text used 10 times", sharedLeaf(10, leafObject(0x6, 4000)), 120'000},
        {"data at the top", binaryPlist({leafObject(0x4, 4000)}, {0}), 4000},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(plistWithinLimits(c.plist, 32, manyNodes, c.bytes)) << c.name;
        EXPECT_FALSE(plistWithinLimits(c.plist, 32, manyNodes, c.bytes - 1)) << c.name;
    }
    // A data object whose length runs past the file is refused, whatever the bound.
    QByteArray overlong = binaryPlist({leafObject(0x4, 10)}, {0});
    overlong.replace(10, 8, QByteArray("\x00\x00\x00\x01\x00\x00\x00\x00", 8));
    EXPECT_FALSE(plistWithinLimits(overlong, 32, manyNodes));

    // A megabyte that unfolds into 600: refused before the reader copies it.
    const ClassRegistry registry;
    const auto bomb = KeyedUnarchiver::unarchive(sharedLeaf(600, leafObject(0x4, 1 << 20)), registry);
    ASSERT_FALSE(bomb.has_value());
    EXPECT_TRUE(bomb.error().message.contains("too large")) << bomb.error().message.toStdString();
}

TEST(PlistLimits, RefusesBinaryCyclesAndBrokenTables) {
    EXPECT_FALSE(plistWithinLimits(arrayChain(3, 0), 32, manyNodes));  // the last array holds the first
    EXPECT_FALSE(plistWithinLimits(arrayChain(3, 7), 32, manyNodes));  // reference beyond the table
    EXPECT_TRUE(plistWithinLimits(arrayChain(3, -1), 32, manyNodes));
    QByteArray truncatedTrailer = arrayChain(3);
    truncatedTrailer.chop(1);
    EXPECT_FALSE(plistWithinLimits(truncatedTrailer, 32, manyNodes));
    EXPECT_FALSE(plistWithinLimits(QByteArray("bplist00"), 32, manyNodes));
}

TEST(PlistLimits, MeasuresXmlNesting) {
    EXPECT_TRUE(plistWithinLimits(xmlArrays(10, QByteArray("<dict/>").repeated(100)), 32, manyNodes));
    EXPECT_TRUE(plistWithinLimits(xmlArrays(32), 32, manyNodes));
    EXPECT_FALSE(plistWithinLimits(xmlArrays(33), 32, manyNodes));
}

// Closing tags hidden where an XML reader sees only text must not cancel out real nesting, and
// opening tags hidden there must not count.
TEST(PlistLimits, XmlTextThatLooksLikeTagsIsText) {
    const int deep = 200000;
    const QByteArray closers = QByteArray("</array>").repeated(deep);
    const QByteArray prologue = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    const QByteArray nested = QByteArray("<array>").repeated(deep) + QByteArray("</array>").repeated(deep) + "</plist>";
    struct Case {
        const char* name;
        QByteArray document;
        bool within;
    };
    const Case cases[] = {
        {"closers in a comment", prologue + "<!--" + closers + "-->" + nested, false},
        {"closers in a CDATA string", prologue + "<array><string><![CDATA[" + closers + "]]></string></array>" + nested,
         false},
        {"closers as escaped text", prologue + "<array><string>" + QByteArray("&lt;/array&gt;").repeated(deep) +
                                        "</string></array>" + nested,
         false},
        {"openers in a comment", xmlArrays(2, "<!--" + QByteArray("<array>").repeated(100) + "-->"), true},
        {"openers in a CDATA string",
         xmlArrays(2, "<string><![CDATA[" + QByteArray("<dict>").repeated(100) + "]]></string>"), true},
        {"mismatched tags", prologue + "<array></dict></plist>", false},
        {"entities that multiply", "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\">"
                                   "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                   "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                                   "<plist version=\"1.0\"><string>&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;</string></plist>",
         false},
        {"unclosed document", prologue + "<array>", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plistWithinLimits(c.document, 32, manyNodes), c.within) << c.name;
    const ClassRegistry registry;
    EXPECT_FALSE(KeyedUnarchiver::unarchive(cases[0].document, registry).has_value());
}

TEST(PlistLimits, UnarchivingHostileShapesFailsInsteadOfOverflowing) {
    const ClassRegistry registry;
    EXPECT_FALSE(KeyedUnarchiver::unarchive(arrayChain(200000), registry).has_value());
    EXPECT_FALSE(KeyedUnarchiver::unarchive(arrayChain(3, 0), registry).has_value());
    EXPECT_FALSE(KeyedUnarchiver::unarchive(xmlArrays(200000), registry).has_value());
    EXPECT_FALSE(KeyedUnarchiver::unarchive(sharedFanOut(3000), registry).has_value());  // 9 million nodes
}
