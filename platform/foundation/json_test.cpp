/*
 * Pins down how JSON text maps to JsonValue and back: which kind a number gets, how strings are
 * escaped, how output is laid out, and where malformed or oversized text is refused. Tests of
 * accepted text mostly go through parsed(), which reports a failed parse and then hands back null.
 * Tests of refused text call parseJson directly, since they need the error. Round trips feed the
 * writer's output back to the parser, so a change on one side can fail a test of the other.
 */
#include "platform/foundation/json.h"

#include <gtest/gtest.h>

#include <limits>

using namespace foundation;

namespace {

// A failed parse is recorded without stopping the test: the caller continues with a null value,
// whose accessors return neutral results. The text ends at its first NUL byte, as it arrives as a
// C string.
JsonValue parsed(const char* text) {
    auto result = parseJson(QByteArray(text));
    EXPECT_TRUE(result.has_value()) << text << ": " << (result ? "" : result.error().message.toStdString());
    return result ? *result : JsonValue();
}

QByteArray compact(const JsonValue& value) { return writeJson(value, JsonFormat::Compact); }

}  // namespace

TEST(Json, KeepsIntegersRealsAndBooleansApart) {
    // Spelling decides the kind, not magnitude: 1e2 equals 100 but is real because of its
    // exponent, while -0 has neither fraction nor exponent and is integral.
    const JsonValue value = parsed(R"({"i": 5, "r": 5.0, "e": 1e2, "b": true, "n": null, "neg": -0})");
    const JsonObject& object = value.toObject();
    EXPECT_EQ(object.integer("i"), 5);
    EXPECT_FALSE(object.integer("r").has_value());
    EXPECT_EQ(object.number("r"), 5.0);
    EXPECT_EQ(object.number("i"), 5.0);
    EXPECT_TRUE(object.value("e").isReal());
    EXPECT_EQ(object.boolean("b"), true);
    EXPECT_FALSE(object.boolean("i").has_value());
    EXPECT_FALSE(object.integer("b").has_value());
    EXPECT_TRUE(object.value("n").isNull());
    EXPECT_TRUE(object.value("missing").isNull());
    EXPECT_TRUE(object.value("neg").isInteger());
}

TEST(Json, IntegerBeyondSixtyFourBitsBecomesReal) {
    // toInteger() gives 0 for a real, so getting the exact limit back also proves the value stayed
    // integral.
    EXPECT_EQ(parsed("9223372036854775807").toInteger(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(parsed("-9223372036854775808").toInteger(), std::numeric_limits<qint64>::min());
    // One above the largest qint64, this is 2^63, which a double holds exactly.
    const JsonValue big = parsed("9223372036854775808");
    EXPECT_TRUE(big.isReal());
    EXPECT_DOUBLE_EQ(big.toDouble(), 9223372036854775808.0);
}

TEST(Json, WritesRealsSoTheyReadBackExactlyAndAsReals) {
    struct Case {
        JsonValue value;
        const char* text;
    };
    // A real with a whole value needs its ".0", or 5.0 would read back as the integer 5. Widened
    // to double, 0.1f is about 0.10000000149, so the expected "0.1" depends on the value
    // remembering it came from a float. JSON has no form for NaN or infinity, hence null.
    const Case cases[] = {
        {JsonValue(5.0), "5.0"},         {JsonValue(0.1), "0.1"},        {JsonValue(0.1f), "0.1"},
        {JsonValue(-2.5f), "-2.5"},      {JsonValue(1e300), "1e+300"},   {JsonValue(5), "5"},
        {JsonValue(qint64(-7)), "-7"},   {JsonValue(std::nan("")), "null"},
        {JsonValue(std::numeric_limits<double>::infinity()), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(compact(c.value), QByteArray(c.text));
    EXPECT_TRUE(JsonValue(std::int64_t(-3)).isInteger());
    EXPECT_EQ(JsonValue(std::size_t(12)).toInteger(), 12);
    EXPECT_TRUE(JsonValue(std::numeric_limits<quint64>::max()).isReal());

    for (const double real : {0.1, 1.0 / 3.0, 123456.789e-30, -0.0, 1e21}) {
        const JsonValue back = parsed(compact(JsonValue(real)).constData());
        EXPECT_TRUE(back.isReal());
        EXPECT_EQ(back.toDouble(), real);
    }
    // The text "0.3" parses to the double 0.3, which differs from 0.3f until it is narrowed again.
    EXPECT_EQ(static_cast<float>(parsed(compact(JsonValue(0.3f)).constData()).toDouble()), 0.3f);
}

TEST(Json, EscapesStringsAndSlashes) {
    const JsonValue value(QStringLiteral("a/b \"q\" \\ \n\t\x01 é 😀"));
    const QByteArray text = compact(value);
    // Only the quote, backslash, slash and control characters are escaped here; é and the emoji
    // stay as raw UTF-8.
    EXPECT_EQ(text, QByteArray("\"a\\/b \\\"q\\\" \\\\ \\n\\t\\u0001 ") + QStringLiteral("é 😀").toUtf8() + "\"");
    EXPECT_EQ(parsed(text.constData()), value);
    // Escapes at both ends, back to back, and a text of nothing else.
    EXPECT_EQ(compact(JsonValue(QStringLiteral("\"\x1f/"))), QByteArray(R"("\"\u001f\/")"));
    EXPECT_EQ(compact(JsonValue(QString())), QByteArray(R"("")"));
}

TEST(Json, ReadsEscapesWithSurrogatePairs) {
    // The raw literal leaves the escapes for the parser to decode. The pair d83d, de00 joins into
    // one code point: 0x10000 + (0x3d << 10) + 0x200 = 0x1F600.
    EXPECT_EQ(parsed(R"("\u00e9\ud83d\ude00\/\b\f\r")").toString(), QStringLiteral("é😀/\b\f\r"));
}

TEST(Json, PrettyFormKeepsInsertionOrderWithTwoSpaceIndent) {
    JsonObject inner{{"z", 1}, {"a", JsonArray{true, JsonValue()}}};
    JsonObject object{{"name", "x/y"}, {"inner", inner}, {"empty", JsonArray{}}};
    object.insert("name", "again");  // replaced, keeps its place
    // The pretty form puts a space on both sides of the colon, keeps an empty array on one line
    // and ends with a newline.
    EXPECT_EQ(writeJson(object),
              QByteArray("{\n"
                         "  \"name\" : \"again\",\n"
                         "  \"inner\" : {\n"
                         "    \"z\" : 1,\n"
                         "    \"a\" : [\n"
                         "      true,\n"
                         "      null\n"
                         "    ]\n"
                         "  },\n"
                         "  \"empty\" : []\n"
                         "}\n"));
    EXPECT_EQ(object.keys(), QStringList({"name", "inner", "empty"}));
    EXPECT_EQ(parsed(writeJson(object).constData()), JsonValue(object));
}

TEST(Json, DuplicateKeyKeepsFirstPlaceAndLastValue) {
    // Held by value because toObject() returns a reference into the temporary that parsed()
    // yields, which is gone after this statement.
    const JsonObject object = parsed(R"({"a": 1, "b": 2, "a": 3})").toObject();
    EXPECT_EQ(object.keys(), QStringList({"a", "b"}));
    EXPECT_EQ(object.integer("a"), 3);
}

TEST(Json, StringListsAndNeutralValues) {
    const JsonValue list(QStringList{"a", "b"});
    EXPECT_EQ(list.toStringList(), QStringList({"a", "b"}));
    // A single element of another kind rejects the whole list instead of being skipped.
    EXPECT_FALSE(JsonValue(JsonArray{"a", 1}).toStringList().has_value());
    EXPECT_FALSE(JsonValue(1).toStringList().has_value());
    EXPECT_EQ(JsonValue(2.5).toInteger(), 0);
    EXPECT_FALSE(JsonValue("true").toBool());
    EXPECT_TRUE(JsonValue(1).toArray().empty());
    EXPECT_NE(JsonValue(1), JsonValue(1.0));

    JsonValue moved(JsonArray{1, 2});
    JsonValue target = std::move(moved);
    EXPECT_EQ(target.toArray().size(), 2u);
    EXPECT_TRUE(moved.toArray().empty());  // NOLINT(bugprone-use-after-move): moved-from is a usable null
}

TEST(Json, RejectsMalformedTextWithOffset) {
    struct Case {
        QByteArray text;
        qsizetype offset;
    };
    const Case cases[] = {
        {"", 0},
        {"[1,]", 3},
        {"{\"a\" 1}", 5},
        {"{a:1}", 1},
        {"01", 1},
        {"1.", 2},
        {"-", 1},
        {"1e", 2},
        {"+1", 0},
        {"tru", 0},
        {"\"abc", 4},
        {"\"a\tb\"", 2},
        {"\"\\x\"", 1},
        {"\"\\ud800\"", 1},
        {"\"\\udc00\"", 1},
        {"\"\\u12g4\"", 3},
        {"\"\xC3\x28\"", 1},            // bad continuation
        {"\"\xC0\xAF\"", 1},            // overlong
        {"\"\xED\xA0\x80\"", 1},        // encoded surrogate
        {"\"\xF4\x90\x80\x80\"", 1},    // beyond U+10FFFF
        {"[1] [2]", 4},
        {"1e400", 0},
        {"[1, 2", 5},
    };
    for (const Case& c : cases) {
        const auto result = parseJson(c.text);
        // Must be an ASSERT: error() may not be called on a result that holds a value.
        ASSERT_FALSE(result.has_value()) << c.text.constData();
        EXPECT_EQ(result.error().offset, c.offset) << c.text.constData() << ": " << result.error().message.toStdString();
        EXPECT_TRUE(result.error().message.contains(QString::number(c.offset)));
    }
}

TEST(Json, LimitsNestingDepth) {
    const QByteArray deepest = QByteArray(512, '[') + QByteArray(512, ']');
    EXPECT_TRUE(parseJson(deepest).has_value());
    const QByteArray tooDeep = QByteArray(513, '[') + QByteArray(513, ']');
    EXPECT_FALSE(parseJson(tooDeep).has_value());
    // Unclosed brackets are malformed anyway; at this depth the point is that parsing returns an
    // error rather than exhausting the stack.
    EXPECT_FALSE(parseJson(QByteArray(100000, '[')).has_value());
}

TEST(Json, LimitsTheValuesATextUnfoldsInto) {
    const struct {
        const char* text;
        qint64 values;  // what the text holds
    } cases[] = {
        {"0", 1}, {"[]", 1}, {"[0,1,2]", 4}, {R"({"a":[true,null],"b":{}})", 5}, {R"([[[["x"]]]])", 5},
    };
    // Containers count as well as their contents, but keys do not: the object case is the outer
    // object, the array, true, null and the inner object, so 5. Each text must pass at exactly its
    // count and fail at one less.
    for (const auto& c : cases) {
        EXPECT_TRUE(parseJson(c.text, c.values).has_value()) << c.text;
        const auto refused = parseJson(c.text, c.values - 1);
        ASSERT_FALSE(refused.has_value()) << c.text;
        EXPECT_TRUE(refused.error().message.contains(QLatin1String("more values than allowed"))) << c.text;
    }
    // A million zeros in 2 MB would take tens of megabytes as a tree.
    QByteArray zeros = "[" + QByteArray("0,").repeated(1'000'000) + "0]";
    EXPECT_FALSE(parseJson(zeros, 100'000).has_value());
}

TEST(Json, AcceptsByteOrderMarkAndSurroundingWhitespace) {
    // An empty array is also what the null fallback would give, so success itself is checked
    // inside parsed().
    EXPECT_EQ(parsed("\xEF\xBB\xBF \r\n\t[ ]\n").toArray().size(), 0u);
}
