#pragma once
// Manifest report by RWO and colour (never shown): the report hub fills Query5
// from tbl_kesto_voyage_tmp under its run stamp, sets the heading labels and
// prints ppReport1. The band handlers add the manifest's transit mode, version
// and closing date, the short-shipment totals and percentages, the count line
// and the notice's notepads.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class Report;

class Tfrmkestorpt4_new : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestorpt4_new(QWidget* parent = nullptr);

    ClientDataSet* Query5 = nullptr;   // the report rows
    ClientDataSet* Query2 = nullptr;   // look-ups of the band handlers
    DataSource* DataSource5 = nullptr;
    Report* ppReport1 = nullptr;

    void ppHeaderBand1BeforePrint();
    void ppGroupHeaderBand1BeforePrint();
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppGroupFooterBand4BeforePrint();
};

extern FormVar<Tfrmkestorpt4_new> frmkestorpt4_new;
