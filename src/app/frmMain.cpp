#include "app/frmMain.h"

#include "app/program_icons.h"

FrmMain::FrmMain(forms::TwipsPerPixel tpp) : Form("frmMain", tpp) {
    setCaption(":: Lentix ::");
    setIcon(ProgramIcon());
    for (forms::Control* c : controls()) {
        if (c->kind() != forms::ControlKind::Label) continue;
        auto* label = static_cast<forms::Label*>(c);
        label->setFontName("Trebuchet MS");
        label->setFontSize(8.25f);
        label->setAlignment(forms::Alignment::Center);
    }
    picZoom.setAutoRedraw(true);
    tmPrincipal.interval = 50;
    tmPrincipal.enabled = true;
    addTimer(tmPrincipal);
}
