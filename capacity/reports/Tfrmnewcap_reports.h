#pragma once
// CP - Reports preview & print: the launcher of the capacity-planning reports
// (order-based ones refused while the CWO synchronisation runs) and the print
// of the open items of the action log.
#include "platform/ui/forms.h"

#include <QColor>
#include <QDate>

namespace Ui { class Tfrmnewcap_reports; }
class AdoQuery;
class ClientDataSet;
class DataPipeline;
class QMenu;
class Report;

class Tfrmnewcap_reports : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_reports(QWidget* parent = nullptr);
    ~Tfrmnewcap_reports() override;
    Ui::Tfrmnewcap_reports* ui;

    ClientDataSet* Query2 = nullptr;
    AdoQuery* qry1 = nullptr;          // action-log rows (maker database)
    AdoQuery* qry2 = nullptr;          // the urgent flags, the reason texts
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;       // action log
    QMenu* PopupMenu1 = nullptr;

    void BitBtn11Click();
    void BitBtn5Click();
    void BitBtn1Click();
    void BitBtn12Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn16Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void CPanalysisreportforSCmeeting1Click();
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand1BeforePrint();

protected:
    void FormClose(CloseAction& action) override;

private:
    bool synchronising();
    void buildActionLogReport();
};

extern FormVar<Tfrmnewcap_reports> frmnewcap_reports;

// How the reason code of a follow-up prints by its item's target date.
struct ReasonCodeLook {
    QColor colour;
    bool bold = false;
    bool operator==(const ReasonCodeLook&) const = default;
};
ReasonCodeLook ActionReasonCodeLook(const QDate& target, const QDate& today);
