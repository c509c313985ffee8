// Skins: reading a skin's values, applying a skin to the windows, and cutting the windows'
// outline from the transparent colour.
#pragma once

#include <string>

#include "app/lentix.h"

// One value of the current skin's INI file; an absent file, section or key gives the INI
// file's path.
std::string ReadSkinValue(Lentix& app, const std::string& section, const std::string& key);

// Applies the skin `file` in the folder `path`. False, after a message, when its INI file or
// a picture is missing or a value is malformed; what was applied before stays applied.
forms::Boolean LoadSkin(Lentix& app, const std::string& path, const std::string& file);

// What follows a skin that did not load: the stored default skin, then the built-in one when
// the default is another skin; when none loads, the fatal message, and the program ends.
void LoadFallbackSkin(Lentix& app);

// Applies the skin again, or another one, with the fallback of LoadFallbackSkin; then both
// windows take their outline and the knob its percent.
void ReloadSkin(Lentix& app, std::string path, std::string file);

// Gives the form the outline of its background: every pixel except those of transColour.
// False when the window system refused that outline; the window then shows its rectangle.
forms::Boolean ShapeWindow(forms::Form& form, forms::Colour transColour);

// Shapes the main window, then the shade window, for the skin just loaded. An outline the
// window system refuses is reported, and the default skin is loaded and shaped instead; when
// its outline is refused too, the windows keep their rectangles.
void ShapeSkinWindows(Lentix& app);
