/*
 * Lists the last seven days of the usage log in a read-only grid. Showing the form and pressing F5
 * both end in FormShowHandler, which first runs updateLogging on ClientDataSet2 and then loads
 * loggingSince into ClientDataSet1. The grid follows ClientDataSet1 through DataSource1, joined
 * once in the constructor, so a reload needs no work on the grid itself. ClientDataSet2 has no
 * part in the display.
 */
#include "app/admin/Tfrmlogging.h"
#include "ui_Tfrmlogging.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/messages.h"
#include "app/admin/admin_sql.h"

#include <QAction>
#include <QMenu>

FormVar<Tfrmlogging> frmlogging;

Tfrmlogging::Tfrmlogging(QWidget* parent)
    : TForm(parent, FormStyle::Normal), ui(new Ui::Tfrmlogging)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmlogging"));
    setWindowState(Qt::WindowMaximized);   // a plain window opened maximised
    ClientDataSet1 = new ClientDataSet(this, QStringLiteral("ClientDataSet1"));
    ClientDataSet2 = new ClientDataSet(this, QStringLiteral("ClientDataSet2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(ClientDataSet1);

    DataGrid* g = ui->DBGridEh1;
    g->setDataSource(DataSource1);
    g->setReadOnly(true);
    g->setAllowEdit(false);
    g->setAllowInsert(false);
    g->setAllowAppend(false);
    g->setAllowDelete(false);
    g->beginUpdate();
    g->addColumn(QStringLiteral("SEQ"), QStringLiteral("SEQ #"), 60);
    g->addColumn(QStringLiteral("IP"), QStringLiteral("Client IP"), 110);
    g->addColumn(QStringLiteral("USR"), QStringLiteral("User"), 90);
    g->addColumn(QStringLiteral("FRMID"), QStringLiteral("Function"), 220);
    g->addColumn(QStringLiteral("STRDT"), QStringLiteral("Start DateTime"), 140).setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:nn:ss"));
    g->addColumn(QStringLiteral("ENDDT"), QStringLiteral("End DateTime"), 140).setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:nn:ss"));
    g->addColumn(QStringLiteral("TTLTM"), QStringLiteral("Total Time (Mins)"), 110).setDisplayFormat(QStringLiteral("0.00"));
    g->endUpdate();
    // Sign-on lines in red bold, all others black regular.
    g->OnGetCellParams = [](DataGrid&, GridColumn&, const GridRow& row, CellParams& p) {
        // The column argument is ignored, so the look covers the whole row. Blanks around FRMID do
        // not matter, but spelling and case must match.
        if (row.AsString(QStringLiteral("FRMID")).trimmed() == QStringLiteral("Sign On")) {
            p.foreground = QColor(Qt::red);
            p.setBold(true);
        } else {
            // Set here as well, so a row's look never depends on what p held before the call.
            p.foreground = QColor(Qt::black);
            p.setBold(false);
        }
    };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Refresh1 = new QAction(QStringLiteral("Refresh"), this);
    Refresh1->setObjectName(QStringLiteral("Refresh1"));
    Refresh1->setShortcut(QKeySequence(Qt::Key_F5));
    Refresh1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1->addAction(Refresh1);
    addAction(Refresh1);   // the menu itself never pops up; the key works
    connect(Refresh1, &QAction::triggered, this, &Tfrmlogging::FormShowHandler);

    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tfrmlogging::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &Tfrmlogging::BitBtn2Click);
}

Tfrmlogging::~Tfrmlogging()
{
    delete ui;
}

void Tfrmlogging::FormShow()
{
    FormShowHandler();
}

void Tfrmlogging::FormShowHandler()
{
    guarded(this, [this] {
        WaitCursor wait(CursorKind::SQLWait);
        // The update runs before the list is read, so what it changes is already in the rows
        // loaded below.
        ClientDataSet2->Close();
        ClientDataSet2->params().Clear();
        ClientDataSet2->CommandText = admin_sql::sql("updateLogging");
        ClientDataSet2->Execute();

        ClientDataSet1->Close();
        // Emptied before x1 is created, because this code runs again on each refresh and must not
        // start with the last run's parameter.
        ClientDataSet1->params().Clear();
        ClientDataSet1->params().CreateParam(FieldType::DateTime, QStringLiteral("x1"));
        ClientDataSet1->CommandText = admin_sql::sql("loggingSince");
        QDateTime since = QDateTime::currentDateTime().addDays(-7);
        // Drops the milliseconds: at 14:05:09.730 on the 15th the bound becomes 14:05:09 on the
        // 8th. The time of day is kept, so the oldest day is covered from that time on and not
        // from midnight.
        since.setTime(QTime(since.time().hour(), since.time().minute(), since.time().second()));
        ClientDataSet1->ParamByName(QStringLiteral("x1")).setAsDateTime(since);
        ClientDataSet1->Open();
    });
}

void Tfrmlogging::BitBtn1Click()
{
}

void Tfrmlogging::BitBtn2Click()
{
    Close();
}
