#pragma once
// ZORO's inspection booking, its rows on two pages by ship mode.
#include "delivery/ibooking/bookingform.h"

class QCheckBox;
class QTabWidget;

class Tfrmlard_ibooking : public BookingForm {
    Q_OBJECT
public:
    explicit Tfrmlard_ibooking(QWidget* parent = nullptr);
    static const BookingLayout& layout();
    BookingDateVersion box;
    QCheckBox* ichk1 = nullptr;   // "Final inspection"
    QCheckBox* ichk2 = nullptr;   // "Re-inspection"
    QCheckBox* schk1 = nullptr;   // "Air shipment"
    QCheckBox* schk2 = nullptr;   // "Sea shipment"
    QTabWidget* PageControl1 = nullptr;
    DataGrid* DBGridEh2 = nullptr;

    void PageControl1Change();

protected:
    void fillLabels() override;
    void detailPrint() override;
    QList<QPair<QString, QString>> headerLabels() const override;
    QList<QPair<QString, QString>> sheetHeaders() override;
};

extern FormVar<Tfrmlard_ibooking> frmlard_ibooking;

// The write description of tbl_kesto_iblard: a ZORO inspection booking row (registered by the area).
const WriteDescription& LardBookingWrite();
