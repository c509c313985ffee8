// Texts from outside the program (a skin's values, folder and file names, what the desktop
// names its volumes) as Qt is given them. Qt takes a text that looks like markup for rich
// text wherever it is not told the format, and rich text reads every picture it names, from
// any file: a FIFO hangs the program, /dev/zero fills its memory. Tooltips and the tray's tip
// are such places and go through here. The other widgets are told plain text (the labels,
// the message box) or never take markup (buttons, frames, lists, window titles, menus).
#pragma once

#include <QString>

#include <string>

namespace desktop {

// The text for a tooltip: as it stands when Qt takes it for plain text, else escaped in a
// paragraph that keeps its spaces and lines, so that the same characters show either way.
QString plainToolTip(const std::string& text);

}  // namespace desktop
