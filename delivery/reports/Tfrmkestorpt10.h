#pragma once
// Plan and WIP report of a notice by WO with SKU (never shown; only its
// report previews): one line per WO and colour with the RWO and stage
// quantities and the colour's shipping information, the notice totals,
// counts and notepads; then, on a new page, the same size by size with up to
// three RWOs side by side, WO subtotals and a grand total.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmkestorpt10 : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestorpt10(QWidget* parent = nullptr);

    ClientDataSet* Query4 = nullptr;   // WO and colour rows (tbl_kesto_r_tmp_sum of the run)
    ClientDataSet* Query1 = nullptr;   // size rows (tbl_kesto_r_tmp of the run)
    ClientDataSet* Query2 = nullptr;   // scratch
    DataSource* DataSource2 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;
    Report* SubReport1 = nullptr;

    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand4BeforePrint();
    void ppGroupHeaderBand7BeforePrint();
    void ppDetailBand3BeforePrint();
    // WO subtotal ("b", "bq001", "bd001", "bp001") and grand total ("tb", ...).
    void sizeTotalsBeforePrint(const QString& prefix, const QString& qty, const QString& diff, const QString& pct);

private:
    void build();
    void buildSizePart(class ReportBand* holder);
};

extern FormVar<Tfrmkestorpt10> frmkestorpt10;
