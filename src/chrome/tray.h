// The program's icon in the notification area: what the user does over it, and the area's
// host coming and going.
#pragma once

#include <cstdint>

struct Lentix;

void picTrayIcon_Notify(Lentix& app, int32_t message);
void TrayIcon_ShownChanged(Lentix& app);
