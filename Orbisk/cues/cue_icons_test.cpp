#include "Orbisk/cues/cue_icons.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/cue_classes.h"

#include <gtest/gtest.h>

#include <map>

namespace orbisk {
namespace {

class CueIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAllCueClasses();
        CueIcons::install();
    }
    void TearDown() override { CueClasses::setIconLookup(nullptr); }
};

// Every cue class finds a picture under the icon name it gives; a class without an icon name of its own
// answers its own "CueIcon_" name, as that picture is there.
TEST_F(CueIconsTest, EveryCueClassHasAnIcon) {
    std::map<QString, QImage> byName;
    int blank = 0;
    for (const CueClass& cueClass : CueClasses::all()) {
        const CuePtr cue = cueClass.make();
        SCOPED_TRACE(cue->archiveClassName().toStdString());
        const QString name = cue->iconName();
        if (name == Cue::blankScreenIcon) ++blank;
        const auto picture = CueClasses::catalogueImage(name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(CueIcons::pixelSize, CueIcons::pixelSize));
        byName.emplace(name, *picture);
    }
    EXPECT_LE(blank, 2);
    EXPECT_EQ(CueClasses::find(QStringLiteral("DelayCue"))->make()->iconName(), QStringLiteral("CueIcon_Wait"));
    // Different names are different drawings.
    ASSERT_GE(byName.size(), 2u);
    EXPECT_NE(byName.begin()->second, std::next(byName.begin())->second);
    EXPECT_TRUE(CueClasses::catalogueImage(Cue::blankScreenIcon));
}

TEST_F(CueIconsTest, UnknownOrPathLikeNamesHaveNoPicture) {
    for (const char* name : {"", "CueIcon_NoSuchCue", "../CueIcons/CueIcon_BlankScreen", "CueIcons/CueIcon_Wait"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CueIcons::image(QString::fromLatin1(name)));
    }
}

}  // namespace
}  // namespace orbisk
