// The capacity forms' boxes whose text goes to a procedure argument or a bound
// column take no more characters than it holds: typed one longer, the box
// keeps the limit's characters and nothing ends in a truncation error.
#include "tests/capacity/capacityforms_fixture.h"
#include "tests/common/testdb.h"

#include "platform/ui/forms.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <vector>

class ArgumentLength : public CapacityFormsOn<DbTest> {};

namespace {

// A text of n characters a user would type (capitals and digits).
QString argumentText(int n)
{
    QString t;
    for (int i = 0; i < n; ++i)
        t += i == 0 ? QLatin1Char('Z') : QLatin1Char(char('0' + i % 10));
    return t;
}

} // namespace

TEST_F(ArgumentLength, BoxesKeepTheArgumentsLength)
{
    const struct {
        const char* form;
        const char* box;
        int limit;   // the argument's or column's length
        std::vector<const char*> first = {};   // clicked before typing (review mode, the box's tick)
    } cases[] = {
        {"Tfrmnewcap_com", "ComboBox1", 10},               // plant of the comparison builds
        {"Tfrmnewcap_com", "ComboBox2", 10},               // team
        {"Tfrmnewcap_printbalancing", "ComboBox2", 30},    // the print run's label
        {"Tfrmnewcap_custupdated", "ComboBox1", 10},       // division of the summaries
        {"Tfrmnewcap_ref1", "ComboBox1", 10},              // plant of the past figures
        {"Tfrmnewcap_wf", "ComboBox1", 10},                // plant of the head-count capture
        {"Tfrmnewcap_style", "ComboBox1", 10},             // tplant
        {"Tfrmnewcap_style", "ComboBox2", 5},              // cust_exfty.grp
        {"Tfrmnewcap_style", "ComboBox3", 10},             // cust_exfty.pgrp
        {"Tfrmnewcap_wcust", "ComboBox2", 10},             // cust_exfty.cust
        {"Tfrmnewcap_wcust", "ComboBox3", 10},             // cust_exfty.tplant
        {"Tfrmnewcap_wcust", "ComboBox4", 5},              // cust_exfty.grp
        {"Tfrmnewcap_wcust", "ComboBox5", 10},             // cust_exfty.pgrp
        {"Tfrmnewcap_rwodetail1", "ComboBox1", 10},        // tplant of the CWO lines
        {"Tfrmnewcap_rwodetail1", "ComboBox2", 10},        // customer code
        {"Tfrmnewcap_rwodetail1", "ComboBox3", 10},        // product class (flag6)
        {"Tfrmnewcap_ibooking", "ComboBox1", 10},
        {"Tfrmoaprojection", "ComboBox1", 10},
        {"Tfrmftydefault", "ComboBox1", 10},
        {"Tfrmftydefault_ref", "ComboBox1", 10},           // x_cust of sp_line_capacity_new
        {"Tfrmftydefault_ref", "ComboBox2", 10},           // x_flag6
        {"Tfrmftygsd", "ComboBox1", 10},
        {"Tfrmsoselection", "ComboBox1", 10},              // tbl_erpsop.customer
        {"Tfrmsoselection", "Edit1", 19},                  // j_no like text + '%' (20)
        {"Tfrmsoselection", "Edit2", 20},                  // sopno
        {"Tfrmsot3", "Edit1", 19},                         // j_no like text + '%' (20)
        {"Tfrmnewcap_simfty", "ComboBox1", 10},
        {"Tfrmnewcap_simfty", "ComboBox2", 80},            // option name (sdesc)
        {"Tfrmnewcap_simfty1", "ComboBox1", 10},
        {"Tfrmnewcap_simfty1", "Edit1", 80},               // the new option's name
        {"Tfrmnewcap_1stchoice", "ComboBox3", 10},
        {"Tfrmnewcap_custstatus", "ComboBox1", 10},
        {"Tfrmnewcap_custstatus", "ComboBox2", 10},
        {"Tfrmnewcap_nostyle", "ComboBox1", 10},
        {"Tfrmnewcap_nostyle", "ComboBox2", 10},
        {"Tfrmnewcap_salesbal", "ComboBox1", 10},
        {"Tfrmnewcap_salesbal", "ComboBox2", 5},
        {"Tfrmnewcap_salesbal", "ComboBox3", 10},
        {"Tfrmnewcap_custt3day", "ComboBox1", 10},
        {"Tfrmnewcap_ftyelements", "ComboBox1", 10},
        {"Tfrmnewcap_ftysimulation", "ComboBox1", 20},     // the longest region label
        {"Tfrmnewcap_ftysimulation", "ComboBox2", 80},     // option name (sdesc)
        {"Tfrmcpreport", "ComboBox1", 10},                 // plant of sp_gengrpplan
        {"Tfrmcpreport", "ComboBox2", 5},                  // team (x5)
        {"Tfrmcpreport1", "ComboBox1", 10},                // plant of sp_gengrpper
        {"Tfrmcpreport1", "ComboBox2", 5},                 // team (x5)
        {"Tfrmcpreport1", "Combobox3", 10},                // customer (x6)
        {"Tfrmcpreq", "ComboBox1", 2},                     // cust_plan.grp
        {"Tfrmlinecap", "ComboBox1", 10},                  // tblline.tplant
        {"Tfrmlinecap", "ComboBox2", 10},                  // tshop
        {"Tfrmlinecap", "ComboBox3", 10},                  // pline
        {"Tfrmocprep", "ComboBox1", 10},                   // plant of sp_genplantplan
        {"Tfrmocpreq", "ComboBox1", 5},                    // tmp_tplantcap.tplant
        {"Tfrmselenq", "Edit1", 10},                       // tbl_custenq1.eqno
        {"Tfrmselenq", "ComboBox1", 10},                   // eqcusn
        {"Tfrmselenq", "ComboBox2", 10},                   // eqcat
        {"TfrmchkSOvsWORWO", "ComboBox1", 10},             // tplant
        {"TfrmchkSOvsWORWO", "ComboBox2", 10},             // customer code
        {"Tfrmnewcap_1stchoice", "ComboBox2", 80},         // option name (sdesc)
        {"Tfrmnewcap_notepad", "ComboBox2", 10, {"BitBtn1", "chk2"}},   // the notes' customer
        {"Tfrmnewcap_notepad", "Edit1", 30, {"BitBtn1", "chk4"}},   // style1..style5
        {"Tfrmnewcap_notepad", "Edit5", 30, {"BitBtn1", "chk4"}},
        {"Tfrmnewcap_notepad", "Edit6", 30, {"BitBtn1", "chk3"}},   // range
        {"Tfrmnewcap_notepad", "Edit7", 118, {"BitBtn1"}},   // stitle like '%' text '%' (120)
        {"Tfrmnewcap_notepad", "Edit8", 19, {"BitBtn1"}},   // usr like text '%' (20)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.box);
        TForm* f = FormRegistry::open(QString::fromLatin1(c.form));
        ASSERT_NE(f, nullptr);
        settle();
        for (const char* name : c.first) {
            auto* b = f->findChild<QAbstractButton*>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            settle();
        }
        QWidget* box = f->findChild<QWidget*>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        auto* cb = qobject_cast<QComboBox*>(box);
        QLineEdit* edit = cb ? cb->lineEdit() : qobject_cast<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr);
        MessageService::clear();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, argumentText(c.limit + 1));
        settle();
        EXPECT_EQ(edit->text(), argumentText(c.limit));
        for (const MessageRecord& m : MessageService::records())
            EXPECT_FALSE(m.text.contains(QLatin1String("truncation"), Qt::CaseInsensitive)) << m.text.toStdString();
        f->Close();
        settle();
    }
}
