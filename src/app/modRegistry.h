// The settings that survive from one run to the next, and the two routines that alone read
// and write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lentix.h"
#include "platform/settings_store.h"

// A string value: its text up to the first NUL, or nothing when the key or the value is
// missing, is of another type or cannot be read.
std::optional<std::string> RegReadString(Lentix& app, uint32_t hKey, const std::string& strPath,
                                         const std::string& strValue);
// Sets a string value, creating the key; a failure leaves the stored value as it was.
void RegWriteString(Lentix& app, uint32_t hKey, const std::string& strPath, const std::string& strValue,
                    const std::string& strData);

void LoadSettings(Lentix& app);
void SaveSettings(Lentix& app);
// A stored place that leaves the window on no monitor (one was unplugged) is moved onto the
// primary monitor; a place at least partly on a monitor is kept.
void KeepOnScreen(Lentix& app);
