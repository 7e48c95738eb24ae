#pragma once
// Fully released items: the project styles of a factory and period with
// their quantities and ex-factory dates, computed on the server under a run
// stamp (tbl_merovan_fullyreleased). A user with r3 enters the fully-released
// date, which is recorded here and in the maker's tbl_proj_fullreleased.
#include "platform/ui/forms.h"

#include <QDateTime>

class AdoConnection;
class AdoQuery;
class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmfullyreleased; }

class Tfrmfullyreleased : public TForm {
    Q_OBJECT
public:
    explicit Tfrmfullyreleased(QWidget* parent = nullptr);
    ~Tfrmfullyreleased() override;
    Ui::Tfrmfullyreleased* ui;
    ClientDataSet* Query1;   // the run's rows
    ClientDataSet* Query2;   // footer counts
    DataSource* DataSource1;
    AdoQuery* ADOQuery1;     // the maker database

    QDateTime runStamp() const { return tm_; }
    // The footer counts of the last run under the grid's filter.
    void FooterCounts();

public slots:
    void BitBtn1Click();     // Confirm
    void BitBtn2Click();     // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    void buildGrid();
    void Query1AfterPost();
    AdoQuery& makerQuery();
    QDateTime tm_;
    AdoConnection* ownAdo_ = nullptr;
};

extern FormVar<Tfrmfullyreleased> frmfullyreleased;
