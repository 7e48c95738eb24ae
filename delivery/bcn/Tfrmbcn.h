#pragma once
// A notice line's customer references (BDC number, cast label, customer PO,
// customer colour code) edited in the notice form's RWO lines, and the split
// of the current line by customer PO and size.
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataGrid;
class DataSource;
class DBText;

class Tfrmbcn : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmbcn(QWidget* parent = nullptr);
    DataGrid* DBGridEh1 = nullptr;
    void BitBtn1Click();   // Save
    void openSplit();      // the customer-PO column's button
protected:
    void FormClose(CloseAction& action) override;
    void contextBound() override;
};

class Tfrmsplitpo : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmsplitpo(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void load(int seq, int dseq);
    void BitBtn1Click();   // Save
protected:
    void FormClose(CloseAction& action) override;
private:
    void Query1AfterPost();
};

extern FormVar<Tfrmbcn> frmbcn;
extern FormVar<Tfrmsplitpo> frmsplitpo;
