/*
 * Builds every sound the game uses and judges the clips by measuring their samples, without
 * playing anything. One library is built for the whole suite and the tests only query it, while
 * the log is cleared before each test so that its lines belong to that test. Some tests cover
 * names, priorities and the handling of unknown names; the others measure level, loop seams,
 * length, pitch and attack. The limits are ranges rather than exact waveforms, so a clip can be
 * retuned as long as it stays within them.
 */
#include <gtest/gtest.h>

#include "content/SoundLibrary.h"
#include "platform/Log.h"
#include "platform/audio/SignalMeasures.h"

namespace korvex {
namespace {

namespace names = sound_names;
using signal::Rms;
using signal::Samples;
using signal::ToFloat;
using signal::ZeroCrossingsPerSecond;

// Decides which ending rule a clip must meet. A new looping clip has to be added here, or it will
// be tested as a one-shot that must end on silence.
bool IsLoop(const std::string& name) {
    return name == names::kZombieHordeLoop || name == names::kAmbienceWindLoop || name == names::kEngineLoop ||
           name == names::kSawLoop;
}

// Synthesis takes tens of milliseconds: build once for the suite.
class SoundLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library = new SoundLibrary(); }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }
    // Also drops whatever building the library logged, since the suite's setup runs before this.
    void SetUp() override { Log::Clear(); }
    static SoundLibrary* library;
};
SoundLibrary* SoundLibraryTest::library = nullptr;

TEST_F(SoundLibraryTest, HoldsEveryClipTheGameAsksFor) {
    // The splats are left out because their names are numbered; the size check below adds them
    // through kSplatVariants.
    const char* slots[] = {names::kMoneyCatch,      names::kUpgradeCar,      names::kUpgradeWeapon,
                           names::kMoneyPayment,    names::kNotEnoughCash,   names::kGunFire,
                           names::kGunHit,          names::kRocketFire,      names::kRocketHit,
                           names::kCollectGasTank,  names::kZombieExplosion, names::kDestroyLimb,
                           names::kBeatLevel,       names::kZombieHordeLoop, names::kAmbienceWindLoop,
                           names::kSurvivorSuccess, names::kCashStash,       names::kRewardedPickup,
                           names::kBossRoar,        names::kUiClick,         names::kLevelUnlocked,
                           names::kEngineLoop,      names::kSawLoop};
    for (const char* name : slots) {
        const AudioClipPtr clip = library->Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
    }
    // An exact match, so a clip added to the library without a slot above fails as well.
    EXPECT_EQ(library->All().size(), std::size(slots) + names::kSplatVariants);
    // Looking up a name that exists must not write to the log.
    EXPECT_TRUE(Log::Lines().empty());
}

// What a full pool may cut: showers of cash and gunfire give way to kills and pickups, and those to
// the warnings the player must hear.
TEST_F(SoundLibraryTest, CashAndGunfireRankBelowKillsAndPickupsAndWarningsAboveBoth) {
    // Cash is the base rank: gunfire must equal it exactly, while kills and pickups must lie above
    // it.
    const int cash = library->Find(names::kMoneyCatch)->Priority();
    EXPECT_EQ(library->Find(names::kGunFire)->Priority(), cash);
    for (const std::string& name : {names::SplatName(0), std::string(names::kCollectGasTank),
                                    std::string(names::kRewardedPickup), std::string(names::kUpgradeCar)})
        EXPECT_GT(library->Find(name)->Priority(), cash) << name;
    // The first splat stands for kills. Since it was found above cash, a warning that outranks it
    // outranks cash and gunfire too.
    const int kill = library->Find(names::SplatName(0))->Priority();
    for (const char* name : {names::kNotEnoughCash, names::kBossRoar, names::kBeatLevel})
        EXPECT_GT(library->Find(name)->Priority(), kill) << name;
}

TEST_F(SoundLibraryTest, TheSplatSetComesInCyclingOrderAndEveryVariantDiffers) {
    const std::vector<AudioClipPtr> splats = library->SplatSounds();
    // Stops the test on a wrong count, because the loop indexes up to kSplatVariants.
    ASSERT_EQ(splats.size(), static_cast<size_t>(names::kSplatVariants));
    for (int i = 0; i < names::kSplatVariants; ++i) {
        EXPECT_EQ(splats[i]->Name(), names::SplatName(i));
        // Compares each pair once: variant 2 is held against 0 and 1. Whole sample lists are
        // compared, so a variant that merely repeats another under a new name fails.
        for (int j = 0; j < i; ++j) EXPECT_NE(splats[i]->Samples(), splats[j]->Samples()) << i << " vs " << j;
    }
}

TEST_F(SoundLibraryTest, SynthesisIsDeterministic) {
    // A second library built in the same process must match sample for sample. A random source
    // that carried its state over from the first build would show up here.
    const SoundLibrary again;
    ASSERT_EQ(again.All().size(), library->All().size());
    for (size_t i = 0; i < again.All().size(); ++i)
        EXPECT_EQ(again.All()[i]->Samples(), library->All()[i]->Samples()) << again.All()[i]->Name();
}

TEST_F(SoundLibraryTest, EveryClipIsAudibleAndWithinFullScale) {
    for (const AudioClipPtr& clip : library->All()) {
        const std::vector<float> samples = ToFloat(*clip);
        // The average level and the peak catch different faults: a lone spike in near silence
        // passes the peak check but not this one.
        EXPECT_GT(Rms(samples), 0.03f) << clip->Name();
        EXPECT_GT(signal::Peak(samples), 0.3f) << clip->Name();
        // A clip driven into the limit has samples at about 1.0, which this bound rejects.
        EXPECT_LT(signal::Peak(samples), 0.999f) << clip->Name() << " clips";
    }
}

TEST_F(SoundLibraryTest, OneShotsEndOnSilenceAndLoopsWrapWithoutASeam) {
    for (const AudioClipPtr& clip : library->All()) {
        const std::vector<float> samples = ToFloat(*clip);
        if (IsLoop(clip->Name())) {
            // When a loop wraps, the last sample is followed by the first. That jump may be no
            // bigger than the largest step inside the clip, so the allowance follows the sound
            // itself: a rough loop may jump further than a smooth one.
            EXPECT_LE(std::fabs(samples.back() - samples.front()), signal::LargestStep(samples))
                << clip->Name();
            // A loop never drops out: every tenth of a second keeps a good part of the level.
            const float level = Rms(samples);
            // Only full windows are measured, and a shorter rest at the end is skipped. The 13 s
            // horde loop gives about 130 windows, each needing more than 30% of the whole clip's
            // level.
            for (size_t first = 0; first + Samples(0.1f) <= samples.size(); first += Samples(0.1f))
                EXPECT_GT(Rms(samples, first, Samples(0.1f)), 0.3f * level)
                    << clip->Name() << " at " << first;
        } else {
            // Compares the stored integer sample, so the clip must end on exactly zero and not
            // just close to it.
            EXPECT_EQ(clip->Samples().back(), 0) << clip->Name() << " ends on a click";
        }
    }
}

TEST_F(SoundLibraryTest, LengthsSuitHowOftenEachClipPlays) {
    struct Case {
        std::string name;
        // Both ends are inclusive. Equal ends, as for the horde at 13 and the wind at 17, demand
        // that exact length, because 13 x 17 = 221 holds only for those two.
        float minSeconds, maxSeconds;
        const char* why;
    };
    // A vector rather than an array, as the splat variants are appended below.
    std::vector<Case> cases = {
        {names::kUiClick, 0.02f, 0.1f, "taps must not blur"},
        {names::kGunFire, 0.05f, 0.25f, "the gun fires several times a second"},
        {names::kMoneyCatch, 0.1f, 0.4f, "it plays for every bill"},
        {names::kZombieHordeLoop, 13.0f, 13.0f, "13 s, co-prime with the wind: together they repeat every 221 s"},
        {names::kAmbienceWindLoop, 17.0f, 17.0f, "17 s, co-prime with the horde"},
        {names::kEngineLoop, 1.0f, 3.0f, "a steady running sound, short enough to keep its pitch moving"},
        {names::kBeatLevel, 1.0f, 3.0f, "a fanfare needs room to land"},
    };
    for (int i = 0; i < names::kSplatVariants; ++i)
        cases.push_back(
            {names::SplatName(i), 0.2f, 0.5f, "the splat cap counts splats until their clips end"});
    for (const Case& c : cases) {
        const float length = library->Find(c.name)->Length();
        EXPECT_GE(length, c.minSeconds) << c.name << ": " << c.why;
        EXPECT_LE(length, c.maxSeconds) << c.name << ": " << c.why;
    }
}

TEST_F(SoundLibraryTest, ClipsHaveTheCharacterTheirNamesPromise) {
    // Zero crossings per second stand in for pitch and brightness.
    struct Case {
        std::string name;
        // A pure tone crosses zero twice per cycle, so a limit of 600 matches a tone of 300 Hz and
        // 1800 one of 900 Hz. Noise and overtones raise the count.
        float minCrossings, maxCrossings;
        const char* character;
    };
    // Each row limits one side only: a minimum of 0 or a maximum of 1e9 leaves that side open.
    const Case cases[] = {
        {names::kNotEnoughCash, 0.0f, 600.0f, "a low buzz"},
        {names::kBossRoar, 0.0f, 900.0f, "a deep roar"},
        {names::kZombieHordeLoop, 0.0f, 900.0f, "low groans"},
        {names::kRocketHit, 0.0f, 1200.0f, "a dull boom"},
        {names::kMoneyCatch, 1800.0f, 1e9f, "a bright chime"},
        {names::kMoneyPayment, 1800.0f, 1e9f, "a register bell"},
        {names::kCashStash, 1800.0f, 1e9f, "falling coins"},
        {names::kRewardedPickup, 1800.0f, 1e9f, "a sparkle"},
        {names::kSurvivorSuccess, 1800.0f, 1e9f, "a happy jingle"},
        {names::kLevelUnlocked, 1800.0f, 1e9f, "a bright ta-da"},
    };
    for (const Case& c : cases) {
        const float crossings = ZeroCrossingsPerSecond(ToFloat(*library->Find(c.name)));
        EXPECT_GE(crossings, c.minCrossings) << c.name << " should be " << c.character;
        EXPECT_LE(crossings, c.maxCrossings) << c.name << " should be " << c.character;
    }
}

TEST_F(SoundLibraryTest, HitsAreBurstsThatSpendTheirEnergyAtOnce) {
    std::vector<std::string> hits = {names::kGunFire, names::kGunHit, names::kRocketHit,
                                     names::kZombieExplosion};
    for (int i = 0; i < names::kSplatVariants; ++i) hits.push_back(names::SplatName(i));
    for (const std::string& name : hits) {
        const std::vector<float> samples = ToFloat(*library->Find(name));
        // The first 50 ms are set against what follows. RMS is an average per sample, so a long
        // quiet tail does not add up to a loud one; twice the RMS means four times the mean power.
        const size_t onset = Samples(0.05f);
        EXPECT_GT(Rms(samples, 0, onset), 2.0f * Rms(samples, onset)) << name;
    }
}

TEST_F(SoundLibraryTest, AnUnknownNameGivesNothingAndIsLoggedOnce) {
    // No other test here asks for these two names, and the log starts empty. Two failed lookups
    // and a Contains call for the first must leave one line, and the second name must still get
    // its own.
    EXPECT_EQ(library->Find("trumpetSound"), nullptr);
    EXPECT_EQ(library->Find("trumpetSound"), nullptr);
    EXPECT_EQ(library->Find("kazooSound"), nullptr);
    EXPECT_FALSE(library->Contains("trumpetSound"));
    EXPECT_EQ(Log::Count("trumpetSound"), 1);
    EXPECT_EQ(Log::Count("kazooSound"), 1);
}

}  // namespace
}  // namespace korvex
