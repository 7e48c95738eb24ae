#pragma once
// Style copy: appends another sheet's operation lines to the sheet shown.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmselcuststyle;
}

class Tfrmselcuststyle : public TForm {
    Q_OBJECT
public:
    explicit Tfrmselcuststyle(QWidget* parent = nullptr);
    ~Tfrmselcuststyle() override;
    Ui::Tfrmselcuststyle* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

public slots:
    void BitBtn1Click();   // OK

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmselcuststyle> frmselcuststyle;

// Shows the chooser (made when needed) on the sheets other than `seq`.
void OpenSheetCopyChooser(int seq);
