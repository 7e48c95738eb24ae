#pragma once
// IE Group and Class by Color/Size: the IE classes of the planning board's
// current style per colour and per size.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DataGrid;
namespace Ui { class Tfrmieclass; }

class Tfrmieclass : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit Tfrmieclass(QWidget* parent = nullptr);
    ~Tfrmieclass() override;
    Ui::Tfrmieclass* ui;
    ClientDataSet* ClientDataSet1;
    DataSource* DataSource2;
    DataGrid* DBGridEh1;   // by size
    DataGrid* DBGridEh2;   // by colour
public slots:
    void PageControl1Change();
    void BitBtn1Click();
protected:
    void qnBound() override;
private:
    QString boardStyle() const;
};

extern FormVar<Tfrmieclass> frmieclass;
