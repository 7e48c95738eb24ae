#pragma once
// The option controls of the capacity utilisation dialog and of its hidden
// chart form: factory, workshop, customer, style and the period (days, ISO
// weeks or months). Promoted into both forms' .ui files.
#include <QDate>
#include <QWidget>

namespace Ui { class CuOptions; }

class CuOptions : public QWidget {
    Q_OBJECT
public:
    enum Kind { Daily, Weekly, Monthly };
    explicit CuOptions(QWidget* parent = nullptr);
    ~CuOptions() override;
    Ui::CuOptions* ui;

    // Dates today, years this year, weeks this ISO week, "Weekly".
    void setDefaults(const QDate& today);
    // Chooses a period kind: its edits enabled (the week or month edits with
    // this year and week or month), the others disabled.
    void choose(Kind k, const QDate& today = QDate::currentDate());
    Kind kind() const;
    // Takes the other panel's texts, kind, dates and year/week/month values.
    void copyFrom(const CuOptions& o);

    QString factory() const;
    QString workshop() const;
};
