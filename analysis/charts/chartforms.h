#pragma once
// Registers the efficiency and on-hold analysis chart forms.
void registerAnalysisChartForms();
