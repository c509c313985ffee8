// The form that owns the popup menu; it is never shown.
#pragma once

#include <initializer_list>

#include "forms/form.h"

struct Lentix;

class FrmMenu : public forms::Form {
public:
    explicit FrmMenu(forms::TwipsPerPixel tpp);

    forms::Menu mnuFile{"mnuFile", "&File"};
    forms::MenuItem mnuChangeSkin{"mnuChangeSkin", "&Change Skin"};
    forms::MenuItem mnuRefreshDisplay{"mnuRefreshDisplay", "&Refresh Display"};
    forms::MenuItem mnuSep1{"mnuSep1", "-"};
    // The features' items come here (AddMenuItems).
    // Shown only where the desktop's screen is shared with the program's consent (Wayland).
    forms::MenuItem mnuShareAgain{"mnuShareAgain", "&Share the Screen Again"};
    forms::MenuItem mnuSep2{"mnuSep2", "-"};
    forms::MenuItem mnuAbout{"mnuAbout", "&About..."};
    forms::MenuItem mnuSep3{"mnuSep3", "-"};
    forms::MenuItem mnuExit{"mnuExit", "&Exit"};
};

// A feature's items, in their order, after the program's own items and those of the
// features added before; the items must live as long as the menu.
void AddMenuItems(Lentix& app, std::initializer_list<forms::MenuItem*> items);
// The menu is about to open: its items are set to say how things stand.
void mnuFile_Opening(Lentix& app);

void mnuChangeSkin_Click(Lentix& app);
void mnuRefreshDisplay_Click(Lentix& app);
void mnuAbout_Click(Lentix& app);
void mnuExit_Click(Lentix& app);
