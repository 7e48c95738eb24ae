/*
 * Builds a small form by hand, gives a TsiLang a table of texts for it, and checks what the live
 * widgets show as the language changes. Table rows find their widget by object name, so the names
 * set on the widgets must match the table. The language comes from the main window's ComboBox2
 * through followMainWindow(), or directly through setLanguage().
 */
#include "tests/main/mainwindow_fixture.h"

#include "app/language/silang.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// A form's own caption table, following the main window's language.
TEST_F(MainWindowTest, FormCaptionTableFollowsTheLanguageCombo)
{
    openWindow();
    QWidget form;
    form.setObjectName(QStringLiteral("frmsample"));
    auto* label = new QLabel(QStringLiteral("Line"), &form);
    label->setObjectName(QStringLiteral("Label1"));
    auto* button = new QPushButton(QStringLiteral("Exit"), &form);
    button->setObjectName(QStringLiteral("BitBtn2"));
    auto* combo = new QComboBox(&form);
    combo->setObjectName(QStringLiteral("ComboBox1"));
    combo->addItems({QStringLiteral("Day"), QStringLiteral("Night")});
    auto* group = new QGroupBox(&form);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    // The radio buttons get no object names: the table reaches them through their group, by
    // position.
    new QRadioButton(QStringLiteral("Yes"), group);
    new QRadioButton(QStringLiteral("No"), group);

    TsiLang lang(&form);
    // The texts of a row stand in the order English, Traditional Chinese, Bengali. An empty object
    // name means the form itself. An items text holds one entry per text line, so its second line
    // goes to index 1 of the combo.
    lang.addCaptions({
        {QString(), QStringLiteral("windowTitle"), {QStringLiteral("Sample"), QStringLiteral("樣本"), QStringLiteral("নমুনা")}},
        {QStringLiteral("Label1"), QStringLiteral("text"), {QStringLiteral("Line"), QStringLiteral("組別"), QString()}},
        {QStringLiteral("BitBtn2"), QStringLiteral("text"), {QStringLiteral("Exit"), QStringLiteral("退出"), QStringLiteral("প্রস্থান")}},
        {QStringLiteral("ComboBox1"), QStringLiteral("items"), {QStringLiteral("Day\nNight"), QStringLiteral("日班\n夜班"), QString()}},
        {QStringLiteral("RadioGroup1"), QStringLiteral("items"), {QStringLiteral("Yes\nNo"), QStringLiteral("是\n否"), QString()}},
    });

    w->ComboBox2->setCurrentText(QStringLiteral("Traditional Chinese"));
    lang.followMainWindow();
    EXPECT_EQ(lang.language(), QStringLiteral("Traditional Chinese"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("樣本"));
    EXPECT_EQ(label->text(), QStringLiteral("組別"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("夜班"));
    EXPECT_EQ(group->findChildren<QRadioButton*>().at(0)->text(), QStringLiteral("是"));
    // The lookup goes by the English text, here that of the BitBtn2 row. A text in no row comes
    // back unchanged.
    EXPECT_EQ(lang.translate(QStringLiteral("Exit")), QStringLiteral("退出"));
    EXPECT_EQ(lang.translate(QStringLiteral("Unknown")), QStringLiteral("Unknown"));

    // Bengali: missing texts fall back to English.
    lang.setLanguage(QStringLiteral("Bengali"));
    EXPECT_EQ(button->text(), QStringLiteral("প্রস্থান"));
    // The Label1 row has no Bengali text, so the label goes from 組別 back to Line.
    EXPECT_EQ(label->text(), QStringLiteral("Line"));
    // Empty or unknown languages change nothing.
    lang.setLanguage(QString());
    lang.setLanguage(QStringLiteral("Klingon"));
    EXPECT_EQ(lang.language(), QStringLiteral("Bengali"));

    // After the main window is activated again its combo reads English.
    w->FormActivate();
    lang.followMainWindow();
    EXPECT_EQ(label->text(), QStringLiteral("Line"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sample"));
}
