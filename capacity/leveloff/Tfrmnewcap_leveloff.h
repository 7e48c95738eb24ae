#pragma once
// Level off Del Qty of Sale Proj by Week: for one factory, year and month the
// projection of each customer project code and product split over the
// month's weeks beside the CWO stock-in, the outstanding projection and the
// two level-off rows, with B/K/U/TTL footers in the style form's scope; it
// starts the level-off tracking of a row.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QString>
#include <QVariantList>

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_leveloff; }

class Tfrmnewcap_leveloff : public TForm, public SetUpBy<LevelOffSetUp> {
    Q_OBJECT
public:
    void applySetUp(const LevelOffSetUp& s) override;
    explicit Tfrmnewcap_leveloff(QWidget* parent = nullptr);
    ~Tfrmnewcap_leveloff() override;
    Ui::Tfrmnewcap_leveloff* ui;
    ClientDataSet* Query1;   // the level-off rows
    ClientDataSet* Query2;   // side reads, footers, the procedure
    DataSource* DataSource1;

    QString plant() const;
    int year() const;
    int month() const;

    void TreeView1Change();
    void DataSource1StateChange();
    void BitBtn3Click();   // New
    void BitBtn4Click();   // Edit
    void BitBtn8Click();   // Review
    void BitBtn1Click();   // Proceed Level off

public slots:
    // Regenerates the rows, selects the style form's node and reloads.
    void show_data();
    // The opener's load: the rows of the style form's scope.
    void loadRows();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void openRows(int level, const QString& text);
    void openStyleScope();
    void selectStyleNode();
    void openTracking(bool firstUse);
    QString notLevelOffRow(const QString& command) const;
};

extern FormVar<Tfrmnewcap_leveloff> frmnewcap_leveloff;
