#pragma once
// "CP - Action logs": the open action items of capacity planning (Part I)
// with their numbered follow-up threads (Part II); a follow-up mails its
// item with the thread through the capacity-planning send-mail dialog.
#include "platform/ui/forms.h"

namespace Ui { class TfrmDaduz_Requestaction; }
class AdoConnection;
class AdoQuery;
class DataSource;

class TfrmDaduz_Requestaction : public TForm {
    Q_OBJECT
public:
    explicit TfrmDaduz_Requestaction(QWidget* parent = nullptr);
    ~TfrmDaduz_Requestaction() override;
    Ui::TfrmDaduz_Requestaction* ui;
    AdoQuery* ADODataSet2 = nullptr;   // items
    AdoQuery* ADODataSet1 = nullptr;   // follow-ups of the current item
    AdoQuery* ADOQuery1 = nullptr;     // look-ups
    DataSource* DataSource2 = nullptr;
    DataSource* DataSource1 = nullptr;

    void BitBtn4Click();   // item Add
    void BitBtn5Click();   // item Delete
    void BitBtn7Click();   // item Save
    void BitBtn1Click();   // follow-up Add
    void BitBtn2Click();   // follow-up Delete
    void BitBtn3Click();   // follow-up Save
    void BitBtn8Click();   // Send Mail
    void ReasonButtonClick();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    void useConnection(AdoQuery* q);
    void reloadFollowUps();
    void followUpState();
    bool mayChange(const QString& issuer) const;
    QString notYours(const QString& what, const QString& issuer) const;
    void itemNewRecord();
    void itemBeforePost();
    void followUpNewRecord();
    void saveFollowUps();
    int scalar(const QString& sql, const QVariantList& values = {});
    AdoConnection* ownAdo_ = nullptr;
};

extern FormVar<TfrmDaduz_Requestaction> frmDaduz_Requestaction;
