// Small helpers for xcb requests shared by the backend's X11 pieces.
//
// Implements: [x] replies freed by ownership  [x] atoms interned in one round trip
//             [x] the default screen of the display
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

namespace desktop {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
// An xcb reply, freed with the pointer.
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The atoms of these names, in order; XCB_NONE for one the server could not give.
std::vector<xcb_atom_t> internAtoms(xcb_connection_t* c, std::initializer_list<const char*> names);

// The screen named by DISPLAY, the one Qt's connection opened.
const xcb_screen_t* defaultScreen(xcb_connection_t* c);

}  // namespace desktop
