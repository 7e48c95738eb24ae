#pragma once
// The GAI notepad analysis: for a plant, workshop or line and a period, how
// often each 850 cause was recorded and what it cost in section hours,
// workforce and machines, counted by the server into tbl_gai_notepad_tmp
// under a run stamp and printed.
#include "app/analysis/analysissetups.h"
#include "platform/ui/forms.h"

#include <QDateTime>

class ClientDataSet;
class Report;
namespace Ui { class Tfrmgainotepadanalysis; }

// True when the analysis takes the Chinese descriptions (sp_notepad_analysis_chn):
// not for KB or a KB workshop, else for a line below "T080" or above "T110"
// (text order; no line counts as below).
bool NotepadAnalysisChinese(const QString& factory, const QString& workshop, const QString& line);

class Tfrmgainotepadanalysis : public TForm, public SetUpBy<DateRangeSetUp> {
    Q_OBJECT
public:
    void applySetUp(const DateRangeSetUp& s) override;
    explicit Tfrmgainotepadanalysis(QWidget* parent = nullptr);
    ~Tfrmgainotepadanalysis() override;
    Ui::Tfrmgainotepadanalysis* ui;

    ClientDataSet* Query1;     // the run's rows
    ClientDataSet* Query2;     // the procedure, the line list
    Report* ppReport1;
    QDateTime runStamp() const { return tm_; }

    void ComboBox3Enter();
    void BitBtn1Click();       // Preview

protected:
    void FormClose(CloseAction& action) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildReport();
    void detailBeforePrint();
    QDateTime tm_;
};

extern FormVar<Tfrmgainotepadanalysis> frmgainotepadanalysis;
