#pragma once
// The size breakdown windows of a split: one row per size line of the QN
// under the run's stamp, one editable quantity whose change derives the
// others, each posted row written back at once and the total handed to the
// split window.
#include "platform/ui/forms.h"

#include <QDateTime>
#include <QString>

namespace Ui { class BreakdownForm; }
class TsiLang;
class ClientDataSet;
class DataSource;
class Field;

class BreakdownForm : public TForm {
    Q_OBJECT
public:
    explicit BreakdownForm(QWidget* parent = nullptr);
    ~BreakdownForm() override;
    Ui::BreakdownForm* ui;
    TsiLang* siLang1 = nullptr;   // English, Traditional Chinese
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* ClientDataSet1 = nullptr;
    DataSource* DataSource1 = nullptr;

    // Opens the rows of the QN's run; `mark` names the split window it serves.
    void load(const QString& line, int seq, const QDateTime& stamp, const QString& mark);
    void BitBtn1Click();   // Submit

protected:
    // The window title (English, Traditional Chinese) and the buttons in the main window's language.
    void translate(const QString& title, const QString& titleZh);
    void FormClose(CloseAction& action) override;
    // The work table's rows, the editable field and its rule.
    virtual QString rowsText() const = 0;
    virtual const char* editedField() const = 0;
    virtual void fieldChanged(Field& f) = 0;
    virtual void setColumns() = 0;
    virtual void writeRow() = 0;     // the posted row to the server
    virtual void passTotal() = 0;    // the total to the split window
    virtual void submitted() {}
    void Query1AfterOpen();
    void Query1AfterPost();
    QVariant total(const QString& text);   // first column of a sum over the run
    QDateTime stamp_;
    QString line_;
    int seq_ = 0;
};

// Opens (or re-opens) the window of its kind on the QN's run.
template <class T>
T* openBreakdown(FormVar<T>& var, const QString& line, int seq, const QDateTime& stamp, const QString& mark)
{
    return OpenForm<T>(var, OpenOptions{FormOwner::None, ShowAs::Show},
                       [&](T& f) { f.load(line, seq, stamp, mark); });
}
