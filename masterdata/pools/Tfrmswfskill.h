#pragma once
// Skill of Workforce: the caller's skill rows (tblswfop) of its current worker.
#include "platform/ui/forms.h"

#include <QPointer>

class ClientDataSet;
class DataSource;
namespace Ui { class Tfrmswfskill; }

class Tfrmswfskill : public TForm {
    Q_OBJECT
public:
    explicit Tfrmswfskill(QWidget* parent = nullptr);
    ~Tfrmswfskill() override;
    Ui::Tfrmswfskill* ui;
    ClientDataSet* Query1;   // pick lists
    QString printToFile;
    QString lastReportFile;

    // mode "SWF" (pool) or "SWF_P" (line form); the caller's worker and skill
    // sources and the dataset that executes the skill delete.
    static Tfrmswfskill* openFor(const QString& mode, DataSource* workers, DataSource* skills,
                                 ClientDataSet* deleter, bool canWrite);
    ClientDataSet* skills() const;
public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void printReport(const QString& pdfFile);
protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
private:
    void refreshHeader();
    QPointer<DataSource> workers_, skills_;
    QPointer<ClientDataSet> deleter_;
    bool canWrite_ = false;
    QMetaObject::Connection c1_, c2_;
};

extern FormVar<Tfrmswfskill> frmswfskill;
