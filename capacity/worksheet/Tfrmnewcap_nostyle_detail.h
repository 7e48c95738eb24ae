#pragma once
// The tracking entries of one worksheet row: dated entries ("First Qty",
// "Add Qty", "Reduce Qty", "Reallocate Qty"), each balanced over the month's
// weeks before it is saved; after each saved entry the sums of all entries
// become the worksheet row's month total and weeks, saved through the worksheet
// in the entry's unit of work: the entry is stored only with its row.
#include "capacity/worksheet/worksheetrow.h"
#include "platform/ui/forms.h"

#include <QPointer>
#include <QString>

class ClientDataSet;
class DataSource;
class Tfrmnewcap_nostyle_wk;
namespace Ui { class Tfrmnewcap_nostyle_detail; }

// The worksheet's button sets: New and Review show Save and the first Exit,
// Edit shows Save, the three new-entry buttons and the second Exit.
enum class TrackingButtons { NewOrReview, Edit };

class Tfrmnewcap_nostyle_detail : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_nostyle_detail(QWidget* parent = nullptr);
    ~Tfrmnewcap_nostyle_detail() override;
    Ui::Tfrmnewcap_nostyle_detail* ui;
    ClientDataSet* Query1;   // the entries
    ClientDataSet* Query2;   // titles, numbers, inserts, sums
    DataSource* DataSource1;

    // The worksheet's row: the entries of its key, the header bound to the
    // worksheet, the button set.
    void setUpFor(Tfrmnewcap_nostyle_wk* sheet, const worksheet::RowKey& key, TrackingButtons set);
    static QString monthtransfer(int m1);
    // True while it tracks a row of that worksheet.
    bool tracks(const Tfrmnewcap_nostyle_wk* sheet) const;

public slots:
    void BitBtn1Click();   // Save
    void BitBtn3Click();   // Add Qty
    void BitBtn4Click();   // Reduce Qty
    void BitBtn5Click();   // Reallocate Qty

public:
    void Query1AfterOpen();
    void querydtchange();
    void Query1BeforePost();
    void Query1AfterPost();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void newEntry(const QString& act);
    void openEntries();
    bool storeWithRow();
    QPointer<Tfrmnewcap_nostyle_wk> sheet_;
    bool appended_ = false;   // the current entry is new: not written yet
    worksheet::RowKey key_;
};

extern FormVar<Tfrmnewcap_nostyle_detail> frmnewcap_nostyle_detail;
