#pragma once
// The one list of the areas' registrations (forms, openers, menu commands,
// write descriptions, work tables), in the order the program runs them. The
// program and the tests that need every area (the write round trip, the
// prepare-all check) call the same function, so an area added here is seen
// by both.
#include <span>

struct AreaRegistration {
    const char* area;            // "delivery"
    void (*registerForms)();     // registerDeliveryForms
};

// Every area, in registration order.
std::span<const AreaRegistration> AreaRegistrations();

// Runs every area's registration in order; the write registry records which
// area added each entry and declaration.
void RegisterAllAreas();
