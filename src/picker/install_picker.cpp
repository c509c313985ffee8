/*
 * Makes the picker's state and ties the picker's functions to the main window's controls, the
 * keyboard grab, a timer, the menu, the hotkey table and the program's events. Apart from building
 * the menu and the hotkeys' rows, it only registers handlers, which run later when their events
 * come. They hold the app by reference and reach the state through app.picker, so both have to
 * last as long as a handler can be called.
 */
#include "picker/install_picker.h"

#include <memory>
#include <string>
#include <utility>

#include "app/lentix.h"
#include "app/program.h"
#include "chrome/frmMenu.h"
#include "magnifier/sample.h"
#include "picker/colour_formats.h"
#include "picker/colour_name.h"
#include "picker/copy_colour.h"
#include "picker/hold.h"
#include "picker/hotkeys.h"
#include "picker/main_keys.h"
#include "picker/pick_mode.h"
#include "picker/picked_pixel.h"
#include "picker/picker_menu.h"
#include "picker/picker_settings.h"
#include "picker/picker_state.h"
#include "picker/recent_colours.h"
#include "picker/wheel_zoom.h"

namespace {

void connectControls(Lentix& app) {
    FrmMain& f = app.frmMain;
    f.picColor.onClick = [&app] { picColor_Click(app); };
    f.lblHTML.onClick = [&app] { lblHTML_Click(app); };
    f.onMouseWheel = [&app](int32_t notches, int16_t shift) { frmMain_MouseWheel(app, notches, shift); };
    f.onKeyDown = [&app](int16_t keyCode, int16_t shift) { frmMain_KeyDown(app, keyCode, shift); };
    f.picZoom.onMouseDown = [&app](int16_t button, int16_t shift, float x, float y) {
        picZoom_MouseDown(app, button, shift, x, y);
    };
    app.sys.keyboardGrab.onKey = [&app](platform::GrabbedKey key, bool shift) { PickMode_Key(app, key, shift); };
    app.sys.keyboardGrab.onEnded = [&app](platform::GrabEnd how) { PickMode_Ended(app, how); };
}

void connectTimer(Lentix& app) {
    forms::Timer& timer = app.picker->tmPickMode;
    timer.interval = 1000;
    // Installing the picker must not set pick mode's timer going, so it starts disabled.
    timer.enabled = false;
    timer.onTimer = [&app] { tmPickMode_Timer(app); };
    app.frmMain.addTimer(timer);
}

// Builds the submenus for formats, recent colours and zoom stops, then connects the single items.
// Each vector of items is reserved in full before the first is added, since growing it later would
// move items that a menu already points to.
void connectMenu(Lentix& app) {
    PickerState& m = *app.picker;
    // The items live in place: the menus hold their addresses.
    m.mnuFormat.reserve(ColourFormats().size());
    // The groups count up from 0 without gaps, so the last group's number is also the number of
    // lines between groups: groups 0 to 4 need four. A gap would only reserve too many, but groups
    // that return to an earlier number could need more than this.
    m.mnuSepFormat.reserve(static_cast<size_t>(ColourFormats().back().group));
    for (const ColourFormatEntry& f : ColourFormats()) {
        // A line between one kind of format and the next.
        if (!m.mnuFormat.empty() && f.group != ColourFormats()[m.mnuFormat.size() - 1].group)
            m.mnuColourFormat.add(m.mnuSepFormat.emplace_back("mnuSepFormat(" + std::to_string(m.mnuSepFormat.size()) + ")", "-"));
        // The size before the item is added is its index, so item i belongs to format i;
        // ShowCopyFormat relies on that.
        auto& item = m.mnuFormat.emplace_back("mnuFormat(" + std::to_string(m.mnuFormat.size()) + ")",
                                              forms::plainCaption(f.name));
        item.onClick = [&app, format = f.format] { mnuFormat_Click(app, format); };
        m.mnuColourFormat.add(item);
    }
    m.mnuRecentColour.reserve(kRecentColours);
    // All the slots are made at once, hidden and without a caption, so that showing a recent
    // colour never has to add an item. Each click handler keeps its own copy of the index.
    for (size_t i = 0; i < kRecentColours; ++i) {
        auto& item = m.mnuRecentColour.emplace_back("mnuRecentColour(" + std::to_string(i) + ")", "");
        item.setVisible(false);
        item.onClick = [&app, i] { mnuRecentColour_Click(app, i); };
        m.mnuRecentColours.add(item);
    }
    m.mnuRecentColours.add(m.mnuSepRecent);
    m.mnuRecentColours.add(m.mnuClearRecentColours);
    // There is no recent colour yet, so the submenu cannot be opened at first.
    m.mnuRecentColours.setEnabled(false);
    m.mnuZoomStop.reserve(ZoomStops().size());
    for (const int32_t stop : ZoomStops()) {
        const size_t i = m.mnuZoomStop.size();
        // A stop counts tens of per cent: 20 would read "200%".
        auto& item = m.mnuZoomStop.emplace_back("mnuZoomStop(" + std::to_string(i) + ")", std::to_string(stop * 10) + "%");
        item.onClick = [&app, i] { mnuZoomStop_Click(app, i); };
        m.mnuZoom.add(item);
    }
    m.mnuZoom.add(m.mnuSepZoom);
    m.mnuZoom.add(m.mnuKeepZoom);
    // Added to the menu below like the others, but hidden from the start.
    m.mnuPickOnce.setVisible(false);

    m.mnuCopyColour.onClick = [&app] { mnuCopyColour_Click(app); };
    m.mnuClearRecentColours.onClick = [&app] { mnuClearRecentColours_Click(app); };
    m.mnuKeepZoom.onClick = [&app] { mnuKeepZoom_Click(app); };
    m.mnuHold.onClick = [&app] { mnuHold_Click(app); };
    m.mnuMarkPixel.onClick = [&app] { mnuMarkPixel_Click(app); };
    m.mnuPickMode.onClick = [&app] { mnuPickMode_Click(app); };
    m.mnuPickOnce.onClick = [&app] { mnuPickOnce_Click(app); };
    AddMenuItems(app, {&m.mnuCopyColour, &m.mnuColourFormat, &m.mnuRecentColours, &m.mnuHold, &m.mnuMarkPixel,
                       &m.mnuPickMode, &m.mnuZoom, &m.mnuPickOnce});
}

}  // namespace

void InstallPicker(Lentix& app) {
    // This comes first because the steps below, and the handlers they connect, use app.picker
    // without a check.
    app.picker = std::make_unique<PickerState>();
    connectControls(app);
    connectTimer(app);
    connectMenu(app);
    AddPickerHotkeys(app);

    ProgramEvents& on = app.events;
    on.settingsLoaded.subscribe([&app] { LoadPickerSettings(app); });
    on.settingsSaving.subscribe([&app] { SavePickerSettings(app); });
    // The kept zoom waits for the start event instead of being applied as the settings load.
    on.started.subscribe([&app] { ApplyKeptZoom(app); });
    // The keyboard is never left held, however the program ends.
    on.quitting.subscribe([&app] { LeavePickMode(app); });
    // CopyFeedback_Shown must run after the readouts are written: it saves the new caption as the
    // covered value and puts the feedback's text back over it.
    on.readoutsShown.subscribe([&app](const Sample& s) {
        CopyFeedback_Shown(app);
        ShowColourName(app, s);
    });
    // One call per program tick is what makes kFeedbackTicks a length of time.
    on.ticked.subscribe([&app] { CopyFeedback_Timer(app); });
    // The mark is drawn before the hold frame, so where they meet at the view's edge the frame
    // stays whole.
    on.viewDrawn.subscribe([&app](const forms::Point& pt) {
        MarkPickedPixel(app, pt);
        if (IsHeld(app)) DrawHoldFrame(app);
    });
    on.menuOpening.subscribe([&app] { ShowPickerMenu(app); });
    // A box of the screen's needs the keyboard; pick mode, asked for by the start that told
    // it, comes back once the box is closed.
    on.boxOpening.subscribe([&app] {
        // Asked before LeavePickMode, after which the answer would be no and pick mode would not
        // come back.
        app.picker->pickAfterBox = InPickMode(app);
        LeavePickMode(app);
    });
    on.boxClosed.subscribe([&app] {
        // The flag is cleared as it is read, so one box brings pick mode back at most once.
        if (std::exchange(app.picker->pickAfterBox, false)) EnterPickMode(app);
    });
    on.anotherStart.push_back([&app](const std::string& request) {
        // Any other request gets false and changes nothing here; true is returned only once pick
        // mode has been asked for.
        if (request != kPickModeRequest) return false;
        EnterPickMode(app);
        return true;
    });
}
