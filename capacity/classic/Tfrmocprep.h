#pragma once
// Overall Capacity Planning (OCP_S001): a plant's overall capacity week by
// week against requisition, booking, enquiries and confirmed orders on one of
// four order dates, with the month's status breakdown and a plant summary.
#include "capacity/classic/weekreport.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmocprep; }
class ClientDataSet;
class Report;

class Tfrmocprep : public TForm {
    Q_OBJECT
public:
    explicit Tfrmocprep(QWidget* parent = nullptr);
    ~Tfrmocprep() override;
    Ui::Tfrmocprep* ui;
    ClientDataSet* Query1 = nullptr; // the run's weeks
    ClientDataSet* Query2 = nullptr; // band queries
    ClientDataSet* Query3 = nullptr; // the plant's month totals
    Report* ppReport1 = nullptr;

    void xhClick(int kind);
    void BitBtn2Click();

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildReport();
    void detail();
    void footer(const char* prefix, const SqlText& text, const QVariantList& keys);
    void monthFooter();
    void plantFooter();
    void monthLine();
    classic::WeekSums grand_;
};

extern FormVar<Tfrmocprep> frmocprep;
