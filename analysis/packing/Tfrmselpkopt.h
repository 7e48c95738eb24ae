#pragma once
// Operation chooser: fills the packing sheet's current line from a basic operation.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmselpkopt;
}

class Tfrmselpkopt : public TForm {
    Q_OBJECT
public:
    explicit Tfrmselpkopt(QWidget* parent = nullptr);
    ~Tfrmselpkopt() override;
    Ui::Tfrmselpkopt* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // OK

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmselpkopt> frmselpkopt;

// Shows the chooser (made when needed) on the basic operations.
void OpenOperationChooser();
