#pragma once
// Wide-line layouts of the schedule and order prints: A4 landscape, one
// framed line per QN in lettered columns, built from a table of columns
// (left edge, letter, group caption, head pieces, fields with format and
// shade). One builder serves every layout; each layout is only its table.
#include "platform/report/report.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace wide {
inline const QColor green(201, 250, 214);
inline const QColor blue(175, 193, 214);
inline const QColor pink(250, 206, 199);
}

// One cell of a column: a field (or fixed text) with its display format.
struct WideField {
    QString field;               // empty: `text` printed as it stands
    QString format;              // display format ("#,0.0;-#,0.0", "mm/dd", blank zero: "0;-0;")
    QColor shade;                // invalid: none
    bool flag = false;           // a narrow flag cell before the column's value
    QString text;
    bool right = false;
    QString name;                // component name (default db_<field>)
};

struct WideColumn {
    double left = 0;             // mm from the left margin
    QString letter;
    QString group;               // caption over neighbouring columns of the same group
    QStringList head;            // pieces written top to bottom
    std::vector<WideField> fields;
    bool suppressRepeat = false; // printed once per run of equal values
    QColor shade;                // behind the whole column (blue, pink bands)
    bool outsideFrame = false;   // left of the row frame (print order, line)
    double pointSize = 6;
};

struct WideSum {
    QString field;
    QString format;
};

struct WideLayoutSpec {
    QString reportName = QStringLiteral("ppReport1");
    double marginRight = 2;
    double headBoxTop = 24.3;
    double frameLeft = 10.1;
    double frameRight = 0;       // 0: the right edge of the content
    double summaryHeight = 19.844;
    QString title;               // ppLabel59's design text
    double titlePt = 12;
    QString appName = QStringLiteral("Merovan");
    QString pageWord = QStringLiteral("頁碼: ");
    QString version = QStringLiteral("版本: 2.6.0");
    QString dateWord = QStringLiteral("打印日期 ");
    QString subtitle;            // subtitle01's design text
    QString workshopLabel = QStringLiteral("wks001");
    QStringList headerWords{QStringLiteral("客工程 "), QStringLiteral("工場區 "), QStringLiteral("拉 ")};
    bool designCaptions = false; // xx01..xx03
    bool period = true;          // subtitle01 with "從 " dt01 "到 " dt02
    std::vector<WideColumn> columns;
    std::vector<WideSum> sums;
    bool efficiencies = true;    // pjys01 under AU, pjjhl under AV
    QString avgCaption = QStringLiteral("SAH (加權平均) ");
    double avgLeft = 79.6;
    bool average = true;         // the average SAH line
};

// A report-only form: holds the layout's report and its pipeline; never shown.
class WideLayoutForm : public QWidget {
    Q_OBJECT
public:
    WideLayoutForm(const QString& name, const WideLayoutSpec& spec);
    Report* ppReport1 = nullptr;
    DataPipeline* ppBDEPipeline1 = nullptr;
    const WideLayoutSpec& spec() const { return spec_; }
    // Label texts by their names (ReportLabel components).
    void setLabel(const QString& name, const QString& text);
    QString label(const QString& name) const;
    void setLabelVisible(const QString& name, bool visible);
    // The line field of column A (ppDBText1).
    ReportDBText* lineField() const;
    // The left edge and width of the column holding `field` (false when none).
    bool cellOf(const QString& field, double* left, double* width) const;

private:
    void build();
    WideLayoutSpec spec_;
};

namespace WideLayouts {
// The schedule layout, the actual-performance layout and the PPC/PRD layout.
WideLayoutSpec schedule();      // Tfrmprint
WideLayoutSpec performance();   // Tfrmprint1
WideLayoutSpec ppcPrd();        // Tfrmprint00
// The order prints over tempshedule1.
WideLayoutSpec lastOrders();    // Tfrmprint3
WideLayoutSpec nextOrders();    // Tfrmprint4
WideLayoutSpec nextStyles();    // Tfrmprint2
}
