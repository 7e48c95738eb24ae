#pragma once
// Small screens: a form's command buttons in a strip that stays in view and its
// wide content in a body that scrolls. The .ui lays the buttons in a row as
// ever; after setupUi the form hands that row and its body to fitSmallScreens:
//
//   ui->setupUi(this);
//   FormKit::fitSmallScreens(ui->hlButtons, ui->Panel1);
//
// The row becomes a strip whose buttons wrap onto a further line when the form
// is narrower than they are (none is ever cut or scrolled away); the body
// scrolls in its place instead of widening the form.
#include <QLayout>
#include <QList>

class QBoxLayout;
class QScrollArea;
class QWidget;

// Items left to right, wrapping onto a new line at the right edge; hidden
// widgets and spacers take no place.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int doLayout(const QRect& rect, bool apply) const;
    QList<QLayoutItem*> items_;
};

namespace FormKit {

// The row's items move into a strip (a widget named "<row>_strip" in the row's
// place) that wraps them onto as many lines as the width needs. The strip is returned.
QWidget* commandStrip(QBoxLayout* row);
// The command strip of `commands`, and `body` (when given) scrolling in its place.
void fitSmallScreens(QBoxLayout* commands, QWidget* body = nullptr);

} // namespace FormKit
