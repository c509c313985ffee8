// The Colour Details window: the colour shown in every notation, its contrast against the
// reference and the sample's size, each line copied by its button or a double-click.
#pragma once

#include <cstddef>

#include "platform/services.h"

struct Lentix;
struct Sample;

// The lines for a sample, in the window's order.
platform::DetailsContent DetailsContentOf(Lentix& app, const Sample& sample);

// Opens the window on the sample shown, where it was last; closes it when open.
void ToggleDetails(Lentix& app);
void OpenDetails(Lentix& app);
void CloseDetails(Lentix& app);
bool DetailsOpen(const Lentix& app);
// Shows the window's sample again after the reference or the order changed; nothing while closed.
void ShowDetailsAgain(Lentix& app);

// The readouts were written: an open window follows their sample, a closed one costs nothing.
void Details_ReadoutsShown(Lentix& app, const Sample& sample);
void Details_Button(Lentix& app, size_t line);
void Details_DoubleClick(Lentix& app, size_t line);
void Details_Closed(Lentix& app);
