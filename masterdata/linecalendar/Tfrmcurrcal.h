#pragma once
// Current Line Calendar: the line days as they really are, with planned and
// unplanned off-line hours by reason code and the CU losses they make.
#include "masterdata/linecalendar/TLineCalForm.h"
#include "masterdata/linecalendar/prints/calprint.h"

#include <QDateTime>
#include <QHash>

#include <optional>

namespace Ui { class Tfrmcurrcal; }
class QMenu;
class TsiLang;
class DataPipeline;
class MemoryPipeline;
class Report;

class Tfrmcurrcal : public TLineCalForm {
    Q_OBJECT
public:
    explicit Tfrmcurrcal(QWidget* parent = nullptr);
    ~Tfrmcurrcal() override;

    Ui::Tfrmcurrcal* ui;
    ClientDataSet* ClientDataSet1;   // lists, averages and procedure calls
    QMenu* PopupMenu1;
    TsiLang* siLang1;

    void SpeedButton1Click() override;   // "OK"
    void SpeedButton2Click();            // hidden "OK" of the daily-report hub
    void ComboBox2Enter();
    void ComboBox3Enter();
    void week52AfterOpen();
    void ModifyCalendar1Click();         // F12
    void Set1Click();                    // Ctrl+Alt+A "Non Production Planning"
    void Export1Click();                 // Ctrl+Alt+F10
    void BitBtn5Click();                 // "CU Analysis"
    // The dialogs of the off-line hours.
    void DBGridEh1Columns16EditButtonClick();   // lsect: stoppage codes
    void DBGridEh1Columns24EditButtonClick();   // def_td: regular time, default
    void DBGridEh1Columns26EditButtonClick();   // arr_td: plan
    void DBGridEh1Columns28EditButtonClick();   // cur_td: actual
    void DBGridEh1DblClick();                   // arr_khe: special section notepad
    // The weighted CU losses of the period in the W/Ave footers.
    void showAverages();

    // Prints: "Preview" and "Summary Report" open the "Preview Option" dialog;
    // the hidden "Current Line Work Calendar by QN" prints the calendar by QN and day.
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void pre_byline_dtl() override;
    void pre_byline_sum() override;
    void pre_bywks_dtl() override;
    void pre_bywks_sum() override;
    ClientDataSet* ClientDataSet3 = nullptr;   // rows of the by-line prints
    ClientDataSet* ClientDataSet4 = nullptr;   // the QNs of the printed days
    DataSource* DataSource2 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    MemoryPipeline* ppBDEPipeline2 = nullptr;  // the QN rows of one day
    Report* ppReport2 = nullptr;               // by line, detail, with the QNs of each day
    Report* ppReport3 = nullptr;               // by line, summary
    QDateTime runStamp;                        // the last print run split by QN
    void ppReport2BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand3BeforePrint();
    void ppDetailBand4BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand2BeforePrint();
    void ppReport3BeforePrint();
    void ppDetailBand3BeforePrint();
    void ppGroupFooterBand2BeforePrint();
    void ppSummaryBand3BeforePrint();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void comboEntered(QComboBox* combo) override;
    const WriteDescription& rowWrite() const override { return currentDayWrite(); }
    void afterSave() override { showAverages(); }

private:
    void buildGrid();
    void buildPrints();
    // The selection with the period of the detail's rows (open ends), of the
    // summaries (1 January 2006 to today at the latest) or of the print by QN
    // (today to 31 December).
    enum class Period { Detail, Summary, ByQn };
    calprint::Filter printFilter(Period p) const;
    // The QN split of the selection under a new run stamp.
    QDateTime splitByQn(const calprint::Filter& f);
    calprint::Filter printed_;
    calprint::BandQueries* bands_ = nullptr;
    calprint::LineFigures lineFigures_;   // the footers' figures of each printed line
    QStringList specialNotes_, boundNotes_;   // the notepads of the by-line detail
    // The QN rows of the last run's split (runStamp): how many each printed day has
    // (per line and Julian day), and the rows of the line printing (per
    // Julian day: secto and then the QN line's cells).
    QHash<std::pair<QString, qint64>, int> qnCounts_;
    QString qnLine_;
    QHash<qint64, QList<QVariantList>> qnRows_;
    void loadQnCounts();
    void loadQnRows(const QString& line);
    Field* dayLine_ = nullptr;                           // line and date1 of the detail's rows
    Field* dayDate_ = nullptr;
    struct QnCell {
        const char* key;
        const char* field;   // null: a difference of two cells
        enum Text { Sect, Plain, Cu, Against } text;
        int a, b;
    };
    static const std::vector<QnCell>& qnCells();
    std::vector<ReportLabel*> qnLabels_;   // "q_secto", then the QN line's cells
    QList<QVariantList> qnDay_;            // the QN rows of the day printing
};

extern FormVar<Tfrmcurrcal> frmcurrcal;
