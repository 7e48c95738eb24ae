#pragma once
// Registers the analysis area's forms.
void registerAnalysisForms();
