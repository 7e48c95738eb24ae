#pragma once
// "1st Choice Setup": one balancing option of a factory, year and month as
// its weekly sheet. The opener sets the mode (caption, buttons and their
// texts, calendar box, editing); the handlers branch on the button texts.
#include "app/capacity/capacitysetups.h"
#include "app/capacity/capacityopen.h"
#include "platform/ui/forms.h"

namespace Ui { class Tfrmnewcap_1stchoice; }
class ClientDataSet;
class DataSource;
class QAction;
class QMenu;

class Tfrmnewcap_1stchoice : public TForm, public SetUpBy<FirstChoiceSetUp> {
    Q_OBJECT
public:
    void applySetUp(const FirstChoiceSetUp& s) override;
    explicit Tfrmnewcap_1stchoice(QWidget* parent = nullptr);
    ~Tfrmnewcap_1stchoice() override;
    Ui::Tfrmnewcap_1stchoice* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    ClientDataSet* Query3 = nullptr;
    DataSource* DataSource1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* DetailWorksheet1 = nullptr;
    QAction* OnhanddWFpresent1 = nullptr;
    QAction* Refresh1 = nullptr;
    QAction* Expand1 = nullptr;
    QAction* Collapse1 = nullptr;
    QAction* Copytonew1 = nullptr;
    QAction* DeleteBalancing1 = nullptr;

    // The mode "New Setup Option" on the option the new-option dialog made.
    static Tfrmnewcap_1stchoice* OpenNewOption(const QString& factory, int year, int month, const QString& name);

    void ComboBox2Enter();
    void ComboBox2Change();
    void SpinEdit1Change();
    void ComboBox1Change();
    void Query1AfterOpen();
    void Query1AfterPost();
    void BitBtn2Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void Refresh1Click();
    void Copytonew1Click();
    void DeleteBalancing1Click();
    void DetailWorksheet1Click();
    void OnhanddWFpresent1Click();
    void WeekHeaderClick(int week);

    // The week slots in use, as the week columns show them: 6, 5, else 4.
    int slotCount() const;
    // The loaded option for its detail views.
    FirstChoiceOption option() const;

protected:
    void FormClose(CloseAction& action) override;
    void FormShow() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setWeekHeadings();
    void applyBudgetState();
    void setWeeksEditable(bool editable);
    void setFlag(const QString& flag, bool withCalendar, int seq);
    bool writeMonthCalendar();
    void updateBalance(const QString& plant, int year, int seq, int month);
    QString factory() const;
    int year() const;
    int month() const;
    QString optionName() const;
    int currentInt(const char* field) const;
    QString currentText(const char* field) const;
    bool weeksEditable_ = true;
};

extern FormVar<Tfrmnewcap_1stchoice> frmnewcap_1stchoice;
