/*
 * Holds what the front-phase forms have in common: the team name behind a caption, the core-tech
 * arithmetic, the descriptions of how three tables are written, and helpers that build reports.
 * The figures from CoreTechRow are stored with the day's row, and CoreTechEffTotal later works
 * back from their sums. The write descriptions are registered by name in registerFrontPhaseWrites
 * and also serve direct saves.
 */
#include "analysis/frontphase/frontphase.h"

#include "platform/data/writeregistry.h"
#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"

QString FrontTeamName(const QString& caption)
{
    // The first part found in the caption wins, and the match is case-sensitive. "PP - Strap
    // Making Team" contains "Strap Making" and gives "Strap Making Team". The names must equal the
    // stored ws values, since queries compare them exactly.
    static const struct {
        const char* part;
        const char* team;
    } teams[] = {{"Bonding", "Front Phase Bonding Team"},
                 {"Strap Making", "Strap Making Team"},
                 {"Pad Print", "Pad Print and Welding Team"},
                 {"Front Phase Stitching", "Front Phase Stitching Team"}};
    for (const auto& t : teams)
        if (caption.contains(QLatin1String(t.part)))
            return QString::fromLatin1(t.team);
    return QString();
}

CoreTechFigures CoreTechRow(const QVariant& csect, double xjs, const QVariant& sjcl, double dj)
{
    // With csect 8, xjs 50, sjcl 360 and dj 0.2, t is 400 and o is 360, giving xc -40, eff 90 and
    // je 72. An empty csect makes t 0, so xc is the whole output and eff stays 0 instead of
    // dividing by zero.
    const double t = csect.isNull() ? 0.0 : csect.toDouble() * xjs;
    const double o = sjcl.isNull() ? 0.0 : sjcl.toDouble();
    return {o - t, t > 0 ? o * 100 / t : 0.0, dj * o};
}

QString CoreTechEffTotal(const QVariant& x1, const QVariant& x2)
{
    const QString zero = QStringLiteral("0.00");
    if (x1.isNull())
        return zero;
    // x2 is the sum of xc, that is output less target, so subtracting it from the output gives the
    // target back: 360 - (-40) = 400, and the result is "90.00".
    const double out = x1.toDouble(), target = out - x2.toDouble();
    return target > 0 ? FormatFloat(zero, out * 100 / target) : zero;
}

const WriteDescription& FrontWsWrite()
{
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblshedule_ws"));
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("ws"), WriteType::Text);
        w.date(QStringLiteral("ws_aksrq")).date(QStringLiteral("ws_awcrq"));
        w.flag(QStringLiteral("lck"), QVariant()).date(QStringLiteral("lckksrq")).date(QStringLiteral("lckwcrq"));
        return w;
    }();
    return d;
}

const WriteDescription& FrontWsDetailWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tblshedule_ws_detail"));
        // dseq is part of the key because one team QN has many rows; the date is an ordinary
        // column and can be changed on a saved row.
        w.key(QStringLiteral("ws"), WriteType::Text)
            .key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer);
        w.date(QStringLiteral("dt")).integer(QStringLiteral("qty"), 0).text(QStringLiteral("marks"), QString());
        return w;
    }();
    return d;
}

const WriteDescription& CoreTechWrite()
{
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbl_coretech_d"));
        // Here dt belongs to the key, so a changed date addresses another row.
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dseq"), WriteType::Integer)
            .key(QStringLiteral("dt"), WriteType::Date);
        w.text(QStringLiteral("zb"), QString()).text(QStringLiteral("xm"), QString());
        // xc, eff and je are stored, not worked out on reading; the report sums use the stored
        // values, so they must be recalculated whenever csect or sjcl changes.
        for (const char* n : {"csect", "sjcl", "xc", "eff", "je", "sh1", "sh2", "sh3", "sh4", "sh5", "zsh"})
            w.number(QString::fromLatin1(n), 0.0);
        w.text(QStringLiteral("bz"), QString());
        return w;
    }();
    return d;
}

void registerFrontPhaseWrites()
{
    // Team rows and core-tech days are made by the procedures; the forms update them.
    WriteRegistry::addUpdating(QStringLiteral("frontphase.team"), &FrontWsWrite, {QStringLiteral("*")},
                               {{QStringLiteral("acol"), QStringLiteral("01")},
                                {QStringLiteral("ordline"), 1},
                                {QStringLiteral("sopno"), QStringLiteral("S")}});
    // Output rows are created in the daily output window itself, hence add and not addUpdating.
    WriteRegistry::add(QStringLiteral("frontphase.output"), &FrontWsDetailWrite, {}, {}, true);
    WriteRegistry::addUpdating(QStringLiteral("frontphase.coretech"), &CoreTechWrite, {QStringLiteral("*")});
}

Report* FrontReport(QObject* owner, const char* name, const char* pipeline, DataSource* source,
                    QPageLayout::Orientation orientation)
{
    auto* pipe = new DataPipeline(owner, QString::fromLatin1(pipeline));
    pipe->setDataSource(source);
    auto* r = new Report(owner, QString::fromLatin1(name));
    r->Orientation = orientation;
    r->setPipeline(pipe);
    return r;
}

ReportLabel* FrontTitle(Report* r, const QString& name, const QString& caption, double top)
{
    ReportLabel* title = r->Header()->addLabel(name, caption, 0, top, r->contentWidth(), 8);
    title->Font = QFont(QStringLiteral("Arial"), 14, QFont::Bold);
    title->Alignment = TextAlign::Center;
    return title;
}

void FrontHeads(const BandColumns& cols, ReportBand* h, std::initializer_list<const char*> heads, double top,
                const ColumnLook& look)
{
    size_t i = 0;
    for (const char* head : heads) {
        // "Plan|Qty" in the first column gives head0_0 at top and head0_1 4 mm lower. An empty
        // part prints nothing but keeps its line, so "|Qty" sits on the second line. There must be
        // no more heads than columns, as i also picks the column.
        const QStringList lines = QString::fromUtf8(head).split(QLatin1Char('|'));
        for (int line = 0; line < lines.size(); ++line)
            if (!lines[line].isEmpty())
                cols.addLabel(h, i, QStringLiteral("head%1_%2").arg(i).arg(line), lines[line], top + 4 * line, look,
                              cols.column(i).number ? TextAlign::Right : TextAlign::Left);
        ++i;
    }
}
