#pragma once
// "Notepad by Ws": the workshop notes of a factory and day.
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmnewcap_wf_notepad; }

class Tfrmnewcap_wf_notepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_wf_notepad(QWidget* parent = nullptr);
    ~Tfrmnewcap_wf_notepad() override;
    Ui::Tfrmnewcap_wf_notepad* ui;
    ClientDataSet* Query1;   // the notes (the opener loads it)
    ClientDataSet* Query2;   // the update
    DataSource* DataSource1;
    // Factory and date of the head-count record.
    void bindTo(DataSource* record);

public slots:
    void BitBtn1Click();   // Save

public:
    void Query1AfterPost();

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_wf_notepad> frmnewcap_wf_notepad;
