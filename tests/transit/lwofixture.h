#pragma once
// A QN with its RWO size lines on a test line, opened in the QN summary the
// way the planning board opens it, and the notices of the data layer.
//
// Lines: TL01 (plant KB, workshop 3A) is under every flow check; other lines
// are made by the tests that need them. QN TL01/1: project CUS1P1, WO W1,
// RWO R1, colour 01, QN quantity 333; sizes 300 / 500 / 200 (did 1..3).
#include "tests/board/qnfixture.h"
#include "tests/common/uitest.h"

#include "app/session/session.h"
#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/ui/forms.h"
#include "transit/lwo/Tfrmlwo.h"
#include "transit/lwo/lwoopen.h"
#include "transit/transitforms.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace lwotest {

using qntest::Notices;

class LwoTest : public UiDbTest {
protected:
    void SetUp() override
    {
        UiDbTest::SetUp();
        registerTransitForms();
        CurrentSession().userId = QStringLiteral("ADMIN");
        makeLine(QStringLiteral("TL01"), QStringLiteral("KB"), QStringLiteral("3A"));
        addQn(QStringLiteral("TL01"), 1, 333);
        addSizes(QStringLiteral("CUS1P1"), QStringLiteral("W1"), QStringLiteral("R1"), {300, 500, 200});
    }
    void TearDown() override
    {
        header_.reset();
        headerRows_.reset();
        UiDbTest::TearDown();
    }

    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    void makeLine(const QString& line, const QString& plant, const QString& shop)
    {
        run("insert into tblline (pline, tplant, tshop, lactive) values (:x1, :x2, :x3, 1)", {line, plant, shop});
    }
    void addQn(const QString& line, int seq, int scqty, const QString& project = QStringLiteral("CUS1P1"),
               const QString& job = QStringLiteral("W1"), const QString& rwo = QStringLiteral("R1"))
    {
        run("insert into tblshedule (pline, seq, sopno, ordline, acol, tplant, tshop, j_no, j2_job, rwo, cwo, fccs, "
            "scqty, yzh) values (:x1, :x2, 'SO1', 1, '01', 'KB', '3A', :x3, :x4, :x5, 'C1', '1/1', :x6, 0)",
            {line, seq, project, job, rwo, scqty});
    }
    void addSizes(const QString& project, const QString& job, const QString& rwo, const QList<int>& qtys)
    {
        static const char* const sizes[] = {"S", "M", "L", "XL", "XXL"};
        for (int i = 0; i < qtys.size(); ++i)
            run("insert into tbl_rwo_size (j_no, sopno, ordline, j2_job, rwo, acol, did, cup, siz, qty) "
                "values (:x1, 'SO1', 1, :x2, :x3, '01', :x4, '', :x5, :x6)",
                {project, job, rwo, i + 1, QString::fromLatin1(sizes[i % 5]), qtys[i]});
    }
    // A test user holding exactly these rights.
    void signOnWith(const QStringList& rights)
    {
        run("insert into tbluser (usr) values ('TUSER')");
        for (const QString& r : rights)
            run(QStringLiteral("update tbluser set %1 = 1 where usr = 'TUSER'").arg(r));
        CurrentSession().userId = QStringLiteral("TUSER");
    }
    // Opens the QN summary as the board does, with a header over the QN's row.
    Tfrmlwo* open(const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        headerRows_ = std::make_unique<ClientDataSet>();
        headerRows_->OpenWith("select * from tblshedule where pline = :x1 and seq = :x2", {line, seq});
        header_ = std::make_unique<DataSource>();
        header_->setDataSet(headerRows_.get());
        OpenQnSummaryFromBoard(line, seq, header_.get());
        return frmlwo.get();
    }
    // The stored ledger row of a size line.
    QVariantMap row(int did, const QString& line = QStringLiteral("TL01"), int seq = 1)
    {
        ClientDataSet q;
        q.OpenWith("select * from tbl_lwo where pline = :x1 and seq = :x2 and did = :x3", {line, seq, did});
        return q.IsEmpty() ? QVariantMap() : RowOf(q);
    }
    // Sets fields of the summary's current row as a dialog's grid would; false when a check refused.
    static bool set(Tfrmlwo* f, const QString& field, const QVariant& v)
    {
        ClientDataSet* q = f->Query1;
        if (q->State() != DataSetState::Edit)
            q->Edit();
        try {
            q->FieldByName(field)->setValue(v);
        } catch (const ClientDataSet::Abort&) {
            return false;
        }
        return true;
    }
    static QString lastMessage() { return MessageService::records().isEmpty() ? QString() : MessageService::last().text; }

    std::unique_ptr<ClientDataSet> headerRows_;
    std::unique_ptr<DataSource> header_;
};

} // namespace lwotest
