// The shade window shown in place of the main window when it is rolled up.
#pragma once

#include "app/program_icons.h"
#include "forms/form.h"

class FrmShade : public forms::Form {
public:
    explicit FrmShade(forms::TwipsPerPixel tpp) : Form("frmShade", tpp) {
        setCaption(":: Lentix ::");
        setIcon(ProgramIcon());
    }
};
