/*
 * Gives tests a bare `PhysicsWorld` with short ways to create colliders and bodies, and no game
 * objects or components. `Steps` advances the world and calls `Record` after each step, which
 * turns the world's contact lists into text lines that a test can compare. Both `events` and
 * `contacts` keep growing until the test ends or clears them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace korvex::test {

// Simulated seconds per step, so 50 steps make one second.
constexpr float kStep = 0.02f;

/// A world and the events it produced, kept as readable lines ("enter 3 7", "exit 3 7", "hit 2 5").
class PhysicsWorldTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }

    // The settings name no body, which is what makes the collider static.
    ColliderId StaticBox(glm::vec3 position, glm::vec3 size, bool trigger = false) {
        ColliderSettings settings;
        settings.shape = ColliderShape::Box;
        settings.size = size;
        settings.isTrigger = trigger;
        settings.pose.position = position;
        return world.CreateCollider(settings);
    }
    ColliderId StaticSphere(glm::vec3 position, float radius, bool trigger = false) {
        ColliderSettings settings;
        settings.shape = ColliderShape::Sphere;
        settings.radius = radius;
        settings.isTrigger = trigger;
        settings.pose.position = position;
        return world.CreateCollider(settings);
    }
    BodyId Body(glm::vec3 position, BodyKind kind = BodyKind::Dynamic, bool gravity = true) {
        BodySettings settings;
        settings.kind = kind;
        settings.useGravity = gravity;
        settings.pose.position = position;
        return world.CreateBody(settings);
    }
    ColliderId Attach(BodyId body, ColliderShape shape, glm::vec3 offset = glm::vec3(0.0f),
                      bool trigger = false, glm::vec3 size = glm::vec3(1.0f), float radius = 0.5f) {
        ColliderSettings settings;
        settings.shape = shape;
        settings.size = size;
        settings.radius = radius;
        settings.isTrigger = trigger;
        settings.body = body;
        // With a body set, the pose is relative to it: an offset of (0, 0, 1) on a body at (3, 0,
        // 0) puts the collider at (3, 0, 1).
        settings.pose.position = offset;
        return world.CreateCollider(settings);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kStep);
            Record();
        }
    }
    // Within one step the lines are grouped as enters, exits, then hits, so their order says
    // nothing about timing inside the step.
    void Record() {
        for (const ContactPair& pair : world.TriggerEnters())
            events.push_back("enter " + Names(pair.a, pair.b));
        for (const ContactPair& pair : world.TriggerExits())
            events.push_back("exit " + Names(pair.a, pair.b));
        for (const CollisionContact& contact : world.CollisionBegins()) {
            events.push_back("hit " + Names(contact.a, contact.b));
            contacts.push_back(contact);
        }
    }
    static std::string Names(ColliderId a, ColliderId b) {
        return std::to_string(a.index) + " " + std::to_string(b.index);
    }
    // Puts the lower index first: colliders 7 and 3 give "3 7" whichever is passed first. `Record`
    // doesn't sort but keeps the order in which the world names the pair.
    static std::string Pair(ColliderId x, ColliderId y) {
        return x.index < y.index ? Names(x, y) : Names(y, x);
    }

    PhysicsWorld world;
    std::vector<std::string> events;
    std::vector<CollisionContact> contacts;
};

}  // namespace korvex::test
