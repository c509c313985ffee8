#include "chrome/frmMenu.h"

#include "app/lentix.h"
#include "app/modMain.h"
#include "picker/colour_formats.h"
#include "picker/recent_colours.h"
#include "picker/wheel_zoom.h"
#include "skins/modSkins.h"

FrmMenu::FrmMenu(forms::TwipsPerPixel tpp) : Form("frmMenu", tpp, Dialog{}) {
    setCaption(":: Lentix ::");
    // The items live in place: the menus hold their addresses.
    mnuFormat.reserve(ColourFormats().size());
    for (const ColourFormatEntry& f : ColourFormats())
        mnuColourFormat.add(mnuFormat.emplace_back("mnuFormat(" + std::to_string(mnuFormat.size()) + ")", forms::plainCaption(f.name)));
    mnuRecentColour.reserve(kRecentColours);
    for (size_t i = 0; i < kRecentColours; ++i) {
        mnuRecentColours.add(mnuRecentColour.emplace_back("mnuRecentColour(" + std::to_string(i) + ")", ""));
        mnuRecentColour.back().setVisible(false);
    }
    mnuRecentColours.add(mnuSepRecent);
    mnuRecentColours.add(mnuClearRecentColours);
    mnuRecentColours.setEnabled(false);
    mnuZoomStop.reserve(ZoomStops().size());
    for (const int32_t stop : ZoomStops())
        mnuZoom.add(mnuZoomStop.emplace_back("mnuZoomStop(" + std::to_string(mnuZoomStop.size()) + ")",
                                             std::to_string(stop * 10) + "%"));
    mnuZoom.add(mnuSepZoom);
    mnuZoom.add(mnuKeepZoom);
    mnuShareAgain.setVisible(false);
    mnuPickOnce.setVisible(false);
    for (forms::MenuItem* item : {&mnuChangeSkin, &mnuRefreshDisplay, &mnuSep1, &mnuCopyColour, &mnuColourFormat,
                                  &mnuRecentColours, &mnuHold, &mnuMarkPixel, &mnuPickMode, &mnuZoom,
                                  &mnuShareAgain, &mnuPickOnce, &mnuSep2, &mnuAbout, &mnuSep3, &mnuExit})
        mnuFile.add(*item);
}

void mnuChangeSkin_Click(Lentix& app) { app.frmChangeSkin.show(); }

void mnuRefreshDisplay_Click(Lentix& app) { ReloadSkin(app, app.defs.CurrentSkinPath, app.defs.CurrentSkinFile); }

void mnuAbout_Click(Lentix& app) { app.frmAbout.show(); }

void mnuExit_Click(Lentix& app) { QuitApp(app); }
