#pragma once
// The forms of the lines, learning curves, profiles, workforce pools and the
// simulated factory.
void registerMasterdataForms();
