// The forms the notice form and the manifest form open work on the context
// they were handed: they follow the notice that form shows, they read no
// other notice form, and no delivery source outside the two families reads
// the notice or manifest form's variable or includes their form headers.
#include "tests/delivery/voyagefixture.h"

#include "delivery/checklists/checklistforms.h"
#include "delivery/notepad/Tfrmkesto_notepad.h"
#include "delivery/voyage/Tfrmvoyage.h"
#include "platform/ui/ctrlgrid.h"
#include "platform/ui/dbcontrols.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace noticecontext_tests {
using namespace voyagetest;

class NoticeContextTest : public VoyageFormBase {
protected:
    // Notice K-A in the notice form, as a user with these rights.
    void showKA(const QStringList& rights)
    {
        signOnWith(rights);
        open();
        enter(QStringLiteral("SL"), QStringLiteral("K-A"));
        MessageService::clear();
    }
    template <class F>
    F* front(F* form)
    {
        if (form) {
            QApplication::setActiveWindow(form);
            UiTestUtil::flushEvents();
        }
        return form;
    }
    static QString shown(QWidget* form, const char* text) { return formCtl<DBText>(form, text)->text(); }
    // A note created and saved in the notepad; the notice it was written for.
    int newNote(Tfrmkesto_notepad* p, const QString& title)
    {
        QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn2"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        auto* subject = p->DBCtrlGrid1->panel(0)->findChild<DBEdit*>(QStringLiteral("DBEdit2"));
        EXPECT_TRUE(subject);
        if (!subject)
            return -1;
        QTest::mouseClick(subject, Qt::LeftButton);
        QTest::keyClicks(subject, title);
        QTest::mouseClick(formCtl<QPushButton>(p, "BitBtn9"), Qt::LeftButton);
        UiTestUtil::flushEvents();
        return value("select seq from tbl_kesto_notepad where stitle = :x1", {title}).toInt();
    }
};

// The notepad follows the notice form it was opened from: another notice
// entered there is the one it shows and writes its notes for.
TEST_F(NoticeContextTest, NotepadFollowsTheNoticeOnShow)
{
    notice(7, QStringLiteral("K-N7"), QStringLiteral("SL"), QStringLiteral("1"));
    showKA({"r54"});
    click("BitBtn7");
    Tfrmkesto_notepad* p = front(frmkesto_notepad.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(shown(p, "DBText1"), QStringLiteral("K-A"));
    EXPECT_EQ(newNote(p, QStringLiteral("first")), 1);
    enter(QStringLiteral("SL"), QStringLiteral("K-N7"));
    EXPECT_EQ(shown(p, "DBText1"), QStringLiteral("K-N7"));
    EXPECT_EQ(newNote(p, QStringLiteral("second")), 7);
}

// A form opened from a notice form other than the registered one reads the
// notice form it was handed, not the form variable.
TEST_F(NoticeContextTest, ReadsTheNoticeFormItWasHanded)
{
    notice(7, QStringLiteral("K-N7"), QStringLiteral("SL"), QStringLiteral("1"));
    showKA({"r54"});
    auto other = std::make_unique<Tfrmkesto>();
    other->opentable(7);
    OpenKestoNotepad(*other);
    UiTestUtil::flushEvents();
    Tfrmkesto_notepad* p = front(frmkesto_notepad.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(shown(p, "DBText1"), QStringLiteral("K-N7"));
    // The context it was handed is that form's, on its notice.
    ASSERT_NE(p->notice(), nullptr);
    EXPECT_EQ(p->notice()->currentNotice().seq, 7);
    EXPECT_EQ(newNote(p, QStringLiteral("other")), 7);
    // Once that form is gone the notepad holds no notice context.
    EXPECT_EQ(p->notice(), other.get());
    other.reset();
    UiTestUtil::flushEvents();
    EXPECT_EQ(p->notice(), nullptr);
}

// The manifest form hands its notepad the manifest and, through it, the
// notice form the manifest form was opened from.
TEST_F(NoticeContextTest, ManifestNotepadIsHandedTheManifestAndItsNotice)
{
    showKA({"r54", "r58"});
    MessageService::setDefaultAnswer(mrOk);
    click("BitBtn4");
    Tfrmvoyage* v = front(frmvoyage.get());
    ASSERT_TRUE(v);
    ASSERT_EQ(v->noticeContext(), frmkesto.get());
    QTest::mouseClick(formCtl<QPushButton>(v, "BitBtn5"), Qt::LeftButton);
    UiTestUtil::flushEvents();
    Tfrmkestomarks* n = front(frmkestomarks.get());
    ASSERT_TRUE(n);
    EXPECT_EQ(n->notice(), frmkesto.get());
    EXPECT_EQ(n->manifest(), static_cast<ManifestContext*>(v));
    EXPECT_EQ(n->DBText1->text(), QStringLiteral("K-A"));
}

// No delivery source outside the notice and manifest families reads their
// form variables or includes their form headers; the registration of the
// forms is the one exception.
TEST(NoticeContextRule, OnlyTheFamiliesReachTheNoticeAndManifestForms)
{
    const QString root = QStringLiteral(MEROVAN_SOURCE_DIR);
    const QRegularExpression global(QStringLiteral("\\b(frmkesto|frmvoyage)\\b"));
    const QRegularExpression header(QStringLiteral("#include \"(delivery/kesto/Tfrmkesto\\.h|delivery/voyage/Tfrmvoyage\\.h|ui_Tfrmkesto\\.h)\""));
    QStringList offenders;
    int files = 0;
    for (const char* area : {"delivery", "shipping", "ie", "board", "transit", "achievement", "masterdata", "app"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(area), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = path.mid(root.size() + 1);
            if (rel.startsWith(QLatin1String("delivery/kesto/")) || rel.startsWith(QLatin1String("delivery/voyage/"))
                || rel == QLatin1String("delivery/deliveryforms.cpp"))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                if (global.match(lines[i]).hasMatch() || header.match(lines[i]).hasMatch())
                    offenders << QStringLiteral("%1:%2: %3").arg(rel).arg(i + 1).arg(lines[i].trimmed());
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char('\n')).toStdString();
}

} // namespace noticecontext_tests
