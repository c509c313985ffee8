// The form that owns the popup menu; it is never shown.
#pragma once

#include "forms/form.h"

struct Lentix;

class FrmMenu : public forms::Form {
public:
    explicit FrmMenu(forms::TwipsPerPixel tpp);

    forms::Menu mnuFile{"mnuFile", "&File"};
    forms::MenuItem mnuChangeSkin{"mnuChangeSkin", "&Change Skin"};
    forms::MenuItem mnuRefreshDisplay{"mnuRefreshDisplay", "&Refresh Display"};
    forms::MenuItem mnuSep1{"mnuSep1", "-"};
    forms::MenuItem mnuAbout{"mnuAbout", "&About..."};
    forms::MenuItem mnuSep3{"mnuSep3", "-"};
    forms::MenuItem mnuExit{"mnuExit", "&Exit"};
};

void mnuChangeSkin_Click(Lentix& app);
void mnuRefreshDisplay_Click(Lentix& app);
void mnuAbout_Click(Lentix& app);
void mnuExit_Click(Lentix& app);
