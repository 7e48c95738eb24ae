#pragma once
// QN PII Control: the board's open QNs narrowed by factory, workshop, line,
// project, work order and style; the selected QNs confirmed as a combination,
// the current QN split at a halt or its SKUs exchanged with its siblings.
#include "board/boardcontext.h"
#include "platform/ui/forms.h"

namespace Ui { class TfrmQNPII; }
class ClientDataSet;

class TfrmQNPII : public TForm, public BoardBound {
    Q_OBJECT
public:
    explicit TfrmQNPII(QWidget* parent = nullptr);
    ~TfrmQNPII() override;
    Ui::TfrmQNPII* ui;
    ClientDataSet* ClientDataSet1 = nullptr;

    void ComboBox1Change();   // the filter
    void BitBtn1Click();      // Combine QNs
    void BitBtn2Click();      // Split QN
    void BitBtn3Click();      // SKU Exchange

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern FormVar<TfrmQNPII> frmQNPII;
