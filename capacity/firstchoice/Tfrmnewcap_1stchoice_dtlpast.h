#pragma once
// "Past performance (for reference)": one line's past labours (LB3, LB6),
// efficiency and SAH by product, with or without the customer; the
// customer-independent figures can go into the line worksheet's current row.
#include "app/capacity/capacitysetups.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <utility>

namespace Ui { class Tfrmnewcap_1stchoice_dtlpast; }
class ClientDataSet;
class DataSource;

class Tfrmnewcap_1stchoice_dtlpast : public TForm, public SetUpBy<PastByLineSetUp> {
    Q_OBJECT
public:
    void applySetUp(const PastByLineSetUp& s) override;
    explicit Tfrmnewcap_1stchoice_dtlpast(QWidget* parent = nullptr);
    ~Tfrmnewcap_1stchoice_dtlpast() override;
    Ui::Tfrmnewcap_1stchoice_dtlpast* ui;
    ClientDataSet* Query1 = nullptr;
    ClientDataSet* Query2 = nullptr;
    DataSource* DataSource1 = nullptr;

    // The calendar month before `today`: its first and last day.
    static std::pair<QDate, QDate> PreviousMonth(const QDate& today);
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_1stchoice_dtlpast> frmnewcap_1stchoice_dtlpast;
