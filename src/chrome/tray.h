// The program's icon in the notification area: what the user does over it, and the area's
// host coming and going.
#pragma once

#include <cstdint>

struct Lentix;

// The Windows mouse messages that the icon's notifications are numbered by.
inline constexpr int32_t WM_MOUSEMOVE = 0x200;
inline constexpr int32_t WM_LBUTTONDOWN = 0x201;
inline constexpr int32_t WM_LBUTTONUP = 0x202;
inline constexpr int32_t WM_LBUTTONDBLCLK = 0x203;
inline constexpr int32_t WM_RBUTTONDOWN = 0x204;
inline constexpr int32_t WM_RBUTTONUP = 0x205;

void picTrayIcon_Notify(Lentix& app, int32_t message);
void TrayIcon_ShownChanged(Lentix& app);
