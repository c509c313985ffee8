// The desktop's own global shortcuts (the GlobalShortcuts portal) beside the X11 hotkeys: on a
// Wayland desktop an X11 key grab reaches the program only while one of its windows has the
// keyboard, and a Wayland client cannot grab a key from the others.
//
// Implements: [x] every hotkey bound at once, with its purpose and the user's combination as
//                 the preferred trigger, the desktop free to choose another
//             [x] activations of this run's session only  [x] the X11 hotkeys go on as before
//             [x] activations done from the event loop, a burst of one shortcut once
#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/request_queue.h"
#include "platform/services.h"

namespace wayland {

// Whether the session's portal offers global shortcuts.
bool globalShortcutsOffered();

// The combination as the desktops' shortcut settings write a trigger: "CTRL+ALT+p".
QString shortcutTrigger(const platform::KeyCombination& keys);

class PortalShortcuts final : public platform::Hotkeys {
public:
    // `x11` outlives this; its presses come through here.
    explicit PortalShortcuts(platform::Hotkeys& x11);
    ~PortalShortcuts() override;
    PortalShortcuts(const PortalShortcuts&) = delete;
    PortalShortcuts& operator=(const PortalShortcuts&) = delete;

    // The X11 hotkey's answer; the desktop binds its shortcut once the event loop runs, all of
    // this turn's together, since it may ask the user about them.
    bool add(int id, const platform::KeyCombination& keys, const std::string& purpose) override;
    void remove(int id) override;

private:
    struct Shortcut {
        platform::KeyCombination keys;
        std::string purpose;
    };
    class Activations;

    void bindSoon();
    void bind();
    void closeSession();
    // An activation the desktop reported, pressed from the event loop.
    void pressSoon(int id);

    platform::Hotkeys& x11_;
    std::map<int, Shortcut> shortcuts_;
    QString session_;
    bool bindQueued_ = false;
    // A burst of activations of one shortcut is one press.
    platform::BurstQueue<int> presses_;
    std::unique_ptr<Activations> activations_;
    QObject context_;  // ends the queued bind with this object
};

}  // namespace wayland
