// One run of the program: the platform services, the shared state and the forms.
#pragma once

#include "app/frmMain.h"
#include "app/frmShade.h"
#include "app/modDefs.h"
#include "app/program_events.h"
#include "chrome/frmAbout.h"
#include "chrome/frmMenu.h"
#include "forms/form_slot.h"
#include <memory>

#include "magnifier/sample.h"
#include "magnifier/slider.h"
#include "platform/files.h"
#include "platform/services.h"
#include "skins/frmChangeSkin.h"

// The features beside the core program, each with its state.
struct PickerState;
// The global hotkeys, which every feature adds its rows to.
struct HotkeyTable;
// The view copied or saved as a picture.
struct SnapshotState;
// The colour values as on the screen or converted through the monitor's profile.
struct ColourValuesState;
// The designer's bench: Colour Details, the reference colour, the averaged sample.
struct DetailsState;
// The Palette window and the palettes it keeps.
struct PaletteWindowState;

struct Lentix {
    // Creates the forms and connects their events to the program's handlers.
    Lentix(platform::Services& services, platform::Files& files);
    // The services outlive the run and must not call into it afterwards.
    ~Lentix();
    Lentix(const Lentix&) = delete;
    Lentix& operator=(const Lentix&) = delete;

    platform::Services& sys;
    platform::Files& files;
    // First, so that the listeners outlive everything that raises the events.
    ProgramEvents events;
    modDefs defs;
    SliderDrag sliderDrag;
    ViewState view;
    // The global hotkeys, in the rows the features add as they are installed.
    std::unique_ptr<HotkeyTable> hotkeys;
    // Before the forms: the features' menu items outlive the menu that holds them.
    std::unique_ptr<PickerState> picker;
    std::unique_ptr<SnapshotState> snapshot;
    std::unique_ptr<ColourValuesState> colourValues;
    std::unique_ptr<DetailsState> details;
    std::unique_ptr<PaletteWindowState> paletteWindow;
    FrmMain frmMain;
    FrmShade frmShade;
    FrmMenu frmMenu;
    // The dialogs exist while they are open.
    forms::FormSlot<FrmAbout> frmAbout;
    forms::FormSlot<FrmChangeSkin> frmChangeSkin;
};
