// The program from start to end: the application, the window and the
// welcome page, until the student quits. The entry point runs it; the exit
// check runs the same start and end with clicks of its own.
#pragma once

#include <functional>

// Runs the program; started (if given) runs once the welcome page is up.
int RunProgram(int argc, char** argv, const std::function<void()>& started = {});
