/*
 * Spawns effects through SpawnParticleEffects and follows them from the object pool into the scene
 * and back, one frame at a time. The fixture stands in for the rest of the game: a vehicle, a gas
 * target, a bombs list and two callbacks that record explosions and report zombie levels. Tests
 * find an effect by its root name among active objects without a parent, and count returned ones
 * by template path. Timing is checked on both sides of a limit, one frame before it and on it. The
 * derived fixture at the end inspects single particles.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/EffectRecipe.h"
#include "content/EffectTemplates.h"
#include "feedback/MakeParticleTrackToObject.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/ObjectPool.h"
#include "platform/TemplateRegistry.h"
#include "platform/Transform.h"
#include "platform/render/ParticleEmitter.h"

namespace korvex::test {
namespace {

constexpr int kFramesPerSecond = 60;

bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

class ParticleEffects : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterEffectTemplates();
        vehicle = GameObject::Create("Vehicle");
        vehicle->transform.SetPosition({5, 0, 8});
        gasTarget = GameObject::Create("Gas Target Pos", &vehicle->transform);
        // Local to the vehicle at (5, 0, 8), which is neither turned nor scaled, so the target
        // stands at (5, 1.5, 7) in the world.
        gasTarget->transform.SetLocalPosition({0, 1.5f, -1});
        spawner = BuildParticleManager(nullptr)->GetComponent<SpawnParticleEffects>();
        spawner->vehicle = vehicle;
        spawner->gasTargetPos = gasTarget;
        spawner->bombs = &bombs;
        // Records every explosion handed over for sizing, repeats included, so a pooled object
        // sized twice would appear twice.
        spawner->sizeExplosion = [this](GameObject& explosion) { sized.push_back(&explosion); };
        // Reads the member at call time, so a test can set zombieLevels after SetUp and before its
        // first frame.
        spawner->findZombieLevels = [this] { return zombieLevels; };
    }

    /// Spawned roots called `name` that are out of the pool.
    static std::vector<GameObject*> Shown(const std::string& name) {
        std::vector<GameObject*> shown;
        // A returned object still exists under its name but is inactive, so the active check hides
        // it. The parent check leaves out children that share a root's name.
        for (GameObject* object : Engine::Get().Objects())
            if (object->Name() == name && object->ActiveInHierarchy() && !object->transform.Parent())
                shown.push_back(object);
        return shown;
    }
    // A wrong count fails the test but does not stop it: with several matches the first comes
    // back, with none a null. Callers that go on to use the object therefore assert on it.
    static GameObject* OnlyShown(const std::string& name) {
        std::vector<GameObject*> shown = Shown(name);
        EXPECT_EQ(shown.size(), 1u) << name;
        return shown.empty() ? nullptr : shown.front();
    }
    static int Idle(const std::string& path) { return Engine::Get().Pool().IdleCount(path); }

    SpawnParticleEffects* spawner = nullptr;
    GameObject* vehicle = nullptr;
    GameObject* gasTarget = nullptr;
    std::vector<Ref<GameObject>> bombs;
    std::vector<GameObject*> sized;
    std::vector<int> zombieLevels;
};

TEST_F(ParticleEffects, EveryTemplateTheManagerNamesExistsAndBuilds) {
    std::vector<std::string> paths = {spawner->bossSplatFX,
                                      spawner->shotHitFX,
                                      spawner->moneyPickup,
                                      spawner->upgradeCarFX,
                                      spawner->upgradePartFX,
                                      spawner->stashPoof,
                                      spawner->fatZombieBombExplosion,
                                      spawner->rocketExplosion,
                                      spawner->rocketShootFX,
                                      spawner->plusOnePopUp,
                                      spawner->gasCan,
                                      spawner->gasCollectFX};
    for (const auto* list :
         {&spawner->zombieSplatByLevel, &spawner->zombieGroundSplatByLevel, &spawner->rvCollectibles})
        paths.insert(paths.end(), list->begin(), list->end());
    // The level list must have one entry per zombie level, as code elsewhere picks an entry by
    // level.
    EXPECT_EQ(spawner->zombieSplatByLevel.size(), static_cast<size_t>(EffectPaths::kZombieLevels));
    EXPECT_EQ(spawner->rvCollectibles.size(), 4u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Engine::Get().Templates().Exists(path));
        GameObject* built = Engine::Get().Templates().Instantiate(path);
        ASSERT_NE(built, nullptr);
        Destroy(built);
    }
    // Runs a frame before reading the log, so lines written during that frame count as well as
    // those from building.
    Frames(1);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ParticleEffects, EachTimedEffectComesFromThePoolAtItsPlaceAndGoesBackOnTime) {
    const glm::vec3 at{3, 0.5f, -4};
    GameObject* gun = GameObject::Create("Gun");
    gun->transform.SetPosition({-2, 1, 6});
    const glm::quat none(1, 0, 0, 0);
    // One row per effect: root finds the object in the scene, path finds its pool, and seconds is
    // the full time from spawning to return.
    struct Case {
        const char* root;
        std::string path;
        std::function<void()> spawn;
        glm::vec3 position;
        glm::quat rotation;
        int seconds;
    };
    // Ground splats are expected 0.1 above the requested point, so (3, 0.5, -4) becomes (3, 0.6,
    // -4). The boss ground splat called without a level uses the template of level 0. The two
    // upgrade effects take no point: one appears at the vehicle, the other at the gun passed in.
    const Case cases[] = {
        {"Zombie Splat", EffectPaths::ZombieSplat(1), [&] { spawner->SpawnKillZombieEffect(at, 1); }, at,
         none, 2},
        {"Zombie Ground Splat", EffectPaths::ZombieGroundSplat(1),
         [&] { spawner->SpawnSplatZombieGround(at, 1); }, at + glm::vec3(0, 0.1f, 0), GroundSplatTurn(), 3},
        {"Zombie Ground Splat", EffectPaths::ZombieGroundSplat(0),
         [&] { spawner->SpawnBossSplatZombieGround(at); }, at + glm::vec3(0, 0.1f, 0), GroundSplatTurn(), 3},
        {"Boss Splat", EffectPaths::kBossSplat, [&] { spawner->SpawnBossLimbKillEffect(at); }, at, none, 2},
        {"Shot Hit", EffectPaths::kShotHit, [&] { spawner->SpawnShootFX(at); }, at, none, 1},
        {"Rocket Shoot", EffectPaths::kRocketShoot, [&] { spawner->SpawnRocketShootFX(at); }, at, none, 1},
        {"Rocket Explosion", EffectPaths::kRocketExplosion, [&] { spawner->SpawnRocketExplosion(at); }, at,
         none, 3},
        {"Fat Zombie Explosion", EffectPaths::kFatZombieExplosion,
         [&] { spawner->SpawnFatZombieExplosion(at); }, at, FatZombieExplosionTurn(), 5},
        {"Upgrade Car",
         EffectPaths::kUpgradeCar,
         [&] { spawner->SpawnUpgradeCarEffect(); },
         {5, 0, 8},
         none,
         2},
        {"Upgrade Part",
         EffectPaths::kUpgradePart,
         [&] { spawner->SpawnUpgradePartEffect(gun); },
         {-2, 1, 6},
         none,
         2},
        {"Stash Poof", EffectPaths::kStashPoof, [&] { spawner->SpawnStashPoof(at); }, at, StashPoofTurn(), 2},
        {"Plus One", EffectPaths::kPlusOne, [&] { spawner->SpawnPlusOnePopUp(at); }, at, none, 2},
        {"Gas Collect", EffectPaths::kGasCollect, [&] { spawner->CollectGasCanEffect(at); }, at, none, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Compared again after the return. The count ends one higher because the pool had no idle
        // object of this kind and had to build one; taking an idle one would bring the count back
        // to where it began.
        const int idleBefore = Idle(c.path);
        c.spawn();
        GameObject* effect = OnlyShown(c.root);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(Engine::Get().Pool().Owns(effect));
        EXPECT_NEAR(glm::distance(effect->transform.Position(), c.position), 0.0f, 1e-5f);
        EXPECT_TRUE(SameRotation(effect->transform.Rotation(), c.rotation));
        // An effect of 2 seconds must still be active after 119 frames and gone after the 120th,
        // so a return that is one frame off in either direction fails.
        Frames(c.seconds * kFramesPerSecond - 1);
        EXPECT_TRUE(effect->ActiveInHierarchy()) << "returned early";
        Frames(1);
        EXPECT_FALSE(effect->ActiveInHierarchy()) << "not returned on time";
        EXPECT_EQ(Idle(c.path), idleBefore + 1);
    }
}

TEST_F(ParticleEffects, EnlargedSplatsStayBigThreeSecondsThenNormalThreeMoreThenGoBack) {
    const glm::vec3 at{0, 2, 0};
    // Factor is the uniform scale expected during the first three seconds: 2 for fat zombies and 3
    // for bosses.
    struct Case {
        const char* root;
        std::function<void()> spawn;
        float factor;
    };
    const Case cases[] = {
        {"Zombie Splat", [&] { spawner->SpawnFatZombieSplat(at, 0); }, 2.0f},
        {"Zombie Ground Splat", [&] { spawner->SpawnBigSplatZombieGround(at, 0); }, 2.0f},
        {"Zombie Splat", [&] { spawner->SpawnBossZombieSplat(at, 0); }, 3.0f},
        {"Zombie Ground Splat", [&] { spawner->SpawnBossSplatZombieGround(at, 0); }, 3.0f},
    };
    // Each case runs until its splat has left the scene. Otherwise the next case with the same
    // root name would find two and OnlyShown would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " x" + std::to_string(c.factor));
        c.spawn();
        GameObject* splat = OnlyShown(c.root);
        ASSERT_NE(splat, nullptr);
        EXPECT_EQ(splat->transform.LocalScale(), glm::vec3(c.factor));
        // At 60 frames a second the splat is still enlarged after frame 179, normal after 180,
        // still active after 359 and gone after 360.
        Frames(3 * kFramesPerSecond - 1);
        EXPECT_EQ(splat->transform.LocalScale(), glm::vec3(c.factor));
        Frames(1);
        EXPECT_EQ(splat->transform.LocalScale(), glm::vec3(1.0f));
        Frames(3 * kFramesPerSecond - 1);
        EXPECT_TRUE(splat->ActiveInHierarchy());
        Frames(1);
        EXPECT_FALSE(splat->ActiveInHierarchy());
    }
}

TEST_F(ParticleEffects, ATripledBossSplatBackInThePoolComesOutNormalSizedForTheNextKill) {
    spawner->SpawnBossZombieSplat({0, 0, 0}, 2);
    GameObject* boss = OnlyShown("Zombie Splat");
    // Goes just past the six seconds an enlarged splat lives, so the object is back in the pool
    // before the next kill asks for one.
    Seconds(6.1);
    ASSERT_FALSE(boss->ActiveInHierarchy());
    spawner->SpawnKillZombieEffect({1, 0, 1}, 2);
    GameObject* ordinary = OnlyShown("Zombie Splat");
    EXPECT_EQ(ordinary, boss);  // the same pooled object
    // Scale is state that stays on a pooled object, so a tripled splat has to be set back to 1
    // before it is used again.
    EXPECT_EQ(ordinary->transform.LocalScale(), glm::vec3(1.0f));
}

TEST_F(ParticleEffects, AnExplosionIsListedAsABombForExactlyItsThreeSecondsAndIsSizedOnEachSpawn) {
    spawner->SpawnRocketExplosion({2, 0, 2});
    GameObject* explosion = OnlyShown("Rocket Explosion");
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0].Get(), explosion);
    EXPECT_THAT(sized, ::testing::ElementsAre(explosion));
    // The explosions overlap: the first runs from second 0 to 3, the second from 1 to 4. Both are
    // listed until the last frame before second 3, then the first leaves the list and the scene in
    // the same frame, and the second follows a second later.
    Frames(kFramesPerSecond);
    spawner->SpawnRocketExplosion({8, 0, 8});  // a second one, a second later
    EXPECT_EQ(bombs.size(), 2u);
    Frames(2 * kFramesPerSecond - 1);
    EXPECT_EQ(bombs.size(), 2u);
    Frames(1);
    ASSERT_EQ(bombs.size(), 1u);
    // The entry left must be the second explosion, so removal goes by object. Dropping whichever
    // entry was added last would fail here.
    EXPECT_NE(bombs[0].Get(), explosion);
    EXPECT_FALSE(explosion->ActiveInHierarchy());
    Frames(kFramesPerSecond);
    EXPECT_TRUE(bombs.empty());
    // Two spawns give two sizing calls, and the three seconds that follow add none.
    EXPECT_EQ(sized.size(), 2u);
}

TEST_F(ParticleEffects, TheSplatPoolsAreFilledOnlyForTheZombieLevelsInTheScene) {
    // Three zombies of one level must fill that level's pools once, to 50 objects, and not three
    // times.
    zombieLevels = {2, 2, 2};
    // The filling happens during the first frame after SetUp, so the levels have to be set before
    // it.
    Frames(1);
    for (int level = 0; level < EffectPaths::kZombieLevels; ++level) {
        SCOPED_TRACE(level);
        const int expected = level == 2 ? 50 : 0;
        EXPECT_EQ(Idle(EffectPaths::ZombieSplat(level)), expected);
        EXPECT_EQ(Idle(EffectPaths::ZombieGroundSplat(level)), expected);
    }
    EXPECT_TRUE(Log::Lines().empty());
    // Ready objects are used: a kill takes one of them rather than building a new one.
    spawner->SpawnKillZombieEffect({0, 0, 0}, 2);
    // The kill took one of the 50 ready objects; building a new one would have left the count at
    // 50.
    EXPECT_EQ(Idle(EffectPaths::ZombieSplat(2)), 49);
}

TEST_F(ParticleEffects, AZombieLevelPastTheListUsesTheNearestEntryWithOneLogLine) {
    // The lists have four entries, 0 to 3, so level 9 is served by entry 3 and level -1 by entry
    // 0.
    zombieLevels = {9};
    Frames(1);  // filling the pools meets level 9 too
    EXPECT_EQ(Idle(EffectPaths::ZombieSplat(3)), 50);
    spawner->SpawnKillZombieEffect({0, 0, 0}, 9);
    spawner->SpawnKillZombieEffect({0, 0, 0}, 9);
    spawner->SpawnFatZombieSplat({0, 0, 0}, 9);
    spawner->SpawnSplatZombieGround({0, 0, 0}, -1);
    EXPECT_EQ(Shown("Zombie Splat").size(), 3u);
    EXPECT_EQ(Shown("Zombie Ground Splat").size(), 1u);
    // Two kills and one fat zombie splat all draw on entry 3, which takes its pool from 50 to 47.
    EXPECT_EQ(Idle(EffectPaths::ZombieSplat(3)), 47);
    // The fill and three later splats all meet level 9 on this list, yet the line is written once.
    // The ground list gets its own line for level 9, and level -1 another, so the once-only rule
    // goes by list and level together.
    EXPECT_EQ(Log::Count("zombie level 9 is outside zombieSplatByLevel (4 entries); using entry 3"), 1);
    EXPECT_EQ(Log::Count("zombie level 9 is outside zombieGroundSplatByLevel"), 1);
    EXPECT_EQ(Log::Count("zombie level -1 is outside zombieGroundSplatByLevel (4 entries); using entry 0"),
              1);

    // With no entry to fall back on, both spawns are skipped and share one log line. The three
    // splats still shown are the ones from before the list was cleared.
    spawner->zombieSplatByLevel.clear();
    spawner->SpawnKillZombieEffect({0, 0, 0}, 0);
    spawner->SpawnBossZombieSplat({0, 0, 0}, 0);
    EXPECT_EQ(Log::Count("zombieSplatByLevel is empty"), 1);
    EXPECT_EQ(Shown("Zombie Splat").size(), 3u);
}

TEST_F(ParticleEffects, CashDropsTurnByWholeDegreesAndStayUntilThePickupReturnsThem) {
    std::set<int> headings;
    for (int i = 0; i < 200; ++i) spawner->SpawnMoney({1, 1.2f, 1});
    const std::vector<GameObject*> bills = Shown("Cash Pickup");
    ASSERT_EQ(bills.size(), 200u);
    for (GameObject* bill : bills) {
        const glm::quat turn = bill->transform.Rotation();
        // The remainder folds a heading that rounds to 360 onto 0, so one direction is not counted
        // twice in the set.
        const int degrees = static_cast<int>(std::round(bill->transform.EulerAngles().y)) % 360;
        EXPECT_TRUE(SameRotation(turn, Transform::Euler({0.0f, static_cast<float>(degrees), 0.0f})));
        headings.insert(degrees);
    }
    // 200 even draws from 360 headings give about 154 different ones on average, so 100 leaves
    // wide room for chance while still catching a narrow range.
    EXPECT_GT(headings.size(), 100u);
    spawner->SpawnGasCan({4, 0, 4});
    GameObject* can = OnlyShown("Gas Can");
    EXPECT_TRUE(SameRotation(can->transform.Rotation(), glm::quat(1, 0, 0, 0)));
    // Ten seconds is twice the longest stay in the timed table, so a bill or can put on a timer by
    // mistake would be gone by now.
    Seconds(10);
    EXPECT_EQ(Shown("Cash Pickup").size(), 200u);
    EXPECT_TRUE(can->ActiveInHierarchy());
}

TEST_F(ParticleEffects, ARewardedVideoPickupIsDrawnUniformlyFromTheKinds) {
    std::vector<int> drawn(4, 0);
    const char* roots[] = {"RV Pickup Speed", "RV Pickup AutoBank", "RV Pickup InstantCash",
                           "RV Pickup MoneyMagnet"};
    // No frame runs between spawning and counting, so what is shown is the full tally of draws per
    // kind.
    for (int i = 0; i < 400; ++i) spawner->SpawnCollectible({0, 0, 0});
    for (int kind = 0; kind < 4; ++kind) {
        drawn[kind] = static_cast<int>(Shown(roots[kind]).size());
        // An even draw gives about 100 of each kind with a standard deviation near 8.7. The bound
        // of 70 lies almost three and a half deviations below that.
        EXPECT_GT(drawn[kind], 70) << roots[kind];
    }
    EXPECT_EQ(drawn[0] + drawn[1] + drawn[2] + drawn[3], 400);

    spawner->rvCollectibles.clear();
    spawner->SpawnCollectible({0, 0, 0});
    spawner->SpawnCollectible({0, 0, 0});
    EXPECT_EQ(Log::Count("rvCollectibles is empty"), 1);
}

// Clears the references after SetUp has wired them, then checks which effects are skipped and
// which still go ahead.
TEST_F(ParticleEffects, MissingSceneReferencesSkipWithOneLogLineInsteadOfFailing) {
    spawner->vehicle = nullptr;
    spawner->bombs = nullptr;
    spawner->sizeExplosion = nullptr;
    spawner->SpawnUpgradeCarEffect();
    spawner->SpawnUpgradeCarEffect();
    spawner->SpawnUpgradePartEffect(nullptr);
    spawner->SpawnRocketExplosion({0, 0, 0});
    EXPECT_TRUE(Shown("Upgrade Car").empty());
    EXPECT_TRUE(Shown("Upgrade Part").empty());
    // The explosion needs neither the list nor the sizing callback to appear: it logs each gap
    // once and is still shown.
    EXPECT_EQ(Shown("Rocket Explosion").size(), 1u);
    EXPECT_EQ(Log::Count("no vehicle is set"), 1);
    EXPECT_EQ(Log::Count("without a target"), 1);
    EXPECT_EQ(Log::Count("no bombs list is set"), 1);
    EXPECT_EQ(Log::Count("no explosion sizing is set"), 1);
    // The timed return must also work without a bombs list to remove the explosion from.
    Seconds(3.1);
    EXPECT_TRUE(Shown("Rocket Explosion").empty());
}

// Adds checks on the particles of the gas collect effect. At first they fly apart at their burst
// speed; later their velocity is rewritten to aim at the gas target.
class GasCollectTracking : public ParticleEffects {
protected:
    ParticleEmitter* Collect() {
        spawner->CollectGasCanEffect({0, 0.5f, 0});
        GameObject* effect = OnlyShown("Gas Collect");
        return effect ? effect->GetComponent<ParticleEmitter>() : nullptr;
    }
    std::vector<Particle> Live(const ParticleEmitter& emitter) {
        // The buffer is given its full size first, because GetParticles fills the storage it is
        // handed.
        std::vector<Particle> live(emitter.ParticleCount());
        emitter.GetParticles(live);
        return live;
    }
    void ExpectUntracked(const ParticleEmitter& emitter) {
        for (const Particle& particle : Live(emitter)) {
            const float speed = glm::length(particle.velocity);
            EXPECT_GE(speed, 2.0f - 1e-4f);  // still the burst's own speed
            EXPECT_LE(speed, 3.0f + 1e-4f);
        }
    }
    // Checks that each particle heads for the target at a speed of age times distance times 10. A
    // particle 0.1 seconds old and 2 units away should move at 2 units a second.
    void ExpectTracked(const ParticleEmitter& emitter) {
        const glm::vec3 goal = gasTarget->transform.Position();
        const float step = 1.0f / kFramesPerSecond;
        for (const Particle& particle : Live(emitter)) {
            const glm::vec3 toGoal = goal - particle.position;
            const float speed = glm::length(particle.velocity);
            EXPECT_NEAR(glm::dot(particle.velocity / speed, glm::normalize(toGoal)), 1.0f, 1e-3f);
            // Set before this frame's move: age and distance as they were then.
            const float age = particle.startLifetime - particle.remainingLifetime - step;
            // The particle moved straight towards the goal for one frame, so adding speed times
            // step gives back the distance from which its speed was worked out.
            const float distance = glm::length(toGoal) + speed * step;
            // The tolerance is one percent of the speed, since speeds differ widely with distance.
            EXPECT_NEAR(speed, age * distance * 10.0f, 1e-2f * speed);
        }
    }
};

TEST_F(GasCollectTracking, ParticlesKeepTheirBurstForATenthOfASecondThenFlyAtTheVehicle) {
    ParticleEmitter* emitter = Collect();
    ASSERT_NE(emitter, nullptr);
    // Five frames are about 0.083 seconds, just short of the tenth; three more make 0.133, just
    // past it.
    Frames(5);
    ASSERT_GT(emitter->ParticleCount(), 0u);
    ExpectUntracked(*emitter);
    Frames(3);
    ExpectTracked(*emitter);

    // From the pool the next collect waits its tenth of a second again.
    Seconds(1.0);
    ASSERT_FALSE(emitter->gameObject().ActiveInHierarchy());
    ParticleEmitter* again = Collect();
    // The same emitter must come back, otherwise the checks below would follow a new object and
    // say nothing about whether the wait restarts on reuse.
    ASSERT_EQ(again, emitter);
    Frames(5);
    ExpectUntracked(*again);
    Frames(3);
    ExpectTracked(*again);
}

}  // namespace
}  // namespace korvex::test
