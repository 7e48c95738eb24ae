#pragma once
// The GAI periodic summary, the below-index event lists and the GAI notepad
// analysis and printing.
void registerGaiSummaryForms();
