#include "Velkaro/model/json_skim.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(JsonSkimTest, FindsMembersWithoutDecodingThem) {
    const QByteArray text = "\xEF\xBB\xBF {\"A\": [1, {\"x\": \"]}\"}], \"B\\u0042\" : \"t\\\"\", \"A\": -2.5e3 }\n";
    const auto skim = JsonSkim::ofObject(text);
    ASSERT_TRUE(skim);
    EXPECT_EQ(skim->member("A"), QByteArrayView("-2.5e3"));  // the last of a repeated key
    EXPECT_EQ(skim->member("BB"), QByteArrayView("\"t\\\"\""));
    EXPECT_FALSE(skim->member("C"));
    const auto elements = JsonSkim::arrayElements(QByteArrayView("[1, {\"x\": \"]}\"}, [[]], \"\"]"));
    ASSERT_TRUE(elements);
    EXPECT_EQ(*elements, (std::vector<QByteArrayView>{"1", "{\"x\": \"]}\"}", "[[]]", "\"\""}));
    EXPECT_EQ(JsonSkim::arrayElements(QByteArrayView(" [ ] ")), std::vector<QByteArrayView>{});
}

TEST(JsonSkimTest, RefusesTextThatIsNoWellFormedContainer) {
    const QByteArray deep = QByteArray("{\"a\": ") + QByteArray(600, '[') + QByteArray(600, ']') + "}";
    const char* objects[] = {
        "", "[]", "{", "{\"a\": 1", "{\"a\" 1}", "{a: 1}", "{\"a\": [1}", "{\"a\": \"open}", "{\"a\": 1,}",
        "{\"a\": 1} x", "{\"a\": }", "{\"a\": \"tab\there\"}", "{\"a\": 1 2}", "{,}",
    };
    for (const char* text : objects) EXPECT_FALSE(JsonSkim::ofObject(QByteArray(text))) << text;
    EXPECT_FALSE(JsonSkim::ofObject(deep));
    for (const char* text : {"{}", "[1,]", "[1 2]", "[", "[\"\\\"]"}) {
        EXPECT_FALSE(JsonSkim::arrayElements(QByteArrayView(text, qstrlen(text)))) << text;
    }
}

}  // namespace
}  // namespace velkaro
