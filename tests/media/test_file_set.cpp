/*
 * Tests FileSet, which writes a group of saved-game files so that the folder can be recovered to
 * either the whole previous save or the whole new one. FaultyOperations wraps the real file
 * operations, records each attempted change as a named step and makes one chosen step fail. The
 * failure happens either once, or with every later step refused too. FaultyOutput sends each
 * write, sync and close of a created file through the same counter. A clean rehearsal records the
 * full step list, and the sweep then fails each step in turn. Finally recover() must leave the old
 * or the new content, as the commit rename decides.
 */
#include "media/file_set.h"
#include "media/text.h"
#include "tests/media/programs/generation_files.h"
#include "tests/support/headless_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace media {
namespace {

using testing_support::generationRemovals;
using testing_support::savedGameSetName;

// A first, a middle and a last line in each file.
std::vector<FileSet::File> generationFiles(long generation) {
    return testing_support::generationFiles(generation, 3);
}
// Every entry of the folder with its bytes.
using FolderContent = std::map<std::string, std::string>;

// Maps each entry name to what dir.read returns for it, so two folder states can be compared with
// ==.
FolderContent contentOf(const testing_support::TempDir& dir) {
    FolderContent content;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        content[name] = dir.read(name);
    }
    return content;
}

// What a folder holds once `files` and `removals` are written over `before`,
// targets keeping the letter case of the files they replace.
FolderContent expectedAfter(FolderContent before, const std::vector<FileSet::File>& files,
                            const std::vector<std::string>& removals) {
    // existing returns the entry already in `before` whose name matches ignoring case, or else the
    // name as given. So "galanors.sav" replaces the GALANORS.SAV key instead of adding a twin.
    const auto existing = [&](const std::string& name) {
        for (const auto& [entry, bytes] : before) {
            if (equalsIgnoreCase(entry, name)) return entry;
        }
        return name;
    };
    // Removals are applied before writes, and every line ends in CRLF: {"a", "", "b"} becomes
    // "a\r\n\r\nb\r\n".
    for (const std::string& removal : removals)
        before.erase(existing(removal));
    for (const FileSet::File& file : files) {
        std::string bytes;
        for (const std::string& line : file.lines)
            bytes += line + "\r\n";
        before[existing(file.name)] = bytes;
    }
    return before;
}

enum class FaultKind {
    Once, // the step fails and later steps work (a transient error)
    Halt, // the step fails and nothing later reaches the disk (a kill or power loss)
};

// The real file operations, each numbered as it is attempted; the chosen one
// fails. A failing write writes half its bytes first, as a full disk would.
class FaultyOperations : public FileSetOperations {
  public:
    // No step number reaches `never`, so an object built with it records every step and fails
    // none.
    static constexpr std::size_t never = static_cast<std::size_t>(-1);

    FaultyOperations(std::size_t failingStep, FaultKind kind)
        : failingStep_(failingStep), kind_(kind) {}

    const std::vector<std::string>& steps() const { return steps_; }

    enum class Outcome { Done, Failed, Halted };

    // What becomes of the step now attempted, described by `step`.
    Outcome attempt(const std::string& step) {
        // Steps are numbered from 0 in the order they are attempted. The name is recorded even for
        // a refused step, so a faulty run numbers its steps like the clean run up to the failure.
        const std::size_t number = steps_.size();
        steps_.push_back(step);
        if (number == failingStep_) return Outcome::Failed;
        // With Halt, every step after the failing one also reports Halted, so nothing later
        // reaches the disk.
        if (kind_ == FaultKind::Halt && number > failingStep_) return Outcome::Halted;
        return Outcome::Done;
    }
    bool proceed(const std::string& step) { return attempt(step) == Outcome::Done; }

    std::unique_ptr<OutputFile> create(const fs::path& path) override;
    // proceed runs first and short-circuits, so a refused rename never reaches the real file
    // system.
    bool rename(const fs::path& from, const fs::path& to) override {
        return proceed("rename " + from.filename().string() + " to " + to.filename().string()) &&
               real_->rename(from, to);
    }
    bool remove(const fs::path& path) override {
        return proceed("remove " + path.filename().string()) && real_->remove(path);
    }
    // Syncs are only counted: what they guard shows only after a power cut,
    // and real ones would slow the sweep many times over.
    bool syncFolder(const fs::path&) override { return proceed("sync folder"); }
    // Reads, listings and existence checks are neither counted nor failed; only operations that
    // change the disk take part in the sweep.
    bool exists(const fs::path& path) override { return real_->exists(path); }
    std::optional<std::string> read(const fs::path& path, std::size_t limit) override {
        return real_->read(path, limit);
    }
    std::vector<std::string> list(const fs::path& folder) override { return real_->list(folder); }

  private:
    std::size_t failingStep_;
    FaultKind kind_;
    std::vector<std::string> steps_;
    std::unique_ptr<FileSetOperations> real_ = systemFileOperations();
};

// Wraps one created file and numbers its write, sync and close as steps of the owning
// FaultyOperations, which must outlive it.
class FaultyOutput : public OutputFile {
  public:
    FaultyOutput(std::unique_ptr<OutputFile> real, std::string name, FaultyOperations& steps)
        : real_(std::move(real)), name_(std::move(name)), steps_(steps) {}

    bool write(std::string_view bytes) override {
        // Each call is named by how many writes this file has had so far, starting at 0.
        const std::string step = "write line " + std::to_string(lines_++) + " of " + name_;
        switch (steps_.attempt(step)) {
        case FaultyOperations::Outcome::Done:
            return real_->write(bytes);
        case FaultyOperations::Outcome::Failed:
            // A failed write still stores half the bytes, 11 of 22 for example, leaving a torn
            // file.
            real_->write(bytes.substr(0, bytes.size() / 2));
            return false;
        // A halted write stores nothing.
        case FaultyOperations::Outcome::Halted:
            return false;
        }
        return false;
    }
    // Like syncFolder, a file sync is only counted, never performed.
    bool sync() override { return steps_.proceed("sync " + name_); }
    bool close() override { return steps_.proceed("close " + name_) && real_->close(); }

  private:
    std::unique_ptr<OutputFile> real_;
    std::string name_;
    FaultyOperations& steps_;
    int lines_ = 0;
};

// A refused create returns null before the real file exists, so no empty file is left behind.
std::unique_ptr<OutputFile> FaultyOperations::create(const fs::path& path) {
    const std::string name = path.filename().string();
    if (!proceed("create " + name)) return nullptr;
    std::unique_ptr<OutputFile> file = real_->create(path);
    if (!file) return nullptr;
    return std::make_unique<FaultyOutput>(std::move(file), name, *this);
}

struct FileSetTest : ::testing::Test {
    testing_support::TempDir dir;

    // This overload sends every operation through `operations`; the overload with no argument uses
    // FileSet's own.
    FileSet set(FileSetOperations& operations) const {
        return FileSet(FileSystem(dir.path()), savedGameSetName, operations);
    }
    FileSet set() const { return FileSet(FileSystem(dir.path()), savedGameSetName); }

    // A saved game as an earlier save left it, names in the case it chose.
    void writePreviousSave() const {
        // The mixed-case names check that the set matches names ignoring case. unrelated.txt must
        // survive every save unchanged.
        dir.write("gameInfo.sav", "old game info\r\n");
        dir.write("GALANORS.SAV", "old galanors 1\r\nold galanors 2\r\n");
        dir.write("shadowLords.sav", "old shadowLords\r\n");
        dir.write("Fortress.sav", "old fortress\r\n");
        dir.write("runeRing.sav", "old rune ring\r\n");
        dir.write("mapInfo.SAV", "0\r\n1\r\n");
        dir.write("unrelated.txt", "not part of the set\r\n");
    }
};

struct NewSave {
    const char* name;
    long generation; // even generations keep "mapInfo.sav", odd ones delete it
};

// The two saves differ in whether mapInfo is deleted, so both a write-only commit and one with a
// removal are swept.
constexpr NewSave newSaves[] = {{"six files", 2}, {"five files and a deletion", 1}};

// Fails each step of a save in turn: every creation, every line's write (half
// written), every flush, close, rename, deletion and folder sync.
TEST_F(FileSetTest, AFailureAtAnyStepLeavesOneWholeSaveOrTheOther) {
    writePreviousSave();
    const FolderContent previous = contentOf(dir);
    for (const NewSave& save : newSaves) {
        const std::vector<FileSet::File> files = generationFiles(save.generation);
        const std::vector<std::string> removals = generationRemovals(save.generation);
        const FolderContent next = expectedAfter(previous, files, removals);

        // The rehearsal runs clean against a copy of the previous folder in another directory. It
        // records the whole step list and leaves `dir` untouched.
        FaultyOperations clean(FaultyOperations::never, FaultKind::Once);
        std::vector<std::string> allSteps;
        {
            testing_support::TempDir rehearsal;
            for (const auto& [name, bytes] : previous)
                rehearsal.write(name, bytes);
            ASSERT_TRUE(FileSet(FileSystem(rehearsal.path()), savedGameSetName, clean)
                            .write(files, removals));
            allSteps = clean.steps();
        }
        // The commit is the rename of the pending manifest onto the manifest, and its index splits
        // the sweep into two halves.
        const std::string commitStep = "rename " + pendingManifestName(savedGameSetName) + " to " +
                                       manifestName(savedGameSetName);
        const auto commit = std::find(allSteps.begin(), allSteps.end(), commitStep);
        ASSERT_NE(commit, allSteps.end());
        const std::size_t commitIndex = static_cast<std::size_t>(commit - allSteps.begin());

        for (const FaultKind kind : {FaultKind::Once, FaultKind::Halt}) {
            for (std::size_t step = 0; step < allSteps.size(); ++step) {
                SCOPED_TRACE(std::string(save.name) + ", " +
                             (kind == FaultKind::Once ? "failing once" : "halting") + " at " +
                             allSteps[step]);
                // The folder is reset to the previous save before each faulty run.
                fs::remove_all(dir.path());
                fs::create_directory(dir.path());
                for (const auto& [name, bytes] : previous)
                    dir.write(name, bytes);

                FaultyOperations faulty(step, kind);
                // Any fault makes write report failure, even one that comes after the commit.
                EXPECT_FALSE(set(faulty).write(files, removals));
                // The save counts as committed only if the commit rename itself went through. With
                // commitIndex 20, failing step 20 leaves the old save, while failing step 21 gives
                // the new one.
                const bool committed = step > commitIndex;
                if (!committed) {
                    // The previous save is readable as it stands, before any recovery.
                    FolderContent now = contentOf(dir);
                    for (const auto& [name, bytes] : previous)
                        EXPECT_EQ(now[name], bytes) << name;
                    if (kind == FaultKind::Once) {
                        EXPECT_EQ(now, previous) << "leftovers";
                    }
                }
                // recover(), using the real operations, must then finish or undo the save.
                EXPECT_TRUE(set().recover());
                EXPECT_EQ(contentOf(dir), committed ? next : previous);
            }
        }
    }
}

// A power cut keeps only what was synced; these orders make every state it can
// leave one that recovery reads as the previous save or the new one.
TEST_F(FileSetTest, SyncsBeforeEachStepThatReliesOnThem) {
    writePreviousSave();
    FaultyOperations clean(FaultyOperations::never, FaultKind::Once);
    ASSERT_TRUE(set(clean).write(generationFiles(1), generationRemovals(1)));
    const std::vector<std::string>& steps = clean.steps();
    // position returns the index of a step, or steps.size() when the step is absent, so a missing
    // step fails the ordering asserts below.
    const auto position = [&](const std::string& step) {
        return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), step) -
                                        steps.begin());
    };
    // Reports whether a "sync folder" step occurs in the range [from, to).
    const auto syncedFolderBetween = [&](std::size_t from, std::size_t to) {
        return std::find(steps.begin() + static_cast<std::ptrdiff_t>(from),
                         steps.begin() + static_cast<std::ptrdiff_t>(to),
                         "sync folder") != steps.begin() + static_cast<std::ptrdiff_t>(to);
    };
    const std::string manifest = manifestName(savedGameSetName);
    const std::size_t commit =
        position("rename " + pendingManifestName(savedGameSetName) + " to " + manifest);
    const std::size_t firstMove =
        position("rename " + temporaryName(savedGameSetName, 0) + " to gameInfo.sav");
    // The removal is recorded under the previous save's spelling, mapInfo.SAV.
    const std::size_t removal = position("remove mapInfo.SAV");
    const std::size_t manifestRemoval = position("remove " + manifest);
    // These asserts fix the order: commit, moves into place, deletion, then manifest removal.
    ASSERT_LT(commit, firstMove);
    ASSERT_LT(firstMove, removal);
    ASSERT_LT(removal, manifestRemoval);
    ASSERT_LT(manifestRemoval, steps.size());

    for (std::size_t i = 0; i < generationFiles(1).size(); ++i) {
        const std::string temporary = temporaryName(savedGameSetName, i);
        // Each temporary is synced before it is closed, and the folder is synced before the
        // commit. A power cut therefore cannot keep the manifest while losing a temporary's data
        // or name.
        EXPECT_LT(position("sync " + temporary), position("close " + temporary)) << temporary;
        EXPECT_TRUE(syncedFolderBetween(position("close " + temporary), commit))
            << "the manifest could outlive " << temporary;
    }
    const std::string pending = pendingManifestName(savedGameSetName);
    EXPECT_LT(position("sync " + pending), commit);
    EXPECT_TRUE(syncedFolderBetween(commit, firstMove)) << "moves before a durable commit";
    EXPECT_TRUE(syncedFolderBetween(removal, manifestRemoval))
        << "the manifest gone before the moves are durable";
    EXPECT_TRUE(syncedFolderBetween(manifestRemoval, steps.size()))
        << "a manifest that could return under the next save's temporaries";
}

TEST_F(FileSetTest, ReplacesFilesWhateverTheirLetterCase) {
    writePreviousSave();
    const FolderContent previous = contentOf(dir);
    const std::vector<FileSet::File> files = {{"galanors.sav", {"new galanors"}},
                                              {"NEW.sav", {"a", "", "b"}}};
    // MAPINFO.sav removes mapInfo.SAV, and galanors.sav overwrites GALANORS.SAV under its existing
    // name. NEW.sav is created as named.
    ASSERT_TRUE(set().write(files, {"MAPINFO.sav"}));
    const FolderContent now = contentOf(dir);
    EXPECT_EQ(now, expectedAfter(previous, files, {"MAPINFO.sav"}));
    EXPECT_EQ(now.count("galanors.sav"), 0u) << "a twin of GALANORS.SAV";
    EXPECT_EQ(dir.read("GALANORS.SAV"), "new galanors\r\n");
    EXPECT_EQ(dir.read("NEW.sav"), "a\r\n\r\nb\r\n");
    EXPECT_EQ(now.count("mapInfo.SAV"), 0u);
}

TEST_F(FileSetTest, SavingAtLevelOneDeletesTheMapFile) {
    writePreviousSave();
    ASSERT_TRUE(set().write(generationFiles(1), generationRemovals(1)));
    EXPECT_FALSE(fs::exists(dir.path() / "mapInfo.SAV"));
    // A second save at level one finds nothing to delete, which is fine.
    ASSERT_TRUE(set().write(generationFiles(3), generationRemovals(3)));
    // Applying generation 3 again to the current content must change nothing, so the folder
    // already holds exactly those files.
    EXPECT_EQ(contentOf(dir), expectedAfter(contentOf(dir), generationFiles(3), {}));
    // Back above level one the map file returns.
    ASSERT_TRUE(set().write(generationFiles(4), generationRemovals(4)));
    EXPECT_TRUE(fs::exists(dir.path() / "mapInfo.sav"));
}

// Each case must fail and leave the folder unchanged byte for byte: a name twice in two cases, a
// name both written and removed, paths and escapes, an empty name, folders, and the set's own
// manifest or temporary names in any case.
TEST_F(FileSetTest, RefusesSetsItCannotWriteWholeAndChangesNothing) {
    writePreviousSave();
    // The subfolder Folder serves the folder cases, which name it as "folder" and "FOLDER".
    fs::create_directory(dir.path() / "Folder");
    const FolderContent previous = contentOf(dir);
    const struct {
        const char* why;
        std::vector<FileSet::File> files;
        std::vector<std::string> removals;
    } cases[] = {
        {"a name in two cases", {{"a.sav", {"1"}}, {"A.SAV", {"2"}}}, {}},
        {"written and deleted", {{"a.sav", {"1"}}}, {"a.SAV"}},
        {"a path", {{"sub/a.sav", {"1"}}}, {}},
        {"outside the folder", {{"../a.sav", {"1"}}}, {}},
        {"absolute", {{(dir.path() / "a.sav").string(), {"1"}}}, {}},
        {"the parent", {}, {".."}},
        {"empty", {{"", {"1"}}}, {}},
        {"a folder", {{"folder", {"1"}}}, {}},
        {"deleting a folder", {}, {"FOLDER"}},
        {"the set's own manifest", {{"SAVEDGAME.COMMIT", {"1"}}}, {}},
        {"the set's own temporary", {{"savedGame.new0", {"1"}}}, {}},
        {"a line break in a name", {{"a\nb.sav", {"1"}}}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(set().write(c.files, c.removals)) << c.why;
        EXPECT_EQ(contentOf(dir), previous) << c.why;
    }
    // A set name that points outside the folder is refused as well.
    EXPECT_FALSE(FileSet(FileSystem(dir.path()), "../escape").write({{"a.sav", {"1"}}}, {}));
    EXPECT_EQ(contentOf(dir), previous);
}

TEST_F(FileSetTest, AnUnwritableFolderFailsAndKeepsTheSave) {
    writePreviousSave();
    const FolderContent previous = contentOf(dir);
    // The folder becomes read and execute only, so listing works but creating files fails.
    // Permissions are restored before any assertion can return, so the folder can still be cleaned
    // up.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = set().write(generationFiles(2), {});
    fs::permissions(dir.path(), fs::perms::owner_all);
    // Permission bits do not bind the superuser, so the test is skipped rather than checking the
    // outcome.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    EXPECT_FALSE(written);
    EXPECT_EQ(contentOf(dir), previous);
}

TEST_F(FileSetTest, WritingFinishesAnInterruptedSaveFirst) {
    writePreviousSave();
    const FolderContent previous = contentOf(dir);
    // Halted right after the commit: the earlier save is committed, not moved.
    FaultyOperations clean(FaultyOperations::never, FaultKind::Once);
    {
        testing_support::TempDir rehearsal;
        ASSERT_TRUE(FileSet(FileSystem(rehearsal.path()), savedGameSetName, clean)
                        .write(generationFiles(2), {}));
    }
    const std::string commitStep =
        "rename " + pendingManifestName(savedGameSetName) + " to " + manifestName(savedGameSetName);
    // afterCommit is one past the commit rename. The halted run therefore commits generation 2 and
    // moves nothing.
    const std::size_t afterCommit =
        static_cast<std::size_t>(std::find(clean.steps().begin(), clean.steps().end(), commitStep) -
                                 clean.steps().begin() + 1);
    FaultyOperations halted(afterCommit, FaultKind::Halt);
    EXPECT_FALSE(set(halted).write(generationFiles(2), {}));

    // The next save writes only some names; the interrupted one must not lose
    // the files the next save does not cover.
    const std::vector<FileSet::File> next = {{"gameInfo.sav", {"newest"}}};
    // This write must first finish the committed save and then apply its own. The result is
    // generation 2's files with only gameInfo.sav replaced.
    ASSERT_TRUE(set().write(next, {}));
    EXPECT_EQ(contentOf(dir),
              expectedAfter(expectedAfter(previous, generationFiles(2), {}), next, {}));
}

} // namespace
} // namespace media
