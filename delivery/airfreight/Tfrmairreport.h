#pragma once
// Select Report: prints the request form's layout with project lines when
// the request has them (regenerating them once more), else the shipment
// layout, with the approval trail turned into signature lines. The "AFC
// Summary Report" choice keeps its criteria and prints nothing.
#include "platform/ui/forms.h"

#include <QStringList>

class QGroupBox;
class QRadioButton;

class Tfrmairreport : public TForm {
    Q_OBJECT
public:
    explicit Tfrmairreport(QWidget* parent = nullptr);
    QRadioButton* xh1 = nullptr;
    QRadioButton* xh2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    void xh1Click();
    void xh2Click();
    void BitBtn1Click();   // Preview

protected:
    void FormClose(CloseAction& action) override;

private:
    void afcReport();
};

extern FormVar<Tfrmairreport> frmairreport;

// The signature lines of an approval trail ("1-ANN;2-BOB;"): one line per
// stage up to the highest stage mark present, each with the user after its
// mark up to the next ";".
QStringList ApprovalLines(const QString& trail);
