// The form that owns the popup menu; it is never shown.
#pragma once

#include <vector>

#include "forms/form.h"

struct Lentix;

class FrmMenu : public forms::Form {
public:
    explicit FrmMenu(forms::TwipsPerPixel tpp);

    forms::Menu mnuFile{"mnuFile", "&File"};
    forms::MenuItem mnuChangeSkin{"mnuChangeSkin", "&Change Skin"};
    forms::MenuItem mnuRefreshDisplay{"mnuRefreshDisplay", "&Refresh Display"};
    forms::MenuItem mnuSep1{"mnuSep1", "-"};
    forms::MenuItem mnuCopyColour{"mnuCopyColour", "Co&py Colour"};
    forms::MenuItem mnuColourFormat{"mnuColourFormat", "Colour &Format"};
    // One item per colour format, in the order of ColourFormats().
    std::vector<forms::MenuItem> mnuFormat;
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
    // Shown only where the desktop's screen is shared with the program's consent (Wayland).
    forms::MenuItem mnuShareAgain{"mnuShareAgain", "&Share the Screen Again"};
    forms::MenuItem mnuPickOnce{"mnuPickOnce", "Pick a Colour with the &Desktop..."};
    forms::MenuItem mnuSep2{"mnuSep2", "-"};
    forms::MenuItem mnuAbout{"mnuAbout", "&About..."};
    forms::MenuItem mnuSep3{"mnuSep3", "-"};
    forms::MenuItem mnuExit{"mnuExit", "&Exit"};
};

void mnuChangeSkin_Click(Lentix& app);
void mnuRefreshDisplay_Click(Lentix& app);
void mnuAbout_Click(Lentix& app);
void mnuExit_Click(Lentix& app);
