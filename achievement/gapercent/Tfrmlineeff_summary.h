#pragma once
// The opt perf efficiency report of a detail run of the GAI% form: created
// on the first run, never shown, re-used by later runs.
#include "achievement/gapercent/gapercentreport.h"
#include "platform/ui/forms.h"

#include <QVariantList>

class ClientDataSet;
class Report;

class Tfrmlineeff_summary : public TForm {
    Q_OBJECT
public:
    explicit Tfrmlineeff_summary(QWidget* parent = nullptr);

    ClientDataSet* Query1;     // line rows
    ClientDataSet* Query2;     // the procedures
    ClientDataSet* Query3;     // workshops
    ClientDataSet* Query4;     // factories
    ClientDataSet* Query5;     // product codes
    ClientDataSet* Query6;     // the total
    Report* ppReport1;

    // Runs the opt perf procedure of x1..x9 (x10: finished only), ranks, reads
    // the run and prints it when it has line rows.
    void printRun(const QVariantList& values, const QString& period, const GaSubTitle& sub);
};

extern FormVar<Tfrmlineeff_summary> frmlineeff_summary;
