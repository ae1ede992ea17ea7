/*
 * Checks the camera cues against hand-written settings tables, then checks how they are identified
 * in the class registry and in saved projects. The golden tables spell out each row's name, kind
 * and value as text, so a changed default, range or option in the declarations shows up as a
 * failed row. The other tests concentrate on the photo and custom cameras, whose archive names and
 * type tags are easily confused.
 */
#include "Orbisk/cues/camera_cues.h"

#include "Orbisk/cues/cue_media_test_rows.h"
#include "Orbisk/model/cue_classes.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

using namespace golden;

const QString image = "img u0 s1 o1";
// A choice is written as its options joined by "|", then ";" and the default. The list is spelled
// out instead of being taken from cameraResolutionList(), so a change to that function fails here.
const QString resolutions = "720p|1080p|4k;720p";
const QString lenses = "Normal|Wide|Telephoto;Normal";

// Shared by the photo and video camera entries below, just as both classes apply
// cameraDeclarations.
const Rows cameraRows = {
    {"Default Selfie Camera", sw, "on"}, {"Stay in cue", sw, "on"},
    {"Use Last Photo", sw, "off"},       {"Zoom Mode", en, "Default|Pro|Pro Max|Air;Default"},
    {"Save to Device", sw, "on"},        {"Flash On", sw, "off"},
};

// Numbers read as minimum..maximum=default, so number("Frame Rate", 0, 120, 30) is expected as
// "0..120=30". The solid colour is declared with three components, 0, 0, 0, and expected with a
// fourth of 1. SnapchatRecordCue overrides no setupSettings(), so it must have the common rows and
// nothing else.
TEST(CameraCues, DeclareTheirGoldenTables) {
    const std::vector<CueGolden> table = {
        golden<CameraCue>(concat(commonRows({}), cameraRows)),
        golden<CustomCameraCue>(concat(commonRows({}), {
                                                           {"Standby Overlay", img, image},
                                                           {"Shutter Clicked", img, image},
                                                           {"Shutter Tap Area Image", img, image},
                                                           {"Save to Device", sw, "on"},
                                                           {"Camera Lens", en, lenses},
                                                           {"Tap Action", en, "Goto Next Cue|None;None"},
                                                           {"Selfie", sw, "off"},
                                                       })),
        golden<VideoCameraCue>(join({commonRows({}), cameraRows,
                                     {
                                         {"Frame Rate", num, "0..120=30"},
                                         {"Save Camera Resolution", en, resolutions},
                                         {"Record with Color Filter", sw, "on"},
                                     }})),
        golden<VideoRecordCue>(concat(commonRows({}), {
                                                          {"Idle", img, image},
                                                          {"Recording", img, image},
                                                          {"Input Source", en, "Front|Back;Back"},
                                                          {"Frame Rate", num, "0..60=30"},
                                                          {"Ignore Taps", sw, "off"},
                                                          {"Save to Device", sw, "off"},
                                                          {"After Record", en, "Idle|Next Cue;Idle"},
                                                          {"Show Timecode", sw, "off"},
                                                          {"Timecode Origin X", flt, "0..100=0"},
                                                          {"Timecode Origin Y", flt, "0..100=0"},
                                                          {"Timecode Size Width", flt, "0..100=100"},
                                                          {"Timecode Size Height", flt, "0..100=100"},
                                                          {"Camera Lens", en, lenses},
                                                          {"Save Camera Resolution", en, resolutions},
                                                          {"Record with Color Filter", sw, "on"},
                                                          {"Use Solid Color", sw, "off"},
                                                          {"Solid Color", col, "0,0,0,1"},
                                                          {"Idle Label", txt, "T[Idle]P[Text]"},
                                                          {"Record Label", txt, "T[Recording]P[Text]"},
                                                          {"Label Opacity", flt, "0..1=0.2"},
                                                          {"Label Size", num, "1..100=20"},
                                                          {"Hide Timecode At Idle", sw, "off"},
                                                          {"Auto Start Recording", sw, "off"},
                                                          {"Always Show Label", sw, "off"},
                                                          {"Flashlight", sw, "off"},
                                                      })),
        golden<SnapchatRecordCue>(commonRows({})),
    };
    for (const auto& cue : table) expectGolden(cue);
}

// The archive name "CameraCue" has to produce the custom camera, not the C++ class of that name,
// while the photo camera answers to "PhotoCue". The type tags cross in the same way: "Camera" is
// the custom one and "Photo" the imitated one.
TEST(CameraCues, CrossTheirArchiveNamesAndTypeTags) {
    // Comes before the lookups, which search the registered classes.
    registerMediaCueClasses();
    struct Case {
        QString archiveName, title, typeTag;
    };
    for (const auto& c : {Case{"PhotoCue", "Camera", "Photo"}, Case{"CameraCue", "Custom Camera", "Camera"}}) {
        const CueClass* cueClass = CueClasses::find(c.archiveName);
        // Stops the test before cueClass is dereferenced if the name isn't registered, and prints
        // the name that was missing.
        ASSERT_TRUE(cueClass) << c.archiveName.toStdString();
        const CuePtr made = cueClass->make();
        // The name a class is registered under must equal the one its instances report, or a saved
        // cue would be looked up under a different name.
        EXPECT_EQ(made->archiveClassName(), c.archiveName);
        EXPECT_EQ(made->defaultTitle(), c.title);
        EXPECT_EQ(made->exportTypeTag(), c.typeTag);
        EXPECT_EQ(made->iconName(), "CueIcon_Photo");
    }
}

// Neither camera class derives from the other, so a cue that came back as the wrong one fails its
// cast.
TEST(CameraCues, ReadBackAsTheSameClasses) {
    const CuePtr camera = rereadMedia(makeCue<CameraCue>());
    EXPECT_TRUE(std::dynamic_pointer_cast<CameraCue>(camera));
    const CuePtr custom = rereadMedia(makeCue<CustomCameraCue>());
    // An assertion rather than an expectation, because the next line dereferences custom, which is
    // empty after a failed cast.
    ASSERT_TRUE(std::dynamic_pointer_cast<CustomCameraCue>(custom));
    // Compares with a freshly made cue, so the settings must survive the round trip as well as the
    // class.
    expectRows(custom->settings(), describe(makeCue<CustomCameraCue>()->settings()), "custom camera read back");
}

}  // namespace
}  // namespace orbisk
