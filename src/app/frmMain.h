// The main skinned window: its elements, its timer and its public operations.
#pragma once

#include "forms/form.h"

struct Lentix;

class FrmMain : public forms::Form {
public:
    explicit FrmMain(forms::TwipsPerPixel tpp);

    forms::Label lblExit{*this, "lblExit"};
    forms::Label lblMinimize{*this, "lblMinimize"};
    forms::Label lblWindowShade{*this, "lblWindowShade"};
    forms::Label lblMove{*this, "lblMove"};
    forms::Label lblRed{*this, "lblRed"};
    forms::Label lblGreen{*this, "lblGreen"};
    forms::Label lblBlue{*this, "lblBlue"};
    forms::Label lblMouseX{*this, "lblMouseX"};
    forms::Label lblMouseY{*this, "lblMouseY"};
    forms::Label lblHTML{*this, "lblHTML"};
    forms::Label lblGrid{*this, "lblGrid"};
    forms::Label lblOnTop{*this, "lblOnTop"};
    forms::Label lblZoom{*this, "lblZoom"};
    forms::PictureBox picZoom{*this, "picZoom"};
    forms::PictureBox picColor{*this, "picColor"};
    forms::PictureBox picSlider{*this, "picSlider"};
    forms::PictureBox picOver{*this, "picOver"};
    forms::PictureBox picTrayIcon{*this, "picTrayIcon"};

    forms::Timer tmPrincipal;

    // Nominal milliseconds since the zoom view was last redrawn.
    int32_t RedrawElapsed = 0;
    // The screen rectangle behind the zoom view, kept so that a redraw allocates nothing.
    forms::Image ScreenCopy;
};

// Public operations of the main window, defined by the parts that own them.
void SetSlider(Lentix& app, float Percent);
void DoSlider(Lentix& app, const float& Percent);
void AddTrayIcon(Lentix& app);
void DelTrayIcon(Lentix& app);
