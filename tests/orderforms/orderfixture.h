#pragma once
// The hidden order forms on fresh demo databases: the main window signed on,
// the board's forms registered, prints redirected to PDF files.
#include "tests/common/mainwindowtest.h"
#include "tests/common/pdftext.h"
#include "tests/common/uitest.h"

#include "board/boardforms.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/dbcontrols.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

#include <QAction>
#include <QTemporaryDir>

namespace orderformstest {

// A control of a form by its old name (a failure when missing).
template <class T>
T* ctl(QWidget* form, const char* name)
{
    return formCtl<T>(form, name);
}

class OrderFormsTest : public MainWindowDbTest {
protected:
    void SetUp() override
    {
        MainWindowDbTest::SetUp();
        scope = std::make_unique<UiTestScope>();
        registerBoardForms();
        Report::setRedirectFolder(pdfDir.path());
        Report::clearRedirectedFiles();
    }
    void TearDown() override
    {
        closeWindow();
        Report::setRedirectFolder(QString());
        scope.reset();
        MainWindowDbTest::TearDown();
    }
    void run(const QString& sql, const QVariantList& values = {}) { RunSql(sql, values); }
    QVariant value(const QString& sql, const QVariantList& values = {}) { return SqlValue(sql, values); }
    // Signs on (ADMIN unless told) and triggers a main-window item; the form it opened.
    template <class T>
    T* openItem(const char* item, const char* user = "admin")
    {
        if (!w) signOn(QString::fromLatin1(user), QString::fromLatin1(user));
        EXPECT_TRUE(w->itemEnabled(QString::fromLatin1(item))) << item;
        // Hidden items run their handler as a shortcut or the layout would.
        EXPECT_TRUE(w->triggerItem(QString::fromLatin1(item))) << item;
        flush();
        T* f = qobject_cast<T*>(FormRegistry::current(Tfrmmain::formClassOf(QString::fromLatin1(item))));
        EXPECT_NE(f, nullptr) << item;
        return f;
    }
    // Moves the grid to a row and a column (by field) and double-clicks there.
    static void dblClick(DataGrid& g, int row, const QString& field)
    {
        g.dataSet()->setRecNo(row + 1);
        g.setCurrentColumn(g.column(field).index());
        if (g.OnDblClick) g.OnDblClick(g);
        flush();
    }
    QString lastPdfText() const
    {
        const QStringList files = Report::redirectedFiles();
        return files.isEmpty() ? QString() : pdftext::text(files.last());
    }
    std::unique_ptr<UiTestScope> scope;
    QTemporaryDir pdfDir;
};

} // namespace orderformstest
