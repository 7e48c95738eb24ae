#pragma once
// 打印: 縫合製作 — the sewing-schedule print: the board's QNs chosen by the
// criteria copied into the dialog, a period on one date type, day-difference
// and time-frame limits and a flow state, copied under a run stamp, narrowed
// and ordered by the server and printed on one of the wide-line layouts.
// Hidden: the PDF action (BitBtn2), the PPC && PRD preview (BitBtn3) and the
// dashboard flags CheckBox1 to CheckBox4.
#include "board/worksheet/worksheetclauses.h"
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QPointer>

class ClientDataSet;
class WideLayoutForm;
namespace Ui { class Tfrmprintschedule; }

// What the dialog reads of the board, copied when the board opens it; the
// dialog keeps working on these values after the board has closed.
struct ScheduleBoardValues {
    WorksheetCriteria criteria;     // the board's filter boxes (the PDF action's selection)
    QDate startFrom, startTo;       // DateEdit1, DateEdit2: the board's window
    QDate packFrom, packTo;         // DateEdit3, DateEdit4: waiting for packing
    QString projectProcess;         // ComboBox6
    bool merged = false;            // chk6
    bool shippedMode = false;       // "Completed" shown: shipped-records mode
};

class Tfrmprintschedule : public TForm {
    Q_OBJECT
public:
    explicit Tfrmprintschedule(QWidget* parent = nullptr);
    ~Tfrmprintschedule() override;
    Ui::Tfrmprintschedule* ui;

    ClientDataSet* ClientDataSet1 = nullptr;   // print rows
    ClientDataSet* ClientDataSet2 = nullptr;   // statements and counts
    ClientDataSet* ClientDataSet4 = nullptr;   // the layouts' summary queries
    ClientDataSet* ClientDataSet5 = nullptr;   // QNs to be arranged

    // The board's values and the board itself (the values hold once it closes).
    void setBoard(const ScheduleBoardValues& values, QWidget* board = nullptr);
    const ScheduleBoardValues& boardValues() const { return board_; }
    bool boardOpen() const { return !boardForm_.isNull(); }

    void BitBtn1Click();   // 預覽
    void BitBtn2Click();   // PDF
    void BitBtn3Click();   // 預覽(PPC && PRD)
    void chk1Click();
    void opt1Click();
    void opt6Click();
    void opt7Click();
    void dateTypeClick();  // opt2..opt5, opt8

    // The last run: its stamp, table, option code, title and the PDF written.
    QDateTime runStamp;
    QString runTable, optionCode, titleText, snapshotSql, pdfFile;
    int dateTypeCode = 0;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    enum class Run { Preview, Pdf, Ppc };
    void print(Run run);
    ScheduleBoardValues board_;
    QPointer<QWidget> boardForm_;
};

extern FormVar<Tfrmprintschedule> frmprintschedule;
// The layouts (report-only forms, created on first use).
extern FormVar<WideLayoutForm> frmprint;     // schedule
extern FormVar<WideLayoutForm> frmprint1;    // actual performance
extern FormVar<WideLayoutForm> frmprint00;   // PPC && PRD

namespace SchedulePrint {
// The column list of tblshedule as installed, joined by ",".
QString qnColumns();
// The run stamp of a new run: now, later than the last one taken.
QDateTime newStamp();
}
