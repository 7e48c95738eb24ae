#pragma once
// One run of the sewing-schedule print: the selection copied into the work
// table under a run stamp with its criteria bound, narrowed to the period and
// numbered in print order as it is copied (the split-QN run by the server
// procedures), counted, and laid out on a wide-line layout.
#include "board/prints/Tfrmprintschedule.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <array>

class ClientDataSet;
class WideLayoutForm;

struct ScheduleFlags {
    bool reschedule = false;   // CheckBox1  QN reschedule && transfer
    bool split = false;        // CheckBox2  split-QN run
    bool noFws = false;        // CheckBox3  no RWO factory start date
    bool skuExchange = false;  // CheckBox4
    bool toArrange = false;    // CheckBox5  QNs to be arranged
    bool merged = false;       // CheckBox6
    bool withoutBd = false;    // CheckBox7
    bool partTwo = false;      // CheckBox10
    bool st3 = false;          // chk11
    bool packing = false;      // chk12
};

struct ScheduleRequest {
    enum Mode { Preview, Pdf, Ppc };
    Mode mode = Preview;
    int dateType = 3;                  // 2..6, 7 = project
    QString dateTypeCaption;
    QDate from, to;                    // null when blank
    QString fromText, toText;
    int secondLevel = -1;              // -1 none, 0 style, 1 line
    QString secondLevelCaption;
    int flow = 0;
    QString flowCaption;
    // rqxc, qrxc, rqxc1, xc4, unbal, xc1, xc2, xc3
    std::array<bool, 8> limitOn{};
    std::array<int, 8> limitValue{};
    QString xc1Operator = QStringLiteral(">=");
    // line, project, workshop, style, plant, team, customer, product, category, impact, colour, SAH process
    QStringList fields;
    QString season;
    ScheduleFlags flags;
    ScheduleBoardValues board;
    bool boardOpen = false;
};

struct ScheduleCounts {
    QString styles, lines, customers, avgtmu;
};

class ScheduleRun {
public:
    enum Layout { Schedule, Performance, PpcPrd };
    ScheduleRun(const ScheduleRequest& q, ClientDataSet& exec);

    // The snapshot, the period narrowing and the print order.
    void snapshot();
    QDateTime stamp() const { return stamp_; }
    QString table() const { return split() ? QStringLiteral("tempshedule_sqn") : QStringLiteral("tempshedule"); }
    QString optionCode() const;
    QString statement() const { return statement_; }
    QVariantList values() const { return values_; }
    QString title(Layout layout) const;
    ScheduleCounts counts();
    // The run's rows in print order (bound :x1 = stamp()).
    QString rowsStatement() const;
    // Labels, dashboard title, line colour, sub-report and the summary's
    // efficiencies of the layout for this run.
    void fill(WideLayoutForm& layout, Layout kind, const ScheduleCounts& counts, ClientDataSet& rows,
              ClientDataSet& arranged) const;

    // The period's end: the date, or 31 December of next year when blank.
    static QDate periodEnd(const QDate& to);
    // "A"/"B" + time stamp to the millisecond in the temporary folder (never
    // an existing file), written without dialogs and opened.
    static QString writePdf(WideLayoutForm& layout, bool performance);
    static void setPdfOpener(std::function<void(const QString&)> opener);
    static void addArrangedSubReport(WideLayoutForm& layout);

private:
    bool split() const { return q_.mode != ScheduleRequest::Pdf && q_.flags.split; }
    bool english() const { return q_.mode != ScheduleRequest::Preview; }
    QString xc1Operator() const;   // one of the four, else ">="
    const ScheduleRequest& q_;
    ClientDataSet& exec_;
    QDateTime stamp_;
    QString statement_;
    QVariantList values_;
};
