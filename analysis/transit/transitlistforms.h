#pragma once
// The transit lists: balancing, transit-flow performance, destination
// countries, completed projects, the data for Danvira, outstanding T3/aT3 and
// samples.
void registerTransitListForms();
