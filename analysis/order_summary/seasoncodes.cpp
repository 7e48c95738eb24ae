/*
 * Supplies the fixed customer and plant lists, and asks the database for season codes and their
 * readings, so the decoding rule stays in the statements. Two helpers serve combo boxes: one swaps
 * a box's list without losing its text, the other reports changes made by the user.
 */
#include "analysis/order_summary/seasoncodes.h"

#include "analysis/order_summary/ordsum_sql.h"
#include "platform/data/clientdataset.h"

#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace ordsum {

const QStringList& customerCodes()
{
    static const QStringList codes = {
        "BALE", "CALD", "DIRI", "CANN", "CMYR", "COUR", "DAXO", "ESSE", "ETAA", "ZEZO", "EBIM",
        "GAPA", "HBIB", "ZIRI", "ZORO", "MASC", "MAST", "MEXX", "DORU", "MNSU", "ZODA", "PLUK",
        "SALL", "REVA", "TAIL", "RAZI", "TORD", "WARN", "CNAP", "QVCP", "AFGH", "AFGD",
    };
    return codes;
}

const QStringList& plantCodes()
{
    static const QStringList codes = {"ALL", "SL", "KB", "FJ"};
    return codes;
}

void onUserChange(QComboBox* box, QWidget* form, const std::function<void()>& change)
{
    // Shared by both connections below: typing a text and then confirming it finds the same value
    // here and runs the change once.
    auto last = std::make_shared<QString>(box->currentText());
    auto run = [box, form, change, last] {
        if (box->currentText() == *last)
            return;
        *last = box->currentText();
        guarded(form, change);
    };
    QObject::connect(box, &QComboBox::textActivated, form, run);
    if (box->lineEdit())
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, form, run);
}

void setSeasonList(QComboBox& box, const QStringList& codes)
{
    const QString text = box.currentText();
    // clear() and addItems() would otherwise signal index and text changes that no user made.
    const QSignalBlocker quiet(box);
    box.clear();
    box.addItems(codes);
    // An editable box keeps even a text missing from the new list; a fixed one then shows no
    // selection, as findText gives -1.
    if (box.isEditable())
        box.setEditText(text);
    else
        box.setCurrentIndex(box.findText(text));
}

QStringList seasonCodes(bool months)
{
    ClientDataSet q;
    q.OpenWith(ordsum_sql::sql("seasonCodes"), {months ? 1 : 0});
    QStringList codes;
    for (q.First(); !q.Eof(); q.Next())
        codes << q.FieldByName(QStringLiteral("code"))->AsString();
    return codes;
}

namespace {
QString decoded(const QString& code, const char* column)
{
    ClientDataSet q;
    q.OpenWith(ordsum_sql::sql("seasonLong"), {code});
    return q.FieldByName(QString::fromLatin1(column))->AsString();
}
} // namespace

QString seasonLong(const QString& code) { return decoded(code, "season_new"); }

QString seasonName(const QString& code) { return decoded(code, "dsc"); }

} // namespace ordsum
