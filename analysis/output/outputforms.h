#pragma once
// The output and on-hold report forms, registered with their openers.
void registerOutputForms();
