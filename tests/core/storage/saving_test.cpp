/*
 * Tests how the player's record is kept in two copies, the save file and a backup in the
 * preferences, and how start-up chooses between them. Saves are set off by play time, lost focus,
 * scene changes, quitting or a direct call, and they finish in the background. The tests therefore
 * wait with FinishSaving, then count log lines, read the stored copies or restart the game. A disk
 * that fails on demand shows what survives a broken save.
 */
#include <gmock/gmock.h>

#include "core/played_record.h"
#include "core/storage/backup.h"
#include "core/storage/data_service.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "support/failing_disk.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

class SavingTest : public HubTest {
protected:
    void ChangeScene() {
        Current<Scenes>().Load("Empty");
        Frames();
    }
    int Backups() const {
        // Saves complete in the background, so a count taken without waiting could miss one. The
        // full stop in the searched text keeps full saves and "data B." apart.
        FinishSaving();
        return log.Count("[Async] Completed saving data B.");
    }
    int FullSaves() const {
        FinishSaving();
        return log.Count("[Async] Completed saving data.");
    }
    // The play time is stored beside the document as text, and start-up compares it with the
    // file's own to see which copy is newer.
    static void PutBackup(std::string_view document, std::string_view clock) {
        Current<Preferences>().SetString("SAVE_PLANB", document);
        Current<Preferences>().SetString("OnscreenTimer", clock);
    }
    /// The coins that the game would start with if it died now: it is started on a copy of its files.
    double CoinsAfterACrash() {
        // The files are copied while the engine still runs, so nothing written as it stops can get
        // into the copy and hide a loss.
        FinishSaving();
        const TemporaryFolder copy;
        std::filesystem::copy(folders.data, copy.Path(), std::filesystem::copy_options::recursive);
        StopEngine();
        std::filesystem::remove_all(folders.data);
        std::filesystem::rename(copy.Path(), folders.data);
        // The failing disk is installed anew for each run, because the caller goes on to set
        // faults on it.
        Restart(FailingDisk::Install);
        return Player().gold.value;
    }
};

/// Stands for the factory, which notes when it was left.
struct Stamper : Component {
    void OnFocus(bool hasFocus) override {
        if (!hasFocus) ServiceCenter::Instance()->StampFactoryOfflineTimer();
    }
};

TEST_F(SavingTest, BackupsFollowThePlayTimeAndLosingFocusRestartsTheWait) {
    // Pins a backup to within 0.1 s on either side, and leaves the clock 0.1 s past it. That is
    // why the second wait is 9.9: the backups fall at 5 and 15 seconds of play.
    const auto expectNextAfter = [this](double seconds) {
        const int before = Backups();
        Wait(seconds - 0.1);
        EXPECT_EQ(Backups(), before);
        Wait(0.2);
        EXPECT_EQ(Backups(), before + 1);
    };
    expectNextAfter(5);
    expectNextAfter(9.9);

    // Without the loss of focus the next backup would be due at 25 s, 2.9 s after this wait. The
    // 20 s away do not count as play, so the timer ends at 5.1 + 10 + 7 + 10.1 = 32.2.
    Wait(7);
    engine->SetFocus(false);
    Wait(20);
    engine->SetFocus(true);
    expectNextAfter(10);
    EXPECT_NEAR(Player().onscreenTimer, 32.2, 0.01);
}

TEST_F(SavingTest, EverySceneChangeButTheFirstWritesBothCopies) {
    ChangeScene();
    EXPECT_EQ(Backups() + FullSaves(), 0);

    Player().gold.value = 77;
    ChangeScene();
    EXPECT_EQ(Backups(), 1);
    EXPECT_EQ(SavedRecord().gold.value, 77);
    EXPECT_EQ(Current<Preferences>().GetString("SAVE_PLANB"), ReadFile(saveFile));
}

TEST_F(SavingTest, ASaveTakesTheRecordAsItWasAndTheLastOneWins) {
    // No frame passes between these saves, so they pile up. Each must hold the coins of its own
    // moment, and the 0 set afterwards must not reach the file.
    for (int coins = 1; coins <= 20; ++coins) {
        Player().gold.value = coins;
        Hub().IESave();
    }
    Player().gold.value = 0;
    EXPECT_EQ(SavedRecord().gold.value, 20);
}

TEST_F(SavingTest, LosingFocusSavesWhatTheSceneWritesAtThatMoment) {
    // The stamper may hear of the lost focus before or after the hub, depending on which was
    // created first. Its stamp has to be in the save either way.
    for (const bool isOlderThanHub : {true, false}) {
        // The file and the preferences are both cleared, or the second pass could find the stamp
        // of the first.
        std::filesystem::remove(saveFile);
        const auto addStamper = [] { Object::Create("Factory").Add<Stamper>(); };
        Restart([&] {
            Current<Preferences>().DeleteAll();
            if (isOlderThanHub) addStamper();
        });
        if (!isOlderThanHub) addStamper();
        engine->SetFocus(false);

        EXPECT_EQ(SavedRecord().factoryOfflineTimer, kLaunch.ToString());
        // Reading the preferences' file shows that the backup has reached the disk and is not just
        // held in memory.
        EXPECT_THAT(ReadFile(folders.data / Preferences::kFileName), testing::HasSubstr(kLaunch.ToString()));
    }
}

TEST_F(SavingTest, LosingFocusAsksForAnUploadOnlyWhenSyncingIsAllowed) {
    int uploads = 0;
    Hub().cloudUploadDue.Bind([&] { ++uploads; });
    // The setting doubles as the expected total. The count is not reset between passes, so 0 has
    // to come before 1.
    for (const int canSync : {0, 1}) {
        Current<Preferences>().SetInt("CanSync", canSync);
        engine->SetFocus(false);
        engine->SetFocus(true);
        EXPECT_EQ(uploads, canSync);
    }
}

TEST_F(SavingTest, QuittingKeepsTheFirstMomentForTheNextStartAndSavesOnlyToKeepIt) {
    engine->Quit();
    // A minute lies between the two calls, so a second stamp would differ from the launch time
    // expected below.
    Current<Clock>().ShiftCalendar(60);
    engine->Quit();
    Restart();

    EXPECT_EQ(Current<Preferences>().GetString("factoryOfflineTimer"), kLaunch.ToString());
    EXPECT_EQ(Player().factoryOfflineTimer, kLaunch.ToString());
    EXPECT_EQ(FullSaves(), 2) << "on losing focus, and for the stamp";
}

TEST_F(SavingTest, ANewerBackupIsRestoredWhole) {
    PlayerData backup = PlayedRecord();
    // An order that is absent must still be absent after the restore.
    backup.mapOrderData.order2Data.reset();
    SaveBackupNow(backup);
    Current<Preferences>().SetString("factoryOfflineTimer", "2026-03-01T09:00:00");
    Restart();

    // Start-up changes two fields on top of the backup: it moves the waiting stamp from the
    // preferences into the record, clearing the preference, and it sets the house level. The
    // expected record follows suit before the whole documents are compared.
    backup.factoryOfflineTimer = "2026-03-01T09:00:00";
    backup.houseValue.level = 1;
    EXPECT_EQ(ToDocument(Player()), ToDocument(backup));
    EXPECT_EQ(Current<Preferences>().GetString("factoryOfflineTimer"), "");

    int step = 0;
    Hub().tutorialStepRestored.Bind([&](int restored) { step = restored; });
    Hub().RestorePlanB(backup);
    EXPECT_EQ(step, backup.tutorialStep);
}

TEST_F(SavingTest, StartUpChoosesBetweenFileBackupAndSeed) {
    // The coins tell where a record came from: 1 is the file, 2 the backup and 20 the seed. A 3
    // would mean that a document which fails at its achievements was used for the part read before
    // them, and no case expects it.
    constexpr const char* kFile = R"({"gold": {"value": 1}, "onscreenTimer": 8})";
    constexpr const char* kBackup = R"({"gold": {"value": 2}})";
    constexpr const char* kHalfGood = R"({"gold": {"value": 3}, "achievements": 0})";
    // The file's play time is 8, so a backup at 8.0 loses, one at 8.001 wins, and one whose clock
    // is no number loses. If the file is missing or unreadable, the backup is taken even without a
    // clock; if neither can be read, the seed is.
    const struct {
        const char* file;
        const char* backup;
        const char* clock;
        double coins;
    } cases[] = {
        {kFile, kBackup, "8.0", 1}, {kFile, kBackup, "8.001", 2},   {kFile, kBackup, "late", 1},
        {kFile, "", "9.0", 1},      {kFile, kHalfGood, "9.0", 1},   {nullptr, kBackup, "9.0", 2},
        {"", kBackup, "", 2},       {kHalfGood, kBackup, "9.0", 2}, {kHalfGood, "{", "9.0", 20},
    };
    for (const auto& [file, backup, clock, coins] : cases) {
        PutBackup(backup, clock);
        std::filesystem::remove(saveFile);
        if (file) WriteFile(saveFile, file);
        Restart();
        EXPECT_EQ(Player().gold.value, coins) << (file ? file : "no file") << ", " << backup << ", " << clock;
        EXPECT_FALSE(Player().uniqueID.empty());
    }
    // The two are the half-good backup and the lone brace; an empty backup counts as none and is
    // not reported.
    EXPECT_EQ(log.Count("Can't restore plan B data."), 2);
    // Three cases have an unreadable file, and the last is set aside under its own number, so
    // earlier ones are not overwritten.
    EXPECT_EQ(ReadFile(saveFile.string() + ".unreadable-3"), kHalfGood);
}

TEST_F(SavingTest, EachFileOperationOfASaveMayFailWithoutLoss) {
    Restart(FailingDisk::Install);
    for (const auto save : {&ServiceCenter::IESave, &ServiceCenter::IESavePlanB}) {
        // Earns a coin and saves it with a fault; false when the save has no operation of that number.
        const auto failToSave = [&](int operation) {
            Frames();
            Player().gold.value += 1;
            const int completed = log.Count("Completed"), failed = log.Count("Failed to save");
            // Lets this many file operations pass and fails the next. If the save ends before
            // that, nothing fails, and the loop below knows that it has tried them all.
            FailingDisk::Installed().FailAfter(operation);
            (Hub().*save)();
            FinishSaving();
            FailingDisk::Installed().Recover();
            const bool hasFailed = FailingDisk::Installed().HasFailed();
            EXPECT_EQ(log.Count("Failed to save"), failed + hasFailed);
            EXPECT_EQ(log.Count("Completed"), completed + !hasFailed);
            return hasFailed;
        };
        int operation = 0;
        for (; failToSave(operation); ++operation) {
            // The coin just earned may be lost with the failed save, but nothing earlier: with 21
            // coins now, a crash must leave 20 or 21.
            const double before = Player().gold.value - 1;
            EXPECT_GE(CoinsAfterACrash(), before) << "operation " << operation;

            // The crash check has restarted the game, so the fault is set off once more. The save
            // after it has a working disk and must store everything, whatever the failed one left
            // behind.
            ASSERT_TRUE(failToSave(operation));
            const double coins = Player().gold.value;
            (Hub().*save)();
            EXPECT_EQ(CoinsAfterACrash(), coins) << "operation " << operation;
        }
        // Guards against a loop that ends at once and so tests nothing.
        EXPECT_GE(operation, 5);
    }
    EXPECT_EQ(log.Count("unreadable"), 0);
}

TEST_F(SavingTest, TheGameStartsOnADiskThatTakesNothingAndSavesOnceItDoes) {
    StopEngine();
    std::filesystem::remove_all(folders.data);
    // The disk must refuse from the first operation of start-up, so it is set up inside Restart
    // and not after it.
    Restart([] {
        FailingDisk::Install();
        FailingDisk::Installed().FailAfter(0, 1000);
    });
    EXPECT_EQ(Player().gold.value, 20);

    FailingDisk::Installed().Recover();
    Hub().Save();
    EXPECT_EQ(SavedRecord(), Player());
}

TEST_F(SavingTest, OtherRecordsAreHeldByKeyAndType) {
    const std::filesystem::path root = saveFile.parent_path();
    WriteFile(root / "purses" / "a.json", R"({"value": 5})");
    WriteFile(root / "purses" / "notes.txt", "not a purse");
    IDataService& data = *Hub().GetService<IDataService>();
    // The folder also holds a text file, which must be passed over: one purse is expected.
    data.LoadMultipleData<Gold>({"purses", "", "purses"});
    data.LoadSingleData<QuestData>({"quest", "", "Quest"});

    EXPECT_EQ(*data.GetDataArray<Gold>("purses"), std::vector<Gold>{{.value = 5}});
    // A known key asked for with the wrong type gives null.
    EXPECT_EQ(data.GetSingleData<Gold>("quest"), nullptr);
    EXPECT_THROW(data.LoadSingleData<QuestData>({"quest", "", "Other"}), std::logic_error);

    // The record is changed in place through the service's pointer, and the hub's Save must write
    // it along with the player's.
    data.GetSingleData<QuestData>("quest")->id = 4;
    Hub().Save();
    EXPECT_EQ(ReadFile(root / "Quest.json"), R"({"id":4,"count":0,"rewarded":false})");
}

}  // namespace
}  // namespace brevanta
