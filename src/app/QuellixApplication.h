#pragma once

// Runs the application: the process entry calls this with its arguments and
// returns its result.
int quellixMain(int argc, char **argv);

// The kits' class-load steps, which set up state before anything else runs:
// the first thing quellixMain does.
void runClassLoadSteps();
