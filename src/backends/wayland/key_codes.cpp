#include "backends/wayland/key_codes.h"

#include <utility>

namespace wayland {

namespace {

using platform::GrabbedKey;

// linux/input-event-codes.h numbers; the keypad's keys do what the main block's do. "=" is
// the key that gives "+" with Shift.
constexpr std::pair<uint32_t, GrabbedKey> kKeys[] = {
    {105, GrabbedKey::Left},  {75, GrabbedKey::Left},   {106, GrabbedKey::Right}, {77, GrabbedKey::Right},
    {103, GrabbedKey::Up},    {72, GrabbedKey::Up},     {108, GrabbedKey::Down},  {80, GrabbedKey::Down},
    {13, GrabbedKey::Plus},   {78, GrabbedKey::Plus},   {12, GrabbedKey::Minus},  {74, GrabbedKey::Minus},
    {28, GrabbedKey::Enter},  {96, GrabbedKey::Enter},  {57, GrabbedKey::Space},  {46, GrabbedKey::C},
    {35, GrabbedKey::H},      {1, GrabbedKey::Escape},
    {19, GrabbedKey::R},      {26, GrabbedKey::BracketLeft}, {27, GrabbedKey::BracketRight},
    {30, GrabbedKey::A},
};

}  // namespace

GrabbedKey grabbedKey(uint32_t code) {
    for (const auto& [c, key] : kKeys)
        if (c == code) return key;
    return GrabbedKey::Other;
}

bool isShift(uint32_t code) { return code == 42 || code == 54; }

}  // namespace wayland
