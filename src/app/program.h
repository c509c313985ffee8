// The program as a backend's main() meets it: the request a start makes, the start, the
// answer to a later start and its doing, and the end after a failure nothing else handled.
#pragma once

#include <string>

struct Lentix;

// What a start asks of the program, the first run's or a running one's: to be brought back,
// pick mode, or (from an installer) the end.
inline constexpr char kBringBackRequest[] = "show";
inline constexpr char kPickModeRequest[] = "pick";
inline constexpr char kQuitRequest[] = "quit";

// The request of a start with or without --pick.
std::string StartRequest(bool pick);
// Loads the start-up form, runs the magnifier's first tick and shows the form, then does what
// the start asked, as a later start's request is answered; being brought back asks nothing of
// a program just started.
void StartProgram(Lentix& app, const std::string& request);
// The answer to a later start's request, given before it is done: true for one the program
// knows.
bool KnowsRequest(const std::string& request);
// Does what a later start's request asks, once it was answered, from the event loop.
void DoRequest(Lentix& app, const std::string& request);
// Tells a failure nothing else handled in the error box; the caller then ends the run.
void EndAfterError(Lentix& app, const std::string& what);
