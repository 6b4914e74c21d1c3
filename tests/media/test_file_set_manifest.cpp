/*
 * Tests the text manifest a FileSet commits: formatManifest and parseManifest must round-trip, and
 * parseManifest must refuse every truncation and a list of damaged or foreign texts. The same
 * damaged texts are then placed as savedGame.commit beside leftover temporaries, and recover()
 * must discard them without changing any other entry in the folder or the file outside it. Further
 * cases check that a committed manifest is finished the same way on repeated recoveries, that an
 * unreadable manifest and its temporaries are kept, and that a FIFO in the manifest's place is
 * removed without hanging.
 */
#include "media/file_set.h"
#include "media/file_set_manifest.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace media {
namespace {

constexpr const char* setName = "savedGame";

// Two moves from the set's temporaries to final names plus one removal; the round-trip, truncation
// and recovery tests all reuse it.
const FileSetManifest sample = {
    {{"savedGame.new0", "gameInfo.sav"}, {"savedGame.new1", "GALANORS.SAV"}}, {"mapInfo.sav"}};

TEST(FileSetManifest, ReadsBackWhatItWrote) {
    const std::optional<FileSetManifest> read = parseManifest(formatManifest(sample), setName);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->moves, sample.moves);
    EXPECT_EQ(read->removals, sample.removals);
    // A manifest with no moves and no removals must still parse.
    EXPECT_TRUE(parseManifest(formatManifest({}), setName)) << "an empty set";
}

TEST(FileSetManifest, EveryCutOfAManifestIsRefused) {
    const std::string text = formatManifest(sample);
    // Lengths run from 0 to one short of the full text, so every prefix is refused, including the
    // one missing only the final newline.
    for (std::size_t length = 0; length < text.size(); ++length)
        EXPECT_FALSE(parseManifest(text.substr(0, length), setName)) << length;
}

// Damaged or foreign manifests; each names files beside and outside the folder
// so that a recovery that trusted it would do visible harm.
std::vector<std::pair<std::string, std::string>> damagedManifests(const fs::path& outside) {
    const std::string outsideName = outside.string();
    // Wraps lines in the header and end marker of a well-formed manifest, so each case departs
    // from a valid one only in the way its label names.
    const auto with = [](const std::string& lines) { return "file set\n" + lines + "end\n"; };
    // Each pair is a label for failure messages and the manifest text; the binary case passes its
    // length so the embedded zero byte is kept. "a target twice" differs only in letter case, so
    // duplicates must be caught regardless of case.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"binary", std::string("\x7f\x45LF\0\1\2\xff\xfe\n", 10)},
        {"a target outside", with("move\tsavedGame.new0\t../outside.txt\n")},
        {"a removal outside", with("remove\t../outside.txt\n")},
        {"an absolute target", with("move\tsavedGame.new0\t" + outsideName + "\n")},
        {"an absolute removal", with("remove\t" + outsideName + "\n")},
        {"a target in a subfolder", with("remove\tsub/x.sav\n")},
        {"the parent itself", with("remove\t..\n")},
        {"a foreign temporary", with("move\tunrelated.txt\tgameInfo.sav\n")},
        {"another set's temporary", with("move\tother.new0\tgameInfo.sav\n")},
        {"a temporary outside", with("move\t../savedGame.new0\tgameInfo.sav\n")},
        {"the manifest as a target", with("move\tsavedGame.new0\tsavedGame.commit\n")},
        {"a target twice", with("move\tsavedGame.new0\tgameInfo.sav\nremove\tGAMEINFO.SAV\n")},
        {"a temporary twice",
         with("move\tsavedGame.new0\tgameInfo.sav\nmove\tsavedGame.new0\tgalanors.sav\n")},
        {"an unknown step", with("copy\tsavedGame.new0\tgameInfo.sav\n")},
        {"a missing field", with("move\tgameInfo.sav\n")},
        {"an extra field", with("remove\tgameInfo.sav\tgalanors.sav\n")},
        {"text after the end", with("remove\tgameInfo.sav\n") + "remove\tgalanors.sav\n"},
        {"no header", "remove\tgameInfo.sav\nend\n"},
        {"carriage returns", "file set\r\nremove\tgameInfo.sav\r\nend\r\n"},
        {"an empty name", with("remove\t\n")},
    };
    std::string many;
    // i runs to maxFileSetSize inclusive, which gives one file more than the limit.
    for (std::size_t i = 0; i <= maxFileSetSize; ++i)
        many += "remove\tfile" + std::to_string(i) + ".sav\n";
    cases.push_back({"too many files", with(many)});
    std::string huge;
    // Appends valid lines until the text passes maxManifestSize, so only its size is wrong.
    while (huge.size() <= maxManifestSize)
        huge += "remove\tgameInfo.sav\n";
    cases.push_back({"huge", with(huge)});
    return cases;
}

TEST(FileSetManifest, DamagedOrForeignManifestsAreRefused) {
    // Parsing alone never touches the disk, so an absolute path that exists nowhere serves here.
    for (const auto& [why, text] : damagedManifests("/tmp/outside.txt"))
        EXPECT_FALSE(parseManifest(text, setName)) << why;
}

// Every entry of the folder with its bytes.
std::map<std::string, std::string> contentOf(const fs::path& folder) {
    // Keyed by filename, so comparing two maps checks the names and bytes of every entry at once.
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        content[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return content;
}

TEST(FileSetRecovery, ADamagedManifestIsDiscardedAndTouchesNothingElse) {
    testing_support::TempDir outer;
    const fs::path folder = outer.path() / "saves";
    fs::create_directory(folder);
    const fs::path outside = outer.path() / "outside.txt";
    for (const auto& [why, text] : damagedManifests(outside)) {
        SCOPED_TRACE(why);
        // Each case rebuilds the folder and the outside file, so one case's result cannot hide
        // another's.
        fs::remove_all(folder);
        fs::create_directory(folder);
        std::ofstream(outside, std::ios::binary) << "outside\r\n";
        std::ofstream(folder / "gameInfo.sav", std::ios::binary) << "kept\r\n";
        std::ofstream(folder / "unrelated.txt", std::ios::binary) << "kept too\r\n";
        std::ofstream(folder / "other.new0", std::ios::binary) << "another set's\r\n";
        // The snapshot is taken before the set's own leftovers are added, so recovery must remove
        // exactly those three and nothing else.
        const auto before = contentOf(folder);
        // Leftovers a trusting recovery would move somewhere.
        std::ofstream(folder / "savedGame.new0", std::ios::binary) << "leftover\r\n";
        std::ofstream(folder / "savedGame.commit.new", std::ios::binary) << "file set\n";
        std::ofstream(folder / "savedGame.commit", std::ios::binary) << text;

        FileSet set(FileSystem(folder), setName);
        // Discarding a damaged manifest counts as a finished recovery, so true is expected.
        EXPECT_TRUE(set.recover());
        EXPECT_EQ(contentOf(folder), before);
        // Cases that name ../outside.txt or its absolute path must leave this file's bytes
        // unchanged.
        std::ifstream kept(outside, std::ios::binary);
        EXPECT_EQ(
            std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()),
            "outside\r\n");
    }
}

TEST(FileSetRecovery, FinishesACommittedManifestTwiceOver) {
    // gameInfo.sav already holds the moved text and savedGame.new0 is gone, as after a kill
    // between the two moves; recovery must finish the second move and the removal.
    testing_support::TempDir dir;
    dir.write("GALANORS.SAV", "old\r\n");
    dir.write("mapInfo.sav", "old map\r\n");
    dir.write("gameInfo.sav", "moved already\r\n"); // the first move was done before a kill
    dir.write("savedGame.new1", "new galanors\r\n");
    dir.write("savedGame.commit", formatManifest(sample));
    FileSet set(FileSystem(dir.path()), setName);
    // The second pass finds nothing left to do and must leave the same contents.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(set.recover()) << pass;
        EXPECT_EQ(contentOf(dir.path()),
                  (std::map<std::string, std::string>{{"GALANORS.SAV", "new galanors\r\n"},
                                                      {"gameInfo.sav", "moved already\r\n"}}))
            << pass;
    }
}

TEST(FileSetRecovery, AManifestThatCannotBeReadIsKeptForLater) {
    testing_support::TempDir dir;
    // Reading a folder fails as a failing disk would.
    fs::create_directory(dir.path() / "savedGame.commit");
    dir.write("savedGame.new0", "maybe still needed\r\n");
    // recover() reports failure and, without the manifest's steps, deletes nothing.
    EXPECT_FALSE(FileSet(FileSystem(dir.path()), setName).recover());
    EXPECT_TRUE(fs::is_directory(dir.path() / "savedGame.commit"));
    EXPECT_EQ(dir.read("savedGame.new0"), "maybe still needed\r\n");
}

TEST(FileSetRecovery, APipeInPlaceOfTheManifestDoesNotHang) {
    testing_support::TempDir dir;
    // Opening a FIFO for reading blocks until a writer appears, so the test finishing at all means
    // recover() did not wait on it.
    ASSERT_EQ(::mkfifo((dir.path() / "savedGame.commit").c_str(), 0600), 0);
    EXPECT_TRUE(FileSet(FileSystem(dir.path()), setName).recover());
    // symlink_status checks the entry itself, so a dangling name would also count as still
    // present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "savedGame.commit")));
}

} // namespace
} // namespace media
