/*
 * Keeps a table of captions in several languages and writes the chosen one into a form's widgets.
 * Setting a language finds its index, and that index then selects the text in each caption's list,
 * with entry 0 as the fallback. Filling the table changes nothing on screen until apply runs,
 * which setLanguage does itself.
 */
#include "app/language/silang.h"

#include "app/session/session.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

// The owner is also the QObject parent, so the translator is deleted with it.
TsiLang::TsiLang(QWidget* owner, const QString& objectName)
    : QObject(owner), owner_(owner)
{
    setObjectName(objectName);
}

// The order is a contract: caption texts are matched to it by position.
QStringList TsiLang::Languages()
{
    return {QStringLiteral("English"), QStringLiteral("Traditional Chinese"), QStringLiteral("Bengali")};
}

int TsiLang::LanguageIndex(const QString& language)
{
    return int(Languages().indexOf(language.trimmed()));
}

// The index returns to 0 because the old one may lie outside the new list. The list must not be
// empty, as language() reads it unchecked.
void TsiLang::setLanguages(const QStringList& languages)
{
    languages_ = languages;
    index_ = 0;
}

// Object and property together form the key, so a second call replaces the texts instead of adding
// a rival entry.
void TsiLang::addCaption(const QString& object, const QString& property, const QStringList& texts)
{
    for (Caption& c : captions_) {
        if (c.object == object && c.property == property) {
            c.texts = texts;
            return;
        }
    }
    captions_.push_back({object, property, texts});
}

void TsiLang::addCaptions(std::initializer_list<Caption> captions)
{
    for (const Caption& c : captions)
        addCaption(c.object, c.property, c.texts);
}

void TsiLang::setLanguage(const QString& language)
{
    const int i = int(languages_.indexOf(language.trimmed()));
    // Leaves index, captions and listeners untouched.
    if (i < 0)
        return;
    index_ = i;
    apply();
    // Emitted after apply, so receivers find the new texts in place; choosing the current language
    // again emits too.
    emit languageChanged(languages_.at(i));
}

void TsiLang::followMainWindow()
{
    setLanguage(CurrentSession().interfaceLanguage);
}

// With two texts and index 2 the first text is returned; an empty list gives an empty string.
QString TsiLang::pick(const Caption& c) const
{
    if (index_ < c.texts.size() && !c.texts.at(index_).isEmpty())
        return c.texts.at(index_);
    return c.texts.value(0);
}

QString TsiLang::text(const QString& object, const QString& property) const
{
    for (const Caption& c : captions_)
        if (c.object == object && c.property == property)
            return pick(c);
    return QString();
}

// Needs an exact match with the first text. When several captions share it, the earliest added
// decides.
QString TsiLang::translate(const QString& english) const
{
    for (const Caption& c : captions_)
        if (c.texts.value(0) == english)
            return pick(c);
    return english;
}

void TsiLang::apply()
{
    if (!owner_)
        return;
    for (const Caption& c : captions_) {
        // findChild searches only below the owner, so the owner's own name needs this separate
        // test.
        QObject* o = c.object.isEmpty() || c.object == owner_->objectName()
            ? static_cast<QObject*>(owner_.data())
            : owner_->findChild<QObject*>(c.object);
        if (!o)
            continue;
        const QString t = pick(c);
        if (c.property == QLatin1String("items")) {
            const QStringList items = t.split(QLatin1Char('\n'));
            if (auto* cb = qobject_cast<QComboBox*>(o)) {
                // Renames items in place, which keeps the selection. Three texts on a two-item
                // combo set two; surplus items keep their text.
                for (int i = 0; i < items.size() && i < cb->count(); ++i)
                    cb->setItemText(i, items.at(i));
            } else {
                // radio group: its buttons in child order
                const auto buttons = o->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
                for (int i = 0; i < items.size() && i < buttons.size(); ++i)
                    buttons.at(i)->setText(items.at(i));
            }
        } else if (auto* m = qobject_cast<QMenu*>(o); m && c.property == QLatin1String("text")) {
            // QMenu has a title but no text property, so setProperty would not change what it
            // shows.
            m->setTitle(t);
        } else {
            o->setProperty(c.property.toLatin1().constData(), t);
        }
    }
}
