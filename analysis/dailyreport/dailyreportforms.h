#pragma once
// The daily operation report's registration.
void registerDailyReportForms();
