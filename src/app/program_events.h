// The program's events that the features listen to. Each is raised at one named place in
// the program's own procedures (docs/ARCHITECTURE.md, "The seam"); a feature subscribes in
// its install function and never edits those procedures' steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/geometry.h"

// Listeners called in the order they subscribed.
template <typename... Args>
class ProgramEvent {
public:
    void subscribe(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void raise(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

struct Sample;

struct ProgramEvents {
    // The end of start-up, the slider at the start zoom (frmMain_Load).
    ProgramEvent<> started;
    // The program ends (QuitApp before the settings are saved, EndAfterError before its box).
    ProgramEvent<> quitting;
    // Inside the one reading and the one writing of the settings (LoadSettings, SaveSettings).
    ProgramEvent<> settingsLoaded;
    ProgramEvent<> settingsSaving;
    // A colour was read from the screen for a sample (ReadSample), before anything shows, copies
    // or holds it: a listener may put another colour in its place (an average of the pixels
    // around it, the value converted to sRGB). Listeners run in the order they subscribed, so
    // the features that measure come before those that convert.
    ProgramEvent<Sample&> sampleRead;
    // The readouts and the swatch were written for a sample (ShowReadouts).
    ProgramEvent<const Sample&> readoutsShown;
    // Every tick of the main timer, after its steps (tmPrincipal_Timer).
    ProgramEvent<> ticked;
    // The zoom view around the point was drawn with its grid, before it is shown (DrawZoom).
    ProgramEvent<const forms::Point&> viewDrawn;
    // The popup menu is about to open (mnuFile_Opening): its items show things as they stand.
    ProgramEvent<> menuOpening;
    // A box of the screen's is about to take the keyboard, and has closed (ScreenNotice_Timer).
    ProgramEvent<> boxOpening;
    ProgramEvent<> boxClosed;
    // Another start's request that the core program does not know (AnswerAnotherStart); a listener
    // that knows it does what it asks and says so.
    std::vector<std::function<bool(const std::string&)>> anotherStart;
};
