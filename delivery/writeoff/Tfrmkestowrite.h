#pragma once
// Kesto Write off / Delay Shipment: the per-size balance of a shipped notice,
// split into samples, defects, lost, held and delayed pieces, in one of three
// modes ("WRITEOFF", "DELAY", "SAMPLE") chosen by the notice form's buttons.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QString>

namespace Ui { class Tfrmkestowrite; }
class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class QLabel;
class QPushButton;

class Tfrmkestowrite : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestowrite(QWidget* parent = nullptr);
    ~Tfrmkestowrite() override;
    Ui::Tfrmkestowrite* ui;

    ClientDataSet* Query1 = nullptr;   // the notice's write-off rows
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    QLabel* Label1 = nullptr;          // hidden: the mode
    QLabel* Label4 = nullptr;          // "Taking Sample Date "
    DateEdit* DateTimePicker1 = nullptr;

    // Sets the mode and loads the rows of notice `seq`.
    void start(int seq, const QString& mode);
    QString mode() const;

    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Confirm / Preview
    void BitBtn3Click();   // Export
    void BitBtn4Click();   // Defect Notepad
    void sampleTool();     // the "Sample Qty" column button

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void applyLocks();
    void Query1AfterPost();
    int seq() const { return seq_; }
    QString noticeStatus() const;
    QString noticeText(const char* field) const;
    int seq_ = 0;
};

extern FormVar<Tfrmkestowrite> frmkestowrite;
