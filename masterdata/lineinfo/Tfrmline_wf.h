/*
 * Declares a window whose FormShow loads tblline_wf anew; edits then pass through
 * tblline_wfq01change for the totals and tblline_wfAfterPost for the save, which needs the
 * QuorinService made in the constructor.
 */
#pragma once
// Direct workforce by GSD as a stand-alone window (Chinese texts only).
#include "platform/data/clientdataset.h"
#include "platform/data/connection.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmline_wf; }

class Tfrmline_wf : public TForm {
    Q_OBJECT
public:
    explicit Tfrmline_wf(QWidget* parent = nullptr);
    ~Tfrmline_wf() override;

    Ui::Tfrmline_wf* ui;
    ClientDataSet* tblline_wf;
    DataSource* DataSource1;
    QuorinServicePtr QuorinService;

    void SpeedButton1Click();      // 保存
    void tblline_wfAfterOpen(ClientDataSet& ds);
    void tblline_wfq01change(Field& f);
    void tblline_wfAfterPost(ClientDataSet& ds);

protected:
    void FormShow() override;
};

extern FormVar<Tfrmline_wf> frmline_wf;
