/*
 * Fills the flag form and then either shows it or prints it sheet by sheet. Both openers stop when
 * the form is not built, and both run prepare in the registry's setup callback, so caption,
 * properties and list are in place before the form is used. Printing adds the memo query and
 * clicks the form's own button.
 */
#include "app/flag/flagopen.h"

#include "app/flag/flag_sql.h"
#include "app/rights/rights.h"
#include "platform/data/clientdataset.h"
#include "platform/ui/awaitedforms.h"
#include "platform/ui/forms.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kFlagForm = QStringLiteral("Tfrmflag");

constexpr int kPerCustomerFlag = 16;

// Label1, the caption, the customer project code and the list: what every
// opener sets first. Flag 16 keeps one list per customer project code.
void prepare(TForm& f, int fseq, const QString& caption, const QString& customer = QString())
{
    Member<QLabel>(f, QStringLiteral("Label1")).setText(QString::number(fseq));
    f.setCaption(FormHost::testMode() ? caption + QStringLiteral(" - Test") : caption);
    f.setProperty("flagNumber", fseq);
    // Blank for other flags, even when the caller passed a code, so it agrees with the query
    // chosen below.
    f.setProperty("customerCode", fseq == kPerCustomerFlag ? customer : QString());
    auto& list = Member<ClientDataSet>(f, QStringLiteral("Query1"));
    if (fseq == kPerCustomerFlag) list.OpenWith(flag_sql::sql("marksOf"), {fseq, customer});
    else list.OpenWith(flag_sql::sql("marks"), {fseq});
}

OpenOptions withoutOwner(ShowAs show)
{
    OpenOptions o;
    o.owner = FormOwner::None;
    o.show = show;
    return o;
}
} // namespace

TForm* OpenFlagExplanation(int fseq, const QString& caption, const QString& editRight)
{
    if (!AwaitedForms::built(kFlagForm)) return nullptr;
    // An empty right settles the answer before HasRight is asked.
    const bool canEdit = !editRight.isEmpty() && HasRight(editRight);
    return FormRegistry::open(kFlagForm, withoutOwner(ShowAs::Show), [&](TForm& f) {
        prepare(f, fseq, caption);
        f.setProperty("canEdit", canEdit);
    });
}

// With no form open and three Shared sheets, the first makes the form, the next two find it held,
// and it is closed after the loop. With a form open and three OwnForm sheets, the first prints on
// it and forgets it, and the other two each make and close their own.
bool PrintFlagSheets(const std::vector<std::pair<int, QString>>& sheets, const QString& customerCode,
                     FlagSheetForms forms)
{
    if (!AwaitedForms::built(kFlagForm)) return false;
    // an open instance is re-used and stays open; one made for the run goes with it
    const bool wasOpen = FormRegistry::current(kFlagForm) != nullptr;
    for (const auto& [fseq, caption] : sheets) {
        // Taken anew for each sheet, before open, because afterwards a form made just now looks
        // the same as one that was there.
        const bool held = FormRegistry::current(kFlagForm) != nullptr;
        TForm* f = FormRegistry::open(kFlagForm, withoutOwner(ShowAs::None), [&](TForm& form) {
            prepare(form, fseq, caption, customerCode);
            auto& memo = Member<ClientDataSet>(form, QStringLiteral("Query4"));
            if (fseq == kPerCustomerFlag) memo.OpenWith(flag_sql::sql("memoOf"), {fseq, customerCode});
            else memo.OpenWith(flag_sql::sql("memo"), {fseq});
        });
        // The click comes after the setup callback, so list and memo are already open. Without a
        // form the sheet is passed over and the run goes on.
        if (f) Member<QPushButton>(*f, QStringLiteral("BitBtn3")).click();
        if (forms == FlagSheetForms::OwnForm) {
            if (held) FormRegistry::forget(kFlagForm);
            else if (f) f->Close();
        }
    }
    if (!wasOpen)
        if (TForm* f = FormRegistry::current(kFlagForm)) f->Close();
    // Says that the form is built, not that something was printed: an empty list also gets here.
    return true;
}
