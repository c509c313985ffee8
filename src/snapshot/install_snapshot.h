// The view as a picture joins the program: its state, its menu items, its hotkey and the
// events it listens to.
#pragma once

struct Lentix;

void InstallSnapshot(Lentix& app);
