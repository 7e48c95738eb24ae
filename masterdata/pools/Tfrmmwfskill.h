#pragma once
// Skills of the mobile pool's current member, on the pool form's datasets.
#include "platform/ui/forms.h"

namespace Ui { class Tfrmmwfskill; }

class Tfrmmwfskill : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmwfskill(QWidget* parent = nullptr);
    ~Tfrmmwfskill() override;
    Ui::Tfrmmwfskill* ui;
    QString printToFile;
    QString lastReportFile;
    void bind();          // header and grid on the pool form's sources
public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void printReport(const QString& pdfFile);
protected:
    void FormClose(CloseAction& action) override;
};

extern FormVar<Tfrmmwfskill> frmmwfskill;
