#pragma once
// The GAI remarks of a QN-day: the checklist columns (one table drives the
// remarks form's controls, its loading and the whole-row statement), how the
// checklist and the cause rows are written, the remarks text built from the
// ticked class and causes, and how that text is shown on two lines.
#include <QList>
#include <QString>
#include <span>

class WriteDescription;

// One checklist column: its name, kind and the caption of its control.
struct ChecklistColumn {
    enum Kind { Flag, Number, Note };
    const char* name;
    Kind kind;
    const char* caption;   // UTF-8; empty for counts without a caption
};
// Every column of line_shjs_remarks1(_sp) but the key, in written order.
std::span<const ChecklistColumn> ChecklistColumns();
// The checklist of a scheme ("SPE": line_shjs_remarks1_sp, else line_shjs_remarks1).
QString ChecklistTable(bool spe);
// Whole-row update of the checklist, keyed pline, seq, dt1.
const WriteDescription& ChecklistWrite(bool spe);
// The cause-row write-back (line_shjs_remarks_new1) without the completion dates.
const WriteDescription& CauseRowWrite();

// The class boxes in their rule order with the checklist column each stands for.
struct ClassBox {
    const char* box;
    const char* column;
};
std::span<const ClassBox> ClassBoxes();

// A ticked cause row as the remarks text reads it.
struct RemarkCause {
    QString flZb, yyZb, yyDesc, yyDescE, oth;
    int yySeq = 0;
    double rs = 0, rsbl = 0, js = 0, jsbl = 0;
};
// The remarks text: the ticked class captions (in class order), the ticked
// causes (in yy_seq order) and the note; at most 350 characters.
QString BuildRemarksText(const QStringList& classCaptions, const QList<RemarkCause>& causes, const QString& note);
constexpr int kRemarksTextMax = 350;

// The remarks text on two lines: before the first "~" and after it (at most
// 600 characters); a text without "~" is one line (second empty).
struct RemarksLines {
    QString first, second;
};
RemarksLines SplitRemarks(const QString& text);
