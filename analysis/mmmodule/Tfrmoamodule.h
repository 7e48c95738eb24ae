#pragma once
// Module for MM: criteria (factory, team, customer, customer style, dates),
// buttons that open the department's forms of other families with those
// criteria, and sixteen report boxes printed one after another by "Preview"
// (mmprintrun.h): five sewing-schedule flows and eleven flag sheets.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <QStringList>

namespace Ui { class Tfrmoamodule; }
class ClientDataSet;
class QCheckBox;

class Tfrmoamodule : public TForm, public SetUpBy<MmModuleSetUp> {
    Q_OBJECT
public:
    void applySetUp(const MmModuleSetUp& s) override;
    explicit Tfrmoamodule(QWidget* parent = nullptr);
    ~Tfrmoamodule() override;
    Ui::Tfrmoamodule* ui;

    ClientDataSet* Query1;   // the customer list

    // Master boxes: their state copied into xh1 .. xh5 and xh6 .. xh16.
    void CheckBox1Click();
    void CheckBox2Click();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn17Click();
    void BitBtn18Click();
    void BitBtn19Click();   // Preview: the print run

    // The criteria as the print run reads them.
    QString factory() const;
    QString team() const;
    QString customer() const;
    QString custStyle() const;
    QStringList customers() const;
    // Report box xh<n>, 1 .. 16.
    QCheckBox* reportBox(int n) const;

protected:
    void FormShow() override;

private:
    void loadCustomers();
};

extern FormVar<Tfrmoamodule> frmoamodule;
