#include "Velkaro/model/library_names.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(LibraryNamesTest, APlainNameIsOneComponentTheFileSystemCanHold) {
    const struct {
        const char* what;
        QString name;
        bool plain;
    } cases[] = {
        {"a name", QStringLiteral("Encore"), true},
        {"empty", QString(), false},
        {"dot", QStringLiteral("."), false},
        {"dot dot", QStringLiteral(".."), false},
        {"a path", QStringLiteral("a/b"), false},
        {"a backslash", QStringLiteral("a\\b"), false},
        {"255 bytes", QString(255, u'x'), true},
        {"256 bytes", QString(256, u'x'), false},
        {"127 two-byte letters", QString(127, u'\u00E9'), true},
        {"128 two-byte letters", QString(128, u'\u00E9'), false},
        {"a million characters", QString(1'000'000, u'w'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainName(c.name), c.plain) << c.what;
}

}  // namespace
}  // namespace velkaro
