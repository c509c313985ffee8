/*
 * Runs the palette store on real files in temporary folders and compares both the bytes on disk
 * and what the store shows. The store has to read the folder before it knows files put there by
 * others; read returns one text for each problem. A change returns std::nullopt when it was done
 * and otherwise the reason for the refusal, after which the file must be as it was. The later
 * tests take away one condition after another: an unchanged file, a readable one, a writable
 * folder, and at last the folder itself.
 */
#include "palette/palette_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "palette/gpl.h"
#include "palette/palette_names.h"
#include "platform/local_data_files.h"
#include "support/test_files.h"

using forms::rgb;
using testing_support::TempFolder;
using testing_support::writeFile;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the line ends as they are stored, so a comparison is of exact bytes. A file
// that can't be opened gives an empty text, not an error.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The order of a directory_iterator is unspecified, hence the sort. This lists everything in the
// folder, so a temporary file left behind by a write would show up here.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Not sorted here, so the comparisons also check the order in which the store lists its palettes.
std::vector<std::string> fileNames(const PaletteStore& store) {
    std::vector<std::string> names;
    for (const StoredPalette& p : store.palettes()) names.push_back(p.file);
    return names;
}

// Data files whose writes all fail as on a read-only file system.
class ReadOnlyDataFiles : public platform::LocalDataFiles {
public:
    using LocalDataFiles::LocalDataFiles;
    // Only the three changing calls are replaced. Reading still goes to the real folder, so a
    // store over this class sees the palettes and fails first when it writes.
    platform::FileWrite replace(const std::string&, const std::string&) override { return {std::nullopt, "Read-only file system"}; }
    platform::FileFailure rename(const std::string&, const std::string&) override { return "Read-only file system"; }
    platform::FileFailure remove(const std::string&) override { return "Read-only file system"; }
};

// A folder of palettes and the store over it.
struct Shelf {
    // The members are built in this order and each needs the one before it: the path comes from
    // the temporary folder, the files from the path, the store from the files. They are destroyed
    // in reverse, so the temporary folder goes last.
    TempFolder temp;
    fs::path folder = fs::path(temp.path()) / "lentix" / "palettes";
    platform::LocalDataFiles files{folder.string()};
    PaletteStore store{files};

    std::string text(const std::string& file) const { return fileText(folder / file); }
};

// Written just as the store writes a palette, with numbers padded to three places and a tab before
// the name. That lets a test expect this text plus one line after a colour is added.
const char* const kTwo = "GIMP Palette\nName: Two\nColumns: 0\n#\n  1   2   3\tOne\n  4   5   6\tTwo\n";

}  // namespace

TEST(PaletteStore, TheFirstColourMakesLentixGplAndLaterOnesGoToTheChosenPalette) {
    Shelf s;
    EXPECT_TRUE(s.store.read().empty());  // no folder yet is no problem
    // Nothing has been chosen or made yet, so the store makes the default palette itself. A colour
    // without a name still gets its tab, which is why the expected line ends in one.
    EXPECT_EQ(s.store.addColour(rgb(26, 43, 60)), std::nullopt);
    EXPECT_EQ(s.text("Lentix.gpl"), "GIMP Palette\nName: Lentix\nColumns: 0\n#\n 26  43  60\t\n");

    ASSERT_EQ(s.store.create("Sunset"), std::nullopt);
    // The choice ignores letter case, but chosen() gives the name as the file has it.
    s.store.choose("sunset.GPL");
    EXPECT_EQ(s.store.chosen(), "Sunset.gpl");
    // A GPL colour takes one line, so the line feed in the name must not reach the file, where it
    // would end the entry early.
    EXPECT_EQ(s.store.addColour(rgb(255, 128, 0), "Orange\n"), std::nullopt);
    EXPECT_EQ(s.text("Sunset.gpl"), "GIMP Palette\nName: Sunset\nColumns: 0\n#\n255 128   0\tOrange\n");
    // Every write is a whole file put in place: no temporary file stays beside it.
    EXPECT_EQ(namesIn(s.folder), (std::vector<std::string>{"Lentix.gpl", "Sunset.gpl"}));

    // Another store (a later start) reads both back.
    PaletteStore again(s.files);
    EXPECT_TRUE(again.read().empty());
    EXPECT_EQ(fileNames(again), (std::vector<std::string>{"Lentix.gpl", "Sunset.gpl"}));
    EXPECT_EQ(again.find("Sunset.gpl")->palette.colours, (std::vector<PaletteColour>{{rgb(255, 128, 0), "Orange"}}));
}

TEST(PaletteStore, PalettesAreMadeRenamedDuplicatedAndDeleted) {
    Shelf s;
    // A slash can't stand in a file name, so it becomes an underscore in the file's name. Making a
    // palette doesn't choose it: the first colour added below still goes to Lentix.gpl.
    ASSERT_EQ(s.store.create("Sky / Sea"), std::nullopt);
    EXPECT_TRUE(fs::exists(s.folder / "Sky _ Sea.gpl"));
    EXPECT_NE(s.store.create("  "), std::nullopt);
    const auto taken = s.store.create("Sky / Sea");
    ASSERT_TRUE(taken);
    EXPECT_NE(taken->find("already"), std::string::npos) << *taken;

    ASSERT_EQ(s.store.addColour(rgb(1, 2, 3)), std::nullopt);  // to Lentix.gpl
    s.store.choose("Sky _ Sea.gpl");
    ASSERT_EQ(s.store.addColour(rgb(9, 9, 9), "Deep"), std::nullopt);
    // A rename changes the file's name and the Name line inside it, and leaves no file under the
    // old name.
    ASSERT_EQ(s.store.rename("Sky _ Sea.gpl", "Ocean"), std::nullopt);
    EXPECT_EQ(namesIn(s.folder), (std::vector<std::string>{"Lentix.gpl", "Ocean.gpl"}));
    EXPECT_EQ(s.text("Ocean.gpl"), "GIMP Palette\nName: Ocean\nColumns: 0\n#\n  9   9   9\tDeep\n");
    EXPECT_EQ(s.store.chosen(), "Ocean.gpl");  // the choice follows the rename
    // Refused because Lentix.gpl exists; a rename must not replace another palette.
    EXPECT_NE(s.store.rename("Ocean.gpl", "Lentix"), std::nullopt);
    // Only the letter case changes: the same file takes the new name.
    ASSERT_EQ(s.store.rename("Ocean.gpl", "OCEAN"), std::nullopt);
    EXPECT_EQ(fileNames(s.store), (std::vector<std::string>{"Lentix.gpl", "OCEAN.gpl"}));
    const std::vector<std::string> names = namesIn(s.folder);
    ASSERT_EQ(names.size(), 2u);
#ifdef _WIN32
    // Wine keeps the letter case of a file renamed to its own name in other letters.
    EXPECT_TRUE(SameFileName(names[1], "OCEAN.gpl")) << names[1];
#else
    EXPECT_EQ(names[1], "OCEAN.gpl");
#endif

    // FreeCopyName only proposes a name and makes no file. Once "OCEAN copy" exists, the next
    // proposal is "OCEAN copy 2".
    const std::string copy = FreeCopyName(s.store, "OCEAN");
    EXPECT_EQ(copy, "OCEAN copy");
    ASSERT_EQ(s.store.duplicate("OCEAN.gpl", copy), std::nullopt);
    EXPECT_EQ(FreeCopyName(s.store, "OCEAN"), "OCEAN copy 2");
    EXPECT_EQ(s.store.find("OCEAN copy.gpl")->palette.colours, s.store.find("OCEAN.gpl")->palette.colours);

    ASSERT_EQ(s.store.remove("OCEAN.gpl"), std::nullopt);
    EXPECT_EQ(fileNames(s.store), (std::vector<std::string>{"Lentix.gpl", "OCEAN copy.gpl"}));
    EXPECT_EQ(namesIn(s.folder), (std::vector<std::string>{"Lentix.gpl", "OCEAN copy.gpl"}));
    EXPECT_EQ(s.store.chosen(), "Lentix.gpl");  // the chosen one went
}

TEST(PaletteStore, ColoursAreRenamedReorderedAndDeleted) {
    Shelf s;
    writeFile(s.folder / "Two.gpl", kTwo);
    ASSERT_TRUE(s.store.read().empty());
    ASSERT_EQ(s.store.renameColour("Two.gpl", 0, "First"), std::nullopt);
    // Colours are addressed by their place, counted from 0, and a move shifts the others. After
    // moving 0 to 1 the order is Two, First, so removing place 0 below deletes Two and leaves
    // First.
    ASSERT_EQ(s.store.moveColour("Two.gpl", 0, 1), std::nullopt);
    EXPECT_EQ(s.text("Two.gpl"), "GIMP Palette\nName: Two\nColumns: 0\n#\n  4   5   6\tTwo\n  1   2   3\tFirst\n");
    ASSERT_EQ(s.store.removeColour("Two.gpl", 0), std::nullopt);
    EXPECT_EQ(s.text("Two.gpl"), "GIMP Palette\nName: Two\nColumns: 0\n#\n  1   2   3\tFirst\n");
}

TEST(PaletteStore, AFileChangedByAnotherProgramIsReadAgainAndNotWrittenOver) {
    Shelf s;
    writeFile(s.folder / "Two.gpl", kTwo);
    ASSERT_TRUE(s.store.read().empty());
    s.store.choose("Two.gpl");
    // Another program adds a colour; the size tells, whatever the clock's resolution.
    const std::string theirs = std::string(kTwo) + "  7   8   9\tTheirs\n";
    writeFile(s.folder / "Two.gpl", theirs);

    // A place in the list may mean another colour once the file has changed, so the store must not
    // carry this out on the new content. It refuses, leaves the other program's text on disk and
    // reads the file again, which gives three colours instead of two.
    const auto refused = s.store.renameColour("Two.gpl", 0, "Mine");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("changed by another program"), std::string::npos) << *refused;
    EXPECT_EQ(s.text("Two.gpl"), theirs);
    EXPECT_EQ(s.store.find("Two.gpl")->palette.colours.size(), 3u);  // read again
    // The next change stands on what was read again.
    ASSERT_EQ(s.store.renameColour("Two.gpl", 2, "Ours now"), std::nullopt);
    EXPECT_NE(s.text("Two.gpl").find("Ours now"), std::string::npos);

    // An added colour goes into what the other program wrote, and keeps its colours.
    writeFile(s.folder / "Two.gpl", kTwo);
    // Adding needs no place in the list, so a file changed meanwhile is no reason to refuse. The
    // result is exactly the new content and one more line, without the third colour the store
    // still held from before.
    ASSERT_EQ(s.store.addColour(rgb(10, 11, 12), "Added"), std::nullopt);
    EXPECT_EQ(s.text("Two.gpl"), std::string(kTwo) + " 10  11  12\tAdded\n");

    // A palette deleted behind our back is not made again by a change.
    fs::remove(s.folder / "Two.gpl");
    EXPECT_TRUE(s.store.removeColour("Two.gpl", 0));
    EXPECT_FALSE(fs::exists(s.folder / "Two.gpl"));
    EXPECT_EQ(s.store.find("Two.gpl"), nullptr);
    // ... and colours go to Lentix.gpl again.
    ASSERT_EQ(s.store.addColour(rgb(1, 1, 1)), std::nullopt);
    EXPECT_TRUE(fs::exists(s.folder / "Lentix.gpl"));
}

TEST(PaletteStore, FilesThatCannotBeReadWholeAreShownAndNeverWritten) {
    Shelf s;
    const std::string bad = "GIMP Palette\nName: Bad\n1 2 3\tGood\n1 2 x\tBroken\n";
    writeFile(s.folder / "Bad.gpl", bad);
    writeFile(s.folder / "Image.gpl", "\x89PNG\r\n");
    writeFile(s.folder / "notes.txt", "#abc");
    // The heading's 13 bytes come on top of the limit, so this file is just too large.
    writeFile(s.folder / "Huge.gpl", "GIMP Palette\n" + std::string(kMaxPaletteBytes, '#'));
    fs::create_directory(s.folder / "Folder.gpl");
#ifndef _WIN32
    // Opening a FIFO would wait for a writer: it is passed over, and never opened.
    ASSERT_EQ(::mkfifo((s.folder / "Pipe.gpl").c_str(), 0600), 0);
    EXPECT_EQ(s.files.read((s.folder / "Pipe.gpl").string(), kMaxPaletteBytes).status,
              platform::FileRead::Status::NotRegular);
#endif
    const std::vector<std::string> problems = s.store.read();
    // Bad, Huge and Image are reported, in the order of their names. The text file, the folder and
    // the FIFO give no problem, although two of them end in .gpl.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("Bad.gpl has a line that could not be read:\nline 4:"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Huge.gpl is larger than 16 MiB"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("Image.gpl could not be read: its first line is not"), std::string::npos) << problems[2];

    // A file with one broken line is still listed with the colours that could be read; the too
    // large one and the one without a GPL heading are not.
    EXPECT_EQ(fileNames(s.store), (std::vector<std::string>{"Bad.gpl"}));
    s.store.choose("Bad.gpl");
    // Writing such a palette back would lose the lines that could not be read, so each way of
    // changing it has to be refused.
    for (const StoreRefusal& refused : {s.store.addColour(rgb(1, 1, 1)), s.store.removeColour("Bad.gpl", 0),
                                        s.store.rename("Bad.gpl", "Good")}) {
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->find("left as it is"), std::string::npos) << *refused;
    }
    EXPECT_EQ(s.text("Bad.gpl"), bad);
    // A copy holds what could be read, and can be changed.
    ASSERT_EQ(s.store.duplicate("Bad.gpl", "Fixed"), std::nullopt);
    // The copy was written from the colours that were read, so it has no broken line and place 0
    // is "Good".
    EXPECT_EQ(s.store.renameColour("Fixed.gpl", 0, "Still good"), std::nullopt);
}

TEST(PaletteStore, AFolderThatCannotBeWrittenIsToldAndNothingIsLost) {
    Shelf s;
    writeFile(s.folder / "Two.gpl", kTwo);
    ReadOnlyDataFiles readOnly{s.folder.string()};
    PaletteStore store(readOnly);
    ASSERT_TRUE(store.read().empty());
    store.choose("Two.gpl");
    // All five changes run before the first check. Each one after a failure still has to find
    // Two.gpl in the store, so a failed change must leave the list as it was.
    const StoreRefusal kChanges[] = {store.addColour(rgb(1, 1, 1)), store.moveColour("Two.gpl", 0, 1),
                                     store.rename("Two.gpl", "Three"), store.remove("Two.gpl"), store.create("New")};
    for (const StoreRefusal& refused : kChanges) {
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->find("Read-only file system"), std::string::npos) << *refused;
        EXPECT_NE(refused->find(s.folder.string()), std::string::npos) << *refused;
    }
    EXPECT_EQ(s.text("Two.gpl"), kTwo);
    EXPECT_EQ(namesIn(s.folder), (std::vector<std::string>{"Two.gpl"}));
    const StoredPalette& two = *store.find("Two.gpl");
    // What is shown must match the file as well: a colour added or moved in memory before the
    // failed write would make the two differ.
    EXPECT_EQ(two.palette, *ReadGpl(kTwo).palette);  // the store shows the file as it is
    EXPECT_EQ(fileNames(store), (std::vector<std::string>{"Two.gpl"}));
}

TEST(PaletteStore, TheRealFileSystemRefusingAWriteLeavesTheOldFile) {
    TempFolder temp;
    // Where a file stands in the place of the folder, no palette can be made below it.
    writeFile(fs::path(temp.path()) / "lentix", "a file, not a folder");
    platform::LocalDataFiles blocked{(fs::path(temp.path()) / "lentix" / "palettes").string()};
    PaletteStore store(blocked);
    EXPECT_TRUE(store.read().empty());  // no folder, no palettes: the first write tells
    const StoreRefusal refused = store.addColour(rgb(1, 2, 3));
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("could not be saved in " + blocked.palettesFolder()), std::string::npos) << *refused;

#ifndef _WIN32
    // Skipping returns from the test here, so the part above has run in any case.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the permissions say";
    Shelf s;
    writeFile(s.folder / "Two.gpl", kTwo);
    ASSERT_TRUE(s.store.read().empty());
    // Without write permission the folder can still be listed and its files read, but no entry can
    // be made, replaced or removed in it.
    fs::permissions(s.folder, fs::perms::owner_read | fs::perms::owner_exec);
    const StoreRefusal denied = s.store.removeColour("Two.gpl", 0);
    // Put back before the assertions, since a failed ASSERT returns at once and would leave a
    // folder whose files can't be deleted.
    fs::permissions(s.folder, fs::perms::owner_all);
    ASSERT_TRUE(denied);
    EXPECT_NE(denied->find("Permission denied"), std::string::npos) << *denied;
    EXPECT_EQ(s.text("Two.gpl"), kTwo);
    EXPECT_EQ(namesIn(s.folder), (std::vector<std::string>{"Two.gpl"}));
#endif
}

TEST(PaletteStore, WithoutAFolderEveryChangeSaysSo) {
    platform::LocalDataFiles nowhere{""};
    PaletteStore store(nowhere);
    // Having no folder is no problem for reading, which finds no palettes; the reason comes with
    // the first change, whether it adds a colour or makes a palette.
    EXPECT_TRUE(store.read().empty());
    for (const StoreRefusal& refused : {store.addColour(rgb(1, 2, 3)), store.create("P")}) {
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->find("no folder"), std::string::npos) << *refused;
    }
}
