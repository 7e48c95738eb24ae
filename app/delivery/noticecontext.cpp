/*
 * Holds the notice and manifest contexts a form was handed and feeds their data sources to its
 * marked controls. Each raw context pointer is stored with a QPointer to the form behind it, and
 * the readers go through notice() or manifest(), which test that guard first. The three bind
 * methods store the pointers and then end in contextsTaken.
 */
#include "app/delivery/noticecontext.h"

#include "platform/data/clientdataset.h"
#include "platform/ui/forms.h"

// NoticeBound is no QObject, so the cast works only when the concrete form derives from both;
// contextBound runs either way.
void NoticeBound::contextsTaken()
{
    if (auto* form = dynamic_cast<QObject*>(this)) {
        NoticeContext* n = notice();
        ManifestContext* m = manifest();
        // NoticeControl has no Q_OBJECT macro, so findChildren cannot select it by type and each
        // child is cast instead. A missing context passes nullptr, which clears a source left from
        // an earlier binding.
        for (QObject* o : form->findChildren<QObject*>())
            if (auto* c = dynamic_cast<NoticeControl*>(o))
                c->bind(c->part == NoticePart::Manifest ? (m ? m->manifestSource() : nullptr)
                    : !n                            ? nullptr
                    : c->part == NoticePart::Line   ? n->linesSource()
                                                    : n->noticeSource());
    }
    contextBound();
}

void NoticeBound::bindNotice(NoticeContext& notice)
{
    notice_ = &notice;
    noticeAlive_ = notice.noticeForm();
    contextsTaken();
}

// Replaces an earlier notice too, even with null when the manifest has none, whereas bindNotice
// leaves the manifest as it was.
void NoticeBound::bindManifest(ManifestContext& manifest)
{
    manifest_ = &manifest;
    manifestAlive_ = manifest.manifestForm();
    notice_ = manifest.noticeContext();
    noticeAlive_ = notice_ ? notice_->noticeForm() : nullptr;
    contextsTaken();
}

void NoticeBound::bindAs(const NoticeBound& opener)
{
    notice_ = opener.notice_;
    noticeAlive_ = opener.noticeAlive_;
    manifest_ = opener.manifest_;
    manifestAlive_ = opener.manifestAlive_;
    contextsTaken();
}

// The QPointer turns null when the form is destroyed; notice_ itself would dangle.
NoticeContext* NoticeBound::notice() const { return noticeAlive_ ? notice_ : nullptr; }

ManifestContext* NoticeBound::manifest() const { return manifestAlive_ ? manifest_ : nullptr; }

Field* NoticeBound::noticeField(const QString& name) const
{
    NoticeContext* n = notice();
    return n ? n->noticeField(name) : nullptr;
}

Field* NoticeBound::manifestField(const QString& name) const
{
    ManifestContext* m = manifest();
    return m ? m->manifestField(name) : nullptr;
}

QString NoticeBound::noticeString(const QString& name) const
{
    const Field* f = noticeField(name);
    return f ? f->AsString() : QString();
}

QString NoticeBound::manifestString(const QString& name) const
{
    const Field* f = manifestField(name);
    return f ? f->AsString() : QString();
}

int NoticeBound::boundNoticeSeq() const
{
    NoticeContext* n = notice();
    return n ? n->currentNotice().seq : 0;
}

void BindToNotice(QObject& form, NoticeContext& notice)
{
    if (auto* b = dynamic_cast<NoticeBound*>(&form)) b->bindNotice(notice);
}

void BindToManifest(QObject& form, ManifestContext& manifest)
{
    if (auto* b = dynamic_cast<NoticeBound*>(&form)) b->bindManifest(manifest);
}
