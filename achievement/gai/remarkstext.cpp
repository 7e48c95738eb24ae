/*
 * Drives the remarks checklist from one column table, describes how checklist and cause rows are
 * written, and builds and splits the remarks text. The write descriptions are built from that
 * table on first use and shared afterwards. The text functions agree on "~" as the mark before
 * each piece: the builder drops the leading one, and the splitter cuts at the first that remains.
 */
#include "achievement/gai/remarkstext.h"

#include "platform/data/writedescription.h"

#include <QStringList>
#include <cmath>

namespace {

// The names go into the write description as they stand and in this order, so they must match the
// columns of both checklist tables. The numbers b2t01 to b2t29 outnumber the flags b201 to b220,
// so a count can't be paired with a flag by its suffix. A column added here also enters the
// whole-row statement.
const ChecklistColumn kChecklistColumns[] = {
    {"a01", ChecklistColumn::Flag, "C1) 指針過高(+20.01%以外)"},
    {"a02", ChecklistColumn::Flag, "C2) 指針過低(-10.01%以外)"},
    {"a03", ChecklistColumn::Flag, "轉色"},
    {"a04", ChecklistColumn::Flag, "轉款"},
    {"at01", ChecklistColumn::Number, ""},
    {"at02", ChecklistColumn::Number, ""},
    {"at03", ChecklistColumn::Number, ""},
    {"at04", ChecklistColumn::Number, ""},
    {"b01", ChecklistColumn::Flag, "A) GAI achieved target 指針值達標(0% to +5%)"},
    {"b02", ChecklistColumn::Flag, "C) GAI lower than target 指針值不達標(0% lower)"},
    {"b03", ChecklistColumn::Flag, "D) No output at present 暫無產量數"},
    {"b201", ChecklistColumn::Flag, "欠裁片供應"},
    {"b202", ChecklistColumn::Flag, "欠副料供應"},
    {"b203", ChecklistColumn::Flag, "主料品質問題"},
    {"b204", ChecklistColumn::Flag, "副料品質問題"},
    {"b205", ChecklistColumn::Flag, "裁片品質問題"},
    {"b206", ChecklistColumn::Flag, "翻查"},
    {"b207", ChecklistColumn::Flag, "返工"},
    {"b208", ChecklistColumn::Flag, "請假"},
    {"b209", ChecklistColumn::Flag, "缺席"},
    {"b210", ChecklistColumn::Flag, "找斷針"},
    {"b211", ChecklistColumn::Flag, "拉員人數不足"},
    {"b212", ChecklistColumn::Flag, "完成尾數"},
    {"b213", ChecklistColumn::Flag, "補車少數"},
    {"b214", ChecklistColumn::Flag, "拉員對該款式普遍并不熟練"},
    {"b215", ChecklistColumn::Flag, "修車影響"},
    {"b216", ChecklistColumn::Flag, "修衣車馬達影響"},
    {"b217", ChecklistColumn::Flag, "等待機修人員修車"},
    {"b218", ChecklistColumn::Flag, "衣車輔助設備不良"},
    {"b219", ChecklistColumn::Flag, "實際工序與DEZAD差異(導致效率偏低)"},
    {"b220", ChecklistColumn::Flag, "實際工時與DEZAD差異(導致效率偏低)"},
    {"b2t01", ChecklistColumn::Number, ""}, {"b2t02", ChecklistColumn::Number, ""},
    {"b2t03", ChecklistColumn::Number, ""}, {"b2t04", ChecklistColumn::Number, ""},
    {"b2t05", ChecklistColumn::Number, ""}, {"b2t06", ChecklistColumn::Number, ""},
    {"b2t07", ChecklistColumn::Number, ""}, {"b2t08", ChecklistColumn::Number, ""},
    {"b2t09", ChecklistColumn::Number, ""}, {"b2t10", ChecklistColumn::Number, ""},
    {"b2t11", ChecklistColumn::Number, ""}, {"b2t12", ChecklistColumn::Number, ""},
    {"b2t13", ChecklistColumn::Number, ""}, {"b2t14", ChecklistColumn::Number, ""},
    {"b2t15", ChecklistColumn::Number, ""}, {"b2t16", ChecklistColumn::Number, ""},
    {"b2t17", ChecklistColumn::Number, ""}, {"b2t18", ChecklistColumn::Number, ""},
    {"b2t19", ChecklistColumn::Number, ""}, {"b2t20", ChecklistColumn::Number, ""},
    {"b2t21", ChecklistColumn::Number, ""}, {"b2t22", ChecklistColumn::Number, ""},
    {"b2t23", ChecklistColumn::Number, ""}, {"b2t24", ChecklistColumn::Number, ""},
    {"b2t25", ChecklistColumn::Number, ""}, {"b2t26", ChecklistColumn::Number, ""},
    {"b2t27", ChecklistColumn::Number, ""}, {"b2t28", ChecklistColumn::Number, ""},
    {"b2t29", ChecklistColumn::Number, ""},
    {"b04", ChecklistColumn::Flag, "B) GAI higher than target 指針值偏高(+5% higher)"},
    {"b401", ChecklistColumn::Flag, "機員配合現場LB"},
    {"b402", ChecklistColumn::Flag, "浮員打散樽頸"},
    {"b403", ChecklistColumn::Flag, "拉員對該款式普遍熟練"},
    {"b404", ChecklistColumn::Flag, "前工序幫忙后工序"},
    {"b405", ChecklistColumn::Flag, "新輔助設備改良"},
    {"b406", ChecklistColumn::Flag, "實際工序與DEZAD差異(導致效率偏高)"},
    {"b407", ChecklistColumn::Flag, "實際工時與DEZAD差異(導致效率偏高)"},
    {"b4t01", ChecklistColumn::Number, ""}, {"b4t02", ChecklistColumn::Number, ""},
    {"b4t03", ChecklistColumn::Number, ""}, {"b4t04", ChecklistColumn::Number, ""},
    {"c01", ChecklistColumn::Flag, "節日假期"},
    {"c02", ChecklistColumn::Flag, "消防演習"},
    {"dt01", ChecklistColumn::Note, "達標行動誌(內容輸入)     "},
};

// Each column named here must also be in the table above. The flags a03 and a04 have no class box.
const ClassBox kClassBoxes[] = {
    {"chka01", "a01"}, {"chka02", "a02"}, {"chkb01", "b01"}, {"chkb02", "b02"}, {"chkb03", "b03"}, {"chkb04", "b04"},
};

// Both schemes share one column set, so only the table name differs between the two descriptions.
WriteDescription checklistWrite(const QString& table)
{
    WriteDescription d(table);
    d.key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("dt1"), WriteType::Date);
    for (const ChecklistColumn& c : kChecklistColumns) {
        const QString n = QString::fromLatin1(c.name);
        switch (c.kind) {
        case ChecklistColumn::Flag: d.flag(n, 0); break;
        case ChecklistColumn::Number: d.number(n, 0.0); break;
        case ChecklistColumn::Note: d.text(n, QString()); break;
        }
        // Takes no column name, so it has to follow directly on the column it marks; the three
        // keys are added before the loop and stay without it.
        d.updateOnly();
    }
    return d;
}

// Delphi's picture rounding: halves away from zero.
QString pictureFixed(double v, int places)
{
    // Rounding comes before formatting because a formatter given 2.5 with no places would yield
    // "2"; here it gives "3", and -2.5 gives "-3".
    const double f = std::pow(10.0, places);
    return QString::number(std::round(v * f) / f, 'f', places);
}

} // namespace

std::span<const ChecklistColumn> ChecklistColumns() { return kChecklistColumns; }
std::span<const ClassBox> ClassBoxes() { return kClassBoxes; }

QString ChecklistTable(bool spe)
{
    return spe ? QStringLiteral("line_shjs_remarks1_sp") : QStringLiteral("line_shjs_remarks1");
}

const WriteDescription& ChecklistWrite(bool spe)
{
    // Both descriptions are built on the first call, whichever scheme is asked for, and live until
    // the program ends, so callers may keep the reference.
    static const WriteDescription sp = checklistWrite(ChecklistTable(true));
    static const WriteDescription plain = checklistWrite(ChecklistTable(false));
    return spe ? sp : plain;
}

const WriteDescription& CauseRowWrite()
{
    // The lambda runs once, which lets the description be put together in several steps and still
    // be const.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("line_shjs_remarks_new1"));
        // Besides line, seq and day the key holds spe and rseq, so one day can have many cause
        // rows in each scheme.
        w.key(QStringLiteral("pline"), WriteType::Text)
            .key(QStringLiteral("seq"), WriteType::Integer)
            .key(QStringLiteral("dt1"), WriteType::Date)
            .key(QStringLiteral("spe"), WriteType::Text, QString())
            .key(QStringLiteral("rseq"), WriteType::Integer);
        w.integer(QStringLiteral("opt"), QVariant()).updateOnly();
        for (const char* n : {"rs", "rsbl", "js", "jsbl"}) w.number(QString::fromLatin1(n), QVariant()).updateOnly();
        w.text(QStringLiteral("oth"), QString()).updateOnly();
        w.flag(QStringLiteral("wip1"), 0).updateOnly();
        w.flag(QStringLiteral("cmp1"), 0).updateOnly();
        w.flag(QStringLiteral("chk"), 0).updateOnly();
        w.version(QStringLiteral("upd_no"));
        return w;
    }();
    return d;
}

// Class "A" with a cause of flZb "B", yyZb "2", yyDesc "X", yyDescE "Y", rs 3 and rsbl 12.5 gives
// "A ~B2 X  Y, 3人(比率12.50%)". Captions and causes are joined in the order received, so the caller
// must sort them.
QString BuildRemarksText(const QStringList& classCaptions, const QList<RemarkCause>& causes, const QString& note)
{
    QString s;
    for (const QString& c : classCaptions) s += QLatin1Char('~') + c;
    for (const RemarkCause& c : causes) {
        s += QStringLiteral(" ~");
        // From yySeq 60 on, the typed text in oth replaces the fixed descriptions; below 60 it is
        // added at the end as a supplement. With oth empty, such a cause keeps its "~" and any
        // counts.
        const bool other = c.yySeq >= 60;
        if (!other) s += c.flZb + c.yyZb + QLatin1Char(' ') + c.yyDesc + QStringLiteral("  ") + c.yyDescE;
        else if (!c.oth.isEmpty()) s += c.flZb + c.yyZb + QLatin1Char(' ') + c.oth;
        // The ratio is shown only along with its count: a count of zero leaves out both, even when
        // rsbl holds a value.
        if (c.rs > 0) s += QStringLiteral(", ") + pictureFixed(c.rs, 0) + QStringLiteral("人(比率") + pictureFixed(c.rsbl, 2) + QStringLiteral("%)");
        if (c.js > 0) s += QLatin1Char(' ') + pictureFixed(c.js, 1) + QStringLiteral("節(比率") + pictureFixed(c.jsbl, 2) + QStringLiteral("%)");
        if (!other && !c.oth.isEmpty()) s += QStringLiteral("; 補充: ") + c.oth;
    }
    if (!note.isEmpty()) s += QStringLiteral(" ~") + note;
    // Trimming has to come first: without a class caption the text starts with " ~", and the blank
    // would hide the mark from the next test.
    s = s.trimmed();
    if (s.startsWith(QLatin1Char('~'))) s.remove(0, 1);
    // The note comes last, so it is the first to be shortened when the limit is passed.
    return s.left(kRemarksTextMax);
}

RemarksLines SplitRemarks(const QString& text)
{
    // "A ~B2 X ~note" splits into "A" and "B2 X ~note", as later marks stay in the second line. If
    // no class was ticked, the first line holds the first cause.
    const qsizetype at = text.indexOf(QLatin1Char('~'));
    if (at < 0) return {text.trimmed(), QString()};
    return {text.left(at).trimmed(), text.mid(at + 1).trimmed().left(600)};
}
