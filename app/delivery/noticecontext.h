#pragma once
// What the delivery-notice form and the manifest form offer the forms and
// dialogs they open: the notice (or manifest) on show, its fields, its data
// sources for data-aware controls, and the few commands those forms drive.
// A form keeps the contexts it was handed (NoticeBound) and never reads the
// notice or manifest form's variable, its widgets or its datasets; other
// areas read notices and manifests through these contexts alone.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class DataSource;
class Field;
class TForm;

// A notice by its key (tbl_kesto_m.seq).
struct NoticeRef {
    int seq = 0;
    bool isNull() const { return seq == 0; }
};

// A manifest of a notice (tbl_kesto_voyage_m: seq, seq1).
struct ManifestRef {
    int seq = 0;    // the notice
    int seq1 = 0;   // the manifest number within it
    bool isNull() const { return seq == 0; }
};

class NoticeContext {
public:
    virtual ~NoticeContext() = default;
    virtual TForm* noticeForm() = 0;
    // The notice on show (null without one).
    virtual NoticeRef currentNotice() const = 0;
    // The header is loaded (a search may have found no notice).
    virtual bool noticeLoaded() const = 0;
    // A header field of the notice on show; nullptr without a notice.
    virtual Field* noticeField(const QString& name) const = 0;
    // A field of the notice's current RWO line; nullptr without one.
    virtual Field* lineField(const QString& name) const = 0;
    // The header and the RWO lines, for data-aware controls.
    virtual DataSource* noticeSource() = 0;
    virtual DataSource* linesSource() = 0;
    // Pending edits of the header or of the current RWO line posted.
    virtual void postNotice() = 0;
    virtual void postLine() = 0;
    // "Save".
    virtual void saveNotice() = 0;
    // The status as loaded, after posting the header's pending edits.
    virtual QString loadedStatus() = 0;
    // Writes a new status when the notice still has `loaded`; refuses and
    // reloads a notice changed meanwhile. True when written.
    virtual bool writeNoticeStatus(const QString& loaded, const QString& to) = 0;
    // Rereads the header after a server procedure changed it.
    virtual void reloadNotice() = 0;
    // The entry the form was opened as (its caption: all customers, DADUZ, RERA).
    virtual QString entryCaption() const = 0;
    // The plant and the week typed in the header (week 0 when none).
    virtual QString plantChoice() const = 0;
    virtual int weekChoice() const = 0;
    // Shows notice `seq` (number `kesto` of `plant`) as a selection picks it.
    virtual void showNotice(int seq, const QString& kesto, const QString& plant) = 0;
};

class ManifestContext {
public:
    virtual ~ManifestContext() = default;
    virtual TForm* manifestForm() = 0;
    // The manifest on show (null without one).
    virtual ManifestRef currentManifest() const = 0;
    // A header field of the manifest on show; nullptr without one.
    virtual Field* manifestField(const QString& name) const = 0;
    // The header, for data-aware controls.
    virtual DataSource* manifestSource() = 0;
    // Pending edits of the header posted.
    virtual void postManifest() = 0;
    // The notice the manifest form was opened from (nullptr once it closed).
    virtual NoticeContext* noticeContext() const = 0;
};

// What a data-aware control of a form shows: the notice's header, its current
// RWO line or the manifest's header.
enum class NoticePart { Header, Line, Manifest };

// The mark ShowsNotice leaves on a control: a NoticeBound form binds every
// marked control to the context it is handed (unbinds it without one).
class NoticeControl : public QObject {
public:
    NoticeControl(QObject* control, NoticePart part, std::function<void(DataSource*)> bind)
        : QObject(control), part(part), bind(std::move(bind)) {}
    const NoticePart part;
    const std::function<void(DataSource*)> bind;
};

template <class W>
W* ShowsNotice(W* control, NoticePart part = NoticePart::Header)
{
    new NoticeControl(control, part, [control](DataSource* s) { control->setDataSource(s); });
    return control;
}

// A form or dialog opened by the notice form or the manifest form.
class NoticeBound {
public:
    virtual ~NoticeBound() = default;
    void bindNotice(NoticeContext& notice);
    // Binds the manifest and the notice it was opened from. Either binds the
    // form's marked controls (ShowsNotice) and then calls contextBound.
    void bindManifest(ManifestContext& manifest);
    // Takes the contexts of the form that opens this one.
    void bindAs(const NoticeBound& opener);
    // nullptr when none was handed or once its form has closed.
    NoticeContext* notice() const;
    ManifestContext* manifest() const;
    // The notice's or the manifest's header field; nullptr as above or without a row.
    Field* noticeField(const QString& name) const;
    Field* manifestField(const QString& name) const;
    // The same as text, "" as above.
    QString noticeString(const QString& name) const;
    QString manifestString(const QString& name) const;
    // The notice's key, 0 without one.
    int boundNoticeSeq() const;

protected:
    // After a binding, once the marked controls are bound.
    virtual void contextBound() {}

private:
    void contextsTaken();

    NoticeContext* notice_ = nullptr;
    QPointer<QObject> noticeAlive_;
    ManifestContext* manifest_ = nullptr;
    QPointer<QObject> manifestAlive_;
};

// Binds a form to the context of the form that opens it, when it is a NoticeBound.
void BindToNotice(QObject& form, NoticeContext& notice);
void BindToManifest(QObject& form, ManifestContext& manifest);
