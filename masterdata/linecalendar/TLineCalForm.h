#pragma once
// What the default, adjusted and current line calendars share: the line days
// (week52) of a period filtered by plant, workshop and line, their rule set
// recomputing the edited row, the one update per posted row, the editing
// right, and the server work started from the window (F10, F11).
#include "masterdata/linecalendar/linedayrules.h"
#include "platform/data/sqltext.h"
#include "platform/ui/forms.h"

#include <QDate>

class ClientDataSet;
class DataGrid;
class DataSource;
class DateEdit;
class QComboBox;
class QMenu;
class WriteDescription;

class TLineCalForm : public TForm {
    Q_OBJECT
public:
    TLineCalForm(QWidget* parent, linecal::RuleSet rules);

    ClientDataSet* week52 = nullptr;       // the line days
    DataSource* DataSource1 = nullptr;
    ClientDataSet* ClientDataSet2 = nullptr;   // line copy

    // The form's recomputation of the current row (change handler of the triggers).
    void secttchange();
    // Writes the posted row: one update through UpdateTalvex.
    void week52AfterPost();
    // "Save": posts the row being edited or inserted.
    void BitBtn2Click();
    // "Set Standard Calendar" (F10) and "Copy from other line" (F11).
    void SetStandardCalendar1Click();
    void CopyFromOtherLine1Click();
    // "OK": prepares (where the form does) and lists the period's days.
    virtual void SpeedButton1Click() = 0;

    // From and To of "OK": the date edits, else today and 31 December.
    void period(QDate& from, QDate& to) const;
    bool editingAllowed() const { return editable_; }

    // The filters as typed (trimmed).
    QString plantText() const;
    QString shopText() const;
    QString lineText() const;
    // The prints of the "Preview Option" dialog (the calendars that have them).
    Q_INVOKABLE virtual void pre_byline_dtl() {}
    virtual void pre_byline_sum() {}
    Q_INVOKABLE virtual void pre_bywks_dtl() {}
    virtual void pre_bywks_sum() {}

protected:
    // The controls and datasets the shared handlers use (after setupUi).
    void bindCommon(QComboBox* plant, QComboBox* shop, QComboBox* line, DateEdit* from, DateEdit* to,
                    DataGrid* grid, ClientDataSet* work);
    // The update of a posted row.
    virtual const WriteDescription& rowWrite() const = 0;
    // After every save, whatever its result.
    virtual void afterSave() {}

    QString plantFilter() const;   // the plant text, "KBT" read as "KB"
    // " and line=:x<n> and tplant=:x<n+1> and tshop=:x<n+2>" for the filters given.
    SqlCriteria filters(int firstParam, const QString& alias, bool kbtAsKb) const;
    // Opens the days with the named date parameters and the filters' values
    // (made by filters(firstParam, ...)).
    void openDays(const QString& sql, const QVariantMap& dates, const SqlCriteria& c, int firstParam);
    // set_calendar for the period and the line typed.
    void prepareDays(const QDate& from, const QDate& to);
    // After opening: display formats of the percentages, change handlers.
    void attachRules(const QStringList& percentColumns);
    // The right r2: a stored false makes the grid read-only (null keeps it editable).
    void applyRight();
    // A command of the pop-up menu reached by its shortcut (hidden unless `shown`).
    QAction* command(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                     void (TLineCalForm::*handler)(), bool shown = false);
    // Refills a combo's items from the first column, keeping the text typed.
    void fillList(QComboBox* combo, const QString& sql, const QVariantList& args = {});
    // True on the window's first show only: an MDI child shown again when
    // another child closes keeps its filters.
    bool firstShow();
    // The first show's filters: the period today .. today, no workshop or
    // line (nor plant when `clearPlant`), the workshop list filled, the
    // editing right applied.
    void startFilters(bool clearPlant);

    // Entering a filter combo (the line list is refilled there); Enter in a combo runs "OK".
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void comboEntered(QComboBox* combo) { Q_UNUSED(combo); }
    bool enterRunsOk_ = true;

    QComboBox* plant_ = nullptr;
    QComboBox* shop_ = nullptr;
    QComboBox* line_ = nullptr;
    DateEdit* from_ = nullptr;
    DateEdit* to_ = nullptr;
    DataGrid* grid_ = nullptr;
    ClientDataSet* work_ = nullptr;
    linecal::RuleSet rules_;
    bool editable_ = true;
    bool recomputing_ = false;
    bool shown_ = false;
};

// The update texts of a posted line day: the default calendars' and the current calendar's.
// week52, one description (lineDayWrite); the default calendars write its head
// and differences, the current calendar its head and figures.
const WriteDescription& lineDayWrite();
const WriteDescription& defaultDayWrite();
const WriteDescription& currentDayWrite();
// The row a day is written from: the optimum falls back to the default total.
QVariantMap dayRowForWrite(const ClientDataSet& ds);
