#pragma once
// VIZ vendor booking (never shown; only its report previews): one page per
// manifest of the notice with its mode boxes, cargo-ready date, port, manifest
// number, the shipper's blocks by the manifest's plant and a grid of 11 lines
// (PO, style, units, cartons, kilos, CBM, manifest, destination). A manifest
// of more lines goes on over continuation pages; its totals cover every line.
#include "platform/ui/forms.h"

#include <vector>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class Tfrmkestorpt11 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkestorpt11(QWidget* parent = nullptr);

    ClientDataSet* Query5 = nullptr;   // the notice's packing totals by manifest, PO, style, destination
    ClientDataSet* Query2 = nullptr;   // scratch
    DataSource* DataSource5 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;

    static constexpr int kLines = 11;

    void ppGroupHeaderBand1BeforePrint();

private:
    void build();
    std::vector<int> page_;   // continuation page of each report row within its manifest
};

extern FormVar<Tfrmkestorpt11> frmkestorpt11;
