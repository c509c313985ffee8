#include <gtest/gtest.h>

#include "backends/wayland/portal_shortcuts.h"

using platform::KeyCombination;
namespace modifier = platform::modifier;

TEST(PortalShortcuts, TheTriggerNamesTheModifiersInOrderAndTheKeyByItsSymbol) {
    struct Case {
        KeyCombination keys;
        const char* trigger;
    };
    const Case kCases[] = {
        {{modifier::kCtrl | modifier::kAlt, "P"}, "CTRL+ALT+p"},
        {{modifier::kSuper | modifier::kShift | modifier::kCtrl, "C"}, "CTRL+SHIFT+LOGO+c"},
        {{modifier::kAlt, "7"}, "ALT+7"},
        {{modifier::kCtrl, "F12"}, "CTRL+F12"},
    };
    for (const Case& c : kCases) EXPECT_EQ(wayland::shortcutTrigger(c.keys).toStdString(), c.trigger);
}
