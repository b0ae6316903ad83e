#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/base/random.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

/// The record of the save with this number. Its first and last fields both carry the number, and it is long
/// enough to take more than one block of the disk.
PlayerData NumberedRecord(int number) {
    PlayerData player;
    player.version = player.onscreenTimer = player.specialPackShowCount = number;
    player.uniqueID = "killed";
    player.invitedFriends.assign(100, std::string(100, static_cast<char>('a' + number % 26)));
    return player;
}

class KillTest : public HubTest {
protected:
    /// Starts the game in another process, where it saves without pause, and kills it `delay` after its first
    /// save. Gives the number of the last save that it had finished.
    int SaveUntilKilled(std::chrono::microseconds delay) {
        StopEngine();
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("No process");
        if (child == 0) {
            close(ends[0]);
            KeepSaving(ends[1]);
        }
        close(ends[1]);

        int finished = 0;
        const auto readReport = [&] { return read(ends[0], &finished, sizeof finished) > 0; };
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        while (readReport()) continue;
        close(ends[0]);
        return finished;
    }

private:
    /// Writes the file, the backup and both at once by turns, and reports each number when it is stored.
    [[noreturn]] void KeepSaving(int reports) noexcept {
        Restart();
        for (int number = static_cast<int>(Player().version) + 1;; ++number) {
            Player() = NumberedRecord(number);
            if (number % 3 != 0) Hub().IESavePlanB();
            if (number % 3 != 1) Hub().IESave();
            FinishSaving();
            if (write(reports, &number, sizeof number) < 0) _exit(1);
        }
    }
};

TEST_F(KillTest, KilledWhileSavingTheGameStartsWithAWholeRecordAndLosesNoFinishedSave) {
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        const int finished = SaveUntilKilled(std::chrono::microseconds(random.Int(0, 6000)));
        Restart();
        const int found = static_cast<int>(Player().version);
        ASSERT_GE(found, finished) << "round " << round;
        ASSERT_TRUE(Player() == NumberedRecord(found)) << "round " << round;
        ASSERT_EQ(log.Count("unreadable") + log.Count("Can't restore"), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace brevanta
