/*
 * Runs the order summary of a customer's season from the options held in three combo boxes and two
 * radio groups. applySetUp fills these controls and clicks Preview, which hands the options to
 * another generator, runs the season summary, or passes an order-out run to its report. The
 * summary procedures get the current time as the run's stamp, and the later steps find the run by
 * that stamp, so the procedures come first, then the label rewrite, then the opening of the
 * printed datasets. Query3 carries the single statements, so its result has to be read before its
 * next use.
 */
#include "analysis/order_summary/seasongenerator.h"

#include "analysis/order_summary/ordsum_sql.h"
#include "analysis/order_summary/seasoncodes.h"
#include "platform/data/clientdataset.h"
#include "platform/data/fbwork.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/radiogroup.h"

#include <QComboBox>
#include <QPushButton>

namespace ordsum {

// A function-local static, so the reference stays valid for the whole program and the function
// itself can stand in the variant table.
QString& stagecode()
{
    static QString code;
    return code;
}

QString& stagecode03()
{
    static QString code;
    return code;
}

namespace {
QString comboText(QWidget& f, const char* name) { return Member<QComboBox>(f, QString::fromLatin1(name)).currentText(); }
} // namespace

// Example: "Lily: Rose - red" with flag6 "B1" has its colon at 4 and its dash at 11, so the range
// is the 6 characters from position 5, trimmed to "Rose", and the item is "Lily Bra".
StyleLabels styleLabels(const QString& fmarks1, const QString& flag6)
{
    const qsizetype colon = fmarks1.indexOf(QLatin1Char(':'));
    const qsizetype dash = fmarks1.indexOf(QLatin1Char('-'));
    StyleLabels l;
    l.item = colon < 0 ? QString() : fmarks1.left(colon).trimmed();
    if (colon >= 0 && dash > colon)
        l.range = fmarks1.mid(colon + 1, dash - colon - 1).trimmed();
    // An empty flag6 gives a null character, which matches none of the letters below, so the item
    // gets no product word.
    const QChar product = flag6.isEmpty() ? QChar() : flag6.at(0);
    if (product == QLatin1Char('B'))
        l.item += QStringLiteral(" Bra");
    else if (product == QLatin1Char('K'))
        l.item += QStringLiteral(" Knicker");
    else if (product == QLatin1Char('U'))
        l.item += QStringLiteral(" Undies(Cami)");
    return l;
}

// The variant is kept by reference, so `generator` has to outlive the form.
SeasonGenerator::SeasonGenerator(QWidget* parent, const char* objectName, const Layout& layout, const Generator& generator)
    : SummaryForm(parent, objectName, layout), generator_(generator)
{
}

void SeasonGenerator::setUpControls()
{
    auto& season = Member<QComboBox>(*this, QStringLiteral("ComboBox1"));
    season.addItems(seasonCodes());
    // Adding items to an empty box selects the first one; this leaves the season unchosen.
    season.setCurrentIndex(-1);
    Member<QComboBox>(*this, QStringLiteral("ComboBox2")).addItems(customerCodes());
    auto& plant = Member<QComboBox>(*this, QStringLiteral("ComboBox3"));
    plant.addItems(plantCodes());
    plant.setCurrentText(QStringLiteral("SL"));
    FormKit::wire(this, {{"BitBtn1", &SeasonGenerator::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn3");
}

// The options copied into the controls, then Preview.
void SeasonGenerator::applySetUp(const OrderSummaryRunSetUp& s)
{
    // Spelling out the first pair gives the list its element type, to which the other two brace
    // lists convert.
    for (const auto& [name, text] : {std::pair{"ComboBox1", s.options.season}, {"ComboBox2", s.options.cust},
                                     {"ComboBox3", s.options.plant}})
        SetControlText(*this, QString::fromLatin1(name), text);
    Member<RadioGroup>(*this, QStringLiteral("rg01")).setItemIndex(s.options.source);
    Member<RadioGroup>(*this, QStringLiteral("xh1")).setItemIndex(s.options.kind);
    // The click runs BitBtn1Click at once, and that reads the options back from the controls, so
    // it has to come last.
    Member<QPushButton>(*this, QStringLiteral("BitBtn1")).click();
}

// Preview: the summary of the customer's season, or its order-out run.
void SeasonGenerator::BitBtn1Click()
{
    WaitCursor wait(CursorKind::SQLWait);
    const QString season = comboText(*this, "ComboBox1");
    const QString cust = comboText(*this, "ComboBox2");
    const QString plant = comboText(*this, "ComboBox3");
    const auto& rg01 = Member<RadioGroup>(*this, QStringLiteral("rg01"));
    const int kind = Member<RadioGroup>(*this, QStringLiteral("xh1")).ItemIndex();
    // The hand-over happens before a stamp is taken or a procedure runs, and passes on the same
    // five options.
    if (generator_.handsSall1 && cust == QLatin1String("SALL1")) {
        RunOrderSummary(OrderSummaryGenerator::Sall1, {season, cust, plant, rg01.ItemIndex(), kind});
        return;
    }
    // The source travels as the chosen button's caption, or as an empty text when none is chosen
    // (index -1). A kind other than 0 or 1 runs nothing.
    if (kind == 0) {
        summary(cust, season, plant, rg01.ItemIndex() < 0 ? QString() : rg01.Items().value(rg01.ItemIndex()));
    } else if (kind == 1) {
        // One time value serves both statements and the report; taking the time again would give a
        // different stamp, which does not belong to this run.
        const QDateTime out = QDateTime::currentDateTime();
        Query3->ExecuteWith(ordsum_sql::sql("genOut"), {out, cust, season});
        Query3->ExecuteWith(ordsum_sql::sql("genStage"), {out, cust, season});
        PrintOrderOut(generator_.out, out, cust, season);
    }
}

void SeasonGenerator::summary(const QString& cust, const QString& season, const QString& plant, const QString& source)
{
    const QDateTime tm = QDateTime::currentDateTime();
    const bool reva = cust == QLatin1String("REVA");
    const bool all = plant == QLatin1String("ALL");
    // Customers other than REVA get their procedure from the variant; REVA gets it from the plant:
    // "SL" runs genPlant with that plant, "ALL" runs genAll without one.
    if (!reva && generator_.plantProcedure)
        Query3->ExecuteWith(ordsum_sql::sql("genNew"), {tm, cust, season, plant});
    else if (!reva)
        Query3->ExecuteWith(ordsum_sql::sql("genSummary"), {tm, cust, season});
    else if (!all)
        Query3->ExecuteWith(ordsum_sql::sql("genPlant"), {tm, cust, season, plant, source});
    else
        Query3->ExecuteWith(ordsum_sql::sql("genAll"), {tm, cust, season, source});
    // The rewrite comes before Query1 and Query2 open, so that they read the run with its new
    // labels.
    if (rewrites(cust, season))
        rewriteLabels(tm);
    Query3->ExecuteWith(ordsum_sql::sql("genStage"), {tm, cust, season});
    Query3->ExecuteWith(ordsum_sql::sql("genBase"), {tm, plant, cust, season});
    Query1->OpenWith(ordsum_sql::sql("seasonItems"), {tm, tm});
    Query2->OpenWith(generator_.byDueDate ? ordsum_sql::sql("rangeRows") : ordsum_sql::sql("rangeRowsNoDue"), {tm});

    // title, date heading and time table by customer
    const QString dsc = description(cust, season);
    // The blanks around the code make this a whole-word search: in " SALL AFGH " the customer
    // "AFGH" is found, while "SALL1" or "AFG" is not.
    const bool dc = QString::fromLatin1(generator_.dcCustomers).contains(QLatin1Char(' ') + cust + QLatin1Char(' '));
    const QString quantity = dsc + QStringLiteral(" Order Summary (Quantity) - ");
    // totalsRow later reads dx001 and dx002 back to word its date count, comparing with "DC " and
    // "Del ", so these texts have to keep their trailing blank.
    QString title = quantity + cust, dx1 = QStringLiteral("SO "), dx2 = QStringLiteral("Del "), dx3 = QStringLiteral("date ");
    if (dc && !cust.isEmpty()) {
        dx1 = QStringLiteral("DC ");
        dx2 = QStringLiteral("date ");
        dx3 = QStringLiteral(" ");
    } else if (reva && !plant.isEmpty()) {
        title = quantity + QStringLiteral("VIZ - (") + plant + QLatin1Char(')');
        if (all) {
            dx2 = QStringLiteral("Season ");
            dx3 = QStringLiteral(" ");
        }
    } else if (reva) {
        title = quantity + QStringLiteral("VIZ");
    }
    setCaption("title001", title);
    setCaption("dx001", dx1);
    setCaption("dx002", dx2);
    setCaption("dx003", dx3);
    // This footer holds the time table, and its handler fills the cells only while the band is
    // visible.
    ppReport1->findChild<ReportBand*>(QStringLiteral("ppGroupFooterBand3"))->Visible = generator_.timeTable && !reva;

    // stage of the season
    Query3->OpenWith(ordsum_sql::sql("seasonStage"), {cust, season});
    // A season without a stage row gives null pointers, and the captions below then fall back to
    // the source and to "PO".
    const Field* pjc1 = Query3->IsEmpty() ? nullptr : Query3->FieldByName(QStringLiteral("pjc1"));
    const Field* jcpo = Query3->IsEmpty() ? nullptr : Query3->FieldByName(QStringLiteral("jcpo"));
    setCaption("subtitle001", QLatin1Char('(') + (pjc1 && !pjc1->IsNull() ? pjc1->AsString() : source) + QLatin1Char(')'));
    // Stored before printing, because the layout's status footer asks for a stage while the bands
    // are filled.
    generator_.stage() = jcpo && !jcpo->IsNull() ? jcpo->AsString() : QStringLiteral("PO");
    setCaption("rx001", reva ? QStringLiteral("Brand Name") : QStringLiteral("Range(Collection)"));
    setCaption("rx002", reva ? QStringLiteral("brand") : QStringLiteral("range"));
    printSeason(tm, cust, season);
}

// Whether the run's labels are rewritten: always but for customer "SALL",
// whose seasons are rewritten only below the projection bounds.
bool SeasonGenerator::rewrites(const QString& cust, const QString& season)
{
    if (generator_.bounds == Bounds::None || cust != QLatin1String("SALL"))
        return true;
    Query3->OpenWith(ordsum_sql::sql("projectionBounds"));
    const QString s4 = Query3->FieldByName(QStringLiteral("s4"))->AsString();
    // An empty s4 means that there is no projection season to stay below, so the labels are kept.
    if (generator_.bounds == Bounds::Season)
        return !s4.isEmpty() && season < s4;
    const Field* seq = Query3->FieldByName(QStringLiteral("s5"));
    // A null sequence becomes "99", which sorts above the other two-digit codes and so sets
    // practically no upper bound.
    const QString s5 = seq->IsNull() ? QStringLiteral("99") : seq->AsString();
    // The codes compare as text: with s4 "72" and s5 "81", season "71" is rewritten, "72" is not
    // because it equals s4, and "82" is not because it is above s5.
    return season < s5 && season != s4;
}

// The style item and range of every style and product code of the run, from
// its marks, in one transaction; a row without marks keeps its labels.
void SeasonGenerator::rewriteLabels(const QDateTime& tm)
{
    // Query4 drives the loop because Query3 runs the updates inside it.
    Query4->OpenWith(ordsum_sql::sql("labelRows"), {tm});
    FbWork unit(Query3->database());
    for (Query4->First(); !Query4->Eof(); Query4->Next()) {
        const Field* marks = Query4->FieldByName(QStringLiteral("fmarks1"));
        const Field* style = Query4->FieldByName(QStringLiteral("cstyle"));
        const Field* flag6 = Query4->FieldByName(QStringLiteral("flag6"));
        if (marks->IsNull() || style->IsNull() || flag6->IsNull())   // no row of the run matches a null key
            continue;
        const StyleLabels l = styleLabels(marks->AsString(), flag6->AsString());
        Query3->ExecuteWith(ordsum_sql::sql("labelUpdate"), {l.item, l.range, tm, style->AsString(), flag6->AsString()});
    }
    unit.commit();
}

QString SeasonGenerator::description(const QString& cust, const QString& season)
{
    Query3->OpenWith(ordsum_sql::sql("seasonDsc"), {cust, season});
    return Query3->IsEmpty() ? QString() : Query3->FieldByName(QStringLiteral("dsc"))->AsString();
}

} // namespace ordsum
