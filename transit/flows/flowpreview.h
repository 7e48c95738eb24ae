#pragma once
// How a flow view prints its sheet. The QN summary opens its flow views
// ("Tfrmtransitflow" for Flows 1 to 3, "Tfrmtransitflow2" for Flow 4) by class
// name: it sets the view's caption, opens the view's Query1 on the run's rows
// and sets the view's property "runStamp" to the run's stamp. The view's
// Preview calls PreviewFlowView(*this), which prints, on the QN summary of
// frmlwo, the sheet its caption names with the view's own run.
class TForm;

inline constexpr const char* kRunStampProperty = "runStamp";

void PreviewFlowView(TForm& view);
