#pragma once
// The board open on the two test lines (TQN1 with QNs 1 to 4, TQN2 with one
// QN, plant SL, workshop 3A), signed on as ADMIN, loaded on TQN1/2; controls
// of the side forms by their old names.
#include "tests/worksheet/boardline_fixture.h"

#include "platform/ui/bandedview.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/radiogroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QDate>

namespace qnside_tests {

// A control of a form by its old name.
template <class T>
T* cw(QWidget* form, const char* name)
{
    T* c = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_TRUE(c) << name;
    return c;
}

class QnSideTest : public BoardLineTest {
protected:
    void SetUp() override
    {
        BoardLineTest::SetUp();
        ASSERT_NE(openBoard(), nullptr);
        loadBoth("TQN1", 2);
    }
    void click(QWidget* form, const char* name)
    {
        QAbstractButton* bt = cw<QAbstractButton>(form, name);
        ASSERT_TRUE(bt);
        bt->click();
        flush();
    }
    // The board's cell button of a column on the current row, as a click on it.
    void cellButton(const char* field)
    {
        GridColumn& c = view()->column(QString::fromLatin1(field));
        bool handled = false;
        ASSERT_TRUE(c.OnEditButtonClick) << field;
        c.OnEditButtonClick(c, handled);
        flush();
    }
    void setRights(const char* user, const QVariantMap& rights)
    {
        for (auto it = rights.begin(); it != rights.end(); ++it)
            run(QStringLiteral("update tbluser set %1 = :x1 where usr = :x2").arg(it.key()), {it.value(), QString::fromLatin1(user)});
    }
    bool locate(const char* line, int seq) { return b()->tblshedule->Locate("pline;seq", QVariantList{line, seq}); }
    static QVariant nullDate() { return QVariant(QMetaType(QMetaType::QDate)); }
};

} // namespace qnside_tests
