#pragma once
// "HDL - Control and Maintain - Specific WF (by Workshop)": the specific WF of
// the factory's seven workshop slots on the head-count record; d14 their sum.
#include "platform/ui/forms.h"

#include <QStringList>

class DataSource;
namespace Ui { class Tfrmnewcap_wf_specific; }

class Tfrmnewcap_wf_specific : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_wf_specific(QWidget* parent = nullptr);
    ~Tfrmnewcap_wf_specific() override;
    Ui::Tfrmnewcap_wf_specific* ui;
    // Binds the slots to the record; captions of the seven slots (empty: the design's).
    void setUp(DataSource* record, const QStringList& captions);

public slots:
    void BitBtn1Click();   // Save

protected:
    void FormClose(CloseAction& action) override;

private:
    DataSource* record_ = nullptr;
};

extern FormVar<Tfrmnewcap_wf_specific> frmnewcap_wf_specific;
