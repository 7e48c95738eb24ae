#pragma once
// "Capacity Planning - Action log" (the notepad): notes on capacity planning
// reviewed by filters, created, edited, printed and handed to the mail program.
#include "platform/ui/forms.h"

#include <QStringList>

namespace Ui { class Tfrmnewcap_notepad; }
class ClientDataSet;
class DataSource;
class Report;

class Tfrmnewcap_notepad : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_notepad(QWidget* parent = nullptr);
    ~Tfrmnewcap_notepad() override;
    Ui::Tfrmnewcap_notepad* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    QString mode() const;
    // The six texts handed to the mail program for the current note.
    QStringList mailArguments() const;

    void BitBtn1Click();    // Review
    void BitBtn2Click();    // Create
    void BitBtn8Click();    // Edit
    void BitBtn3Click();    // Save
    void BitBtn4Click();    // Delete
    void BitBtn9Click();    // Send Email
    void BitBtn10Click();   // Preview
    void BitBtn7Click();    // Exit (back)
    void BitBtn5Click();    // OK: the search

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setMode(const QString& mode);
    void startFilters();
    void setNotesEditable(bool on, bool lists);
    bool hasNote() const;
    void refillCustomers(class QComboBox* box, const QString& division);
    void Query1NewRecord();
    void Query1BeforePost();
    void Query1AfterPost();
    void buildReport();
    Report* ppReport1 = nullptr;
    bool newNote_ = false;   // the note being posted was new
};

extern FormVar<Tfrmnewcap_notepad> frmnewcap_notepad;
