/*
 * Checks that the console controller's switches start off and that its static instance pointer
 * follows the newest controller, outlasts the destruction of an older one and becomes null when
 * the current one goes.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "console/UAConsoleController.h"

namespace korvex::test {
namespace {

class ConsoleSwitches : public EngineFixture {};

TEST_F(ConsoleSwitches, StartOffAndTheNewestControllerIsTheInstanceUntilItIsDestroyed) {
    auto* first = GameObject::Create("console")->AddComponent<UAConsoleController>();
    EXPECT_EQ(UAConsoleController::instance, first);
    EXPECT_FALSE(first->spawnPlusOneOnDeath || first->turnOffGasCans || first->turnOffRVPickups ||
                 first->turnOffZombieCulling);
    auto* second = GameObject::Create("console 2")->AddComponent<UAConsoleController>();
    EXPECT_EQ(UAConsoleController::instance, second);
    Destroy(&first->gameObject());
    // A frame runs after Destroy so that the removal has taken effect before the pointer is read.
    Frames(1);
    EXPECT_EQ(UAConsoleController::instance, second) << "an old controller going does not clear the new one";
    Destroy(&second->gameObject());
    Frames(1);
    EXPECT_EQ(UAConsoleController::instance, nullptr);
}

}  // namespace
}  // namespace korvex::test
