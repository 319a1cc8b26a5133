// plexctl doctor (the diagnosis) and plexctl report (a support report with no
// secret in it); the checks themselves live in the pipe client's diagnosis,
// shared with Lineview.
#pragma once

#include "commands.h"

#include <vector>

const std::vector<Command>& DoctorCommands();
