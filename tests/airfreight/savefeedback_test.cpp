// Every Save of the notice, the manifest and the air-freight forms says
// "Saved." or why not: a click on the form's Save button, the message shown
// (a box, else the status bar) and the stored row read back. A write that
// reaches no row (the row deleted meanwhile) is a failure.
#include "tests/airfreight/airfixture.h"

#include "delivery/airfreight/Tfrmairprjdtl.h"
#include "delivery/kesto/Tfrmkesto.h"

#include <functional>
#include <iostream>

namespace savefeedback_tests {
using namespace airtest;

// Changes one field in each of four forms, clicks that form's Save button and compares the message
// and the stored value with a table of cases. The forms are opened once and stay open, and the
// cases run in order on the same rows: the four good saves come first, then the saves whose row is
// deleted between the edit and the click. The helpers set a field directly in the form's dataset,
// so what is tested is the save and its feedback and not the typing.
class SaveFeedback : public AirFormTest {
protected:
    // Gives the manifest a packed project line under the given project number; the cases on the
    // project lines look for P1.
    void pack(int dseq, const char* prj)
    {
        run("insert into tbl_kesto_pack (seq, seq1, dseq, j_no, j2_job, cstyle, acol, custpo, t4qty, box, wght, cbm, "
            "shpm) values (1, 1, :x1, :x2, 'W1', 'ST-1', '01', 'PO-7', 100, 4, 20, 0.5, 'AIR PP')",
            {dseq, QString::fromLatin1(prj)});
    }
    // Puts the dataset into edit mode first, since a field can only be set there, and leaves the
    // change unposted for the Save button to deal with.
    static void edit(ClientDataSet* ds, const char* field, const QVariant& v)
    {
        ds->Edit();
        ds->FieldByName(QString::fromLatin1(field))->setValue(v);
    }
    // An ASSERT that fails here leaves only this helper, not the calling test; the test goes on
    // and then fails on its message.
    void clickSave(QWidget* form, const char* button)
    {
        QApplication::setActiveWindow(form);
        auto* b = formCtl<QPushButton>(form, button);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        UiTestUtil::flushEvents();
    }
};

TEST_F(SaveFeedback, EverySaveSaysSavedOrWhyNot)
{
    // The pack line and the request have to exist before the forms open on them.
    pack(1, "P1");
    storeRequest(QStringLiteral("2.0"));
    ASSERT_TRUE(openRequest());
    press("BitBtn4");   // the project lines
    Tfrmairprjdtl* d = openedForm<Tfrmairprjdtl>("Tfrmairprjdtl");
    ASSERT_TRUE(d);
    Tfrmkesto* k = openedForm<Tfrmkesto>("Tfrmkesto");
    Tfrmvoyage* v = openedForm<Tfrmvoyage>("Tfrmvoyage");
    ASSERT_TRUE(k && v);

    struct Case {
        const char* form;
        const char* what;
        QWidget* window;
        const char* button;
        std::function<void()> change;
        QString message;
        const char* storedSql;
        QString stored;
    };
    // The lambdas capture the form pointers by reference and run only in the loop below. The order
    // matters: each deletion comes after the good save of the same form, because it removes the
    // row which that save needs.
    const Case cases[] = {
        {"notice", "header", k, "BitBtn1", [&] { edit(k->Query1, "exfty", QDate(2026, 12, 11)); }, "Saved.",
         "select exfty from tbl_kesto_m where seq = 1", "2026-12-11"},
        {"manifest", "header", v, "BitBtn6", [&] { edit(v->Query1, "memo1", QStringLiteral("BY AIR")); }, "Saved.",
         "select memo1 from tbl_kesto_voyage_m where seq = 1 and seq1 = 1", "BY AIR"},
        {"air request", "share", r, "BitBtn2", [&] { edit(r->Query1, "PER_FACTORY", 30); }, "Saved.",
         "select per_factory from tbl_kesto_shmchgreason where seq = 1 and seq1 = 1", "30"},
        {"air project lines", "charge", d, "BitBtn1", [&] { edit(d->Query1, "OCHARGE", 300); }, "Saved.",
         "select ocharge from tbl_kesto_airdtl where j_no = 'P1'", "300"},
        {"air project lines", "row deleted meanwhile", d, "BitBtn1",
         [&] {
             // The edit comes before the delete, so the form holds a pending change to a row that
             // is gone by the time Save is clicked.
             edit(d->Query1, "OCHARGE", 400);
             run("delete from tbl_kesto_airdtl where j_no = 'P1'");
         },
         "Can not save!", "select count(*) from tbl_kesto_airdtl where j_no = 'P1'", "0"},
        {"manifest", "row deleted meanwhile", v, "BitBtn6",
         [&] {
             edit(v->Query1, "memo1", QStringLiteral("BY SEA"));
             run("delete from tbl_kesto_voyage_m where seq = 1 and seq1 = 1");
         },
         "This row has been deleted by another user since it was read. Your change was not saved.",
         "select count(*) from tbl_kesto_voyage_m where seq = 1 and seq1 = 1", "0"},
        {"notice", "row deleted meanwhile", k, "BitBtn1",
         [&] {
             edit(k->Query1, "exfty", QDate(2026, 12, 14));
             run("delete from tbl_kesto_m where seq = 1");
         },
         "Can not save!", "select count(*) from tbl_kesto_m where seq = 1", "0"},
    };
    std::cout << "| form | save | message | stored |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.what);
        c.change();
        // Cleared after the change and before the click, so that only what the save itself says is
        // compared.
        MessageService::clear();
        ClearStatusMessage();
        clickSave(c.window, c.button);
        // A box takes precedence; the status bar is read only when no box was shown.
        const QString message = MessageService::count() > 0 ? MessageService::texts().join(" / ") : LastStatusMessage();
        EXPECT_EQ(message, c.message);
        QVariant s = value(QString::fromLatin1(c.storedSql));
        // Dates are written in ISO form, so the comparison with 2026-12-11 does not depend on the
        // locale. For the deleted rows the value is a count, and 0 shows that the failed save did
        // not insert the row again.
        const QString stored = s.typeId() == QMetaType::QDate ? s.toDate().toString(Qt::ISODate) : s.toString();
        EXPECT_EQ(stored, c.stored);
        std::cout << "| " << c.form << " | " << c.what << " | " << message.toStdString() << " | "
                  << stored.toStdString() << " |\n";
    }
}

}  // namespace savefeedback_tests
