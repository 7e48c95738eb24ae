#pragma once
// ZEZO's inspection advice, a row per project, work order and colour.
#include "delivery/ibooking/bookingform.h"

class Tfrmetam_ibooking : public BookingForm {
    Q_OBJECT
public:
    explicit Tfrmetam_ibooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
    BookingDateVersion box;

protected:
    void completeRow(QVariantMap& row) override;
    void fillLabels() override;
    QList<QPair<QString, QString>> headerLabels() const override;
    QList<QPair<QString, QString>> sheetHeaders() override;
};

extern FormVar<Tfrmetam_ibooking> frmetam_ibooking;
