#pragma once
// Mc Pool: the register of the plants' sewing machines (tbl_mcpool) with its
// filters, the brand/type masters, location and image forms, and three prints.
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class DataSource;
class QAction;
class Report;
namespace Ui { class Tfrmallmc; }

class Tfrmallmc : public TForm {
    Q_OBJECT
public:
    explicit Tfrmallmc(QWidget* parent = nullptr);
    ~Tfrmallmc() override;
    Ui::Tfrmallmc* ui;
    ClientDataSet* Query1;   // the grid's machines
    ClientDataSet* Query2;   // look-ups, deletes, status updates, the ratio procedure
    ClientDataSet* Query3;   // explicit writes of a saved machine
    ClientDataSet* Query4;   // rows of the machine/worker ratio
    ClientDataSet* Query5;   // look-ups of the reports
    DataSource* DataSource1;
    DataSource* DataSource2;
    QAction* ShowRes1;       // hidden pop-up item, Alt+S

    Report* ppReport1;       // Mc Pool
    Report* ppReport2;       // Sewing Machine Allocation List
    Report* ppReport3;       // Mc ID Card

public slots:
    void ComboBox1Change();
    void ComboBox2Enter();
    void ComboBox3Enter();
    void BitBtn1Click();   // AddNew
    void BitBtn2Click();   // Delete
    void BitBtn3Click();   // Save
    void BitBtn4Click();   // Preview: the pool list
    void BitBtn5Click();   // WF / Mc Ratio
    void BitBtn6Click();   // Mc Card
    void ShowRes1Click();
    void DBGridEh1Columns0EditButtonClick();   // image form
    void DBGridEh1Columns1EditButtonClick();   // brand/model master
    void DBGridEh1Columns2EditButtonClick();   // type master
    void DBGridEh1Columns3EditButtonClick();   // location form
public:
    // The type filter's comparison value: the text before its first double blank.
    static QString typeFilterValue(const QString& text);
    // Years in use from an arrival date, months counted, days ignored.
    static double usedYears(const QDate& arrived, const QDate& today);
    // The type breakdown lines of the pool list's group footer (at most 24).
    QStringList typeBreakdown();
    // "1:" + workforce / machines, empty without machines.
    static QString totalRatioText(const QVariant& machines, const QVariant& workforce);
    QDateTime lastRatioStamp;
protected:
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;
private:
    void buildReports();
    void buildPoolList();
    void buildRatio();
    void buildCards();
    void querychange();
    void savePosted();
    QString filterPart(QVariantList& values, bool withMid);
    bool wasInsert_ = false;
    bool filling_ = false;
};

extern FormVar<Tfrmallmc> frmallmc;
