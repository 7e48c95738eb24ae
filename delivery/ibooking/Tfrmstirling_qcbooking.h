#pragma once
// RAZI's inspection advice (the Stirling form), a row per project, PO and colour.
#include "delivery/ibooking/bookingform.h"

class Tfrmstirling_qcbooking : public BookingForm {
    Q_OBJECT
public:
    explicit Tfrmstirling_qcbooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
    BookingDateVersion box;

protected:
    void completeRow(QVariantMap& row) override;
    void fillLabels() override;
    QList<QPair<QString, QString>> headerLabels() const override;
    QList<QPair<QString, QString>> sheetHeaders() override;
};

extern FormVar<Tfrmstirling_qcbooking> frmstirling_qcbooking;
