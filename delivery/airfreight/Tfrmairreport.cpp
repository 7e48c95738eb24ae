/*
 * Offers a choice of reports and prints the air-freight request through the datasets and report
 * layouts owned by the open request form. The number of stored project lines picks between two
 * layouts, and the approval trail of the request is turned into signature lines for a memo on the
 * chosen one. Without an open request form on a current row nothing is printed. ApprovalLines is a
 * free function that works on the trail text alone.
 */
#include "delivery/airfreight/Tfrmairreport.h"

#include "delivery/airfreight/Tfrmairrequestform.h"
#include "delivery/airfreight/airfreight_sql.h"
#include "platform/data/clientdataset.h"
#include "platform/report/report.h"
#include "platform/ui/formkit.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormVar<Tfrmairreport> frmairreport;

// Example: "1-ANN;3-BOB;" has 3 as its highest mark and gives "Prepared by: ANN", "Activated by: "
// and "Noticed by: BOB". A skipped stage keeps its caption with no name, so the lines stay in
// stage order. An empty trail gives an empty list.
QStringList ApprovalLines(const QString& trail)
{
    static const char* const captions[] = {"Prepared by: ", "Activated by: ", "Noticed by: ", "Confirmed by: ",
                                           "Acted by: "};
    // A mark counts at the start of the trail or after a ";".
    auto markAt = [&trail](int stage) {
        const QString mark = QString::number(stage) + QLatin1Char('-');
        if (trail.startsWith(mark))
            return 0;
        // Searching with the leading ";" keeps a user name that contains something like "3-" from
        // being taken for a mark. The added 1 steps over the ";" so that both branches return the
        // position of the digit.
        const int i = int(trail.indexOf(QLatin1Char(';') + mark));
        return i < 0 ? -1 : i + 1;
    };
    int highest = 0;
    for (int s = 1; s <= 5; ++s)
        if (markAt(s) >= 0)
            highest = s;
    QStringList out;
    for (int s = 1; s <= highest; ++s) {
        QString user;
        const int at = markAt(s);
        if (at >= 0) {
            // A mark is two characters long, one digit and the dash, so the name starts at the
            // position plus 2.
            const int from = at + 2;
            const int end = int(trail.indexOf(QLatin1Char(';'), from));
            // A length of -1 makes mid() take the rest of the text, which covers a last entry
            // without a closing ";".
            user = trail.mid(from, end < 0 ? -1 : end - from);
        }
        out << QString::fromLatin1(captions[s - 1]) + user;
    }
    return out;
}

Tfrmairreport::Tfrmairreport(QWidget* parent) : TForm(parent, FormStyle::Normal)
{
    setCaption(QStringLiteral("Select Report"));
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    xh1 = new QRadioButton(QStringLiteral("AFC Report"), this);
    xh1->setObjectName(QStringLiteral("xh1"));
    xh1->setChecked(true);
    xh2 = new QRadioButton(this);
    xh2->setObjectName(QStringLiteral("xh2"));
    top->addWidget(xh1);
    top->addWidget(xh2);
    GroupBox1 = new QGroupBox(QStringLiteral("AFC Summary Report"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QVBoxLayout(GroupBox1);
    auto* modes = new QHBoxLayout;
    modes->addWidget(new QLabel(QStringLiteral("Ship Mode "), GroupBox1));
    int i = 1;
    for (const char* m : {"AIR CC", "AIR PP", "AIR BR"}) {
        auto* c = new QCheckBox(QString::fromLatin1(m), GroupBox1);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(i++));
        modes->addWidget(c);
    }
    g->addLayout(modes);
    auto* key = new QHBoxLayout;
    key->addWidget(new QLabel(QStringLiteral("Kesto (key word) "), GroupBox1));
    auto* edit = new QLineEdit(GroupBox1);
    edit->setObjectName(QStringLiteral("Edit1"));
    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText moves the cursor to the end, hence the saved position is put back; otherwise typing
    // in the middle of a word would jump.
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
        const int pos = edit->cursorPosition();
        edit->setText(t.toUpper());
        edit->setCursorPosition(pos);
    });
    key->addWidget(edit);
    key->addWidget(new QLabel(QStringLiteral("Stage Code"), GroupBox1));
    auto* stage = new QComboBox(GroupBox1);
    stage->setObjectName(QStringLiteral("ComboBox1"));
    stage->addItems({"All", "1.0", "2.0", "3.0", "4.0", "5.0"});
    key->addWidget(stage);
    g->addLayout(key);
    top->addWidget(GroupBox1);
    v->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto [n, t] : {std::pair{"BitBtn1", "Preview"}, std::pair{"BitBtn2", "Close"}}) {
        auto* b = new QPushButton(QString::fromLatin1(t), this);
        b->setObjectName(QString::fromLatin1(n));
        buttons->addWidget(b);
    }
    v->addLayout(buttons);
    connect(xh1, &QRadioButton::clicked, this, [this] { xh1Click(); });
    connect(xh2, &QRadioButton::clicked, this, [this] { xh2Click(); });
    FormKit::wire(this, {{"BitBtn1", &Tfrmairreport::BitBtn1Click}});
    FormKit::wireClose(this, "BitBtn2");
}

void Tfrmairreport::FormClose(CloseAction& action) { action = CloseAction::Free; }

// The criteria in the box belong to the summary report, so choosing the AFC report greys them out.
void Tfrmairreport::xh1Click() { GroupBox1->setEnabled(false); }
void Tfrmairreport::xh2Click() { GroupBox1->setEnabled(true); }

void Tfrmairreport::BitBtn1Click()
{
    WaitCursor wait;
    if (xh1->isChecked())
        afcReport();
}

// Prints the current request. It borrows the form's Query4 and its two reports, so an earlier
// result in Query4 is replaced.
void Tfrmairreport::afcReport()
{
    Tfrmairrequestform* f = frmairrequestform.get();
    if (!f || !f->Query1->Active() || f->Query1->currentRow() < 0)
        return;
    const int seq = f->requestSeq(), seq1 = f->requestSeq1();
    ClientDataSet q;
    q.OpenWith(airfreight_sql::sql("detailCount"), {seq, seq1});
    // The count selects both the query and the layout: 0 lines lead to ppReport2 with the
    // shipment, 1 or more to ppReport1 with the lines.
    const int n = q.IsEmpty() ? 0 : q.Fields(0)->AsInteger();
    auto* memo3 = f->ppReport1->Component<ReportMemo>(QStringLiteral("ppMemo3"));
    auto* memo2 = f->ppReport2->Component<ReportMemo>(QStringLiteral("ppMemo2"));
    // Both memos are emptied before the query, so signature lines from an earlier print do not
    // remain on either layout.
    memo3->Lines.clear();
    memo2->Lines.clear();
    f->Query4->OpenWith(n < 1 ? airfreight_sql::sql("reportShipment") : airfreight_sql::sql("reportLines"), {seq, seq1});
    const QString trail = f->Query4->IsEmpty() ? QString() : f->Query4->FieldByName(QStringLiteral("ULIST"))->AsString();
    if (f->Query4->IsEmpty())
        return;
    const QString voyn = f->manifestString(QStringLiteral("voyn"));
    if (n < 1) {
        f->ppReport2->Component<ReportLabel>(QStringLiteral("voyn002"))->Caption = voyn;
        // The memo has to be filled before Print, like the manifest caption above it.
        memo2->Lines = ApprovalLines(trail);
        f->ppReport2->Print();
        return;
    }
    f->generateDetail();
    f->ppReport1->Component<ReportLabel>(QStringLiteral("voyn001"))->Caption = voyn;
    memo3->Lines = ApprovalLines(trail);
    f->ppReport1->Print();
}
