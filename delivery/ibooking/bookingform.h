#pragma once
// What the customers' inspection-booking forms have in common: the notice
// header, the grid on the notice's booking rows, the bound save of a posted
// row, the printed booking form and the customer's sheet built in code.
// Each customer's form gives its layout and adds its own header controls.
#include "app/delivery/noticecontext.h"
#include "platform/data/sqltext.h"
#include "platform/data/writedescription.h"
#include "platform/ui/forms.h"

#include <QList>
#include <QPair>
#include <QString>
#include <vector>

class ClientDataSet;
class DataGrid;
class DataPipeline;
class DataSource;
class QHBoxLayout;
class QVBoxLayout;
class Report;
class ReportBand;

enum class BookingGrid { Hidden, Edit, Shaded, ReadOnly };

struct BookingColumn {
    const char* field;
    const char* title;          // levels split at "|"
    BookingGrid grid;
    const char* format = nullptr;
};

// How a field is written into its sheet cell (always as text).
enum class BookingCell {
    Text,          // as stored
    Qty,           // the number, "0" when empty
    QtyOrBlank,    // the number, empty when empty
    Date,          // the layout's date format
    Stamp,         // "yy/MM/dd, hh.nn"
    ProjectJob,    // j_no, and "/" j2_job when there is one
    Blank,         // an empty cell (styled with the row)
};

struct BookingSheetCell {
    const char* column;         // "A" .. "AE"
    const char* field;
    BookingCell kind;
    const char* heading;        // our heading above the data
};

struct BookingPrintColumn {
    const char* field;          // empty: a blank column
    double width;               // millimetres before scaling
    const char* format;
    bool number;
    const char* heading;        // "\n" stacks words
};

struct BookingLayout {
    const char* formClass;
    const char* caption;
    const char* table;
    const char* gridIndex;
    std::vector<BookingColumn> grid;
    bool enterMovesOn;
    // The customer's sheet.
    const SqlText* sheetRows;
    int firstRow;               // 1-based, as the spreadsheet counts
    const char* dateFormat;
    std::vector<BookingSheetCell> cells;
    bool styledCells;           // font size 9 and drawn edges on every data cell
    // The printed booking form.
    const char* reportName;
    const char* title;
    bool landscape;
    std::vector<BookingPrintColumn> print;
    const char* previewNeeds;   // a field of the current row that must hold a value ("" none)
    const char* textsKey;       // settings key of the agent's and plant's lines above the columns
    const char* textsDefault;
    const char* noteKey;        // settings key of the lines below the rows ("" none)
    const char* noteDefault;
    const char* totalCaption;   // before the total of qty below the rows ("" none)
};

class BookingForm : public TForm, public NoticeBound {
    Q_OBJECT
public:
    BookingForm(const BookingLayout& layout, const WriteDescription& write, QWidget* parent = nullptr);

    ClientDataSet* Query1 = nullptr;    // the notice's booking rows
    ClientDataSet* Query2 = nullptr;    // the rows of the sheet
    DataSource* DataSource1 = nullptr;
    DataGrid* DBGridEh1 = nullptr;
    DataPipeline* pipeline = nullptr;
    Report* report = nullptr;

    void BitBtn1Click();   // Save
    void BitBtn2Click();   // Preview
    void BitBtn3Click();   // Export

    // The sheet of these rows written to `file`: our title and headings above
    // the customer's cells. False with the reason in *error.
    static bool writeSheet(const BookingLayout& layout, ClientDataSet& rows,
                           const QList<QPair<QString, QString>>& headerCells, const QString& title,
                           const QString& file, QString* error);
    // The name a chosen file is saved under: as chosen when it holds "XLS" in
    // any case (a ".xls" ending becomes ".xlsx"), else with ".xlsx" added.
    static QString sheetFileName(const QString& chosen);
    // "B11" -> (row 10, column 1), both from 0.
    static QPair<int, int> cellAt(const QString& ref);
    static QString cellText(const BookingLayout& layout, const BookingSheetCell& cell, ClientDataSet& rows);

protected:
    void FormClose(CloseAction& action) override;
    // Values of the saved row the screen completes (empty dates and the like).
    virtual void completeRow(QVariantMap& row) { Q_UNUSED(row); }
    // The report's own labels set just before it prints.
    virtual void fillLabels() {}
    // Detail texts the form sets itself on each row.
    virtual void detailPrint() {}
    // Labels of the form's own in the report header (name, caption), one line each.
    virtual QList<QPair<QString, QString>> headerLabels() const { return {}; }
    // Header cells of the sheet ("B11", text).
    virtual QList<QPair<QString, QString>> sheetHeaders() { return {}; }
    // A grid on the rows with the layout's columns (ZORO shows two).
    DataGrid* makeGrid(const QString& name);
    void setLabel(const QString& name, const QString& caption);
    // A field of the notice the rows belong to (kesto, tplant, exfty, wk).
    QVariant notice(const char* field);
    int noticeSeq() const;

    const BookingLayout& layout_;
    QHBoxLayout* headerRow = nullptr;   // the notice texts; forms add their controls after them
    // Small screens: the header row, complete, wraps onto further lines (headerRow is gone after).
    void wrapHeaderRow();
    QVBoxLayout* body = nullptr;

private:
    void buildReport();
    void Query1AfterPost();
    const WriteDescription& write_;
};

// Typed columns of a booking table: an empty text stays null, so that a row
// nobody typed on is still one the booking procedure may remove.
void bookingTexts(WriteDescription& w, const QStringList& names);
void bookingDates(WriteDescription& w, const QStringList& names);
// An emptied inspection date is written as today's.
void bookingTodayWhenEmpty(QVariantMap& row, const char* field);

// The date box and version box that ZORO, ZEZO and RAZI show in their header.
class DateEdit;
class QLineEdit;
struct BookingDateVersion {
    DateEdit* date = nullptr;
    QLineEdit* version = nullptr;
    void add(QWidget* form, QHBoxLayout* row, const char* dateCaption);
    QString dateText(const QString& format) const;   // empty when no date
    QString versionText() const;                     // "0.0"
    // The advice sheets' date, version, week and notice cells at these
    // references; week and notice from the current row.
    QList<QPair<QString, QString>> adviceHeaders(ClientDataSet& rows, const QStringList& refs) const;
};

// ZEZO's and RAZI's advice: a date and version box in the header, the date,
// version, week and notice printed and written into the sheet, and an
// emptied inspection date saved as today's.
struct BookingAdviceTexts {
    const char* dateLine;      // %1 the date, %2 the version
    const char* dateFormat;
    const char* weekLine;      // %1 the week, %2 the notice
    QStringList sheetCells;    // the date, version, week and notice cells
};

class BookingAdviceForm : public BookingForm {
    Q_OBJECT
public:
    BookingAdviceForm(const BookingLayout& layout, const WriteDescription& write, const BookingAdviceTexts& texts,
                      QWidget* parent = nullptr);
    BookingDateVersion box;

protected:
    void completeRow(QVariantMap& row) override;
    void fillLabels() override;
    QList<QPair<QString, QString>> headerLabels() const override;
    QList<QPair<QString, QString>> sheetHeaders() override;

private:
    const BookingAdviceTexts& texts_;
};
