/*
 * Checks that a record of six counts survives being written as text and parsed again, that bad
 * text is either refused or clamped with a problem reported, and that counting kills stops at the
 * number spawned. The tests need no engine or scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zombies/SpawnAreaRecord.h"

namespace korvex::test {
namespace {

using Kind = SpawnAreaRecord::Kind;

TEST(SpawnAreaRecord, ItsTextReadsBackAsTheSameRecord) {
    // Three spawned counts come first, then the three gone in the same order of kinds, so
    // Spawned() is 79 + 1 + 0 = 80 and Gone() is 12 + 1 + 0 = 13.
    const SpawnAreaRecord record{79, 1, 0, 12, 1, 0};
    EXPECT_EQ(record.Text(), "79 1 0 12 1 0");
    std::string problem;
    const auto read = SpawnAreaRecord::Parse(record.Text(), problem);
    ASSERT_TRUE(read);
    EXPECT_TRUE(problem.empty()) << problem;
    EXPECT_EQ(read->Text(), record.Text());
    EXPECT_EQ(read->Spawned(), 80);
    EXPECT_EQ(read->Gone(), 13);
}

TEST(SpawnAreaRecord, TextsThatAreNotSixWholeNumbersAreRefusedAndAbsurdNumbersClamped) {
    struct Case {
        std::string text;
        bool read;
        std::string kept;  // the record taken, when read
        std::string problemFragment;
    };
    // Clamping still yields a record but reports a problem. Gone counts are held to what that
    // record spawned: in the last row 60 becomes 10, 4 becomes 1 and -2 becomes 0.
    const std::vector<Case> cases = {
        {"", false, "", "not six whole numbers"},
        {"garbage", false, "", "not six whole numbers"},
        {"10 0 0 3 0", false, "", "not six whole numbers"},
        {"10 0 0 3 0 0 7", false, "", "more than six"},
        {"10 0 0 3.5 0 0", false, "", "not six whole numbers"},
        {"10,0,0,3,0,0", false, "", "not six whole numbers"},
        {"10 0 0 99999999999 0 0", false, "", "not six whole numbers"},
        {"  10  0 0 3 0 0 ", true, "10 0 0 3 0 0", ""},
        {"-5 0 0 3 0 0", true, "0 0 0 0 0 0", "regular -5 taken as 0"},
        {"200000 0 0 0 0 0", true, "100000 0 0 0 0 0", "regular 200000 taken as 100000"},
        {"10 7 -1 3 0 0", true, "10 1 0 3 0 0", "fat 7 taken as 1"},
        {"10 1 1 60 4 -2", true, "10 1 1 10 1 0", "regular gone 60 taken as 10"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto read = SpawnAreaRecord::Parse(c.text, problem);
        // A mismatch ends the whole test here, before an empty result could be dereferenced below.
        ASSERT_EQ(read.has_value(), c.read) << "'" << c.text << "'";
        if (read) {
            EXPECT_EQ(read->Text(), c.kept) << "'" << c.text << "'";
        }
        if (c.problemFragment.empty()) {
            EXPECT_TRUE(problem.empty()) << "'" << c.text << "': " << problem;
        } else {
            EXPECT_NE(problem.find(c.problemFragment), std::string::npos) << "'" << c.text << "': " << problem;
        }
    }
}

TEST(SpawnAreaRecord, KillsAreCountedByKindAndNeverPastWhatWasSpawned) {
    SpawnAreaRecord record{2, 1, 0, 0, 0, 0};
    // Three regular kills against two spawned stay at 2, two fat against one stay at 1, and the
    // charger, with none spawned, stays at 0.
    for (Kind kind : {Kind::Regular, Kind::Fat, Kind::Charger, Kind::Regular, Kind::Regular, Kind::Fat})
        record.CountGone(kind);
    EXPECT_EQ(record.Text(), "2 1 0 2 1 0");
}

}  // namespace
}  // namespace korvex::test
