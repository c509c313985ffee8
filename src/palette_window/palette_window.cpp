/*
 * Answers what the user does in the palette window and draws the result. A request comes in
 * through Palettes_Request, which runs the matching action on the store or the state and then
 * shows the window afresh from PaletteContentOf. The state holds whether the recent colours are
 * shown and which colour is selected; the store holds which palette is chosen. The window's list
 * is the store's palettes in order, followed by the recent colours, and the indices in requests
 * count on that order. The store is made and read on first use.
 */
#include "palette_window/palette_window.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/lentix.h"
#include "app/modMain.h"
#include "palette/palette_names.h"
#include "palette_window/palette_files.h"
#include "palette_window/palette_window_state.h"
#include "picker/colour_formats.h"
#include "picker/picker_state.h"
#include "picker/sample.h"

namespace {

using platform::PaletteRequest;
using Kind = PaletteRequest::Kind;

// Needs InstallPaletteWindow to have run, which creates the state.
PaletteWindowState& state(Lentix& app) { return *app.paletteWindow; }

void tell(Lentix& app, const StoreRefusal& refused) {
    if (refused) ShowError(app, *refused, forms::vbFalse);
}

std::string hexOf(forms::Colour c) {
    // Eight characters: the '#', six digits and the closing zero. Each part is padded to two
    // digits, so 10 is written "0A".
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
    return hex;
}

// The palette the window shows, nothing for the recent colours or when there is none.
const StoredPalette* shownPalette(Lentix& app) {
    // This is more than a lookup: when the chosen palette is gone it changes the choice or
    // switches to the recent colours, so it must run before code that relies on either.
    PaletteWindowState& s = state(app);
    if (s.showingRecent) return nullptr;
    PaletteStore& store = PaletteStoreOf(app);
    if (const StoredPalette* chosen = store.find(store.chosen())) return chosen;
    // The chosen palette is gone: the first one left, else the recent colours.
    if (store.palettes().empty()) {
        s.showingRecent = true;
        return nullptr;
    }
    store.choose(store.palettes().front().file);
    return &store.palettes().front();
}

// The colours have no names, so the window shows their hex codes.
Palette recentPalette(const Lentix& app) {
    Palette recent{kRecentColoursName, 0, {}};
    for (forms::Colour c : app.picker->recentColours) recent.colours.push_back({c, {}});
    return recent;
}

// Returns a copy, which stays valid when the store changes its list.
Palette shownColours(Lentix& app) {
    const StoredPalette* p = shownPalette(app);
    return p ? p->palette : recentPalette(app);
}

// The first place: under the main window, where a monitor is; else the desktop's.
std::optional<forms::Point> belowMain(Lentix& app) {
    const forms::Rect main = app.frmMain.deviceBounds();
    constexpr int32_t kGap = 8;
    // With the main window's bottom at 500 the place is at 508, level with its left edge. Only
    // this corner is tested, so the rest of the window may reach past the monitor.
    const forms::Point below{main.x, main.bottom() + kGap};
    for (const forms::Rect& m : app.sys.screen.monitors())
        if (m.contains(below)) return below;
    return std::nullopt;
}

void show(Lentix& app) {
    PaletteWindowState& s = state(app);
    if (!s.open) return;
    // Remembers which recent colours were drawn, for Palettes_Ticked to compare with.
    s.recentShown = app.picker->recentColours;
    app.sys.palettes.show(PaletteContentOf(app), s.place ? s.place : belowMain(app), app.frmMain.scale());
}

platform::TextCheck needsName(const std::string& text) {
    // Tests the cleaned name, as the store does, so a name of spaces is turned down while the
    // dialog is still open.
    return {"", CleanName(text).empty() ? "A palette needs a name." : ""};
}

std::optional<std::string> askName(Lentix& app, const std::string& title, const std::string& prompt,
                                   const std::string& text, bool required) {
    return app.sys.dialogs.askText(
        {title, prompt, text, required ? needsName : [](const std::string&) { return platform::TextCheck{}; }});
}

// The store's file of the palette at this place of the window's list; empty for the recent colours.
std::string fileAt(Lentix& app, size_t index) {
    const auto& palettes = PaletteStoreOf(app).palettes();
    // The recent colours stand one past the last palette, so their index falls outside the list.
    // The name is copied, as the list may change while the caller uses it.
    return index < palettes.size() ? palettes[index].file : std::string();
}

void choosePalette(Lentix& app, size_t index) {
    PaletteWindowState& s = state(app);
    const std::string file = fileAt(app, index);
    s.showingRecent = file.empty();
    if (!file.empty()) PaletteStoreOf(app).choose(file);
    // The selected index belonged to the palette shown before.
    s.selected.reset();
}

void newPalette(Lentix& app) {
    const auto name = askName(app, "New Palette", "The new palette's name:", "", true);
    if (!name) return;
    if (const auto refused = PaletteStoreOf(app).create(*name)) return tell(app, refused);
    // The name is cleaned as the store did when making the file, so this finds the new palette.
    PaletteStoreOf(app).choose(PaletteFileName(CleanName(*name)));
    state(app).showingRecent = false;
    state(app).selected.reset();
}

// `file` must be in the list, since the entry is used without a check; Palettes_Request takes it
// from there.
void renamePalette(Lentix& app, const std::string& file) {
    const StoredPalette* p = PaletteStoreOf(app).find(file);
    const auto name = askName(app, "Rename Palette", "The palette's new name:", p->palette.name, true);
    if (!name) return;
    if (const auto refused = PaletteStoreOf(app).rename(file, *name)) return tell(app, refused);
    // The renamed palette becomes the chosen one even if another was before. When the recent
    // colours are shown they stay in view.
    PaletteStoreOf(app).choose(PaletteFileName(CleanName(*name)));
}

void deletePalette(Lentix& app, const std::string& file) {
    PaletteStore& store = PaletteStoreOf(app);
    const StoredPalette* p = store.find(file);
    const std::string question = "Delete the palette \"" + p->palette.name + "\" and its " +
                                 std::to_string(p->palette.colours.size()) + " colours? Its file " + p->file +
                                 " is removed.";
    if (app.sys.dialogs.messageBox(question, platform::kStyleYesNo | platform::kStyleQuestion, "Delete Palette") !=
        platform::kAnswerYes)
        return;
    tell(app, store.remove(file));
    // After a deletion the next drawing picks another palette, where the old index would mean a
    // different colour.
    state(app).selected.reset();
}

void duplicatePalette(Lentix& app, const std::string& file) {
    PaletteStore& store = PaletteStoreOf(app);
    // Duplicating the recent colours turns them into a stored palette that can be edited.
    Palette copy = file.empty() ? recentPalette(app) : store.find(file)->palette;
    copy.name = FreeCopyName(store, copy.name);
    if (const auto refused = store.create(copy)) return tell(app, refused);
    store.choose(PaletteFileName(copy.name));
    state(app).showingRecent = false;
    state(app).selected.reset();
}

void renameColour(Lentix& app, const StoredPalette& p, size_t index) {
    const PaletteColour& c = p.palette.colours[index];
    // A name is not required: a colour left without one is shown by its hex code.
    const auto name = askName(app, "Rename Colour", "The name of " + hexOf(c.colour) + ":", c.name, false);
    if (name) tell(app, PaletteStoreOf(app).renameColour(p.file, index, *name));
}

// What the user asks of the colours of the palette shown.
void colourRequest(Lentix& app, const PaletteRequest& r) {
    PaletteWindowState& s = state(app);
    // A copy of what is shown, so the checks and the count below do not shift while the store is
    // changed.
    const Palette colours = shownColours(app);
    const size_t count = colours.colours.size();
    // Handled before the index check because adding needs no index and must work on an empty
    // palette. While the recent colours are shown the request does nothing.
    if (r.kind == Kind::AddColour) {
        const Sample sample = ShownSample(app);
        if (!s.showingRecent && sample.colour) AddColourToPalette(app, *sample.colour);
        return;
    }
    // An index past the end, as from a window drawn before the colours changed, is dropped.
    if (r.index >= count) return;
    if (r.kind == Kind::Select) {
        s.selected = r.index;
        return;
    }
    if (r.kind == Kind::SetReference) {
        if (s.setReference) s.setReference(colours.colours[r.index].colour);
        return;
    }
    if (r.kind == Kind::CopyColour) {
        const PickerState& p = *app.picker;
        app.sys.clipboard.setText(ColourText(colours.colours[r.index].colour, p.copyFormat, p.copyTemplate));
        s.selected = r.index;
        return;
    }
    // Selecting, copying and setting the reference work on the recent colours too; what follows
    // changes a palette, so it needs a stored one.
    const StoredPalette* p = shownPalette(app);
    if (!p) return;
    const std::string file = p->file;
    switch (r.kind) {
        case Kind::RenameColour:
            s.selected = r.index;
            renameColour(app, *p, r.index);
            break;
        case Kind::MoveColour: {
            // A target past the end means the last place. The index check above ensures that count
            // is at least 1.
            const size_t to = std::min(r.to, count - 1);
            if (to == r.index) return;
            if (const auto refused = PaletteStoreOf(app).moveColour(file, r.index, to)) return tell(app, refused);
            s.selected = to;
            break;
        }
        case Kind::DeleteColour:
            if (const auto refused = PaletteStoreOf(app).removeColour(file, r.index)) return tell(app, refused);
            // `count` is from before the deletion. Of 5 colours, deleting index 1 keeps 1, now the
            // next colour; deleting index 4 selects 3, the new last one. Deleting the only colour
            // leaves no selection.
            s.selected = count > 1 ? std::optional<size_t>(std::min(r.index, count - 2)) : std::nullopt;
            break;
        default: break;
    }
}

}  // namespace

PaletteStore& PaletteStoreOf(Lentix& app) {
    PaletteWindowState& s = state(app);
    if (s.store) return *s.store;
    // The store is in place before any error is shown, so a call that comes in meanwhile gets it
    // and does not read the folder again.
    PaletteStore& store = s.store.emplace(app.sys.dataFiles);
    const std::vector<std::string> problems = store.read();
    if (problems.empty()) return store;
    std::string text;
    for (const std::string& p : problems) text += (text.empty() ? "" : "\n") + p;
    ShowError(app, text, forms::vbFalse);
    return store;
}

platform::PaletteWindowContent PaletteContentOf(Lentix& app) {
    PaletteWindowState& s = state(app);
    platform::PaletteWindowContent content;
    // Comes first because it may change the choice or switch to the recent colours. Its pointer is
    // compared with the list's entries below, so the list must not change in between.
    const StoredPalette* shown = shownPalette(app);
    const auto& palettes = PaletteStoreOf(app).palettes();
    for (size_t i = 0; i < palettes.size(); ++i) {
        content.palettes.push_back(palettes[i].palette.name);
        if (&palettes[i] == shown) content.chosen = i;
    }
    // Last in the list, at index palettes.size(), which fileAt answers with an empty name.
    content.palettes.push_back(kRecentColoursName);
    if (!shown) content.chosen = palettes.size();
    content.readOnly = !shown;
    content.offersReference = static_cast<bool>(s.setReference);
    for (const PaletteColour& c : shownColours(app).colours)
        content.colours.push_back({c.colour, c.name.empty() ? hexOf(c.colour) : c.name});
    // A selection past the end, as after a palette was read again with fewer colours, is not
    // passed on.
    if (s.selected && *s.selected < content.colours.size()) content.selected = s.selected;
    return content;
}

void OpenPalettes(Lentix& app) {
    PaletteWindowState& s = state(app);
    // The palette colours go to is made as the window first shows, so that it has one to show.
    PaletteStore& store = PaletteStoreOf(app);
    // create gives nothing on success, hence the `!`. If it fails the window still opens, on the
    // recent colours.
    if (store.palettes().empty() && !store.create(kFirstPalette)) store.choose(PaletteFileName(kFirstPalette));
    // Set before show, which does nothing for a closed window.
    s.open = true;
    show(app);
}

bool PalettesOpen(const Lentix& app) { return app.paletteWindow->open; }

// Works with the window closed as well: the colour is stored, and show then has nothing to draw.
void AddColourToPalette(Lentix& app, forms::Colour colour) {
    PaletteWindowState& s = state(app);
    PaletteStore& store = PaletteStoreOf(app);
    if (const auto refused = store.addColour(colour)) return tell(app, refused);
    if (!s.showingRecent) {
        // The store adds at the end, so the last index is the new colour. The selection is left
        // alone while the recent colours are shown, as it counts in their list.
        if (const StoredPalette* p = store.find(store.chosen()); p && !p->palette.colours.empty())
            s.selected = p->palette.colours.size() - 1;
    }
    show(app);
}

void AddColourUnderPointer(Lentix& app) {
    const Sample sample = SampleUnderPointer(app);
    if (sample.colour) AddColourToPalette(app, *sample.colour);
}

void Palettes_Request(Lentix& app, const PaletteRequest& r) {
    PaletteWindowState& s = state(app);
    if (!s.open) return;
    const bool paletteAsked = r.kind == Kind::Choose || r.kind == Kind::RenamePalette ||
                              r.kind == Kind::DeletePalette || r.kind == Kind::DuplicatePalette;
    // Equal to the size is allowed: that is the entry of the recent colours.
    if (paletteAsked && r.index > PaletteStoreOf(app).palettes().size()) return;
    const std::string file = paletteAsked ? fileAt(app, r.index) : std::string();
    switch (r.kind) {
        case Kind::Choose: choosePalette(app, r.index); break;
        case Kind::NewPalette: newPalette(app); break;
        case Kind::RenamePalette:
            if (!file.empty()) renamePalette(app, file);
            break;
        case Kind::DeletePalette:
            if (!file.empty()) deletePalette(app, file);
            break;
        // An empty file is passed on here, unlike for renaming and deleting, since the recent
        // colours can be duplicated.
        case Kind::DuplicatePalette: duplicatePalette(app, file); break;
        case Kind::Export: ExportPaletteFile(app, shownColours(app)); break;
        case Kind::Import: {
            const std::string name = ImportPaletteFile(app);
            if (name.empty()) break;
            PaletteStoreOf(app).choose(PaletteFileName(name));
            s.showingRecent = false;
            s.selected.reset();
            break;
        }
        default: colourRequest(app, r); break;
    }
    // Drawn again even after a refusal, because the store may have read a changed file meanwhile.
    show(app);
}

void Palettes_Closed(Lentix& app) {
    PaletteWindowState& s = state(app);
    // The place is noted here so that opening again and saving the settings can use it.
    s.place = app.sys.palettes.place();
    s.open = false;
}

void Palettes_Ticked(Lentix& app) {
    PaletteWindowState& s = state(app);
    // Draws only when the recent colours differ from those last shown, not at each tick.
    if (s.open && s.showingRecent && s.recentShown != app.picker->recentColours) show(app);
}
