#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/hud/SaveProblemNoticeContent.h"
#include "platform/GameObject.h"
#include "platform/StoreTempFolder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "ui/SaveProblemNotice.h"

namespace korvex::test {
namespace {

class SaveProblemNoticeInPlay : public EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        KeyValueStore::OpenInstanceInMemory();
    }
};

TEST_F(SaveProblemNoticeInPlay, APlayerWhoseProgressIsNotKeptIsToldOnScreenUntilSavingWorksAgain) {
    const StoreTempFolder folder;
    // A file where the data folder should be: the save can only play in memory.
    StoreTempFolder::WriteBytes(folder / "data", "not a folder");
    GameObject* hud = GameObject::Create("HUD");
    SaveProblemNotice* notice = BuildSaveProblemNotice(hud->transform);

    KeyValueStore::OpenInstanceInMemory();  // made to live in memory (--no-save): nothing to tell
    Frames();
    EXPECT_FALSE(notice->notice->ActiveSelf());

    KeyValueStore::OpenInstanceAt(folder / "data");
    ASSERT_EQ(KeyValueStore::Instance().CurrentProblem(), KeyValueStore::Problem::Unwritable);
    Frames();
    EXPECT_TRUE(notice->notice->ActiveSelf());
    EXPECT_EQ(notice->detail->Text(), "The save folder cannot be written");

    KeyValueStore::OpenInstanceAt(folder / "fine");
    Frames();
    EXPECT_FALSE(notice->notice->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
