#pragma once
// Capacity Planning (CP_S001): the weekly group capacity plan of a plant,
// team and customer on one of four order dates, with or without SAH.
#include "capacity/classic/weekreport.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcpreport; }
class ClientDataSet;

class Tfrmcpreport : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcpreport(QWidget* parent = nullptr);
    ~Tfrmcpreport() override;
    Ui::Tfrmcpreport* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    classic::WeekReport* ppReport1 = nullptr;

    void xhClick(int kind);
    void BitBtn2Click();

protected:
    void FormClose(CloseAction& action) override;

};

// The report holder of the without-SAH layout: never shown.
class Tfrmcprep1 : public classic::WeekReportHolder {
    Q_OBJECT
public:
    explicit Tfrmcprep1(QWidget* parent = nullptr);
};

extern FormVar<Tfrmcpreport> frmcpreport;
extern FormVar<Tfrmcprep1> frmcprep1;
