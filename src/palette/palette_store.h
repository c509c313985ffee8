// The user's palettes: one .gpl file each in the palettes' folder, read at the start and
// again when another program changed one. Every change is written at once, the whole file
// replaced atomically. A file another program changed since it was read is read again and
// not written over; one that holds lines the reader does not understand is never written,
// since writing it would lose them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/colour.h"
#include "palette/palette.h"
#include "platform/data_files.h"

struct StoredPalette {
    std::string file;  // its file's name in the folder: "Lentix.gpl"
    Palette palette;   // named after the file when the file names it not
    platform::FileStamp stamp;
    // Why the file is not written: it holds what could not be read. Empty when it can be.
    std::string keptAsIs;
};

// What a change came to: nothing when it was made, else the sentence that tells the user
// why not.
using StoreRefusal = std::optional<std::string>;

// The palette colours are added to until the user chooses another, made when first used.
inline constexpr std::string_view kFirstPalette = "Lentix";

class PaletteStore {
public:
    explicit PaletteStore(platform::DataFiles& files);

    // Reads every palette of the folder again; a sentence for each file that could not be
    // read whole.
    std::vector<std::string> read();
    // The palettes read, by their files' names, ignoring letter case.
    const std::vector<StoredPalette>& palettes() const { return palettes_; }
    const StoredPalette* find(std::string_view file) const;

    // The file of the palette that added colours go to, the one the user chose last.
    const std::string& chosen() const { return chosen_; }
    void choose(std::string_view file);

    StoreRefusal create(std::string_view name);
    // A new palette with the name and colours of `palette` (one brought in from a file).
    StoreRefusal create(const Palette& palette);
    StoreRefusal rename(std::string_view file, std::string_view name);
    StoreRefusal remove(std::string_view file);
    // A new palette named `name` with the colours of the one in `file`.
    StoreRefusal duplicate(std::string_view file, std::string_view name);
    // Adds the colour at the end of the chosen palette.
    StoreRefusal addColour(forms::Colour colour, std::string_view name = {});
    StoreRefusal renameColour(std::string_view file, size_t index, std::string_view name);
    // Takes the colour at `from` out and puts it at `to` of what remains.
    StoreRefusal moveColour(std::string_view file, size_t from, size_t to);
    StoreRefusal removeColour(std::string_view file, size_t index);

private:
    std::string pathOf(std::string_view file) const;
    StoredPalette* entry(std::string_view file);
    // Reads one file again into the list, or takes it out of the list when it is gone or
    // no palette; the sentence that tells what could not be read.
    std::string readOne(const std::string& file);
    // The refusal for a palette whose file changed since it was read, which it reads again;
    // nothing when the file is as it was read.
    StoreRefusal changedBehind(std::string_view file);
    // Writes the palette edited; the list keeps what is in the file.
    StoreRefusal write(std::string_view file, const std::function<void(Palette&)>& edit);
    // Makes the file of a new palette.
    StoreRefusal make(const Palette& palette);
    StoreRefusal noFolder() const;

    platform::DataFiles& files_;
    std::string folder_;
    std::vector<StoredPalette> palettes_;
    std::string chosen_;
};

// A name for a copy of the palette named `name` that no palette has: "Sunset copy",
// "Sunset copy 2", ...
std::string FreeCopyName(const PaletteStore& store, std::string_view name);
