/*
 * Describes once how a row of tbl_lwo_sample is written and which columns that write leaves out.
 * swSampleBuild walks the list from swSavedColumns and gives each column a text or integer type
 * according to kSwTexts. A new column therefore belongs either in swSavedColumns, and in kSwTexts
 * too if it is text, or in LwoSampleNotSaved.
 */
#include "transit/samples/samplewrite.h"

namespace {

// Both ends are included: "t1_sp" from 1 to 3 gives t1_sp1, t1_sp2 and t1_sp3.
QStringList swNumbered(const char* prefix, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QString::fromLatin1(prefix) + QString::number(i);
    return out;
}

// A saved column that is not named here is written as an integer with 0 as its default, so a text
// column must be listed in both places.
const QStringList kSwTexts = {QStringLiteral("t1user"),      QStringLiteral("suser"),       QStringLiteral("aquser"),
                            QStringLiteral("t2user"),      QStringLiteral("t3user"),      QStringLiteral("s2w"),
                            QStringLiteral("s_wrreason"),  QStringLiteral("s_lsreason"),  QStringLiteral("aq_wrreason"),
                            QStringLiteral("aq_lsreason"), QStringLiteral("t2_wrreason"), QStringLiteral("t2_lsreason"),
                            QStringLiteral("t3_wrreason"), QStringLiteral("t3_lsreason")};

// The written columns in their order; the AQL washing samples go with them.
QStringList swSavedColumns()
{
    QStringList c = {QStringLiteral("s_sp"),  QStringLiteral("s_wr"),  QStringLiteral("s_ls"),  QStringLiteral("aq_sp"),
                     QStringLiteral("aq_wr"), QStringLiteral("aq_ls"), QStringLiteral("t2_sp"), QStringLiteral("t2_wr"),
                     QStringLiteral("t2_ls"), QStringLiteral("t3_sp"), QStringLiteral("t3_wr"), QStringLiteral("t3_ls"),
                     QStringLiteral("t1_sp"), QStringLiteral("t1_wr"), QStringLiteral("t1_ls"), QStringLiteral("t1user"),
                     QStringLiteral("suser"), QStringLiteral("aquser"), QStringLiteral("t2user"), QStringLiteral("t3user"),
                     QStringLiteral("s2w")};
    c << swNumbered("s_sp", 1, 5) << swNumbered("aq_sp", 1, 5) << swNumbered("t2_sp", 1, 5) << swNumbered("t1_sp", 1, 3)
      << swNumbered("t3_sp", 1, 5) << QStringLiteral("tst_sp") << swNumbered("tst_sp", 1, 5) << QStringLiteral("s_wrreason")
      << QStringLiteral("s_lsreason") << QStringLiteral("aq_wrreason") << QStringLiteral("aq_lsreason")
      << QStringLiteral("t2_wrreason") << QStringLiteral("t2_lsreason") << QStringLiteral("t3_wrreason")
      << QStringLiteral("t3_lsreason") << QStringLiteral("atst_sp") << swNumbered("atst_sp", 1, 5) << QStringLiteral("ppsp");
    return c;
}

WriteDescription swSampleBuild()
{
    WriteDescription d(QStringLiteral("tbl_lwo_sample"));
    d.key(QStringLiteral("pline"), WriteType::Text)
        .key(QStringLiteral("seq"), WriteType::Integer)
        .key(QStringLiteral("j_no"), WriteType::Text)
        .key(QStringLiteral("j2_job"), WriteType::Text)
        .key(QStringLiteral("rwo"), WriteType::Text)
        .key(QStringLiteral("acol"), WriteType::Text)
        .key(QStringLiteral("did"), WriteType::Integer);
    for (const QString& c : swSavedColumns()) {
        if (kSwTexts.contains(c))
            d.text(c, QString());
        else
            d.integer(c, 0);
        d.updateOnly();
    }
    d.version(QStringLiteral("upd_no"));
    return d;
}

} // namespace

// Built at the first call and shared from then on. That call must come after kSwTexts is
// initialised, so not from a static initialiser in another source file.
const WriteDescription& LwoSampleWrite()
{
    static const WriteDescription d = swSampleBuild();
    return d;
}

QStringList LwoSampleNotSaved()
{
    QStringList c = {QStringLiteral("ordline"), QStringLiteral("cup"),  QStringLiteral("siz"),
                     QStringLiteral("psiz"),    QStringLiteral("pqty"), QStringLiteral("tqty"),
                     QStringLiteral("replenish_qty")};
    // T1 has three notices, the other six stages five each, and only four stages have dates: 7 + 3
    // + 30 + 20 makes 60 columns.
    c << swNumbered("t1_kesto", 1, 3);
    // The joined QByteArray lives until the end of the statement, long enough for swNumbered to
    // copy the prefix into its strings.
    for (const char* s : {"s", "tst", "aq", "atst", "t2", "t3"})
        c << swNumbered((QByteArray(s) + "_kesto").constData(), 1, 5);
    for (const char* s : {"s", "tst", "aq", "t2"})
        c << swNumbered((QByteArray(s) + "_dt").constData(), 1, 5);
    return c;
}

// The text says that the line now shows the saved values, so the caller has to reload the row when
// it shows this.
QString LwoSampleChangedText()
{
    return QStringLiteral("This size line was changed by another user after you loaded it. "
                          "Your change was not saved; the line now shows the saved values.");
}
