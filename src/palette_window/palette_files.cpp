/*
 * Carries palettes between the store and files the user picks. Export chooses the format by the
 * ending of the chosen path and writes the text. Import reads the file, turns its text into a
 * palette, makes sure it has a name no listed palette's file already uses, and hands it to the
 * store to create. Failures are shown to the user here, so callers only see whether a name came
 * back.
 */
#include "palette_window/palette_files.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "app/lentix.h"
#include "app/modMain.h"
#include "palette/gpl.h"
#include "palette/palette_export.h"
#include "palette/palette_import.h"
#include "palette/palette_names.h"
#include "palette/palette_store.h"
#include "palette_window/palette_window.h"
#include "picker/colour_formats.h"
#include "picker/picker_state.h"

namespace {

// The file's extension in lower case, without its dot; empty for none.
std::string extensionOf(const std::string& path) {
    // Both kinds of slash end a folder. In "/home/a.b/notes" the last dot comes before the last
    // slash, so it belongs to the folder and the file has no extension.
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// The file's name without its folder and extension.
std::string stemOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // Only the last ending goes: "Sunset.v2.gpl" gives "Sunset.v2". A name that starts with its
    // only dot is kept whole, so that the result is not empty.
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The types the open dialog offers, the save dialog the first of them.
const std::vector<platform::FileType>& paletteTypes() {
    static const std::vector<platform::FileType> types{
        {"GIMP palette", "gpl"}, {"Style sheet", "css"}, {"JSON", "json"}, {"Text", "txt"}};
    return types;
}

}  // namespace

// Only the path's ending decides, in either case; the file need not exist.
std::string ExportText(Lentix& app, const Palette& palette, const std::string& path) {
    const std::string ext = extensionOf(path);
    if (ext == "css") return PaletteCss(palette);
    if (ext == "json") return PaletteJson(palette);
    if (ext == "txt") {
        // Text uses the format and template set for copying, so each exported colour reads as it
        // would on the clipboard.
        const PickerState& p = *app.picker;
        return PaletteText(palette, [&p](forms::Colour c) { return ColourText(c, p.copyFormat, p.copyTemplate); });
    }
    return GplText(palette);
}

void ExportPaletteFile(Lentix& app, const Palette& palette) {
    // The suggested name goes through PaletteFileName because a palette's name may hold characters
    // a file name cannot. The user may type another ending and so get another format.
    const std::optional<std::string> path =
        app.sys.dialogs.saveFileName("Export Palette", PaletteFileName(palette.name), paletteTypes().front());
    if (!path) return;
    if (const auto failed = app.files.write(*path, ExportText(app, palette, *path)))
        ShowError(app, "The palette could not be exported to " + *path + " (" + *failed + ").", forms::vbFalse);
}

// An empty result stands for a cancelled dialog as well as for a failure already told.
std::string ImportPaletteFile(Lentix& app) {
    const std::optional<std::string> path = app.sys.dialogs.openFileName("Import Palette", paletteTypes());
    if (!path) return {};
    // The size limit is the one the store reads with.
    const platform::FileRead file = app.sys.dataFiles.read(*path, kMaxPaletteBytes);
    using Status = platform::FileRead::Status;
    if (file.status != Status::Read) {
        const std::string why = file.status == Status::TooLarge     ? "it is larger than 16 MiB"
                                : file.status == Status::NotRegular ? "it is no ordinary file"
                                : file.status == Status::Missing    ? "it is not there"
                                                                    : file.error;
        ShowError(app, "The palette in " + *path + " could not be read (" + why + ").", forms::vbFalse);
        return {};
    }
    // The stem serves as the palette's name when the text gives none.
    PaletteRead read = ImportPalette(file.bytes, stemOf(*path));
    if (!read.palette || read.palette->colours.empty()) {
        ShowError(app, *path + " holds no colours to import.", forms::vbFalse);
        return {};
    }
    // What could not be read is told, and the rest is imported.
    if (!read.whole()) ShowError(app, ReadProblemText(*path, read), forms::vbFalse);
    // The palette is moved out only after the problem text above has been made from `read`.
    Palette palette = std::move(*read.palette);
    PaletteStore& store = PaletteStoreOf(app);
    // A name of nothing but spaces or control characters cleans to nothing, and the store would
    // refuse it.
    if (CleanName(palette.name).empty()) palette.name = stemOf(*path);
    // Compared by file name, since different names can lead to the same file. A file that is on
    // disk but not in the list is caught by create, which then refuses.
    if (store.find(PaletteFileName(CleanName(palette.name)))) palette.name = FreeCopyName(store, palette.name);
    if (const auto refused = store.create(palette)) {
        ShowError(app, *refused, forms::vbFalse);
        return {};
    }
    // Cleaned as the store cleans it, so the caller can work out the new palette's file from it.
    return CleanName(palette.name);
}
