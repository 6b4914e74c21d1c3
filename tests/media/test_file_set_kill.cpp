/*
 * Drives a separate writer program that saves numbered generations of a file set into a temporary
 * folder, kills it with SIGKILL at random moments, and checks what FileSet::recover leaves behind.
 * Writer spawns the program with its stdout redirected into a pipe, and the test reads the
 * newline-ended generation numbers the program reports as finished. wholeGeneration takes the
 * number from gameInfo.sav and compares the whole folder with generationFiles for that number.
 * holdsLeftovers counts the kills that landed mid-save by spotting the set's bookkeeping files
 * before recovery. Each round starts the writer one past the last recovered generation, so the
 * numbers keep rising.
 */
#include "media/file_set.h"
#include "tests/media/programs/generation_files.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

namespace media {
namespace {

using testing_support::generationFiles;
using testing_support::savedGameSetName;

// The program gets the folder and the first generation as its two arguments, as Writer passes
// them; the test asserts it exists before any spawn.
const char* const writerProgram = GAME_BINARY_DIR "/tests/file_set_generations";
// wholeGeneration rebuilds the expected files with this line count.
constexpr int writerLinesPerFile = 64;

// The writer program running on `folder` from `firstGeneration`, its report
// of finished generations read from a pipe.
class Writer {
  public:
    Writer(const fs::path& folder, long firstGeneration) {
        int ends[2];
        // With O_CLOEXEC only the stdout copy made by dup2 survives into the child; on failure
        // process_ stays -1, so started() is false.
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const std::string folderText = folder.string();
        const std::string generationText = std::to_string(firstGeneration);
        char* const arguments[] = {const_cast<char*>(writerProgram),
                                   const_cast<char*>(folderText.c_str()),
                                   const_cast<char*>(generationText.c_str()), nullptr};
        // On spawn failure process_ is reset to -1, so started() reports false and kill() does
        // nothing.
        if (posix_spawn(&process_, writerProgram, &actions, nullptr, arguments, environ) != 0)
            process_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        // The parent closed its write end just above, so read on report_ returns 0 once the child
        // dies instead of blocking forever after a kill.
        report_ = ends[0];
    }
    // Kills before closing the pipe, so a running writer never outlives its Writer.
    ~Writer() {
        kill();
        if (report_ >= 0) ::close(report_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool started() const { return process_ > 0; }

    // waitpid reaps the child and stores the status that diedOfTheKill reads; resetting process_
    // makes a second call, such as from the destructor, a no-op.
    void kill() {
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        ::waitpid(process_, &status_, 0);
        process_ = -1;
    }
    // status_ starts at 0, a normal exit, so this stays false until kill() has reaped a signalled
    // child.
    bool diedOfTheKill() const { return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }

    // Reads the reports until `count` generations are done (or the writer
    // ends); the last generation reported, or -1.
    long awaitReports(std::size_t count) {
        // reported_, line_ and last_ persist across calls, so a later call resumes mid-line and
        // counts earlier reports towards `count`.
        while (reported_ < count) {
            char buffer[256];
            const ssize_t got = ::read(report_, buffer, sizeof buffer);
            // 0 means every write end is closed because the writer ended; a read error also stops
            // here and returns the last number seen.
            if (got <= 0) break;
            for (ssize_t i = 0; i < got; ++i) {
                if (buffer[i] != '\n') {
                    line_ += buffer[i];
                    continue;
                }
                // Example: reading "4\n5" sets last_ to 4 and leaves "5" in line_ until its
                // newline arrives, so a line cut off by the kill never counts.
                last_ = std::stol(line_);
                line_.clear();
                ++reported_;
            }
        }
        return last_;
    }
    // After the kill: every generation reported before it.
    long lastReported() { return awaitReports(static_cast<std::size_t>(-1)); }

  private:
    pid_t process_ = -1;
    int report_ = -1;
    int status_ = 0;
    std::string line_;
    std::size_t reported_ = 0;
    long last_ = -1;
};

// The generation the folder holds whole, or -1 when it holds anything else.
long wholeGeneration(const testing_support::TempDir& dir) {
    // atol takes the leading number of gameInfo.sav's text and gives 0 when there is none; the
    // comparison below then decides whether that generation is really whole.
    const std::string gameInfo = dir.read("gameInfo.sav");
    const long generation = std::atol(gameInfo.c_str());
    const std::vector<FileSet::File> files = generationFiles(generation, writerLinesPerFile);
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        (void)entry;
        ++entries;
    }
    // Any extra entry, such as a leftover temporary or manifest, makes the folder not whole even
    // when the set's files match.
    if (entries != files.size()) return -1;
    for (const FileSet::File& file : files) {
        std::string expected;
        for (const std::string& line : file.lines)
            expected += line + "\r\n";
        if (!fs::exists(dir.path() / file.name) || dir.read(file.name) != expected) return -1;
    }
    return generation;
}

// True when any entry carries a bookkeeping name of the saved-game set, meaning the kill
// interrupted a save.
bool holdsLeftovers(const testing_support::TempDir& dir) {
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (isSetBookkeepingName(entry.path().filename().string(), savedGameSetName)) return true;
    }
    return false;
}

// Kills a program saving generation after generation at random moments and
// checks after each recovery that exactly one whole generation is in place,
// never older than the last the program had reported saved.
TEST(FileSetKill, AKilledSaveLeavesOneWholeGeneration) {
    ASSERT_TRUE(fs::exists(writerProgram)) << writerProgram;
    testing_support::TempDir dir;
    FileSet set(FileSystem(dir.path()), savedGameSetName);
    ASSERT_TRUE(set.write(generationFiles(0, writerLinesPerFile), {}));

    // Kills fall anywhere from the program's start to a few saves in.
    SteadyClock::duration window;
    {
        // The first run measures how long three saves take, capped at 40 ms; that span bounds the
        // random kill moments below.
        const SteadyClock::time_point start = SteadyClock::now();
        Writer writer(dir.path(), 1);
        ASSERT_TRUE(writer.started());
        // awaitReports returns the last number reported; starting at 1, the third report is 3.
        ASSERT_EQ(writer.awaitReports(3), 3);
        window = std::min<SteadyClock::duration>(SteadyClock::now() - start,
                                                 std::chrono::milliseconds(40));
    }
    // The writer was killed when its scope ended, so recovery may still have a save to finish.
    ASSERT_TRUE(set.recover());
    long saved = wholeGeneration(dir);
    ASSERT_GE(saved, 3);

    // A fixed seed makes the sequence of kill moments repeat from run to run.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(window).count());
    int interrupted = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Starting one past the recovered generation keeps the numbers rising, so each check can
        // tell an older generation from a newer one.
        Writer writer(dir.path(), saved + 1);
        ASSERT_TRUE(writer.started());
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        writer.kill();
        ASSERT_TRUE(writer.diedOfTheKill()) << "the writer stopped by itself";
        // Called after the kill, so it drains every report the writer flushed before dying; it
        // stays -1 if none came.
        const long reported = writer.lastReported();
        // Checked before recover(), which must leave no bookkeeping files behind.
        interrupted += holdsLeftovers(dir);

        ASSERT_TRUE(set.recover());
        const long now = wholeGeneration(dir);
        ASSERT_NE(now, -1) << "not one whole generation";
        // Example: saved 7 and reported 9 allow only 9 or 10; the reported save must survive, and
        // at most the save in flight at the kill may have completed.
        EXPECT_GE(now, std::max(saved, reported)) << "a reported save was lost";
        EXPECT_LE(now, std::max(saved, reported) + 1) << "a generation never written";
        saved = now;
    }
    EXPECT_GT(interrupted, 0) << "no kill landed inside a save";
}

} // namespace
} // namespace media
