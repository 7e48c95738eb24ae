#pragma once
// Dispatch plan of a notice (never shown; only its report previews): the
// summary of its manifests with grades, then for each grouping text a page
// "Dispatch Plan" (preliminary or final) with each manifest's shipping data,
// booking information and PO lines, closed by the manifest's totals.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmkestorpt7 : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestorpt7(QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;   // the run's summary rows (tbl_kesto_wksum)
    ClientDataSet* Query5 = nullptr;   // PO lines (tbl_kesto_pack)
    ClientDataSet* Query2 = nullptr;   // scratch
    DataSource* DataSource5 = nullptr;
    DataPipeline* ppBDEPipeline5 = nullptr;
    Report* ppReport1 = nullptr;

    void ppTitleBandBeforePrint();
    void ppGroupHeaderBand4BeforePrint();
    void ppGroupHeaderBand5BeforePrint();
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint();

private:
    void build();
    QDateTime stamp() const;   // the run stamp of the summary rows (invalid without)
};

extern FormVar<Tfrmkestorpt7> frmkestorpt7;
