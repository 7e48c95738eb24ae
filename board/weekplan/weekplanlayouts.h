#pragma once
// Layouts and band handlers of the weekly plan's six reports: the main sheet
// (ppReport1) and the attachments (ppReport2 to ppReport6).
class Report;
class Tfrmweeklysewingdata;

class WeekPlanLayouts {
public:
    static void build(Tfrmweeklysewingdata& f);
    static Report* report(Tfrmweeklysewingdata& f, int k);   // ppReport<k>
};
