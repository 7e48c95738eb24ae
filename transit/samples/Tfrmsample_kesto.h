#pragma once
// Sample Qty by Kesto: one stage's sample takings of a QN, entry by entry
// (five, three at T1), over the deduction form's size lines: each entry's
// quantities per size line, the delivery notice the samples left with and,
// at the sewn, washing, AQL and i/c pack stages, the date they were taken.
// Save writes the size line being edited and the entry's notice and date on
// every size line of the QN together. The entry column's button and Preview
// start the sample-take programs named in merovan.ini.
#include "platform/ui/forms.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

class ClientDataSet;
class Tfrmqn_sample;
namespace Ui { class Tfrmsample_kesto; }

// The command-line words of the sample-take program for one size line: "RX"
// first on the lines from T600 to T699, else the notice's plant and number.
QStringList SampleTakeArguments(const QString& line, const QString& noticeKey, const QString& notice,
                                const QString& jno, const QString& job, const QString& rwo, const QString& acol,
                                const QString& psiz);

class Tfrmsample_kesto : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsample_kesto(QWidget* parent = nullptr);
    ~Tfrmsample_kesto() override;
    Ui::Tfrmsample_kesto* ui;

    ClientDataSet* Query2;   // notices and look-ups

    // The deduction form's sample button: the stage ("S", "TST", "AQ", "ATST",
    // "T2", "T3", "T1") at entry 1, with the grid's total and entry titles.
    void start(Tfrmqn_sample& owner, const QString& stage, const QString& totalTitle, const QString& entryTitle);

    QString stage() const;
    int entry() const { return entry_; }
    QString mark() const;
    // The QN's notice number of an entry's notice column (empty when none).
    QString rtnkesto(const QString& pline, const QString& column, int seq);

    void BitBtn1Click();   // Prior
    void BitBtn2Click();   // Zoda
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Preview
    void entryButton();    // the sample-take program of the size line

protected:
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

private:
    void buildGrid();
    void moveTo(int n);
    bool save();
    bool dated() const;
    QString prefix() const;
    ClientDataSet* rows() const;
    QPointer<Tfrmqn_sample> owner_;
    int entry_ = 1;
};

extern FormVar<Tfrmsample_kesto> frmsample_kesto;
