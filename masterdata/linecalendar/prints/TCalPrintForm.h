#pragma once
// A hidden form holding line calendar prints on rows its calendar opens: the
// rows (ClientDataSet3 through DataSource2 to ppBDEPipeline1), the band
// queries and the selection the calendar printed.
#include "masterdata/linecalendar/prints/calprint.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;

class TCalPrintForm : public TForm {
    Q_OBJECT
public:
    // `bandQuery` names the dataset of the band queries.
    TCalPrintForm(QWidget* parent, const QString& title, const QString& bandQuery);
    ~TCalPrintForm() override;

    ClientDataSet* ClientDataSet3;   // the rows, filled by the caller
    DataSource* DataSource2;
    DataPipeline* ppBDEPipeline1;
    Report* ppReport2 = nullptr;     // by day
    Report* ppReport3 = nullptr;     // by period
    calprint::Filter filter;         // the caller's plant and the period of the rows

    // The workshops' days of the filter's plant (its workshop and line
    // cleared) to ppReport2, with the
    // calendar's date edits' texts in its header.
    void printShopDays(const QString& fromText, const QString& toText);
    // The workshops' periods under `c` to ppReport3; the header's plant,
    // from and to labels.
    void printShopPeriod(const SqlCriteria& c, const QString& plantLabel, const QString& fromLabel,
                         const QString& toLabel);

protected:
    // `c` and the workshop of the current row in its own plant (a workshop
    // code may exist in two plants), active lines only.
    SqlCriteria shopOfRow(SqlCriteria c) const;
    ClientDataSet* bandQuery_;
    calprint::BandQueries bands_;
};
