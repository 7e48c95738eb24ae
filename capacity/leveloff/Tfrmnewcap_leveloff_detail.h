#pragma once
// Level off Del Qty of Sale Proj - Tracking: the dated tracking rows of one
// level-off ("First Qty", "Add Qty", "Reduce Qty", "Reallocate Qty"), each
// balanced over the month's weeks before it is saved; after each save the
// key's sums become the projection row's woff and wf1..wf6 and the level-off
// form is regenerated.
#include "capacity/leveloff/leveloffrow.h"
#include "platform/ui/forms.h"

#include <QPointer>
#include <QString>

class ClientDataSet;
class DataSource;
class Tfrmnewcap_leveloff;
namespace Ui { class Tfrmnewcap_leveloff_detail; }

// The two uses: the first level-off (Save and the first Exit) and tracking
// (Save, the three actions and the second Exit).
enum class TrackingUse { First, Tracking };

class Tfrmnewcap_leveloff_detail : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_leveloff_detail(QWidget* parent = nullptr);
    ~Tfrmnewcap_leveloff_detail() override;
    Ui::Tfrmnewcap_leveloff_detail* ui;
    ClientDataSet* Query1;   // the tracking rows
    ClientDataSet* Query2;   // titles, numbers, inserts, sums
    DataSource* DataSource1;

    // The rows of the key, the header bound to the level-off form, the buttons of the use.
    void setUpFor(Tfrmnewcap_leveloff* levelOff, const leveloff::Key& key, TrackingUse use);
    // The level-off form goes away: the header lets go of its rows.
    void levelOffClosing();
    static QString monthtransfer(int m1);

    void BitBtn1Click();   // Save
    void BitBtn3Click();   // Add Qty
    void BitBtn4Click();   // Reduce Qty
    void BitBtn5Click();   // Reallocate Qty
    void Query1AfterOpen();
    void querydtchange();
    void Query1BeforePost();
    void Query1AfterPost();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void addRow(const QString& act);
    void openRows();
    leveloff::Key key_;
};

extern FormVar<Tfrmnewcap_leveloff_detail> frmnewcap_leveloff_detail;
