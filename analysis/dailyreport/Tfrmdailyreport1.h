#pragma once
// Daily Operation Report (Top Management): factory, workshop, line and as-at
// date, 31 reports in six groups ticked, and "Preview", which prints the
// ticked reports one after another on the forms that own them
// (dailyreportrun.h).
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Ui { class Tfrmdailyreport1; }
class ClientDataSet;
class QCheckBox;
class QComboBox;

class Tfrmdailyreport1 : public TForm, public SetUpBy<DailyReportSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DailyReportSetUp& s) override;
    explicit Tfrmdailyreport1(QWidget* parent = nullptr);
    ~Tfrmdailyreport1() override;
    Ui::Tfrmdailyreport1* ui;

    ClientDataSet* Query1;   // the QN list of the line reports
    ClientDataSet* Query2;   // look-ups; a QN's stage code
    ClientDataSet* Query3;   // the flow runs

    // The group boxes opt1 .. opt6: tick or untick their report boxes.
    void groupClick(int group);
    void ComboBox1Change();
    void ComboBox2Change();
    void Edit1Enter();
    void BitBtn1Click();   // Preview: the run

    // The criteria as the run reads them.
    QString factory() const;
    QString workshop() const;
    QString line() const;
    // The plant of the look-ups: "KB" for "KBT".
    QString lookupPlant() const;

    QCheckBox* box(const QString& name) const;
    bool ticked(const QString& name) const;

    // The forms a run prepares, forgotten when this form closes.
    static const QStringList& preparedForms();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fillList(QComboBox* combo, const QString& sql, const QVariantList& values);
};

extern FormVar<Tfrmdailyreport1> frmdailyreport1;
