#pragma once
// The front-phase team schedules and the core-tech forms.
void registerFrontPhaseForms();
