#pragma once
// Past Perf: a plant's past performance over the five periods as the capture
// form's "Past Perf" wrote it (NoT, CsT, NoT + CsT and the workforce at LB3
// and LB6), and its one-page print.
#include "capacity/pastcap/pastcapfigures.h"
#include "platform/ui/forms.h"

#include <QDate>
#include <QString>

namespace Ui { class Tfrmnewcap_pastperf; }
class QLabel;
class Report;

class Tfrmnewcap_pastperf : public TForm {
    Q_OBJECT
public:
    explicit Tfrmnewcap_pastperf(QWidget* parent = nullptr);
    ~Tfrmnewcap_pastperf() override;
    Ui::Tfrmnewcap_pastperf* ui;

    Report* ppReport1 = nullptr;

    void BitBtn1Click();   // Preview

    // A new run: the plant and date shown, every value label emptied.
    void start(const QString& plant, const QDate& s);
    // The label of a time class and period (0: 12 months … 4: 1 month).
    QLabel* figureLabel(pastcap::TimeClass c, int period) const;
    // The hidden workforce label of a period: 0 LB3, 1 LB6, 2 their difference.
    QLabel* workforceLabel(int column, int period) const;
    // "12 months: " … "1 month: ".
    static QString periodCaption(int period);

protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmnewcap_pastperf> frmnewcap_pastperf;
