/*
 * Builds the halt note in code and puts all of it into the header band: a title, one row of key
 * fields, two memo boxes, and the print time with the page number. Positions are fixed numbers, so
 * a changed height or offset has to be checked against the elements below it.
 */
#include "board/qnops/qnhaltprint.h"

#include "platform/report/report.h"

namespace QnHaltPrint {

void preview(const QVariantMap& qn, const QString& instruction, const QString& reason)
{
    Report r(nullptr, QStringLiteral("ppReport1"));
    r.PaperSize = QPageSize::A4;
    r.Passes = PassSetting::OnePass;
    ReportBand* h = r.Header();
    // The lowest elements start at 230 and are 5 high, so they end at 235 within the band's 250.
    h->Height = 250;
    auto* title = h->add<ReportLabel>(QStringLiteral("ppLabel1"), 0, 0, 190, 8);
    title->Caption = QStringLiteral("QN Halt - Instruction / Reason");
    title->Font.setPointSize(14);
    title->Font.setBold(true);
    const std::pair<const char*, const char*> items[] = {{"Line ", "pline"}, {"Project ", "j_no"}, {"WO # ", "j2_job"},
                                                         {"RWO # ", "rwo"},  {"QN # ", "fccs"},    {"Qty ", "scqty"}};
    double x = 0;
    int n = 0;
    // A caption takes 14 and its value 18, which gives the step of 32: the fifth pair, "QN # ",
    // starts at 4 * 32 = 128. The counter rises at the caption, so caption and value share a
    // number. A field that qn lacks prints as empty text.
    for (auto [caption, field] : items) {
        auto* c = h->add<ReportLabel>(QStringLiteral("ppLabelC%1").arg(++n), x, 12, 14, 5);
        c->Caption = QString::fromLatin1(caption);
        auto* v = h->add<ReportLabel>(QStringLiteral("ppLabelV%1").arg(n), x + 14, 12, 18, 5);
        v->Caption = qn.value(QString::fromLatin1(field)).toString();
        x += 32;
    }
    // The box starts 6 below its caption and is 90 high. With top 22 it spans 28 to 118, clear of
    // the next caption at 124; that one's box ends at 220, above the print line at 230.
    auto memo = [h](const char* name, const char* caption, double top, const QString& text) {
        auto* c = h->add<ReportLabel>(QStringLiteral("ppLabel%1").arg(QString::fromLatin1(name)), 0, top, 40, 5);
        c->Caption = QString::fromLatin1(caption);
        auto* m = h->add<ReportMemo>(QStringLiteral("ppMemo%1").arg(QString::fromLatin1(name)), 0, top + 6, 190, 90);
        m->Lines = text.split(QLatin1Char('\n'));
    };
    memo("1", "Instruction: - ", 22, instruction);
    memo("2", "Reason: - ", 124, reason);
    auto* printed = h->add<ReportLabel>(QStringLiteral("ppLabelP"), 0, 230, 25, 5);
    printed->Caption = QStringLiteral("Printed On ");
    auto* when = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable1"), 25, 230, 45, 5);
    when->VarType = ReportSystemVariable::PrintDateTime;
    when->DisplayFormat = QStringLiteral("yyyy-MM-dd hh:nn:ss");
    auto* page = h->add<ReportLabel>(QStringLiteral("ppLabelG"), 150, 230, 15, 5);
    page->Caption = QStringLiteral("Page  ");
    auto* no = h->add<ReportSystemVariable>(QStringLiteral("ppSystemVariable2"), 165, 230, 15, 5);
    no->VarType = ReportSystemVariable::PageNo;
    r.Print();
}

} // namespace QnHaltPrint
