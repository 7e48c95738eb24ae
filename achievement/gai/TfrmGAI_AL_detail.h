#pragma once
// "Follow up content (in seq)": one follow-up entry's text in a larger box.
#include "platform/ui/forms.h"

class DataSource;
class DBMemo;
namespace Ui { class TfrmGAI_AL_detail; }

class TfrmGAI_AL_detail : public TForm {
    Q_OBJECT
public:
    explicit TfrmGAI_AL_detail(QWidget* parent = nullptr);
    ~TfrmGAI_AL_detail() override;

    DBMemo* DBMemo1;
    void setFollowUps(DataSource* s);
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    Ui::TfrmGAI_AL_detail* ui;
};

extern FormVar<TfrmGAI_AL_detail> frmGAI_AL_detail;
