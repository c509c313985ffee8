// Pick mode: the keyboard moves the pointer pixel by pixel and picks the colour under it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include <optional>

#include "forms/colour.h"
#include "platform/services.h"

struct Lentix;

// How long pick mode waits for a key before it ends, in seconds of its timer.
inline constexpr int32_t kPickModeIdleSeconds = 60;

// The look of a readout that pick mode changes, kept to be put back.
struct ReadoutLook {
    int16_t backStyle = 0;
    forms::Colour backColour = 0;
    forms::Colour foreColour = 0;
};

struct PickModeState {
    bool active = false;
    int32_t idleSeconds = 0;
    ReadoutLook mouseX, mouseY;
    // The user heard that the keyboard is held elsewhere, and no entry has succeeded since.
    bool toldKeyboardHeld = false;
    // The keys other features give pick mode, asked in turn for a key it has no use for.
    std::vector<std::function<bool(platform::GrabbedKey key)>> featureKeys;
};

// Takes the keyboard and shows that pick mode is on; tells the user when the desktop
// refuses the keyboard, once until an entry succeeds. Nothing happens when pick mode is on
// already.
void EnterPickMode(Lentix& app);
// Gives the keyboard back and the readouts their look; nothing happens when pick mode is off.
void LeavePickMode(Lentix& app);
bool InPickMode(const Lentix& app);

// The handlers of the keyboard held in pick mode, of its end from outside (a left click
// copies as it leaves), and of its timer.
void PickMode_Key(Lentix& app, platform::GrabbedKey key, bool shift);
void PickMode_Ended(Lentix& app, platform::GrabEnd how);
void tmPickMode_Timer(Lentix& app);
// Gives pick mode a feature's keys: the listener does what a key asks and says so, or says no.
void AddPickModeKeys(Lentix& app, std::function<bool(platform::GrabbedKey key)> listener);
