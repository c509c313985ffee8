// The designer's bench joins the program: the Colour Details window, the contrast against a
// reference colour and the averaged sample.
#pragma once

struct Lentix;

// Makes the bench's state and connects it: its menu items, hotkeys, pick mode's keys, its
// settings, the window's events and every program event it listens to. Installed before any
// feature that converts the colour read, as it measures the screen's own.
void InstallDetails(Lentix& app);
