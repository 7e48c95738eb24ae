#pragma once
// Plan and WIP report of a notice by RWO with SKU (never shown; only its
// report previews): one summary line per RWO colour with the QN slots summed
// by slot column, the notice totals, counts and notepads; then, on a new
// page, the size lines RWO by RWO with every QN slot in one of six layouts
// (3 to 18 slots, three a row) chosen from the RWO's first colour.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QVariant>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
class ReportBand;

class Tfrmkestorpt8 : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestorpt8(QWidget* parent = nullptr);

    ClientDataSet* Query4 = nullptr;   // summary lines (tbl_kesto_d_tmp of the run)
    ClientDataSet* Query1 = nullptr;   // size lines (tbl_kesto_d)
    ClientDataSet* Query2 = nullptr;   // scratch
    DataSource* DataSource2 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;
    Report* SubReport1 = nullptr;

    // The layouts by rows of three slots (1 to 6).
    static int layoutGroup(int rows);  // ppGroup<n> of the layout

    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppGroupHeaderBand4BeforePrint();
    void colourHeaderBeforePrint(int rows);
    void ppDetailBand3BeforePrint();
    void colourFooterBeforePrint(int rows);
    void ppSummaryBand3BeforePrint();

    // The QN heading row of an RWO colour: slot k's QN and line (k = 1..25).
    struct Heading {
        bool found = false;
        QVariant qn[26];
        QString line[26];
        bool has(int k) const { return found && qn[k].isValid() && !qn[k].isNull(); }
    };

protected:
    // Reads the heading row of the size line's RWO colour.
    virtual Heading heading();

private:
    void build();
    void buildSizePart(ReportBand* holder);
    int visibleRows() const;
};

extern FormVar<Tfrmkestorpt8> frmkestorpt8;
