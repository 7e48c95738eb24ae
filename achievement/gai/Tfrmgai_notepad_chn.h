#pragma once
// "850 GAI Remarks": the checklist, cause rows and remarks text of one QN-day
// in either scheme (lbl850 "SPE": 850, else 915). The day's key (line, seq,
// dt1 and the ledger row's dseq) is taken when the form loads, on every
// opening; every write goes to that day. A posted cause row waits for Save,
// which writes the checklist, the cause rows posted since the load (each
// guarded by its row version), the ledger row (guarded by its row version)
// and the remarks text in one unit of work: a refusal writes nothing, and a
// row changed meanwhile shows the ledger row's message and the form reloads.
#include "platform/ui/forms.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

class ClientDataSet;
class DataGrid;
class DataSource;
class Field;
class LedgerRow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace Ui { class Tfrmgai_notepad_chn; }

class Tfrmgai_notepad_chn : public TForm {
    Q_OBJECT
public:
    explicit Tfrmgai_notepad_chn(QWidget* parent = nullptr);
    ~Tfrmgai_notepad_chn() override;

    ClientDataSet* Query1;     // the checklist row
    ClientDataSet* Query2;     // the cause rows
    ClientDataSet* Query3;     // the ledger row of the day
    DataSource* DataSource2;
    DataGrid* DBGridEh1;
    QLabel* Label41;           // caller: "ACHI" or "ZKTD"
    QLabel* lbl850;            // "SPE" or empty
    QCheckBox* chk1;
    QCheckBox* chk2;
    QLineEdit* Edit1;
    QLineEdit* edtGai;
    QLineEdit* edtCuLoss;
    QLineEdit* edtRsxc;
    QLineEdit* edtMachine;
    QPushButton* BitBtn1;      // Save
    QPushButton* BitBtn3;      // Exit

    // The QN-day the form works on (set by the opener, completed on load).
    struct Day {
        QString line;
        int seq = 0;
        QDate dt1;
        int dseq = 0;
        bool ledger = false;   // the day has a ledger row
    };
    const Day& day() const { return day_; }
    bool spe() const;

    // A checklist control by its column name (check box, edit, combo or memo).
    QWidget* control(const QString& column) const;
    QCheckBox* classBox(const QString& name) const;
    QPlainTextEdit* note() const;

    void load();
    void BitBtn1Click();       // Save
    // The class-box rule: the first ticked box in rule order stays.
    void classRule();
    // The ratio rules of a cause row.
    void rsChanged(Field& f);
    void jsChanged(Field& f);

protected:
    void FormShow() override;
    bool event(QEvent* e) override;
    void FormClose(CloseAction& action) override;

private:
    void buildCarried();
    void buildGrid();
    ClientDataSet* caller() const;
    void resolveDay();
    void loadChecklist();
    QVariantMap checklistRow() const;
    bool writeCauses();
    QString remarksText();
    void save();
    void refreshCaller(const QString& text);

    Ui::Tfrmgai_notepad_chn* ui;
    ClientDataSet* read_;      // ratio and CU reads
    ClientDataSet* work_;      // the statements of a save
    LedgerRow* ledger_;
    QHash<QString, QWidget*> controls_;
    QSet<int> pending_;        // rseq of the cause rows posted since the load
    Day day_;
    bool saving_ = false;
    bool loading_ = false;
};

extern FormVar<Tfrmgai_notepad_chn> frmgai_notepad_chn;
