#pragma once
// Kesto Notepad: dated notes on the open notice, one panel per note, newest
// first; the sender (or ADMIN) edits and deletes a note; a note can be mailed.
#include "app/delivery/noticecontext.h"
#include "delivery/notepad/notepadopen.h"
#include "platform/ui/forms.h"

class ClientDataSet;
class DataSource;
class DBCtrlGrid;
class QLabel;

class Tfrmkesto_notepad : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkesto_notepad(QWidget* parent = nullptr);
    ClientDataSet* Query1 = nullptr;
    DataSource* DataSource1 = nullptr;
    DBCtrlGrid* DBCtrlGrid1 = nullptr;
    QLabel* Label3 = nullptr;   // counts of styles and POs

    void BitBtn2Click();   // Create
    void BitBtn8Click();   // Edit
    void BitBtn9Click();   // Save
    void BitBtn6Click();   // Send Email
    void Delete1Click();
    void DBComboBox2Change();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;

private:
    int noticeSeq() const;
    QString noticeNumber() const;
    bool mayChange() const;
    void setEditing(bool on);
    void Query1NewRecord();
    void Query1AfterPost();
};

extern FormVar<Tfrmkesto_notepad> frmkesto_notepad;
