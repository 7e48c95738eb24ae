/*
 * Prints a commercial invoice in the layout of its customer. OpenInvoiceItems runs the layout's
 * query, one row per printed item, and BuildInvoiceReport places the labels once and attaches
 * handlers that fill them while printing. The handlers read the print setup through a pointer, so
 * one report can print again and again with different setups. The detail handler leaves the last
 * item's currency and set quantity in a shared state, from which the summary handler words the
 * total. InvoiceLayoutForm owns datasets, setup and report, and printInvoice runs the steps in
 * order.
 */
#include "shipping/invoice/invoicelayouts.h"

#include "platform/data/clientdataset.h"
#include "platform/format/formatting.h"
#include "platform/report/report.h"
#include "shipping/invoice/Tfrmkestoinvoice.h"
#include "shipping/invoice/invoice_sql.h"

#include <QApplication>
#include <memory>

FormVar<Tfrmkestoinvoice_doru> frmkestoinvoice_doru;
FormVar<Tfrmkestoinvoice_diri> frmkestoinvoice_diri;
FormVar<Tfrmkestoinvoice_zezo> frmkestoinvoice_zezo;

namespace {

QFont invArial(double pt, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

// An empty value is the empty text (not null), so that it can be bound as a key.
QString invText(ClientDataSet* q, const char* f)
{
    // A null dataset reads like an empty field. The header handler depends on this when the setup
    // names no invoice form.
    Field* x = q ? q->FindField(QLatin1String(f)) : nullptr;
    const QString v = x && !x->IsNull() ? x->AsString() : QString();
    return v.isNull() ? QStringLiteral("") : v;
}
// Null, missing and zero all give 0, so a test such as qty1 > 0 needs no null check. Where null
// has to be told apart, invIsNull is used.
double invNumber(ClientDataSet* q, const char* f)
{
    Field* x = q ? q->FindField(QLatin1String(f)) : nullptr;
    return x && !x->IsNull() ? x->AsFloat() : 0.0;
}
// A missing dataset or field counts as null as well.
bool invIsNull(ClientDataSet* q, const char* f)
{
    Field* x = q ? q->FindField(QLatin1String(f)) : nullptr;
    return !x || x->IsNull();
}
// The flag decides what an empty date prints: the invoice date falls back to today, the departure
// date stays blank.
QString invDate(ClientDataSet* q, const char* f, bool todayWhenEmpty)
{
    Field* x = q ? q->FindField(QLatin1String(f)) : nullptr;
    QDate d = x && !x->IsNull() ? x->AsDate() : QDate();
    if (IsEmptyDate(d)) {
        if (!todayWhenEmpty)
            return QString();
        d = QDate::currentDate();
    }
    return FormatDateTime(QStringLiteral("dd/MM/yyyy"), d);
}

// Values of one column over the rows of a list query, joined with ",".
QString invJoinedList(ClientDataSet* q, const SqlText& text, const QVariantList& keys)
{
    // Reads the column by position, so the query must return its value first. A null row still
    // adds an entry: A, null, B gives "A,,B".
    q->OpenWith(text, keys);
    QStringList out;
    for (q->First(); !q->Eof(); q->Next()) {
        out << (q->Fields(0)->IsNull() ? QString() : q->Fields(0)->AsString());
        // Lets the windows repaint during a long list; other event handlers may therefore run
        // between two rows.
        QApplication::processEvents();
    }
    return out.join(QLatin1Char(','));
}

// Per-print state of the bands: the last printed item's currency and set quantity.
struct InvBandState {
    // Written for each item and read once in the summary, so what counts is the last item printed.
    QString lastCurr;
    double lastQty1 = 0;
    // Starts as true, so the summary does not take an unset quantity for a set quantity.
    bool lastQty1Null = true;
};

// Suffixes of the six labels in a price slot: quantity, unit, currency, price, currency again,
// amount. A label is named by slot and suffix, so "s2p" is the price in slot 2. The position
// tables in the detail band follow this same order.
const char* const kSlotParts[] = {"q", "u", "c", "p", "d", "a"};

} // namespace

// The comparison is exact, including case, and an unknown customer gets the standard layout. Zoro
// is never returned here, so a caller that wants it has to name it itself.
InvoiceLayout InvoiceLayoutOf(const QString& cust)
{
    if (cust == QLatin1String("DORU"))
        return InvoiceLayout::Doru;
    if (cust == QLatin1String("DIRI") || cust == QLatin1String("ZIRI"))
        return InvoiceLayout::Diri;
    if (cust == QLatin1String("ZEZO"))
        return InvoiceLayout::Zezo;
    if (cust == QLatin1String("QVCP"))
        return InvoiceLayout::Qvcp;
    return InvoiceLayout::Standard;
}

// Leaves the dataset on its first row and tells whether there is something to print. An invoice
// without lines gives no row and thus false; a first row whose xh is null also counts as nothing.
bool OpenInvoiceItems(ClientDataSet& items, InvoiceLayout layout, const InvoicePrintSetup& s)
{
    // Invoice first, then plant, as the print queries expect; the list queries in the detail
    // handler take the plant first.
    const QVariantList keys{s.inv, s.plant};
    switch (layout) {
    case InvoiceLayout::Zezo:
        // Both texts return the same field names, so the rest of the code need not know which one
        // ran.
        items.OpenWith(s.assortment ? invoice_sql::sql("printZezoAsst") : invoice_sql::sql("printZezo"), keys);
        break;
    case InvoiceLayout::Diri:
        items.OpenWith(invoice_sql::sql("printDiri"), keys);
        break;
    case InvoiceLayout::Zoro:
        items.OpenWith(invoice_sql::sql("printZoro"), keys);
        break;
    // Standard, Doru and Qvcp share one query and differ only in captions, formats and visible
    // lines.
    default:
        items.OpenWith(invoice_sql::sql("printStd"), keys);
    }
    items.First();
    return !items.IsEmpty() && !items.FieldByName(QStringLiteral("xh"))->IsNull();
}

// Called once per form, before any invoice is known, so all contents are set later by the band
// handlers. These keep the pointers to the datasets and the setup, which must therefore live as
// long as the report. The report itself is created under owner.
Report* BuildInvoiceReport(QObject* owner, InvoiceLayout layout, ClientDataSet* items, ClientDataSet* lists,
                           ClientDataSet* totals, const InvoicePrintSetup* setup)
{
    auto* r = new Report(owner, QStringLiteral("ppReport1"));
    auto* pipe = new DataPipeline(r, QStringLiteral("ppDBPipeline1"));
    // The report walks the items through this pipeline, and the detail handler reads whatever row
    // is current.
    pipe->setDataSet(items);
    r->setPipeline(pipe);
    r->setMargins(6.35);
    r->DocumentTitle = QStringLiteral("COMMERCIAL INVOICE");
    const bool zoro = layout == InvoiceLayout::Zoro, diri = layout == InvoiceLayout::Diri,
               zezo = layout == InvoiceLayout::Zezo;
    // Held by both the detail and the summary handler, so it lives on after this function has
    // returned.
    auto state = std::make_shared<InvBandState>();

    // ---- header
    ReportBand* h = r->Header();
    h->Height = 84;
    // The name given here is how a handler finds the label again through Component, so a renamed
    // label must be renamed there too.
    auto hl = [h](const char* name, const QString& caption, double l, double t, double w, QFont f = invArial(8)) {
        ReportLabel* x = h->addLabel(QString::fromLatin1(name), caption, l, t, w, 4.5);
        x->Font = f;
        return x;
    };
    ReportLabel* company = hl("company001", QString(), 0, 0, 197, invArial(18, true));
    company->Alignment = TextAlign::Center;
    company->Height = 8;
    ReportLabel* address = hl("address001", QString(), 0, 9, 197, invArial(10, true));
    address->Alignment = TextAlign::Center;
    address->WordWrap = true;
    hl("title001", QStringLiteral("COMMERCIAL INVOICE"), 0, 16, 197, invArial(12, true))->Alignment = TextAlign::Center;
    h->add<ReportShape>(QStringLiteral("frame001"), 0, 23, 197, 50);
    auto* left1 = h->add<ReportMemo>(QStringLiteral("addr001"), 2, 24, 100, 22);
    left1->Font = invArial(8);
    auto* rule1 = h->add<ReportLine>(QStringLiteral("rule001"), 0, 47, 105, 0.5);
    auto* left2 = h->add<ReportMemo>(QStringLiteral("memo001"), 2, 48, 100, 24);
    left2->Font = invArial(8);
    struct HeadLine { const char* cap; const char* name; };
    const HeadLine heads[] = {{"Invoice No.  ", "inv001"},         {"Invoice Date  ", "invdt001"},
                              {"Payment Term:  ", "payterm001"},   {"Incoterm:  ", "incoterm001"},
                              {"Country of Origin:  ", "country001"}, {"Ship Mode:  ", "shpm001"},
                              {"Name of Vessel:  ", "vessel001"},  {"Departure Date:  ", "departdt001"},
                              {"Port of Loading:  ", "lport001"},  {"Port of Discharge:  ", "dport001"}};
    // Ten lines at steps of 4.8: the last starts at 24 + 9 * 4.8 = 67.2 and ends at 71.7, inside
    // the frame that runs from 23 to 73.
    double y = 24;
    for (const HeadLine& x : heads) {
        // A caption is named like its value with an "l" in front. Hiding a line means hiding both,
        // as done for shpm001 below.
        hl((QByteArray("l") + x.name).constData(), QString::fromLatin1(x.cap), 108, y, 32);
        ReportLabel* v = hl(x.name, QString(), 140, y, 56);
        if (QByteArray(x.name) == "vessel001") {
            v->Font = invArial(7);
            v->WordWrap = zezo;
        }
        if (zezo && QByteArray(x.name) == "incoterm001")
            v->Font = invArial(8);
        y += 4.8;
    }
    // Zezo prints no ship mode. The labels are hidden, not removed, because the header handler
    // still sets shpm001; the row keeps its space.
    if (zezo) {
        r->Component<ReportLabel>(QStringLiteral("lshpm001"))->Visible = false;
        r->Component<ReportLabel>(QStringLiteral("shpm001"))->Visible = false;
    }
    h->add<ReportShape>(QStringLiteral("frame002"), 0, 75, 197, 7);
    hl("h1", QStringLiteral("Item  "), 1, 76, 10, invArial(8, true));
    hl("h2", QStringLiteral("Shipping Marks  "), 11, 76, 44, invArial(8, true));
    hl("h3", QStringLiteral("Description of Goods  "), 56, 76, 63, invArial(8, true));
    hl("h4", QStringLiteral("Quantity  "), 121, 76, 24, invArial(8, true));
    hl("h5", QStringLiteral("Unit Price  "), 146, 76, 24, invArial(8, true));
    hl("h6", QStringLiteral("Amount  "), 171, 76, 26, invArial(8, true));

    // Runs long after this function has ended, so it captures pointers and flags by value and no
    // local by reference.
    h->BeforePrint = [r, setup, zoro, company, address, left1, left2, rule1] {
        // The header texts come from the invoice form's current header row, not from the item
        // query.
        ClientDataSet* q = setup->invoice ? setup->invoice->Query1 : nullptr;
        auto L = [r](const char* n) { return r->Component<ReportLabel>(QString::fromLatin1(n)); };
        L("inv001")->Caption = setup->inv;
        L("invdt001")->Caption = invDate(q, "invdt", true);
        L("payterm001")->Caption = invText(q, "payterm");
        L("incoterm001")->Caption = invText(q, "incoterm");
        L("country001")->Caption = invText(q, "country");
        L("shpm001")->Caption = invText(q, "shpm");
        L("vessel001")->Caption = invText(q, "vessel");
        L("departdt001")->Caption = invDate(q, "departdt", false);
        L("lport001")->Caption = invText(q, "lport");
        L("dport001")->Caption = invText(q, "dport");
        const QString addr = invText(q, "addr"), memo1 = invText(q, "memo1");
        // In this case the seller is read from its own table, and the own company moves from the
        // letterhead to the buyer. The address field becomes the ultimate consignee, and memo1 is
        // not printed.
        if (zoro && setup->manufacturing) {
            ClientDataSet s;
            s.OpenWith(invoice_sql::sql("seller"));
            const QString t1 = s.IsEmpty() ? QString() : invText(&s, "title001");
            const QString t2 = s.IsEmpty() ? QString() : invText(&s, "title002");
            company->Caption = t1;
            address->Caption = t2;
            left1->Lines = QStringList{QStringLiteral("Seller: ") + t1, t2, QStringLiteral("Buyer: ") + InvoiceCompanyName(),
                                       InvoiceCompanyAddress()};
            left2->Lines = QStringList{QStringLiteral("Ultimate Consignee: ") + addr};
            // The seller and buyer block is not divided from the text below; the other branch
            // turns the rule on again, since the next print may use the same report.
            rule1->Visible = false;
        } else {
            company->Caption = InvoiceCompanyName();
            address->Caption = InvoiceCompanyAddress();
            left1->Lines = addr.split(QLatin1Char('\n'));
            left2->Lines = memo1.split(QLatin1Char('\n'));
            rule1->Visible = true;
        }
    };

    // ---- detail
    ReportBand* d = r->Detail();
    // Only a starting value; the real height is set once the labelled lines are placed.
    d->Height = 72;
    auto dl = [d](const char* name, double l, double t, double w, double pt = 8) {
        ReportLabel* x = d->addLabel(QString::fromLatin1(name), QString(), l, t, w, 4);
        x->Font = invArial(pt);
        return x;
    };
    d->add<ReportLine>(QStringLiteral("line001"), 0, 0, 197, 0.5);
    ReportDBText* xh = d->addDBText(QStringLiteral("xh001"), QStringLiteral("xh"), 0, 1, 10, 4);
    xh->Alignment = TextAlign::Center;
    xh->Font = invArial(8);
    auto* marks = d->add<ReportDBMemo>(QStringLiteral("spmarks001"), 11, 1, 44, 30);
    marks->DataField = QStringLiteral("spmarks");
    marks->Font = invArial(8);
    // Marks and description grow with their text; the labelled lines move down with the
    // description.
    marks->Stretch = true;
    auto* desc = d->add<ReportDBMemo>(QStringLiteral("styledes001"), 56, 1, 63, 10);
    desc->DataField = QStringLiteral("styledes");
    desc->Font = invArial(8);
    desc->Stretch = true;
    // Zoro and Diri show several price rows per item, in three or five slots. For the other
    // layouts 0 means one price from the item row itself.
    const int slotCount = zoro ? 3 : diri ? 5 : 0;
    if (slotCount == 0) {
        dl("qty001", 121, 1, 24)->Alignment = TextAlign::Right;
        dl("upric001", 146, 1, 24)->Alignment = TextAlign::Right;
        dl("amt001", 171, 1, 26)->Alignment = TextAlign::Right;
        // Second price line, for set quantities; the handler shows it only when the item has one.
        dl("qty1001", 121, 5.5, 24)->Alignment = TextAlign::Right;
        dl("upric1001", 146, 5.5, 24)->Alignment = TextAlign::Right;
    } else {
        // Left edges and widths in the order of kSlotParts. The price, for example, starts at 148
        // and is 16 wide, so it ends at 164, just before the second currency at 165.
        const double xs[] = {119, 133, 141, 148, 165, 172}, ws[] = {13, 8, 7, 16, 7, 25};
        for (int i = 1; i <= slotCount; ++i)
            for (int k = 0; k < 6; ++k) {
                // Slot i sits at 1 + (i - 1) * 4.5, so slot 3 is at 10. The temporary text lives
                // until the end of the statement, long enough for the label to be created from it.
                ReportLabel* x = dl(QStringLiteral("s%1%2").arg(i).arg(QLatin1String(kSlotParts[k])).toLatin1().constData(),
                                    xs[k], 1 + (i - 1) * 4.5, ws[k], diri ? 6 : 7);
                if (k == 0 || k == 3 || k == 5)
                    x->Alignment = TextAlign::Right;
            }
    }
    // The labelled lines under the description.
    struct DLine { const char* cap; const char* name; };
    std::vector<DLine> dlines;
    if (zoro)
        dlines = {{"Order No.   ", "po001"},          {"Item No.   ", "item001"},      {"Season No.  ", "tstyle001"},
                  {"Warehouse Code   ", "wh001"},     {"Project No.   ", "prj001"},     {"Work Order  ", "wo001"},
                  {"Quorin Style No.   ", "art001"}, {"HS Code ", "hs001"},           {"Category  ", "cat001"},
                  {"Certificate of Origin   ", "cert001"}, {"Vol. of the goods   ", "vol001"},
                  {"Total Gross Weight   ", "gw001"},  {"Total Net Weight   ", "nw001"}};
    else {
        // Diri has no bdc001 and no tstyle001, and Zoro has no bdc001. The detail handler asks for
        // these labels only under the same conditions, which must stay in step with these lists.
        if (!diri)
            dlines = {{zezo ? "Reference No.    " : "Order No. / Ref No.    BDC#  ", "bdc001"},
                      {"Theme / Style   ", "tstyle001"}};
        const std::vector<DLine> rest = {{"P/O No. ", "po001"},          {"Item No.   ", "item001"},
                                         {"HS Code   ", "hs001"},        {"Project No.   ", "prj001"},
                                         {"Work Order  ", "wo001"},      {"Quorin Style No.   ", "art001"},
                                         {"Category  ", "cat001"},       {"Certificate of Origin   ", "cert001"}};
        dlines.insert(dlines.end(), rest.begin(), rest.end());
    }
    // Starts below the prices: the third Zoro slot ends at 14, the fifth Diri slot at 23, and the
    // second price line of the other layouts at 9.5.
    y = zoro ? 15 : diri ? 24 : 12;
    for (const DLine& x : dlines) {
        ReportLabel* c = dl((QByteArray("l") + x.name).constData(), 56, y, 28);
        const bool small = diri && (QByteArray(x.name) == "wo001" || QByteArray(x.name) == "art001");
        ReportLabel* v = dl(x.name, 84, y, 36, small ? 6 : 8);
        c->Caption = QString::fromLatin1(x.cap);
        // Caption and value both follow the description, so a long text pushes the whole block
        // down without splitting a pair.
        c->ShiftRelativeTo = desc;
        v->ShiftRelativeTo = desc;
        v->WordWrap = true;
        y += 4.2;
    }
    auto* remark = d->add<ReportMemo>(QStringLiteral("remark001"), 121, zoro ? 15 : diri ? 24 : 12, 76, 8);
    remark->Font = invArial(8);
    remark->Alignment = TextAlign::Right;
    remark->Stretch = true;
    // Fits the band to the lines placed: 13 lines for Zoro give 15 + 13 * 4.2 + 2 = 71.6, and 8
    // lines for Diri give 24 + 8 * 4.2 + 2 = 59.6.
    d->Height = y + 2;

    // Three decimals either way; Zezo and Qvcp leave out the thousands separator, so 1234.5 prints
    // as 1234.500 instead of 1,234.500.
    const QString priceFmtStd = layout == InvoiceLayout::Zezo || layout == InvoiceLayout::Qvcp
                                    ? QStringLiteral("0.000")
                                    : QStringLiteral("#,0.000;-#,0.000");
    // Set prices have three decimals for Zezo and Qvcp, and two with a thousands separator
    // elsewhere.
    const QString setPriceFmt = layout == InvoiceLayout::Zezo || layout == InvoiceLayout::Qvcp
                                    ? QStringLiteral("0.000")
                                    : QStringLiteral("#,0.00;-#,0.00");
    // Runs for each item on the same labels. Anything set for one item stays until it is set
    // again, so captions and visibility are assigned anew each time.
    d->BeforePrint = [r, items, lists, setup, layout, zoro, diri, zezo, slotCount, remark, state, priceFmtStd, setPriceFmt] {
        auto L = [r](const char* n) { return r->Component<ReportLabel>(QString::fromLatin1(n)); };
        // Switches a value together with its caption, relying on the "l" prefix.
        auto show = [&L](const char* n, bool on) {
            L(n)->Visible = on;
            L((QByteArray("l") + n).constData())->Visible = on;
        };
        const QString cstyle = invText(items, "cstyle");
        // Plant, invoice, style, as the list queries number them. A null style arrives here as
        // empty text and matches through their coalesce.
        const QVariantList keys{setup->plant, setup->inv, cstyle};
        const QString curr = invText(items, "curr");
        // Overwritten by each item, so after the last one the summary finds that item's values.
        state->lastCurr = curr;
        state->lastQty1Null = invIsNull(items, "qty1");
        state->lastQty1 = invNumber(items, "qty1");
        L("po001")->Caption = invText(items, "custpo");
        L("item001")->Caption = cstyle;
        L("hs001")->Caption = invText(items, "hscode");
        L("cat001")->Caption = invText(items, "cat");
        L("cert001")->Caption = invText(items, "cert");
        // Setting both states matters: an item with a certificate has to bring back the line that
        // an item without one has hidden.
        show("cert001", !invText(items, "cert").isEmpty());
        if (!diri)
            L("tstyle001")->Caption = invText(items, "tstyle");
        if (!diri && !zoro)
            L("bdc001")->Caption = invText(items, "bdc");
        if (zezo)
            show("cat001", false);
        if (layout == InvoiceLayout::Doru || layout == InvoiceLayout::Qvcp) {
            show("bdc001", false);
            show("tstyle001", false);
        }
        // Replaces the captions given when the band was built with the customer's own wording.
        L("lpo001")->Caption = layout == InvoiceLayout::Doru   ? QStringLiteral("P.O. No.")
                               : layout == InvoiceLayout::Diri || layout == InvoiceLayout::Qvcp
                                   ? QStringLiteral("Purchase Order")
                               : zezo ? QStringLiteral("Order No.")
                               : zoro ? QStringLiteral("Order No.   ")
                                      : QStringLiteral("P/O No. ");
        L("litem001")->Caption = layout == InvoiceLayout::Doru   ? QStringLiteral("Article No.")
                                 : layout == InvoiceLayout::Qvcp ? QStringLiteral("Style No.")
                                 : zezo || diri                  ? QStringLiteral("Item No.")
                                                                 : QStringLiteral("Item No.   ");
        QString remarks;
        if (slotCount > 0) {
            // An empty quantity marks a free slot further down, so the previous item's texts must
            // go before the rows are read.
            for (int i = 1; i <= slotCount; ++i)
                for (const char* k : kSlotParts)
                    L(QStringLiteral("s%1%2").arg(i).arg(QLatin1String(k)).toLatin1().constData())->Caption.clear();
            // Outside Zoro the factor is 1 and prices print as stored. For Zoro a factor of 0.8
            // turns a price of 12.50 into 10.00, and the amount is scaled in the same way.
            const double f = zoro ? setup->factor : 1.0;
            if (zoro) {
                // The Zoro query returns no project column, so the projects are gathered from the
                // invoice lines of this style.
                L("prj001")->Caption = invJoinedList(lists, invoice_sql::sql("projectList"), keys);
                L("wh001")->Caption = QStringLiteral("PA   ");
                L("vol001")->Caption = FormatFloat(QStringLiteral("#,0.00;-#,0.00"), invNumber(items, "vol1")) + QStringLiteral(" cbm   ");
                L("gw001")->Caption = FormatFloat(QStringLiteral("#,0.00;-#,0.00"), invNumber(items, "gwght")) + QStringLiteral(" kgs   ");
                L("nw001")->Caption = FormatFloat(QStringLiteral("#,0.00;-#,0.00"), invNumber(items, "nwght")) + QStringLiteral(" kgs   ");
            } else {
                L("prj001")->Caption = invText(items, "j_no");
            }
            // The lists dataset is opened several times per item. Each result has to be read
            // completely before the next query replaces it.
            L("art001")->Caption = invJoinedList(lists, invoice_sql::sql("articleList"), keys);
            // Diri matches the shipping marks too, so an item shows only the price rows that carry
            // its own marks.
            if (diri)
                lists->OpenWith(invoice_sql::sql("priceRowsOfMarks"),
                                {setup->plant, setup->inv, cstyle, invText(items, "spmarks")});
            else
                lists->OpenWith(invoice_sql::sql("priceRows"), keys);
            QStringList wos, rms;
            const QString priceFmt = zoro ? QStringLiteral("0.00") : QStringLiteral("0.000");
            // Work orders and remarks are gathered from each row, independently of whether a slot
            // is free for its prices.
            for (lists->First(); !lists->Eof(); lists->Next()) {
                wos << invText(lists, "j2_job");
                if (!invText(lists, "remarks").isEmpty())
                    rms << invText(lists, "remarks");
                int slot = 0;
                // Finds the first slot whose quantity is still empty; slot stays 0 when all are
                // taken.
                for (int i = 1; i <= slotCount && !slot; ++i)
                    if (L(QStringLiteral("s%1q").arg(i).toLatin1().constData())->Caption.isEmpty())
                        slot = i;
                if (slot) {
                    auto S = [&L, slot](const char* k) {
                        return L(QStringLiteral("s%1%2").arg(slot).arg(QLatin1String(k)).toLatin1().constData());
                    };
                    const QString c = invText(lists, "curr");
                    // A row with a set quantity prints quantity, unit and price per set, otherwise
                    // pieces. With qty 120, qty1 10 and unit1 SET it prints 10 SET at upric1. The
                    // amount is the same field in both cases.
                    const bool set = invNumber(lists, "qty1") > 0;
                    S("q")->Caption = set ? invText(lists, "qty1") : invText(lists, "qty");
                    S("u")->Caption = set ? invText(lists, "unit1") : QStringLiteral("PCS");
                    S("c")->Caption = c;
                    S("p")->Caption = FormatFloat(priceFmt, (set ? invNumber(lists, "upric1") : invNumber(lists, "upric")) * f);
                    S("d")->Caption = c;
                    S("a")->Caption = FormatFloat(QStringLiteral("#,0.00"), invNumber(lists, "amt") * f);
                }
                QApplication::processEvents();
            }
            L("wo001")->Caption = wos.join(QLatin1Char(','));
            remarks = rms.join(QLatin1Char(' '));
        } else {
            L("wo001")->Caption = invJoinedList(lists, invoice_sql::sql("woList"), keys);
            // The Zezo queries do not return j_no, so its projects come from the lines; the
            // standard query groups by j_no and has exactly one per item.
            L("prj001")->Caption = zezo ? invJoinedList(lists, invoice_sql::sql("projectList"), keys) : invText(items, "j_no");
            L("art001")->Caption = invText(items, "artno");
            // Goes with the assortment query, whose qty is the sum of ass_qty and not of pieces.
            const QString unit = zezo && setup->assortment ? QStringLiteral("ASST") : QStringLiteral("PCS");
            L("qty001")->Caption = FormatFloat(QStringLiteral("#,0;-#,0"), invNumber(items, "qty")) + QLatin1Char(' ') + unit;
            L("upric001")->Caption = curr + QLatin1Char(' ') + FormatFloat(priceFmtStd, invNumber(items, "upric"));
            L("amt001")->Caption = curr + QLatin1Char(' ') + FormatFloat(QStringLiteral("#,0.00;-#,0.00"), invNumber(items, "amt"));
            // The second price line appears only for a positive set quantity and is switched off
            // again for the next item without one.
            const bool set = invNumber(items, "qty1") > 0;
            L("qty1001")->Visible = set;
            L("upric1001")->Visible = set;
            L("qty1001")->Caption = FormatFloat(QStringLiteral("#,0;-#,0"), invNumber(items, "qty1")) + QLatin1Char(' ') +
                                    invText(items, "unit1");
            L("upric1001")->Caption = FormatFloat(setPriceFmt, invNumber(items, "upric1"));
            remarks = invText(items, "remarks");
        }
        // No remark gives no lines at all, instead of one blank line.
        remark->Lines = remarks.isEmpty() ? QStringList() : QStringList{remarks};
    };

    // ---- summary
    ReportBand* s = r->Summary();
    s->Height = 45;
    auto sl = [s](const char* name, const QString& caption, double l, double t, double w, QFont f = invArial(8)) {
        ReportLabel* x = s->addLabel(QString::fromLatin1(name), caption, l, t, w, 4.5);
        x->Font = f;
        return x;
    };
    s->add<ReportShape>(QStringLiteral("frame003"), 0, 0, 197, 6);
    sl("ltotal001", QStringLiteral("TOTAL: - "), 56, 1, 30, invArial(8, true));
    // Piece total and set total lie on the same spot; the handler shows exactly one of them.
    sl("totalq001", QString(), 121, 1, 24, invArial(8, true))->Alignment = TextAlign::Right;
    sl("totalq1001", QString(), 121, 1, 24, invArial(8, true))->Alignment = TextAlign::Right;
    sl("totala001", QString(), 160, 1, 37, invArial(8, true))->Alignment = TextAlign::Right;
    sl("ltotal002", QStringLiteral("TOTAL: "), 0, 8, 14);
    sl("cartons001", QString(), 14, 8, 180);
    sl("words001", QString(), 0, 13, 197, invArial(8, true))->WordWrap = true;
    auto* marksMemo = s->add<ReportMemo>(QStringLiteral("invmarks001"), 0, 22, 197, 8);
    marksMemo->Font = invArial(8);
    marksMemo->Stretch = true;
    // Stays null for the other layouts, which the summary handler tests before it touches the
    // clause.
    ReportMemo* clause = nullptr;
    if (zezo) {
        clause = s->add<ReportMemo>(QStringLiteral("clause001"), 0, 32, 197, 8);
        clause->Font = invArial(8);
        clause->Stretch = true;
    }
    s->BeforePrint = [r, totals, setup, zoro, zezo, state, marksMemo, clause] {
        auto L = [r](const char* n) { return r->Component<ReportLabel>(QString::fromLatin1(n)); };
        // Adds up all lines of the invoice in the database, independently of how they were grouped
        // into items. The query returns one row even without lines, and its null sums then read as
        // 0.
        totals->OpenWith(invoice_sql::sql("totals"), {setup->inv, setup->plant});
        const double n = invNumber(totals, "x1");
        double t = invNumber(totals, "x2");
        const double q = invNumber(totals, "x3"), sq = invNumber(totals, "x4");
        // The total takes the factor only for a manufacturing print of Zoro.
        if (zoro && setup->manufacturing)
            t = t * setup->factor;
        // The carton count is cut to a whole number before it is put into words.
        L("cartons001")->Caption = InvoiceCartonWords(qint64(n));
        // The total carries the currency of the last item printed, both in words and in figures.
        L("words001")->Caption = InvoiceAmountWords(t, state->lastCurr);
        L("totala001")->Caption = state->lastCurr + QLatin1Char(' ') + FormatFloat(QStringLiteral("#,0.00;-#,0.00"), t);
        // Zoro decides by the invoice's summed set quantity, and Zezo always shows pieces. The
        // others go by the last item: when its qty1 is 10 the set total prints, when it is null or
        // 0 the piece total.
        bool showSet;
        if (zoro)
            showSet = sq != 0;
        else if (zezo)
            showSet = false;
        else
            showSet = !state->lastQty1Null && state->lastQty1 > 0;
        L("totalq001")->Caption = FormatFloat(QStringLiteral("#,0"), q);
        L("totalq1001")->Caption = FormatFloat(QStringLiteral("#,0"), sq);
        L("totalq001")->Visible = !showSet;
        L("totalq1001")->Visible = showSet;
        // The footer prints the header's invoice marks.
        ClientDataSet m;
        m.OpenWith(invoice_sql::sql("invmarks"), {setup->inv, setup->plant});
        const QString mk = m.IsEmpty() ? QString() : invText(&m, "invmarks");
        // Stored line breaks become separate memo lines, and an empty text leaves the memo without
        // lines.
        marksMemo->Lines = mk.isEmpty() ? QStringList() : mk.split(QLatin1Char('\n'));
        marksMemo->Visible = setup->footer;
        if (clause) {
            // Under the invoice marks when they print, else in their place.
            clause->ShiftRelativeTo = setup->footer ? marksMemo : nullptr;
            // Top and the relation to the marks are set on each print, because footer may differ
            // from one print to the next.
            clause->Top = setup->footer ? 32 : 22;
            // Only the text of tbl_inv_cust2; nothing when it holds no row.
            ClientDataSet c;
            c.OpenWith(invoice_sql::sql("zezoClause"));
            c.First();
            const QString t2 = c.IsEmpty() ? QString() : invText(&c, "rmks");
            clause->Lines = t2.isEmpty() ? QStringList() : t2.split(QLatin1Char('\n'));
        }
    };
    return r;
}

// The datasets have to exist before the report is built, because it keeps their pointers. It also
// gets the address of the member setup, so a later assignment to setup reaches the handlers
// without building the report again.
InvoiceLayoutForm::InvoiceLayoutForm(QWidget* parent, InvoiceLayout layout) : TForm(parent), layout_(layout)
{
    Query3 = new ClientDataSet(this, QStringLiteral("Query3"));
    Query4 = new ClientDataSet(this, QStringLiteral("Query4"));
    Query5 = new ClientDataSet(this, QStringLiteral("Query5"));
    ppReport1 = BuildInvoiceReport(this, layout, Query5, Query3, Query4, &setup);
}

// The setup is stored first, since both the item query and the band handlers read it. Without
// printable items it returns silently and nothing is printed.
void InvoiceLayoutForm::printInvoice(const InvoicePrintSetup& s)
{
    setup = s;
    if (!OpenInvoiceItems(*Query5, layout_, setup))
        return;
    ppReport1->Print();
}
