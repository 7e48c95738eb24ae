#pragma once
// Default Line Work Calendar: the default section hours of each line day.
#include "masterdata/linecalendar/TLineCalForm.h"
#include "masterdata/linecalendar/prints/calprint.h"

namespace Ui { class Tfrmcalendar; }
class QMenu;
class DataPipeline;
class Report;

class Tfrmcalendar : public TLineCalForm {
    Q_OBJECT
public:
    explicit Tfrmcalendar(QWidget* parent = nullptr);
    ~Tfrmcalendar() override;

    Ui::Tfrmcalendar* ui;
    ClientDataSet* Query1;   // lists and the server procedure
    QMenu* PopupMenu1;

    void SpeedButton1Click() override;   // "OK"
    void SpeedButton2Click();            // hidden "OK" of the daily-report hub
    void ComboBox3Enter();
    void week52AfterOpen();
    void BitBtn1Click();                 // the notepad

    // Prints: "Preview" and "Summary Report" open the "Preview Option" dialog.
    void BitBtn4Click();
    void BitBtn3Click();
    void pre_byline_dtl() override;
    void pre_byline_sum() override;
    void pre_bywks_dtl() override;
    void pre_bywks_sum() override;
    ClientDataSet* ClientDataSet3 = nullptr;   // rows of the by-line prints
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    Report* ppReport2 = nullptr;               // by line, detail
    Report* ppReport3 = nullptr;               // by line, summary
    void ppReport2BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    void ppReport3BeforePrint();
    void ppDetailBand3BeforePrint();
    void ppSummaryBand3BeforePrint();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void comboEntered(QComboBox* combo) override;
    const WriteDescription& rowWrite() const override { return defaultDayWrite(); }

private:
    void buildGrid();
    // The four shapes of "OK" by the dates given (alias "a." for the hub's).
    void openByDates(bool hub, bool mapKbt);
    void buildPrints();
    // The selection of a print with the period of its rows.
    calprint::Filter printFilter(bool summaryPeriod) const;
    calprint::Filter printed_;
    calprint::BandQueries* bands_ = nullptr;
    calprint::LineFigures lineFigures_;   // the footers' figures of each printed line
};

extern FormVar<Tfrmcalendar> frmcalendar;
