// Kills the preference writer at random moments and checks after each kill
// that the store opens cleanly and holds only values that were written
// whole, including every value the writer had reported as done.
#include "framework/core/DataPaths.h"
#include "framework/data/Prefs.h"
#include "tests/programs/PrefsKillValues.h"
#include "tests/unit/core/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr int kRounds = 150;

struct Writer {
    pid_t pid = -1;
    int acks = -1;  // read end of the writer's stdout
};

Writer startWriter(const fs::path& home) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::execl(PREFS_KILL_WRITER, PREFS_KILL_WRITER, home.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    return {pid, ends[0]};
}

bool waitForFirstAck(int acks) {
    pollfd wanted{acks, POLLIN, 0};
    return ::poll(&wanted, 1, 20000) == 1;
}

// The last counter the writer reported before it died (0 for none).
uint32_t lastAck(int acks) {
    uint32_t last = 0, value = 0;
    std::size_t filled = 0;
    char* bytes = reinterpret_cast<char*>(&value);
    for (ssize_t got; (got = ::read(acks, bytes + filled, sizeof value - filled)) > 0;) {
        filled += static_cast<std::size_t>(got);
        if (filled == sizeof value) {
            last = value;
            filled = 0;
        }
    }
    return last;
}

// Checks the store and returns its counter. `floor` is the counter known to
// be on disk: the writer may have stored one more before it died.
uint32_t checkStore(const fs::path& home, uint32_t floor) {
    DataPaths::SetHome(home);
    testing::internal::CaptureStderr();
    uint32_t counter = 0;
    {
        TPrefs prefs(true);
        counter = static_cast<uint32_t>(prefs.GetInt("counter", 0, -1));
        EXPECT_GE(counter, floor) << "a reported write was lost";
        EXPECT_LE(counter, floor + 1);

        const str text = prefs.GetStr("text", "", 0);
        const auto textCounter = text.empty() ? std::optional<uint32_t>(0) : prefs_kill::CounterOfText(text.std());
        EXPECT_TRUE(textCounter) << "torn text: " << text.std();

        prefs_kill::Record record{};
        const int read = prefs.GetBinary("record", record.data(), record.size(), 0);
        EXPECT_NE(read, TPrefs::kOtherSize) << "record of another size";
        const auto recordCounter =
            read == TPrefs::kNoRecord ? std::optional<uint32_t>(0) : prefs_kill::CounterOfRecord(record);
        EXPECT_TRUE(recordCounter) << "torn record";
        // Written in the order counter, text, record; a restart may run
        // ahead of a round cut short, so only the order is certain.
        if (textCounter && recordCounter) {
            EXPECT_LE(*textCounter, counter);
            EXPECT_LE(*recordCounter, *textCounter);
        }

        const int players = prefs.GetNumUsers();
        EXPECT_GE(players, 0);
        EXPECT_LE(players, 3);
        for (int i = 0; i < players; ++i) {
            EXPECT_EQ(prefs.GetStr("name", "<none>", i), i == 0 ? "main" : "mover") << "player " << i;
        }
        EXPECT_EQ(prefs.GetStr("name", "<none>", players), "<none>") << "a value past the last player";
        // A restart skips the move of a round cut short, so the mover at 1
        // may be older than the round before; the one at 2 is this round's.
        const int moved = prefs.GetInt("moved", 0, 1);
        EXPECT_LE(static_cast<uint32_t>(moved), counter);
        const int newMover = prefs.GetInt("moved", 0, 2);
        EXPECT_TRUE(newMover == 0 || static_cast<uint32_t>(newMover) == counter) << newMover;
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(report, "") << "the store must open without complaint";
    for (const auto& entry : fs::directory_iterator(home)) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
    return counter;
}
}  // namespace

TEST(PrefsKill, EveryValueIsOldOrNewAfterAKill) {
    TempFolder folder;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    uint32_t counter = 0;
    for (int round = 0; round < kRounds && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Writer writer = startWriter(folder.home());
        ASSERT_GT(writer.pid, 0);
        // Most kills land while values are being written; every fifth lands
        // anywhere from start-up on (opening, recovery, setting up players).
        const bool started = round % 5 == 0 || waitForFirstAck(writer.acks);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ASSERT_TRUE(started) << "the writer never got going";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
        const uint32_t acked = lastAck(writer.acks);
        ::close(writer.acks);
        counter = checkStore(folder.home(), std::max(counter, acked));
    }
    EXPECT_GT(counter, 0u) << "the writer never wrote";
}
