// One simulated run of the program on a fresh virtual desktop and program folder, and a
// small skin that tests can bend one value at a time.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lentix.h"
#include "backends/sim/sim_platform.h"
#include "support/test_files.h"

namespace testing_support {

// A small, valid skin: 40 x 30 window, magenta corners, every element placed.
class TestSkin {
public:
    TestSkin();
    // Replaces (or adds) a value; a value of nullptr removes the key.
    void set(const std::string& section, const std::string& key, const char* value);
    // Writes the INI file `file` and the pictures into `folder`.
    void write(const std::string& folder, const std::string& file = "Test.ini") const;

    forms::Image main, over, knob, shade;

private:
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> sections_;
};

// The window manager's stack from the top, with only the windows named.
std::vector<std::string> stackOf(const sim::Windows& wm, const std::vector<std::string>& names);

class SimRun {
public:
    SimRun();
    Lentix& app() { return *app_; }
    sim::Platform& sim() { return sim_; }
    const std::string& programFolder() const { return folder_.path(); }
    std::string builtInSkinFolder() const;
    // Copies the shipped default skin into the program folder.
    void installDefaultSkin();
    // Runs the start-up form as the runtime does; true when the program ended instead.
    bool start();
    // Advances the clock by n ticks of the main timer.
    void ticks(int n) { sim_.advance(50 * n); }

private:
    TempFolder folder_;
    sim::Platform sim_;
    std::unique_ptr<Lentix> app_;
};

}  // namespace testing_support
