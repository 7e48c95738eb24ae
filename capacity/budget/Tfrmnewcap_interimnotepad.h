#pragma once
// The note of one amendment of the budget.
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmnewcap_interimnotepad;
}

class Tfrmnewcap_interimnotepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_interimnotepad(QWidget* parent = nullptr);
    ~Tfrmnewcap_interimnotepad() override;
    Ui::Tfrmnewcap_interimnotepad* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

    // The amendment's number and date shown, its note row opened (factory as the opener shows it).
    void setUp(const QString& factory, int year, const QString& amendment, const QDate& date);

public slots:
    void BitBtn1Click();        // Save

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_interimnotepad> frmnewcap_interimnotepad;
