#pragma once
// The notice's check lists: order-book RWOs on no notice for a week, the
// notice's and its manifests' lines missing from the order book, notice
// against manifests per line; and the notice's two notepad texts.
#include "app/delivery/noticecontext.h"
#include "delivery/checklists/checklistsopen.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataGrid;
class DataSource;
class DBMemo;
class DBText;
class QRadioButton;
class SpinEdit;

class Tfrmkesto_osrwos : public TForm {
    Q_OBJECT
public:
    explicit Tfrmkesto_osrwos(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;   // year
    SpinEdit* SpinEdit2 = nullptr;   // week
    QRadioButton* rb1 = nullptr;     // by ex-factory date
    QRadioButton* rb2 = nullptr;     // by T3 date
    DataGrid* cxGrid1 = nullptr;
    void BitBtn1Click();             // OK: lists
    void BitBtn2Click();             // Export
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    bool showing_ = false;
};

class Tfrmmissingrwo : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmissingrwo(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    DataGrid* DBGridEh2 = nullptr;
    void load(const QDateTime& tm);
protected:
    void FormClose(CloseAction& action) override;
};

class Tfrmcmpkestomnf : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcmpkestomnf(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    void load(int seq);
protected:
    void FormClose(CloseAction& action) override;
};

class Tfrmkestomarks : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestomarks(QWidget* parent = nullptr);
    DBText* DBText1 = nullptr;
    DBText* DBText2 = nullptr;
    DBMemo* DBMemo1 = nullptr;
    DBMemo* DBMemo2 = nullptr;
    void bind(DataSource* notice);
    void BitBtn1Click();   // Save
protected:
    void FormClose(CloseAction& action) override;
    void contextBound() override;
};

extern FormVar<Tfrmkesto_osrwos> frmkesto_osrwos;
extern FormVar<Tfrmmissingrwo> frmmissingrwo;
extern FormVar<Tfrmcmpkestomnf> frmcmpkestomnf;
extern FormVar<Tfrmkestomarks> frmkestomarks;

