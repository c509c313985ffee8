// One running program for each user and X display. The first start holds a lock on a file
// named for the display, which the kernel lets go when the process ends, however it ends,
// and listens on a UNIX socket beside it; a later start sends it one line there, reads its
// one-line answer and ends.
//
// Implements: [x] flock on $XDG_RUNTIME_DIR/lentix-DISPLAY.lock; without a private XDG_RUNTIME_DIR in
//             ${TMPDIR:-/tmp}/lentix-UID (0700, this user's), else in the settings folder
//             [x] the socket beside it, a stale one replaced  [x] both files removed at the end
//             [x] a bounded wait for an instance that does not answer
//             [x] each line answered before it is done, and a burst of one line done once
//             [x] a second for a client's line, a few clients at once, the others waiting,
//                 and no spin without descriptors
#pragma once

#include <QSocketNotifier>

#include "platform/request_queue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

class InstanceChannel {
public:
    // Whether the running instance knows a line that a later start sent; its answer.
    using Knows = std::function<bool(const std::string& line)>;
    // Does what a known line asks, after the answer went back.
    using Act = std::function<void(const std::string& line)>;

    // Before Qt starts: takes the lock of the display that Qt's xcb platform will open (the
    // last "-display NAME" of the arguments, else DISPLAY).
    InstanceChannel(int argc, char* argv[]);
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;
    ~InstanceChannel();

    // Another run holds the display's lock.
    bool anotherRuns() const { return !lock_ && !path_.empty(); }
    // Sends the running instance one line (no newline in it) and waits a few seconds for
    // its answer. The exit status of this start: 0 when it did what the line asks; else 1,
    // and the standard error says why.
    int ask(const std::string& line) const;
    // From the event loop on, each line a later start sends is answered by `knows` and then
    // done by `act`, from the event loop, once for a burst of the same line. Needs Qt's
    // application object; does nothing when this run holds no lock.
    void listen(Knows knows, Act act);
    // Removes the socket and the lock file of this run, for its end: the program ends at
    // once, without destructors, and the descriptors and the lock go with the process.
    void removeFiles();

private:
    struct Client;
    void accept();
    void read(Client& client);
    void drop(const Client& client);

    std::string path_;  // the lock file's path without ".lock"; empty when there is no folder for it
    bool lock_ = false;
    bool removed_ = false;
    int lockFd_ = -1;
    int serverFd_ = -1;
    Knows knows_;
    Act act_;
    platform::RequestQueue requests_;
    std::unique_ptr<QSocketNotifier> serverNotifier_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace desktop
