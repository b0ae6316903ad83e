/*
 * Checks what is kept on disk from run to run: preferences, safe file replacement and folder
 * locks. The fixture restarts the engine over one temporary folder, so values read after a restart
 * come from the file. Content that cannot be read must be set aside under a numbered name before
 * anything new takes its place.
 */
#include <climits>
#include <limits>

#include "platform/folder_lock.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/safe_file.h"
#include "support/engine_test.h"
#include "support/failing_disk.h"
#include "support/temporary_folder.h"

namespace brevanta {
namespace {

class StorageTest : public EngineTest {
protected:
    StorageTest() { Restart(); }
    ~StorageTest() override { StopEngine(); }

    void Restart() {
        StopEngine();
        StartEngine();
        brevanta::Run::Provide(std::make_unique<Folders>(Folders{.data = folder.Path()}));
        FailingDisk::Install();
    }

    static Preferences& Store() { return Current<Preferences>(); }

    const TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::filesystem::path path = folder.Path() / Preferences::kFileName;
};

TEST_F(StorageTest, PreferencesKeepTheirValuesAndKindsFromRunToRun) {
    Store().SetString("name", "Zoë \"Z\"\n");
    // Not valid UTF-8; it is stored here to show that it does not spoil the other values.
    Store().SetString("broken", "\xff");
    Store().SetInt("count", -3);
    Store().SetFloat("volume", 0.1f);
    Store().SetFloat("whole", 2);
    Store().SetFloat("endless", std::numeric_limits<float>::infinity());
    Store().SetInt("gone", 1);
    Store().DeleteKey("gone");
    Restart();

    EXPECT_EQ(Store().GetString("name"), "Zoë \"Z\"\n");
    EXPECT_EQ(Store().GetInt("count"), -3);
    EXPECT_EQ(Store().GetFloat("volume"), 0.1f);
    EXPECT_EQ(Store().GetFloat("whole"), 2);
    // Infinity comes back as the largest finite float.
    EXPECT_EQ(Store().GetFloat("endless"), std::numeric_limits<float>::max());
    // The key holds text, so asking for an int gives the default.
    EXPECT_EQ(Store().GetInt("name", 7), 7);
    EXPECT_FALSE(Store().HasKey("gone"));
}

TEST_F(StorageTest, EveryUnreadableStoreIsKeptUnderANameOfItsOwn) {
    for (const char* text : {"{\"count\": 1", "[1]"}) {
        Restart();
        // Written before the store is first used in this run, so that this text is what it finds.
        // The restart above comes first, so the previous run cannot write over it.
        WriteFile(path, text);
        EXPECT_FALSE(Store().HasKey("count"));
        Store().SetInt("count", 2);
    }
    Restart();

    EXPECT_EQ(Store().GetInt("count"), 2);
    EXPECT_EQ(ReadFile(path.string() + ".unreadable-1"), "{\"count\": 1");
    EXPECT_EQ(ReadFile(path.string() + ".unreadable-2"), "[1]");
}

TEST_F(StorageTest, AnUnreadableFileIsNotReplacedUntilItHasBeenSetAside) {
    WriteFile(path, "precious");
    SafeFile file(path);
    FailingDisk::Installed().FailAfter(1, INT_MAX);
    EXPECT_EQ(file.Load([](std::string_view) {}), SafeFile::Found::Unreadable);
    // While the old content cannot be set aside, replacing must throw and leave it untouched.
    EXPECT_THROW(file.Replace("new"), std::system_error);
    EXPECT_EQ(ReadFile(path), "precious");

    FailingDisk::Installed().Recover();
    file.Replace("new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(path.string() + ".unreadable-1"), "precious");
}

TEST_F(StorageTest, AFolderHasOneHolderAtATime) {
    std::optional<FolderLock> first(folder.Path() / "data");
    // Another spelling of the same folder must still count as held.
    EXPECT_THROW(FolderLock(folder.Path() / "data" / "."), FolderInUse);
    EXPECT_NO_THROW(FolderLock(folder.Path() / "other"));
    first.reset();
    EXPECT_NO_THROW(FolderLock(folder.Path() / "data"));
}

}  // namespace
}  // namespace brevanta
