#pragma once
// "Reason Cde": the reason codes of the action log. Users with r_cpaction
// maintain them; a double click takes a code into the action log's item.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmcap_actionreason; }
class AdoConnection;
class AdoQuery;
class ClientDataSet;
class DataSource;

class Tfrmcap_actionreason : public TForm {
    Q_OBJECT
public:
    explicit Tfrmcap_actionreason(QWidget* parent = nullptr);
    ~Tfrmcap_actionreason() override;
    Ui::Tfrmcap_actionreason* ui;
    AdoQuery* ADODataSet1 = nullptr;
    AdoQuery* ADOQuery1 = nullptr;
    DataSource* DataSource1 = nullptr;
    // The action log's items: the current one takes a double-clicked code.
    ClientDataSet* items = nullptr;

    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn7Click();
    void DBGridEh1DblClick();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    AdoConnection* ownAdo_ = nullptr;
};

extern FormVar<Tfrmcap_actionreason> frmcap_actionreason;

// The reason codes for the action log's items (centred, shown).
TForm* OpenActionReasons(ClientDataSet& items);
