/*
 * Loads one user's rights into check boxes and writes them back. Picking or typing a name opens
 * that user's row in Query1, and the boxes edit the row through DataSource1. Submit only posts the
 * row; the post raises AfterPost, and that handler does the database save. Query2 first supplies
 * the names for the box and later serves as the scratch set of the save.
 */
#include "app/admin/Tfrmqxgl.h"
#include "ui_Tfrmqxgl.h"

#include "platform/data/clientdataset.h"
#include "platform/data/rowsave.h"
#include "platform/data/writedescription.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/messages.h"
#include "app/admin/admin_sql.h"

#include <QLineEdit>

FormVar<Tfrmqxgl> frmqxgl;

Tfrmqxgl::Tfrmqxgl(QWidget* parent)
    : TForm(parent, FormStyle::MDIChild), ui(new Ui::Tfrmqxgl)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmqxgl"));
    Query1 = new ClientDataSet(this, QStringLiteral("Query1"));
    Query2 = new ClientDataSet(this, QStringLiteral("Query2"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query1);
    Query1->CommandText = admin_sql::sql("allUsers");
    // Saving hangs on AfterPost and not on the button, so a post that comes from elsewhere than
    // Submit is saved too.
    Query1->AfterPost = [this](ClientDataSet&) { guarded(this, [this] { Query1AfterPost(); }); };

    DBCheckBox* boxes[] = {ui->DBCheckBox1, ui->DBCheckBox2, ui->DBCheckBox3, ui->DBCheckBox4,
                           ui->DBCheckBox5, ui->DBCheckBox6, ui->DBCheckBox7, ui->DBCheckBox8,
                           ui->DBCheckBox9, ui->DBCheckBox10, ui->DBCheckBox11, ui->DBCheckBox12,
                           ui->DBCheckBox13};
    for (int i = 0; i < 13; ++i) {
        boxes[i]->setDataSource(DataSource1);
        // Boxes count from 0 and rights from 1: boxes[0] edits R1 and boxes[12] edits R13.
        boxes[i]->setDataField(QStringLiteral("R%1").arg(i + 1));
        boxes[i]->ValueChecked = 1;
        boxes[i]->ValueUnchecked = 0;
    }
    ui->ComboBox1->setInsertPolicy(QComboBox::InsertAlphabetically);

    // These two signals report a pick or typing by the user; setEditText called from code raises
    // neither.
    connect(ui->ComboBox1, &QComboBox::textActivated, this, &Tfrmqxgl::ComboBox1Change);
    connect(ui->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &Tfrmqxgl::ComboBox1Change);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &Tfrmqxgl::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &Tfrmqxgl::BitBtn2Click);
}

Tfrmqxgl::~Tfrmqxgl()
{
    delete ui;
}

void Tfrmqxgl::FormShow()
{
    guarded(this, [this] {
        const QSignalBlocker block(ui->ComboBox1);
        ui->ComboBox1->clear();
        ui->ComboBox1->setEditText(QString());
        Query2->OpenWith(admin_sql::sql("userNames"));
        QStringList users;
        for (Query2->First(); !Query2->Eof(); Query2->Next())
            users << Query2->FieldByName(QStringLiteral("usr"))->AsString();
        // Sorted here because userNames has no order by, and the box's insert policy concerns only
        // entries the user adds.
        users.sort();
        ui->ComboBox1->addItems(users);
        // Filling an empty box makes its first entry current, so the selection is cleared again;
        // otherwise a name would show with no rights loaded for it.
        ui->ComboBox1->setCurrentIndex(-1);
        ui->ComboBox1->setEditText(QString());
    });
}

void Tfrmqxgl::ComboBox1Change()
{
    // userByName compares upper(usr), so "abc" finds a row stored as "Abc". Typing runs this on
    // each keystroke, and a partial name that matches nobody opens an empty result.
    const QString usr = ui->ComboBox1->currentText().toUpper();
    if (usr.isEmpty())
        return;
    guarded(this, [this, usr] {
        Query1->Close();
        Query1->params().Clear();
        Query1->params().CreateParam(FieldType::String, QStringLiteral("usr"));
        Query1->CommandText = admin_sql::sql("userByName");
        Query1->ParamByName(QStringLiteral("usr")).setAsString(usr);
        Query1->LogChanges = true;
        Query1->Open();
    });
}

void Tfrmqxgl::BitBtn1Click()
{
    guarded(this, [this] {
        // When no edit has begun, Submit does nothing.
        if (Query1->State() == DataSetState::Edit)
            Query1->Post();
    });
}

void Tfrmqxgl::BitBtn2Click()
{
    Close();
}

const WriteDescription& userRightsWrite()
{
    // Built on the first call and shared afterwards; userRightsSave derives from it, so a column
    // added here reaches the save as well.
    static const WriteDescription d = [] {
        WriteDescription w(QStringLiteral("tbluser"));
        for (int i = 1; i <= 14; ++i)
            w.column(QStringLiteral("r%1").arg(i), WriteType::Boolean).nullRefused();
        w.key(QStringLiteral("usr"), WriteType::Text);
        return w;
    }();
    return d;
}

const WriteDescription& userRightsSave()
{
    // The parameters :r1 to :r14 and :usr of the update text bear the names of the described
    // columns and key, so a rename must be made in both places.
    static const WriteDescription d = userRightsWrite().shaped(QString(), QString(), admin_sql::sql("userRights"));
    return d;
}

void Tfrmqxgl::Query1AfterPost()
{
    // Applied through the provider; when it refuses, the fall-back update.
    RowSave save(userRightsSave());
    save.data = Query1;
    // FormShow has copied the names out of Query2, so reusing it here does not disturb the list.
    save.scratch = Query2;
    // The form edits existing users only, so no insert is asked for.
    save.saveAfterApply(SaveMode::UpdateOnly);
}
