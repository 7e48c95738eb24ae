#pragma once
// The delivery dashboard family: the report form and the MM module's pages.
void registerDashboardForms();
