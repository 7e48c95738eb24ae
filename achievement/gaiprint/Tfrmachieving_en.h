#pragma once
// The English edition of the daily 850 GAI and workforce deployment report: a
// report-only form, never shown. The GAI form sets the sheets' labels as
// properties, then calls printReport4 (main sheet) and printReport5
// (supplement sheet); the sheets read the GAI form's rows.
#include "platform/ui/forms.h"

#include <QHash>
#include <QPointer>

class GaiDailyReport;

class Tfrmachieving_en : public TForm {
    Q_OBJECT
public:
    explicit Tfrmachieving_en(QWidget* parent = nullptr);
    ~Tfrmachieving_en() override;

    Q_INVOKABLE void printReport4();
    Q_INVOKABLE void printReport5();
    // The sheets of the current print (null before the first).
    GaiDailyReport* sheets() const;

protected:
    void FormClose(CloseAction& action) override;

private:
    QHash<QString, QString> labels() const;
    QPointer<GaiDailyReport> sheets_;
    bool toFile_ = false;
};

extern FormVar<Tfrmachieving_en> frmachieving_en;
