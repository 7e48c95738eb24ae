#pragma once
// QN Halt - Instruction / Reason: the halt note of the QN it was opened for,
// with that QN's row, edited, saved and previewed.
#include "app/board/qnref.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmqnhalt; }
class TsiLang;
class ClientDataSet;
class DataSource;

class Tfrmqnhalt : public TForm {
    Q_OBJECT
public:
    explicit Tfrmqnhalt(QWidget* parent = nullptr);
    ~Tfrmqnhalt() override;
    Ui::Tfrmqnhalt* ui;
    TsiLang* siLang1 = nullptr;   // English, Traditional Chinese
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* ClientDataSet1 = nullptr;
    DataSource* DataSource1 = nullptr;   // the note
    ClientDataSet* QnRow = nullptr;      // the QN's row
    DataSource* DataSource2 = nullptr;   // the QN

    static void open(const QnRef& qn);
    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Preview

protected:
    void FormClose(CloseAction& action) override;

private:
    void Query1AfterPost();
};

extern FormVar<Tfrmqnhalt> frmqnhalt;
