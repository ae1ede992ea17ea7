#include "Velkaro/remote/remote_control_server.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The one key slot: the last setter wins, and a screen that goes takes its callback with it, even
// when an older screen set the slot before it.
TEST(RemoteControlServerTest, KeySlotFollowsTheLastSetterAndClearsWithItsOwner) {
    const auto server = RemoteControlServer::create();
    QStringList root, scene;
    auto rootLifetime = std::make_unique<foundation::Lifetime>();
    auto sceneLifetime = std::make_unique<foundation::Lifetime>();
    server->setCallback([&](const RemoteKey& key) { root << key.text; }, rootLifetime->token());
    server->deliver("UIKeyInputRightArrow");
    server->setCallback([&](const RemoteKey& key) { scene << key.text; }, sceneLifetime->token());
    server->deliver("SceneMenu");
    // The older owner going changes nothing: the slot is no longer its.
    rootLifetime.reset();
    server->deliver("1");
    EXPECT_EQ(root, QStringList({"UIKeyInputRightArrow"}));
    EXPECT_EQ(scene, QStringList({"SceneMenu", "1"}));

    sceneLifetime->end();
    EXPECT_FALSE(server->hasCallback());
    ::testing::internal::CaptureStderr();
    server->deliver("__");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("__"), std::string::npos);
    EXPECT_EQ(scene.size(), 2);

    // An owner that has already ended never holds the slot.
    server->setCallback([&](const RemoteKey& key) { scene << key.text; }, sceneLifetime->token());
    EXPECT_FALSE(server->hasCallback());
}

}  // namespace
}  // namespace velkaro
