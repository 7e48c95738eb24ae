#pragma once
// The notice form's tools: the pop-up menu's commands (most hidden, reached
// by their shortcut keys), the side views and the past-performance entries.
#include "delivery/kesto/kestoopen.h"

class Tfrmkesto;

// Adds the tools' menu items with their shortcuts to the notice form.
void InstallKestoTools(Tfrmkesto& form);
