/*
 * Checks FileSystem, which maps names onto a root folder regardless of letter case: reads, opens,
 * type queries, create and remove all find an existing entry in whatever case it is asked for,
 * while new files take the name as given. FilesTest gives each test a fresh TempDir, a FileSystem
 * rooted there and a count of entries. The atomic-write tests run writeAtomically in a forked
 * child, under a file size limit or as a user without write rights, and require the old file to
 * survive with no temporary left over.
 */
#include "media/file_system.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace media {
namespace {

struct FilesTest : ::testing::Test {
    testing_support::TempDir dir;
    // Declared after dir, so dir is built first and its path is ready.
    FileSystem files{dir.path()};

    // Counts only the entries directly in the root.
    std::size_t entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
    }
};

TEST_F(FilesTest, ReadsWhateverCaseTheNameIsGivenIn) {
    dir.write("gameInfo.unit", "line\r\n");
    fs::create_directory(dir.path() / "Saves");
    dir.write("Saves/mapInfo.SAV", "1\r\n");
    for (const char* name : {"gameInfo.unit", "GAMEINFO.UNIT", "gameinfo.Unit"}) {
        auto stream = files.open(name, true, true);
        ASSERT_TRUE(stream) << name;
        EXPECT_EQ(stream->readLine(), "line");
    }
    // Each folder along the path is matched regardless of case as well: saves finds Saves.
    EXPECT_EQ(files.resolve("saves/MAPINFO.sav"), dir.path() / "Saves" / "mapInfo.SAV");
    EXPECT_EQ(files.readAll("SAVES/mapinfo.sav"), (std::vector<std::uint8_t>{'1', '\r', '\n'}));
}

TEST_F(FilesTest, WritingReplacesTheExistingFileOfAnyCase) {
    dir.write("gameInfo.unit", "old\r\n");
    auto stream = files.open("GAMEINFO.UNIT", false, true);
    ASSERT_TRUE(stream);
    stream->writeLine("new");
    stream->close();
    // One entry and the old spelling show the existing file was replaced rather than a second one
    // made.
    EXPECT_TRUE(files.writeAtomically("GameInfo.UNIT", {"newer"}));
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(dir.read("gameInfo.unit"), "newer\r\n");
}

TEST_F(FilesTest, NewFilesTakeTheNameAsGiven) {
    auto stream = files.open("Fortress.sav", false, true);
    ASSERT_TRUE(stream);
    stream->close();
    EXPECT_TRUE(fs::exists(dir.path() / "Fortress.sav"));
    // A path whose folders do not exist resolves under the root with its case unchanged.
    EXPECT_EQ(files.resolve("NoSuchFolder/Deeper.txt"), dir.path() / "NoSuchFolder/Deeper.txt");
}

TEST_F(FilesTest, FileTypes) {
    dir.write("a.txt", "");
    fs::create_directory(dir.path() / "Folder");
    const struct {
        const char* name;
        FileType type;
    } cases[] = {
        {"a.txt", FileType::File},   {"A.TXT", FileType::File}, {"folder", FileType::Directory},
        {"missing", FileType::None}, {"", FileType::None},      {"a.txt/inside", FileType::None}};
    for (const auto& c : cases)
        EXPECT_EQ(files.type(c.name), c.type) << c.name;
    // An absolute path under the root is also matched regardless of case.
    EXPECT_EQ(files.type((dir.path() / "A.txt").string()), FileType::File); // absolute path
}

TEST_F(FilesTest, CreateAndDelete) {
    EXPECT_TRUE(files.create("runeRing.sav"));
    EXPECT_EQ(files.type("RUNERING.SAV"), FileType::File);
    EXPECT_TRUE(files.remove("RuneRing.Sav"));
    EXPECT_EQ(files.type("runeRing.sav"), FileType::None);
    // Removing something already gone still succeeds.
    EXPECT_TRUE(files.remove("runeRing.sav")); // already gone
    EXPECT_FALSE(files.create("missing/folder/x.sav"));
    fs::create_directory(dir.path() / "full");
    dir.write("full/x", "");
    EXPECT_FALSE(files.remove("full")); // a folder with files stays
}

TEST_F(FilesTest, OpeningNeedsTheFileWhenReading) {
    EXPECT_FALSE(files.open("missing.unit", true, false));
    EXPECT_FALSE(files.open("missing.unit", true, true));
    EXPECT_EQ(files.type("missing.unit"), FileType::None);
    fs::create_directory(dir.path() / "folder");
    EXPECT_FALSE(files.open("folder", true, false));
    EXPECT_FALSE(files.open("folder", false, true));
    EXPECT_FALSE(files.readAll("folder"));
    EXPECT_FALSE(files.readAll("missing.unit"));
}

TEST_F(FilesTest, AtomicWriteKeepsTheOldFileWhenTheWriteFails) {
    dir.write("gameInfo.sav", "old\r\n");
    const std::vector<std::string> lines(100, std::string(100, 'n'));
    // Run the write in a child whose file size limit stops it part way, as a
    // full disk would.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of killing the
        // child, so writeAtomically sees the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        // 512 bytes is far below the roughly 10,200 bytes of 100 lines of 100 characters plus
        // CRLF.
        const rlimit limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the child's copy of the test teardown; exit code 1 means the write claimed
        // success.
        _exit(files.writeAtomically("gameInfo.sav", lines) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as done";
    EXPECT_EQ(dir.read("gameInfo.sav"), "old\r\n");
    EXPECT_EQ(entries(), 1u) << "the temporary file was left behind";
}

TEST_F(FilesTest, AtomicWriteKeepsTheOldFileInAReadOnlyFolder) {
    fs::create_directory(dir.path() / "locked");
    dir.write("locked/settings.unit", "old\r\n");
    // Removing write rights stops any temporary being created beside the file; the mode is
    // restored before the assertions, which may return early.
    chmod((dir.path() / "locked").c_str(), 0555);
    // A child without root's rights sees the folder as read-only.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root ignores folder modes, so a root run switches to another user id; if that fails,
        // exit code 2 fails the parent's check for 0.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        _exit(files.writeAtomically("locked/settings.unit", {"new"}) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod((dir.path() / "locked").c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dir.read("locked/settings.unit"), "old\r\n");
}

TEST_F(FilesTest, AtomicWriteWritesLinesWithCarriageReturns) {
    EXPECT_TRUE(files.writeAtomically("scores.unit", {"1,2", "", "3"}));
    // Every line ends with CRLF, the empty one and the last included.
    EXPECT_EQ(dir.read("scores.unit"), "1,2\r\n\r\n3\r\n");
    fs::create_directory(dir.path() / "folder");
    // A folder in the target's place makes the write fail.
    EXPECT_FALSE(files.writeAtomically("folder", {"x"}));
}

} // namespace
} // namespace media
