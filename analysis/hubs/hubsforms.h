#pragma once
// The analysis hubs' registration.
void registerHubForms();
