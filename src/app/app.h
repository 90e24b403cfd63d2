// The program: reads the command line, sets up logging and the services, and runs the chosen mode.
// Owns every service for the length of the run.
#pragma once

#include <string>
#include <vector>

namespace app {

// `args` without the program name; returns the process exit status.
int run(const std::vector<std::string>& args);

}  // namespace app
