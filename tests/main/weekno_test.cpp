/*
 * Checks the plant calendar's week numbers through the main window. Week 1 starts on 1 January,
 * however short it is, and each Sunday starts the next week.
 */
#include "tests/main/mainwindow_fixture.h"

TEST_F(MainWindowTest, WeekNumberOfThePlantCalendarAcrossYearEnds)
{
    openWindow();
    struct Case { QDate date; int week; };
    // 31 December 2025 is in week 53 and the next day in week 1, although no Sunday lies between
    // them.
    const Case cases[] = {
        {QDate(2025, 1, 1), 1},   {QDate(2025, 1, 4), 1},   {QDate(2025, 1, 5), 2},
        {QDate(2025, 12, 27), 52}, {QDate(2025, 12, 28), 53}, {QDate(2025, 12, 31), 53},
        {QDate(2026, 1, 1), 1},   {QDate(2026, 1, 3), 1},   {QDate(2026, 1, 4), 2},
        {QDate(2026, 12, 31), 53}, {QDate(2027, 1, 1), 1},  {QDate(2027, 1, 2), 1},
        {QDate(2027, 1, 3), 2},   {QDate(2027, 12, 31), 53},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w->weekno(c.date), c.week) << c.date.toString(Qt::ISODate).toStdString();
    // A time of day does not matter.
    EXPECT_EQ(w->weekno(QDateTime(QDate(2026, 1, 4), QTime(23, 59, 59))), 2);
    // A day outside the calendar: conversion error for the caller's handler.
    EXPECT_THROW(w->weekno(QDate(2030, 6, 1)), ConversionError);
}

TEST_F(MainWindowTest, WeekNumberReplacesTheSignedOnRow)
{
    openWindow();
    signOn(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_EQ(w->ClientDataSet1->FieldByName(QStringLiteral("usr"))->AsString(), QStringLiteral("ADMIN"));
    // The lookup loads its own result into ClientDataSet1, so sign-on fields must be read before
    // it.
    w->weekno(QDate(2026, 6, 1));
    EXPECT_EQ(w->ClientDataSet1->FindField(QStringLiteral("usr")), nullptr);
}
