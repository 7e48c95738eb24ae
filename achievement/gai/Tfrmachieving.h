#pragma once
// The goal achievement index form: the ledger rows of one as-at date over a
// plant, its workshops and a line, in the 850 scheme (assembly-line
// workshops, the _sp twins) or the 915 scheme. The day load regenerates the
// day on the server, reads the rows and fills the footers; the driver load
// (report hubs, hidden window) only reads rows. Rows recompute and save
// through the ledger row model; the cell buttons and the commands open the
// row's dialogs through their openers and the other forms by class name.
#include "achievement/gai/gaiselection.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QDateTime>

class CheckCombo;
class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class GaiDailyReport;
class Report;
class StyleImageSheet;
class LedgerRow;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class RadioGroup;
class UpperComboBox;

class Tfrmachieving : public TForm {
    Q_OBJECT
public:
    explicit Tfrmachieving(QWidget* parent = nullptr);
    ~Tfrmachieving() override;

    UpperComboBox* ComboBox1;   // plant or plant group
    CheckCombo* ComboBox2;      // workshops
    UpperComboBox* Edit1;       // line
    DateEdit* DateEdit1;        // as-at date
    QPushButton* BitBtn9;       // OK
    QLabel* lbl850;             // "SPE" in 850 mode
    QLabel* Label12;            // '1' when the user may see workshop PPW
    RadioGroup* opt1;           // row choice of the driver load
    DateEdit* DateEdit2;        // hidden: end date of the WIP style-image sheet
    QLineEdit* Edit2;           // hidden: its customer
    QPushButton* BitBtn8;       // hidden: the driver load
    QRadioButton* xh0;          // hidden row choices of the report bands
    QRadioButton* xh1;
    QRadioButton* xh2;
    QRadioButton* xh3;
    DataGrid* DBGridEh1;
    ClientDataSet* Query1;      // the day's ledger rows
    ClientDataSet* Query2;
    ClientDataSet* Query3;
    ClientDataSet* Query6;      // the next day's plan rows
    ClientDataSet* Query7;      // the style-image rows
    ClientDataSet* Query8;
    ClientDataSet* Query9;
    ClientDataSet* Query10;
    ClientDataSet* ROQuery1;
    DataSource* DataSource1;
    DataSource* DataSource5;
    DataSource* DataSource6;
    QPushButton* BitBtn1;       // Save
    QPushButton* BitBtn2;       // Preview
    QPushButton* BitBtn3;       // Transit Summary
    QPushButton* BitBtn4;       // Ws Daily GAI - Adjusted Def
    QPushButton* BitBtn5;       // Daily Output - Style Image
    QPushButton* BitBtn6;       // Remarks
    QPushButton* BitBtn7;       // Exit
    QPushButton* BitBtn10;      // hidden: Data Refresh
    QMenu* PopupMenu1;
    QAction* WIPStylesImage1;
    QAction* PDFFILES1;
    QAction* ExporttoExcel1;
    QAction* RefreshGAI1;
    QAction* GAIPeriodicSummary1;
    QAction* ReviewWAveLineEff1;
    LedgerRow* rules;
    GaiDailyReport* dailyReport = nullptr;   // made on the first Preview
    // The daily report's main sheet: a batch sets it to a PDF file before Preview.
    Report* ppReport1();
    StyleImageSheet* styleSheet = nullptr;   // the workshop style-image sheet (ppReport2)

    // The mode: marker, caption and the column bindings (the one routine every opener uses).
    Q_INVOKABLE void setMode(bool is850);
    bool is850() const;
    // The selection as the selectors hold it.
    GaiSelection selection() const;
    // The run stamp of the last day load.
    QDateTime runStamp() const { return runStamp_; }

    void ComboBox1Change();     // load the day
    void BitBtn8Click();        // the driver load
    void BitBtn1Click();        // Save
    bool saveBehind();
    void BitBtn3Click();        // Transit Summary
    void BitBtn6Click();        // Remarks
    void BitBtn2Click();        // Preview (the daily report)
    void BitBtn4Click();        // Ws Daily GAI - Adjusted Def
    void BitBtn5Click();        // Daily Output - Style Image
    void ExporttoExcel1Click();
    void RefreshGAI1Click();    // also "Data Refresh"
    void PDFFILES1Click();
    void GAIPeriodicSummary1Click();
    void ReviewWAveLineEff1Click();
    void WIPStylesImage1Click();

    // Row dialogs (cell buttons) and the double-click of the output column.
    void buttonQnQty();         // column 13
    void buttonActSect();       // column 20
    void buttonOutput();        // column 35
    void buttonActWf();         // column 39
    void buttonLossSect();      // column 49
    void DBGridEh1DblClick();
    void titleClick(int col);

    // The week of the action log: Monday to Sunday, for plant CL Saturday to Friday.
    static void weekOf(const QDate& d, const QString& plant, QDate& from, QDate& to);
    // Sets the action log's week boxes sdt01 and sdt02 from the as-at date and plant.
    void GetCorrectDate(TForm& actionLog);
    // The flag explanation sheets (13, 6, 11, 4, 3, 15, 5), and flag 5 alone.
    Q_INVOKABLE void temp_flag();
    void temp_flag1();

    // Lookups of the selectors (they fill lists only).
    void fillWorkshops();
    void fillLines();
    void workshopsChanged();
    void lineChanged();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildControls();
    bool hasRow() const;
    QVariant rowValue(const char* field) const;
    QString rowText(const char* field) const;
    void readRights();
    void setBusy(bool on);
    // The form busy (its buttons disabled) while a run works.
    struct BusyScope {
        explicit BusyScope(Tfrmachieving* form) : f(form) { f->setBusy(true); }
        ~BusyScope() { f->setBusy(false); }
        Tfrmachieving* f;
    };
    void openFlagForm(int col);
    SqlCriteria plantCondition(int firstParam, bool withPpw) const;
    void printFactoryStyles(const QDateTime& tm, const QString& plantText, const QString& date, const QString& range);

    QDateTime runStamp_;
    bool shown_ = false;
    bool busy_ = false;
    bool remarksRight_ = false;
    QString edit2Text_;
    QDate date2_;
};

extern FormVar<Tfrmachieving> frmachieving;
