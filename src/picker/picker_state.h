// The picker's state for one run: what it copies and keeps, its hotkeys, pick mode, and its
// items of the popup menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "colour/copy_template.h"
#include "forms/colour.h"
#include "forms/menu.h"
#include "forms/timer.h"
#include "picker/colour_formats.h"
#include "picker/hotkeys.h"
#include "picker/pick_mode.h"

struct PickerState {
    PickerState() = default;
    PickerState(const PickerState&) = delete;
    PickerState& operator=(const PickerState&) = delete;

    ColourFormat copyFormat = ColourFormat::Hex;
    // The custom format's template as the user wrote it (kept even when it cannot be read,
    // so that the user can mend it), and as read, which the custom format copies.
    std::string copyTemplateText;
    colour::CopyTemplate copyTemplate;
    // The swatch's tooltip as the skin gave it, which the colour's name follows, and the
    // tooltip last written with a name.
    std::string swatchTip;
    std::string swatchTipShown;
    // The last distinct colours copied, newest first.
    std::vector<forms::Colour> recentColours;
    // What the HTML readout says in place of its value after a copy, and for how many more
    // ticks of the main timer.
    std::string feedbackText;
    int32_t feedbackTicks = 0;
    // The value the feedback stands over, to show again when it ends.
    std::string feedbackCovers;
    // The zoom is kept for the next start, which otherwise starts at 100 %; the zoom stored
    // by the last run, in tenths, or 0 for none.
    bool keepZoom = false;
    int32_t keptZoom = 0;
    // Whether a copy made while the main window is hidden is told by a notice of the desktop's.
    bool copyNotice = true;
    // The picked pixel's cell is outlined over the grid.
    bool markPixel = true;
    // The rows of the hotkey table for copy, hold and pick mode, by HotkeyAction.
    std::array<HotkeyId, 3> hotkeys{};
    PickModeState pickMode;
    // Counts pick mode's seconds without a key; on only in pick mode.
    forms::Timer tmPickMode;
    // Pick mode was left for a box of the screen's and comes back once it is closed.
    bool pickAfterBox = false;

    // The picker's items of the popup menu, in its order.
    forms::MenuItem mnuCopyColour{"mnuCopyColour", "Co&py Colour"};
    forms::MenuItem mnuColourFormat{"mnuColourFormat", "Colour &Format"};
    // One item per colour format, in the order of ColourFormats().
    std::vector<forms::MenuItem> mnuFormat;
    // The separators between the formats' groups.
    std::vector<forms::MenuItem> mnuSepFormat;
    forms::MenuItem mnuRecentColours{"mnuRecentColours", "Recent Co&lours"};
    // The recent colours' items, hidden while unused.
    std::vector<forms::MenuItem> mnuRecentColour;
    forms::MenuItem mnuSepRecent{"mnuSepRecent", "-"};
    forms::MenuItem mnuClearRecentColours{"mnuClearRecentColours", "&Clear Recent Colours"};
    forms::MenuItem mnuHold{"mnuHold", "&Hold"};
    forms::MenuItem mnuMarkPixel{"mnuMarkPixel", "&Mark Picked Pixel"};
    forms::MenuItem mnuPickMode{"mnuPickMode", "Pic&k Mode"};
    forms::MenuItem mnuZoom{"mnuZoom", "&Zoom"};
    // One item per zoom stop, in the order of ZoomStops().
    std::vector<forms::MenuItem> mnuZoomStop;
    forms::MenuItem mnuSepZoom{"mnuSepZoom", "-"};
    forms::MenuItem mnuKeepZoom{"mnuKeepZoom", "&Keep Zoom"};
    // Shown only where the desktop offers a one-shot pick of its own (Wayland).
    forms::MenuItem mnuPickOnce{"mnuPickOnce", "Pick a Colour with the &Desktop..."};
};
