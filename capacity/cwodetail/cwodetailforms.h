#pragma once
// The CWO detail family: the detail list of a quantity's CWO lines.

void registerCwoDetailForms();
