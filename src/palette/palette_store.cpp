/*
 * Keeps the list of palettes in step with the files in the folder. A change to a stored palette
 * first goes through changedBehind, which compares the file's stamp with the one in the list;
 * write then edits a copy, replaces the file and only after that updates the list. New palettes go
 * through make. The list stays sorted by file name ignoring case, and readOne is the one place
 * where a file's state on disk becomes an entry or removes one. Pointers from find hold only until
 * the list next changes.
 */
#include "palette/palette_store.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "palette/gpl.h"
#include "palette/palette_names.h"
#include "platform/files.h"

namespace {

// A file called just ".gpl" is not taken, so cutting four characters off a palette's file name
// leaves something to name it by.
bool isPaletteFile(std::string_view name) {
    return name.size() > 4 && SameFileName(name.substr(name.size() - 4), ".gpl");
}

std::string quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

// Folds case as SameFileName does, so that the sort order and the lookup agree on which names are
// equal.
bool lessByFile(const StoredPalette& a, const StoredPalette& b) {
    return std::lexicographical_compare(a.file.begin(), a.file.end(), b.file.begin(), b.file.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Nothing is read here: the list is empty until read() is called, and chosen_ may name a file that
// does not exist yet. `files` is kept by reference and must outlive the store.
PaletteStore::PaletteStore(platform::DataFiles& files)
    : files_(files), folder_(files.palettesFolder()), chosen_(PaletteFileName(kFirstPalette)) {}

std::string PaletteStore::pathOf(std::string_view file) const { return platform::joinPath(folder_, std::string(file)); }

const StoredPalette* PaletteStore::find(std::string_view file) const {
    const auto it = std::find_if(palettes_.begin(), palettes_.end(),
                                 [&](const StoredPalette& p) { return SameFileName(p.file, file); });
    return it == palettes_.end() ? nullptr : &*it;
}

// The cast is sound because this method is not const, so palettes_ itself can be changed.
StoredPalette* PaletteStore::entry(std::string_view file) { return const_cast<StoredPalette*>(find(file)); }

void PaletteStore::choose(std::string_view file) {
    assert(find(file) && "no palette of that file: choose one of palettes()");
    // Takes the spelling in the list, which may differ in case from the one passed in.
    chosen_ = find(file)->file;
}

StoreRefusal PaletteStore::noFolder() const {
    return std::string("Lentix knows no folder for the palettes: the desktop names no folder for the user's data.");
}

// Starts from an empty list, so palettes whose files are gone disappear; when the folder cannot be
// listed the list stays empty.
std::vector<std::string> PaletteStore::read() {
    palettes_.clear();
    if (folder_.empty()) return {};
    const platform::FolderList list = files_.list(folder_);
    if (!list.error.empty()) return {"The palettes' folder " + folder_ + " could not be read (" + list.error + ")."};
    std::vector<std::string> problems;
    for (const std::string& name : list.names) {
        if (!isPaletteFile(name)) continue;
        if (std::string problem = readOne(name); !problem.empty()) problems.push_back(std::move(problem));
    }
    return problems;
}

// The list ends up matching the file whatever the outcome: replaced or inserted when a palette was
// read, dropped otherwise. An empty result means there is nothing to tell.
std::string PaletteStore::readOne(const std::string& file) {
    const std::string path = pathOf(file);
    const platform::FileRead got = files_.read(path, kMaxPaletteBytes);
    const auto drop = [&] {
        palettes_.erase(std::remove_if(palettes_.begin(), palettes_.end(),
                                       [&](const StoredPalette& p) { return SameFileName(p.file, file); }),
                        palettes_.end());
    };
    using Status = platform::FileRead::Status;
    switch (got.status) {
        // A missing file is no problem to report; remove relies on this to take the entry out
        // after deleting.
        case Status::Missing: drop(); return {};
        case Status::NotRegular: drop(); return path + " is not an ordinary file; it is left as it is.";
        case Status::TooLarge:
            drop();
            // Shifting by 20 divides the bytes by 1,048,576, which gives whole MiB.
            return path + " is larger than " + std::to_string(kMaxPaletteBytes >> 20) +
                   " MiB, too large for a palette; it is left as it is.";
        case Status::Failed: drop(); return path + " could not be read (" + got.error + ").";
        case Status::Read: break;
    }
    PaletteRead read = ReadGpl(got.bytes);
    // The sentence is made while `read` is still whole, since its palette is moved out below.
    const std::string problem = ReadProblemText(path, read);
    if (!read.palette) {
        drop();
        return problem;
    }
    // A palette read only in part has both a palette and a problem. It is listed and shown, and
    // the problem, stored as keptAsIs, makes write and rename refuse it.
    StoredPalette stored{file, std::move(*read.palette), got.stamp, problem};
    if (stored.palette.name.empty()) stored.palette.name = CleanName(file.substr(0, file.size() - 4));
    // An entry already known is replaced where it stands, since its place in the order is the
    // same; a new one is inserted in order.
    if (StoredPalette* known = entry(file)) {
        *known = std::move(stored);
    } else {
        palettes_.insert(std::upper_bound(palettes_.begin(), palettes_.end(), stored, lessByFile), std::move(stored));
    }
    return problem;
}

// Guards the other program's work: any difference in the stamp refuses the change and refreshes
// the entry, so a second try works on what is now in the file.
StoreRefusal PaletteStore::changedBehind(std::string_view file) {
    const StoredPalette* p = find(file);
    assert(p && "no palette of that file: name one of palettes()");
    if (files_.stamp(pathOf(p->file)) == p->stamp) return std::nullopt;
    // Name and path are copied first because readOne may replace the entry or take it out of the
    // list.
    const std::string name = p->palette.name;
    const std::string path = pathOf(p->file);
    readOne(p->file);
    return "The palette " + quoted(name) + " (" + path +
           ") was changed by another program since Lentix read it. It was read again and not written over: "
           "make the change again if it is still wanted.";
}

// The stamp is checked before keptAsIs, because reading the file again can change the entry.
// `edit` runs only when the list matched the file, so an index chosen from the list still fits.
StoreRefusal PaletteStore::write(std::string_view file, const std::function<void(Palette&)>& edit) {
    if (auto refused = changedBehind(file)) return refused;
    StoredPalette& p = *entry(file);
    if (!p.keptAsIs.empty()) return p.keptAsIs;
    // The edit is made on a copy, so a failed save leaves the list as it was.
    Palette changed = p.palette;
    edit(changed);
    const platform::FileWrite written = files_.replace(pathOf(p.file), GplText(changed));
    if (!written.stamp)
        return "The palette " + quoted(p.palette.name) + " could not be saved in " + pathOf(p.file) + " (" +
               written.error + "). The file is as it was.";
    p.palette = std::move(changed);
    // The new stamp marks this write as the store's own; with the old one the next change would be
    // refused as another program's.
    p.stamp = *written.stamp;
    return std::nullopt;
}

StoreRefusal PaletteStore::make(const Palette& palette) {
    if (folder_.empty()) return noFolder();
    const std::string name = CleanName(palette.name);
    if (name.empty()) return std::string("A palette needs a name.");
    const std::string file = PaletteFileName(name);
    const std::string path = pathOf(file);
    // The list catches names that differ only in case; the stamp catches a file that is on disk
    // but not in the list, such as one too large to read or one made since the last read.
    if (find(file) || files_.stamp(path))
        return "There is a palette in " + path + " already: choose another name than " + quoted(name) + ".";
    Palette made = palette;
    made.name = name;
    const platform::FileWrite written = files_.replace(path, GplText(made));
    if (!written.stamp)
        return "The palette " + quoted(name) + " could not be saved in " + path + " (" + written.error + ").";
    StoredPalette stored{file, std::move(made), *written.stamp, {}};
    palettes_.insert(std::upper_bound(palettes_.begin(), palettes_.end(), stored, lessByFile), std::move(stored));
    return std::nullopt;
}

StoreRefusal PaletteStore::create(std::string_view name) { return make(Palette{std::string(name), 0, {}}); }

StoreRefusal PaletteStore::create(const Palette& palette) { return make(palette); }

// The source is checked so that the copy has what its file holds now. A palette kept as it is can
// still be duplicated, because only the new file is written.
StoreRefusal PaletteStore::duplicate(std::string_view file, std::string_view name) {
    if (auto refused = changedBehind(file)) return refused;
    Palette copy = find(file)->palette;
    copy.name = std::string(name);
    return make(copy);
}

// Moves the file first and then writes the new name into it. keptAsIs is checked before the move,
// so a refused palette keeps its file name too.
StoreRefusal PaletteStore::rename(std::string_view file, std::string_view name) {
    if (auto refused = changedBehind(file)) return refused;
    const std::string clean = CleanName(name);
    if (clean.empty()) return std::string("A palette needs a name.");
    const StoredPalette& p = *find(file);
    if (!p.keptAsIs.empty()) return p.keptAsIs;
    // A copy, because `p` refers to the entry whose file name is changed below.
    const std::string oldFile = p.file;
    const std::string newFile = PaletteFileName(clean);
    // A change of case alone, "sunset" to "Sunset", would find the palette's own entry and be
    // refused, so the check is left out for it; the exact comparison below still renames the file.
    if (!SameFileName(newFile, oldFile)) {
        if (find(newFile) || files_.stamp(pathOf(newFile)))
            return "There is a palette in " + pathOf(newFile) + " already: choose another name than " + quoted(clean) + ".";
    }
    if (newFile != oldFile) {
        if (auto failed = files_.rename(pathOf(oldFile), pathOf(newFile)))
            return "The palette " + quoted(p.palette.name) + " could not be renamed to " + pathOf(newFile) + " (" +
                   *failed + ").";
        entry(oldFile)->file = newFile;
    }
    if (auto refused = write(newFile, [&](Palette& changed) { changed.name = clean; })) {
        // The file keeps the name that matches the palette it holds.
        if (newFile != oldFile && !files_.rename(pathOf(newFile), pathOf(oldFile))) entry(newFile)->file = oldFile;
        return refused;
    }
    // The choice follows the palette to its new file.
    if (SameFileName(chosen_, oldFile)) chosen_ = newFile;
    // The file name is the sort key, so the entry may belong elsewhere now.
    std::sort(palettes_.begin(), palettes_.end(), lessByFile);
    return std::nullopt;
}

// keptAsIs does not stop a deletion: it only guards against writing.
StoreRefusal PaletteStore::remove(std::string_view file) {
    if (auto refused = changedBehind(file)) return refused;
    const std::string path = pathOf(find(file)->file);
    if (auto failed = files_.remove(path))
        return "The palette " + quoted(find(file)->palette.name) + " could not be deleted from " + path + " (" +
               *failed + ").";
    if (SameFileName(chosen_, file)) chosen_ = PaletteFileName(kFirstPalette);
    // Reading the deleted file finds it missing and drops the entry; if another program has made
    // it anew, it is listed instead.
    readOne(std::string(file));
    return std::nullopt;
}

// Works even when no palette exists. It tries the chosen palette, then the first palette in the
// list, then that palette's file on disk, and creates it only when all of these fail.
StoreRefusal PaletteStore::addColour(forms::Colour colour, std::string_view name) {
    if (folder_.empty()) return noFolder();
    // Another instance may have made, changed or deleted the chosen palette meanwhile.
    if (!find(chosen_) || files_.stamp(pathOf(chosen_)) != find(chosen_)->stamp) readOne(chosen_);
    if (!find(chosen_)) {
        chosen_ = PaletteFileName(kFirstPalette);
        if (!find(chosen_)) {
            const std::string problem = readOne(chosen_);
            // A first palette that exists but cannot be read is reported here, since creating over
            // it is no way out.
            if (!problem.empty() && !find(chosen_)) return problem;
        }
        if (!find(chosen_))
            if (auto refused = create(kFirstPalette)) return refused;
    }
    return write(chosen_, [&](Palette& p) { p.colours.push_back({colour, CleanName(name)}); });
}

StoreRefusal PaletteStore::renameColour(std::string_view file, size_t index, std::string_view name) {
    return write(file, [&](Palette& p) {
        assert(index < p.colours.size() && "no colour at that index");
        p.colours[index].name = CleanName(name);
    });
}

StoreRefusal PaletteStore::moveColour(std::string_view file, size_t from, size_t to) {
    return write(file, [&](Palette& p) {
        assert(from < p.colours.size() && to < p.colours.size() && "no colour at that index");
        // The colour is copied before erase destroys it. Moving from 0 to 2 in A B C D leaves B C
        // D, then gives B C A D, so the colour ends at index `to`; the last index is then the end
        // of the shortened list, where insert may still put it.
        const PaletteColour moved = p.colours[from];
        p.colours.erase(p.colours.begin() + static_cast<std::ptrdiff_t>(from));
        p.colours.insert(p.colours.begin() + static_cast<std::ptrdiff_t>(to), moved);
    });
}

StoreRefusal PaletteStore::removeColour(std::string_view file, size_t index) {
    return write(file, [&](Palette& p) {
        assert(index < p.colours.size() && "no colour at that index");
        p.colours.erase(p.colours.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

std::string FreeCopyName(const PaletteStore& store, std::string_view name) {
    const std::string base = CleanName(name) + " copy";
    std::string copy = base;
    for (int n = 2; store.find(PaletteFileName(copy)); ++n) copy = base + " " + std::to_string(n);
    return copy;
}
