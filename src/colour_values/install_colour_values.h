// Joins the colour values to the program: their state, menu items and events.
#pragma once

struct Lentix;

void InstallColourValues(Lentix& app);
