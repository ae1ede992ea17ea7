#pragma once

#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_cue.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_kit.h"
#include "platform/foundation/preferences.h"

#include "testsupport/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velkaro::testing {

// A conversation screen's tests: the kit and the screen registered once, preferences in the test's own folder.
class MessagesConversationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerMessagesKit();
        MessagesSceneViewController::registerScreen();
    }
    void SetUp() override {
        foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("preferences.ini")));
    }
    void TearDown() override { foundation::Preferences::setStandard(nullptr); }

    // A picture of the step for looking at, under out/messages-roads/.
    static void picture(ScreenStage& stage, const QString& name) {
        const QString out = QDir::current().filePath(QStringLiteral("out/messages-roads"));
        QDir().mkpath(out);
        stage.render().save(QDir(out).filePath(name + QStringLiteral(".png")));
    }

    testsupport::TempFolder folder;
};

}  // namespace velkaro::testing
