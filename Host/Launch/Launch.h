#pragma once

/** Reads the command line and runs the game to its end. Returns the exit code of the process. */
int GuardedMain(int ArgumentCount, const char* const* Arguments, const char* DefaultGameDir);
