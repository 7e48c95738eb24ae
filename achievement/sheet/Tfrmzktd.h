#pragma once
// The QN ledger sheet: every live ledger day of one QN, its identity in the
// header (bound by the opener to the opener's QN row), weighted averages and
// totals in two footer rows. The row rules and the save are the ledger row
// model's (achievement/ledger/ledgerrow.h). Openers load it through
// OpenQnLedgerSheet (app/board/ledgersheetopen.h); showing never reloads it.
// Its maintenance keys (Ctrl+Alt+A, R, D, X, Ctrl+Shift+S) are in sheetkeys.cpp,
// its cell buttons in sheetbuttons.cpp.
#include "platform/ui/forms.h"

#include <QString>
#include <functional>

class ClientDataSet;
class DataSource;
class DataGrid;
class DBText;
class LedgerRow;
class LedgerSheetPrint;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
namespace Ui { class Tfrmzktd; }

class Tfrmzktd : public TForm {
    Q_OBJECT
public:
    explicit Tfrmzktd(QWidget* parent = nullptr);
    ~Tfrmzktd() override;
    Ui::Tfrmzktd* ui;          // the layout (Tfrmzktd.ui)

    ClientDataSet* Query1;     // the QN's live ledger rows, in dt1 order
    ClientDataSet* Query2;     // the keys' statements
    ClientDataSet* Query3;     // footer reads, rights
    ClientDataSet* ROQuery1;
    DataSource* DataSource1;
    LedgerRow* rules;
    QLabel* lbl850;            // "SPE": 850 mode
    DBText* DBTexts[9];        // DBText1 .. DBText8 (index 0 unused)
    DataGrid* DBGridEh1;
    QPushButton* BitBtn1;      // Save
    QPushButton* BitBtn2;      // Preview
    QPushButton* BitBtn3;      // Exit
    QMenu* PopupMenu1;
    QAction* N1;               // 加減節數
    QAction* Cancel1;          // 取消
    QAction* CancelFLAG11;     // Cancel FLAG 1
    QAction* FixQNGAIdd1;      // Fix QN GAI dd
    QAction* ExporttoExcel1;   // Export to Excel

    bool spe() const;
    QString line() const;
    int seq() const;

    // The W/Ave footers as the sheet shows them when shown (afterSave: the
    // actual workforce as alrs + sjrs3 + dszj_rs, as after a row save), and
    // the Total footers of the loaded rows.
    void refreshFooters(bool afterSave = false);
    // Reloads the QN's live rows (after a key changed the server's rows), the
    // current day kept when it is still there.
    void reload();

    void BitBtn1Click();   // Save
    bool saveSheet();
    void BitBtn2Click();   // Preview
    void N1Click();
    void Cancel1Click();
    void CancelFLAG11Click();
    void FixQNGAIdd1Click();
    void ExporttoExcel1Click();

    // The sheet's print (made on the first Preview).
    LedgerSheetPrint* print = nullptr;

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void buildKeys();
    void wireButtons();
    void sectionsButton();
    void workforceButton();
    void sewnButton();
    void remarks();
    void titleClick(int col);
    void applyTitles();
    bool mayChangeServer();   // r12, else "You have no right!"
    QString baseCaption_;
};

extern FormVar<Tfrmzktd> frmzktd;
