/*
 * Plays sounds through a sound manager on a silent device and checks which clips were requested,
 * which pooled sound objects are in use, what was vibrated and how the splat cap, order and
 * shuffle behave. Time moves only when a test calls Frames or Seconds, so clip lengths can be
 * checked from both sides. Splat plays draw from the shared random source, so tests that depend on
 * the order search for a suitable seed and then seed again just before playing. The device history
 * and the haptic record accumulate, and a test that compares them step by step has to clear them
 * itself.
 */
#include <gmock/gmock.h>

#include <map>

#include "SoundSceneFixture.h"
#include "content/SoundNames.h"
#include "platform/TemplateRegistry.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
namespace names = sound_names;

class SoundManager : public SoundSceneFixture {
protected:
    /// Named splats that never hit the cap, for following the cycling order.
    void UseSplats(SFXManager* manager, std::vector<std::string> splatNames) {
        // The index is left where it was, so a test that needs a certain starting position sets it
        // after this call.
        manager->splatSounds.clear();
        for (const std::string& name : splatNames) manager->splatSounds.push_back(Tone(name, 0.2f));
        manager->maxSplatSounds = 1000;
    }
    static std::vector<std::string> NamesOf(const std::vector<AudioClipPtr>& clips) {
        std::vector<std::string> result;
        for (const AudioClipPtr& clip : clips) result.push_back(clip->Name());
        return result;
    }
    /// The first seed from `from` on whose first `count` splat rolls satisfy `wanted`; the source is
    /// left seeded with it and those rolls drawn.
    template <class Predicate>
    static uint64_t SeedWhoseRolls(int count, Predicate wanted, uint64_t from = 1) {
        // There is no upper limit, so the predicate must be one that some seed can satisfy, or the
        // search never ends.
        for (uint64_t seed = from;; ++seed) {
            // Each candidate starts from a fresh seed, because a rejected one has already used up
            // some rolls. To have the accepted rolls drawn again by the manager, the caller seeds
            // once more with the returned value.
            Random::Seed(seed);
            bool all = true;
            for (int i = 0; i < count && all; ++i)
                all = wanted(Random::Range(0, SFXManager::kShuffleRollRange));
            if (all) return seed;
        }
    }
};

TEST_F(SoundManager, CreatingItSetsTheInstanceAndLeavesTwentyReadySoundObjectsInThePool) {
    SFXManager* manager = BuildManager();
    EXPECT_EQ(SFXManager::instance, manager);
    EXPECT_EQ(Pool().IdleCount(kSoundObjectTemplate), SFXManager::kReadySoundObjects);
    EXPECT_TRUE(manager->soundOnValue) << "sound defaults to on";
    // Destroying the object has to clear the static instance too, or later callers would hold a
    // dangling pointer.
    Destroy(&manager->gameObject());
    Frames(1);
    EXPECT_EQ(SFXManager::instance, nullptr);
}

// One row of the table shared by the sound-on and sound-off tests; a new play method added there
// is covered by both.
struct Operation {
    const char* name;
    void (SFXManager::*play)();
    // Compared in order, so a purchase must start its own clip before the payment clip.
    std::vector<std::string> clips;
    bool mediumHaptic;
};

const std::vector<Operation>& Operations() {
    // Built on the first call and then reused. The first two rows both expect the splat at index
    // 0, so whoever walks the table with sound on must rewind the splats between rows.
    static const std::vector<Operation> operations = {
        {"PlaySplatSound", &SFXManager::PlaySplatSound, {names::SplatName(0)}, false},
        {"PlayBossZombieHitSound", &SFXManager::PlayBossZombieHitSound, {names::SplatName(0)}, false},
        {"PlayMoneySound", &SFXManager::PlayMoneySound, {names::kMoneyCatch}, false},
        {"PlayUpgradeSound", &SFXManager::PlayUpgradeSound, {names::kUpgradeCar, names::kMoneyPayment}, true},
        {"PlayUpgradeWeaponSound",
         &SFXManager::PlayUpgradeWeaponSound,
         {names::kUpgradeWeapon, names::kMoneyPayment},
         true},
        {"PlayMoneyPaymentSound", &SFXManager::PlayMoneyPaymentSound, {names::kMoneyPayment}, false},
        {"PlayNotEnoughCashSound", &SFXManager::PlayNotEnoughCashSound, {names::kNotEnoughCash}, false},
        {"PlayGunFireSound", &SFXManager::PlayGunFireSound, {names::kGunFire}, false},
        {"PlayGunHitSound", &SFXManager::PlayGunHitSound, {names::kGunHit}, false},
        {"PlayRocketLaunchSound", &SFXManager::PlayRocketLaunchSound, {names::kRocketFire}, false},
        {"PlayRocketHitSound", &SFXManager::PlayRocketHitSound, {names::kRocketHit}, false},
        {"PlayGasCanCollectSound", &SFXManager::PlayGasCanCollectSound, {names::kCollectGasTank}, false},
        {"PlayZombieFatExplosionSound",
         &SFXManager::PlayZombieFatExplosionSound,
         {names::kZombieExplosion},
         false},
        {"PlayDestroyBossLimbSound", &SFXManager::PlayDestroyBossLimbSound, {names::kDestroyLimb}, false},
        {"PlayBeatLevelSFX", &SFXManager::PlayBeatLevelSFX, {names::kBeatLevel}, false},
    };
    return operations;
}

TEST_F(SoundManager, EachOperationPlaysItsClipsAndPurchasesAlsoVibrate) {
    BuildHaptics();
    SFXManager* manager = BuildManager();
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        // Both records are emptied per row, since Played and Felt return all that has accumulated.
        Device().ClearBookkeeping();
        HapticsService::Instance().ClearRecord();
        (manager->*operation.play)();
        EXPECT_THAT(Played(), ElementsAreArray(operation.clips));
        if (operation.mediumHaptic)
            EXPECT_THAT(Felt(), ElementsAre(HapticImpact::Medium));
        else
            EXPECT_THAT(Felt(), IsEmpty());
        Seconds(3.0);  // every clip ends, the splat cap frees and the haptic lock-out passes
        // A splat play moves the index on and may reorder the list. Without restoring both, the
        // boss hit row would start from index 1 and not find the first splat.
        manager->splatSounds = Library().SplatSounds();
        manager->splatSoundIndex = 0;
    }
}

TEST_F(SoundManager, WithSoundOffNoOperationPlaysAnythingOrVibrates) {
    BuildHaptics();
    SFXManager* manager = BuildManager();
    Cells().soundOn.SetValue(false);  // the scene's listener refreshes the cached setting
    ASSERT_FALSE(manager->soundOnValue);
    for (const Operation& operation : Operations()) (manager->*operation.play)();
    // These two take a clip directly and are not in the table, so their check of the setting is
    // covered here.
    manager->PlayAudioOneShot(Library().Find(names::kUiClick));
    manager->PlayAudioOneShotRandomPitch(Library().Find(names::kUiClick));
    EXPECT_EQ(Device().TotalPlayCount(), 0);
    EXPECT_THAT(Felt(), IsEmpty());
    // A muted call must neither count as a playing splat nor take an object from the pool; with no
    // clip running to its end, nothing would give either back.
    EXPECT_EQ(manager->splatSoundsPlaying, 0);
    EXPECT_EQ(Pool().IdleCount(kSoundObjectTemplate), SFXManager::kReadySoundObjects);
}

TEST_F(SoundManager, TenSplatsInOneFrameStartFourAndAFifthOnlyAfterOneHasRunItsLength) {
    SFXManager* manager = BuildManager();
    const AudioClipPtr splat = Tone("splat", 0.5f);
    // Three entries of the same clip, so counting by name finds all the splats whatever the index
    // or a reshuffle picks.
    manager->splatSounds = {splat, splat, splat};
    // Four start and the other six are dropped, not queued: the count is still 4 after the clips
    // have ended, until a new call is made.
    for (int i = 0; i < 10; ++i) manager->PlaySplatSound();
    EXPECT_EQ(Device().PlayCount("splat"), 4);
    EXPECT_EQ(manager->splatSoundsPlaying, 4);

    Seconds(0.45);
    manager->PlaySplatSound();
    EXPECT_EQ(Device().PlayCount("splat"), 4) << "still four sounding";

    // Brings the total to 0.55 s, just past the 0.5 s clip; the check above was made at 0.45 s,
    // just short of it.
    Seconds(0.1);
    EXPECT_EQ(manager->splatSoundsPlaying, 0);
    manager->PlaySplatSound();
    EXPECT_EQ(Device().PlayCount("splat"), 5);
}

TEST_F(SoundManager, SplatClipsCycleInOrderWrappingFromTheLastToTheFirst) {
    SFXManager* manager = BuildManager();
    UseSplats(manager, {"a", "b", "c"});
    // The search has used up the seven rolls, so the source is seeded again for the plays to draw
    // the same ones. All lie below the threshold, so no reshuffle disturbs the order. Seven plays
    // over three clips leave the index at 7 % 3 = 1.
    Random::Seed(SeedWhoseRolls(7, [](int roll) { return roll < SFXManager::kShuffleRollAtLeast; }));
    for (int i = 0; i < 7; ++i) manager->PlaySplatSound();
    EXPECT_THAT(Played(), ElementsAre("a", "b", "c", "a", "b", "c", "a"));
    EXPECT_EQ(manager->splatSoundIndex, 1);
}

TEST_F(SoundManager, ARollOf91ReshufflesTheSplatsWithoutMovingTheIndexAndARollOf90DoesNot) {
    SFXManager* manager = BuildManager();
    const std::vector<std::string> order = {"a", "b", "c", "d"};

    UseSplats(manager, order);
    // 90 is the highest roll that must leave the list alone, and 91 below is the lowest that must
    // shuffle it.
    Random::Seed(SeedWhoseRolls(1, [](int roll) { return roll == 90; }));
    manager->PlaySplatSound();
    EXPECT_THAT(NamesOf(manager->splatSounds), ElementsAreArray(order));

    // What a shuffle drawn right after a roll of 91 gives, found with a second manager; the seed
    // is one whose shuffle visibly changes the order.
    SFXManager* reference = BuildManager();
    std::vector<std::string> shuffled = order;
    uint64_t seed = 0;
    // The two start out equal, so the body runs at least once; it repeats while a shuffle happens
    // to give back the original order, which would prove nothing.
    while (shuffled == order) {
        // Continuing from seed + 1 skips the seed just tried; without it the search would return
        // the same one forever.
        seed = SeedWhoseRolls(
            1, [](int roll) { return roll == 91; }, seed + 1);
        // Each try has to start from the original order, because the last shuffle changed the
        // list. Nothing between the search and Shuffle may draw a random number, as the shuffle
        // must continue right after the roll of 91.
        UseSplats(reference, order);
        reference->Shuffle();
        shuffled = NamesOf(reference->splatSounds);
    }

    UseSplats(manager, order);
    manager->splatSoundIndex = 2;
    // Rewinds to before the roll, so the play draws 91 itself and its shuffle then gets the same
    // numbers as the reference did. The index goes from 2 to 3, which with four clips does not
    // wrap.
    Random::Seed(seed);
    manager->PlaySplatSound();
    EXPECT_THAT(NamesOf(manager->splatSounds), ElementsAreArray(shuffled));
    EXPECT_EQ(manager->splatSoundIndex, 3) << "advanced by the play, untouched by the shuffle";
}

TEST_F(SoundManager, ShuffleDrawsEverySwapPartnerFromTheWholeSet) {
    // Swapping each position with any of the three gives 27 equally likely draws: each order comes
    // out of 4 or 5 of them, where a uniform shuffle would give every order 4.5.
    SFXManager* manager = BuildManager();
    const std::map<std::string, int> drawsPer27 = {{"abc", 4}, {"acb", 5}, {"bac", 5},
                                                   {"bca", 5}, {"cab", 4}, {"cba", 4}};
    const std::vector<AudioClipPtr> clips = {Tone("a", 0.01f), Tone("b", 0.01f), Tone("c", 0.01f)};
    // The expected counts are 4000 or 5000 and the tolerance is 250. A uniform shuffle would give
    // about 4500 for each order, 500 away from either, so it falls outside the band.
    constexpr int kRounds = 1000;
    std::map<std::string, int> seen;
    for (int i = 0; i < 27 * kRounds; ++i) {
        // Every round restarts from a, b, c; shuffling the previous result again would compound
        // the draws and blur the 4 and 5 in 27.
        manager->splatSounds = clips;
        manager->Shuffle();
        std::string order;
        for (const std::string& name : NamesOf(manager->splatSounds)) order += name;
        ++seen[order];
    }
    ASSERT_EQ(seen.size(), drawsPer27.size()) << "every clip kept, every order reached";
    for (const auto& [order, draws] : drawsPer27)
        EXPECT_NEAR(seen[order], draws * kRounds, kRounds / 4) << order;
}

TEST_F(SoundManager, TheSameSeedGivesTheSameSplatSequence) {
    auto run = [this] {
        // Seeded before the manager is built, so any number drawn while building is repeated as
        // well.
        Random::Seed(99);
        SFXManager* manager = BuildManager();
        for (int i = 0; i < 80; ++i) {
            manager->PlaySplatSound();
            Frames(3);
        }
        return Played();
    };
    const std::vector<std::string> first = run();
    // Played returns the whole device history, so the runs can match only if the second one starts
    // from an empty history.
    Engine::Reset();
    const std::vector<std::string> second = run();
    EXPECT_EQ(first, second);

    // What the run would have played without a reshuffle, made equally long so that only the order
    // can differ.
    std::vector<std::string> cyclic;
    for (size_t i = 0; i < first.size(); ++i)
        cyclic.push_back(names::SplatName(int(i % names::kSplatVariants)));
    EXPECT_NE(first, cyclic) << "the run reshuffled at least once";
}

TEST_F(SoundManager, AOneShotPlaysAtNormalPitchAndItsObjectReturnsAfterTheClipsLength) {
    SFXManager* manager = BuildManager();
    // A known length of 0.5 s lets the object be checked as still out at 0.45 s and back in the
    // pool at 0.55 s.
    manager->gunFiresound = Tone("gun", 0.5f);
    manager->PlayGunFireSound();
    ASSERT_EQ(Device().History().size(), 1u);
    EXPECT_TRUE(Device().History().back().oneShot);
    EXPECT_FLOAT_EQ(Device().History().back().pitch, 1.0f);
    EXPECT_EQ(Pool().IdleCount(kSoundObjectTemplate), SFXManager::kReadySoundObjects - 1);
    Seconds(0.45);
    EXPECT_EQ(Pool().IdleCount(kSoundObjectTemplate), SFXManager::kReadySoundObjects - 1);
    Seconds(0.1);
    EXPECT_EQ(Pool().IdleCount(kSoundObjectTemplate), SFXManager::kReadySoundObjects);
}

// The game's own clips and pooled sound objects: a shower of bills in one frame holds only the few
// voices its clip is allowed, newest first, and leaves the rest of the pool to kills, pickups and
// warnings.
TEST_F(SoundManager, AShowerOfBillsHoldsOnlyItsClipsFewVoicesAndLetsKillsPickupsAndWarningsThrough) {
    SFXManager* manager = BuildManager();
    const int allowed = manager->moneyCatchSound->MaxVoices();
    // With a limit of 0 the voice check below would hold even if nothing sounded.
    ASSERT_GT(allowed, 0);
    // Twice as many requests as the device has sources, so without the clip's own limit the bills
    // would fill them all. The requests beyond that limit must be counted as capped.
    for (int i = 0; i < 2 * Device().SourceCount(); ++i) manager->PlayMoneySound();
    EXPECT_EQ(Device().ActiveVoiceCount(), allowed);
    EXPECT_EQ(Device().CappedCount(), 2 * Device().SourceCount() - allowed);
    Frames(1);

    manager->PlaySplatSound();
    manager->PlayGasCanCollectSound();
    manager->PlayNotEnoughCashSound();
    EXPECT_EQ(Device().PlayingCount(names::SplatName(0)), 1) << "the kill";
    EXPECT_EQ(Device().PlayingCount(names::kCollectGasTank), 1) << "the pickup";
    EXPECT_EQ(Device().PlayingCount(names::kNotEnoughCash), 1) << "the warning";
    // Neither refused for lack of a source nor made room for by cutting another voice: the limit
    // on the bills alone must leave enough free.
    EXPECT_EQ(Device().DroppedCount(), 0);
    EXPECT_EQ(Device().StolenCount(), 0) << "nothing had to be cut";
}

TEST_F(SoundManager, BadSetUpWritesOneLineAndStaysSilent) {
    SFXManager* manager = BuildManager();
    manager->splatSounds.clear();
    for (int i = 0; i < 3; ++i) manager->PlaySplatSound();
    EXPECT_EQ(Log::Count("SFXManager: no splat sounds"), 1);

    // The manager was created with its pool already filled, yet once the template is gone its
    // plays must stay silent and log a single line.
    Engine::Get().Templates().Clear();
    for (int i = 0; i < 3; ++i) manager->PlayGunFireSound();
    EXPECT_EQ(Log::Count("SFXManager: no sound object template"), 1);
    EXPECT_EQ(Device().TotalPlayCount(), 0);
}

}  // namespace
}  // namespace korvex::test
