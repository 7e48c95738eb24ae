#pragma once
// The daily 850 GAI and workforce deployment report of the goal achievement
// index form: the main sheet (order and QN data, sections, start and finish,
// output, GAI %, workforce, confirmations; workshop remarks and the action
// log) and the supplement sheet (loss and behind sections, SAH, line
// efficiencies; behind-section notes), each a preview of its own. The English
// sheets belong to the report form "Tfrmachieving_en", which receives the same
// labels as properties and prints through its printReport4 / printReport5.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class Report;
class Tfrmachieving;

class GaiDailyReport : public QObject {
    Q_OBJECT
public:
    // The sheets in the Chinese caption set, or the English one; `owner`
    // (default: the form) keeps them.
    explicit GaiDailyReport(Tfrmachieving* form, bool english = false, QObject* owner = nullptr);
    Report* mainSheet;         // 主表
    Report* supplementSheet;   // 辅表
    // Reads the figures of the form's rows and prints both sheets (850 only).
    void print();
    // The labels of the last print, by name (the English form gets the same).
    const QHash<QString, QString>& labels() const { return labels_; }
    // Takes the figures another edition collected for this print (labels,
    // lists, start phases), then puts `labels` and the lists on the sheets.
    void adopt(const GaiDailyReport& collected);
    void applyLabels(const QHash<QString, QString>& labels);

private:
    void buildMain();
    void buildSupplement();
    void collect(bool english);
    void mainDetail();
    Tfrmachieving* f_;
    bool english_ = false;
    QHash<QString, QString> labels_;
    QHash<QString, QString> phases_;   // "line/seq" -> phase at start
    QStringList remarks_, actionLog_, behindNotes_;
};
