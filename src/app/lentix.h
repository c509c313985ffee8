// One run of the program: the platform services, the shared state and the forms.
#pragma once

#include "app/frmMain.h"
#include "app/frmShade.h"
#include "app/modDefs.h"
#include "chrome/frmAbout.h"
#include "chrome/frmMenu.h"
#include "forms/form_slot.h"
#include "magnifier/slider.h"
#include "picker/picker_defs.h"
#include "picker/view_state.h"
#include "picker/hotkeys.h"
#include "picker/pick_mode.h"
#include "platform/files.h"
#include "platform/services.h"
#include "skins/frmChangeSkin.h"

struct Lentix {
    // Creates the forms and connects their events to the program's handlers.
    Lentix(platform::Services& services, platform::Files& files);
    // The services outlive the run and must not call into it afterwards.
    ~Lentix();
    Lentix(const Lentix&) = delete;
    Lentix& operator=(const Lentix&) = delete;

    platform::Services& sys;
    platform::Files& files;
    modDefs defs;
    PickerDefs picker;
    SliderDrag sliderDrag;
    PickerView pickerView;
    HotkeyState hotkeys;
    PickModeState pickMode;
    FrmMain frmMain;
    FrmShade frmShade;
    FrmMenu frmMenu;
    // The dialogs exist while they are open.
    forms::FormSlot<FrmAbout> frmAbout;
    forms::FormSlot<FrmChangeSkin> frmChangeSkin;
};
