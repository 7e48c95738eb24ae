#pragma once
// Manifest acted-performance report by RWO and the five manifest stage reports
// printed from the same layout (never shown; only its report previews). One
// manifest in three sections: A the packing and booking lines, B one line per
// size line with its stage sums, the manifest totals, counts and grade, and
// C on a new page the size lines RWO by RWO with every QN slot in one of nine
// layouts (2 to 18 slots, two a row).
#include "app/delivery/noticecontext.h"
#include "platform/ui/forms.h"

#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class ClientDataSet;
class DataPipeline;
class DataSource;
class Report;
class ReportBand;
struct SqlText;

class Tfrmkestoactd1 : public TForm, public NoticeBound {
    Q_OBJECT
public:
    explicit Tfrmkestoactd1(QWidget* parent = nullptr);

    ClientDataSet* Query4 = nullptr;   // size lines of the run (tbl_kesto_d_tmp)
    ClientDataSet* Query5 = nullptr;   // packing lines (tbl_kesto_pack)
    ClientDataSet* Query1 = nullptr;   // manifest size lines (tbl_kesto_voyage_d)
    ClientDataSet* Query2 = nullptr;   // scratch
    DataSource* DataSource2 = nullptr;
    DataSource* DataSource3 = nullptr;
    DataSource* DataSource1 = nullptr;
    DataPipeline* ppDBPipeline2 = nullptr;
    DataPipeline* ppDBPipeline3 = nullptr;
    DataPipeline* ppDBPipeline1 = nullptr;
    Report* ppReport1 = nullptr;
    Report* SubReport1 = nullptr;      // QN matrix
    Report* SubReport2 = nullptr;      // packing and booking lines

    // Slots of the layout an RWO prints in (2 to 18): the first of qn17,
    // qn15, ..., qn3 that holds a QN decides.
    static int chooseSlots(const std::function<bool(int slot)>& hasQn);
    static int layoutGroup(int nslots);              // ppGroup<n> of the layout
    static QString slotHeading(int nslots, int slot); // rwo<code><row><col>
    // "Grade: " and the letter of a difference on a Kesto quantity.
    static QString gradeCaption(double diff, double sqty);

    // section B
    void ppHeaderBand1BeforePrint();
    void ppGroupHeaderBand18BeforePrint();
    void ppDetailBand1BeforePrint();
    void ppGroupFooterBand14BeforePrint();
    void ppGroupFooterBand1BeforePrint();
    // section C
    void ppGroupHeaderBand13BeforePrint();
    void ppGroupHeaderBand11BeforePrint();
    void ppGroupFooterBand11BeforePrint();
    void ppGroupHeaderBand4BeforePrint();
    void colourHeaderBeforePrint(int nslots);
    void ppDetailBand3BeforePrint();
    void colourFooterBeforePrint(int nslots);
    void ppSummaryBand3BeforePrint();
    // section A
    void ppTitleBand1BeforePrint();
    void ppGroupHeaderBand19BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand19BeforePrint();

    // The QN heading row of a manifest's RWO colour: slot k's QN and line.
    struct Heading {
        bool found = false;
        QVariant qn[19];
        QString line[19];
        QString cwo;
        bool has(int k) const { return found && qn[k].isValid() && !qn[k].isNull(); }
    };

protected:
    // Every band read goes through here: the rows of a statement, field names
    // in lower case. The scratch dataset serves them.
    virtual QList<QVariantMap> rowsOf(const SqlText& text, const QVariantList& values);
    QVariantMap firstRow(const SqlText& text, const QVariantList& values);

private:
    void build();
    void buildPacking(ReportBand* holder);
    void buildListing();
    void buildMatrix(ReportBand* holder);
    Heading heading();
    int visibleSlots() const;
    // The counts line of the manifest's packing lines and QNs (RWO= counts
    // packing lines); row gets the packing lines' counts and sums.
    QString packingCounts(int seq, int seq1, QVariantMap& row);
};

extern FormVar<Tfrmkestoactd1> frmkestoactd1;
