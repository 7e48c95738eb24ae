#pragma once
// Ex-factory and T3 dates per sales-order line, grouped by factory; the week
// of each date follows it.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class Field;
namespace Ui { class Tfrmsot3; }

class Tfrmsot3 : public TForm {
    Q_OBJECT
public:
    explicit Tfrmsot3(QWidget* parent = nullptr);
    ~Tfrmsot3() override;
    Ui::Tfrmsot3* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;
public slots:
    void Edit1Change();         // the rows of the project prefix
    void Expandall1Click();
    void Collapseall1Click();
protected:
    void FormShow() override;
private:
    void Query1AfterOpen();
};

extern FormVar<Tfrmsot3> frmsot3;
