// What lentix.exe's command line asks for, and the text it shows instead of the program:
// the help, the version and a mistake's usage, in the console it was started from, else in
// a message box.
//
// Implements: [x] --help, -h, --version  [x] --pick  [x] --quit
//             [x] status 2 and the usage for anything else
#pragma once

#include <string>
#include <vector>

namespace win32 {

struct CommandLine {
    enum class Action {
        Run,   // the program, or a word to the running one to come back
        Pick,  // pick mode, in the running instance or in this one
        Quit,  // the running instance ends, and this start with it
        Tell,  // `text` instead of the program, then `status`
    };
    Action action = Action::Run;
    // For a console or a file, in its columns.
    std::string text;
    int status = 0;
    // For a message box, whose font lines up no columns; `text` when empty.
    std::string boxText;
};

// The arguments after the program's name, in UTF-8.
CommandLine readCommandLine(const std::vector<std::string>& arguments);
// This process's own command line.
CommandLine readCommandLine();

// Shows a Tell's text where the user who started the program reads it: a redirected output
// or the console it was started from, else a message box. Returns the command line's status.
int tell(const CommandLine& told);

}  // namespace win32
