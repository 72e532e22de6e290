#pragma once

// Runs the application: the process entry calls this with its arguments and
// returns its result.
int quellixMain(int argc, char **argv);
