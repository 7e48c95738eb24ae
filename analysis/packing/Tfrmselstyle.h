#pragma once
// Style finder of the packing sheets: the board's styles, searched by the
// maker's or the customer's style number; choosing one opens its sheet.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui {
class Tfrmselstyle;
}

class Tfrmselstyle : public TForm {
    Q_OBJECT
public:
    explicit Tfrmselstyle(QWidget* parent = nullptr);
    ~Tfrmselstyle() override;
    Ui::Tfrmselstyle* ui;
    ClientDataSet* Query1;
    DataSource* DataSource1;

    // The styles in the order of the mode.
    void load();

public slots:
    void BitBtn1Click();   // 選擇
    void Edit1Change();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmselstyle> frmselstyle;

// Shows the finder (made when needed) with its search label and mode "1" / "2".
void OpenStyleFinder(const QString& label, const QString& mode);
