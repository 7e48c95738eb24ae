#pragma once
// TsiLang: the table-driven translator of a form's captions. A form keeps one
// (siLang1), fills its caption table and sets the language it takes from
// the session (the main window's language combo) when it is created. Languages: "English",
// "Traditional Chinese", "Bengali".
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <initializer_list>

class QWidget;

class TsiLang : public QObject {
    Q_OBJECT
public:
    // One caption: the object (by object name; empty = the owner form itself),
    // the property it sets ("text", "title", "toolTip", "windowTitle", or
    // "items" for the item texts of a combo box or radio group, joined by '\n'),
    // and the texts in the order of Languages(). An empty text falls back to English.
    struct Caption {
        QString object;
        QString property;
        QStringList texts;
    };

    explicit TsiLang(QWidget* owner, const QString& objectName = QStringLiteral("siLang1"));

    static QStringList Languages();
    static int LanguageIndex(const QString& language);   // -1 when unknown

    // A component that offers other languages than the session's (English
    // first); the caption texts follow this order. A language it lacks is
    // ignored, so the captions stay English.
    void setLanguages(const QStringList& languages);
    const QStringList& languages() const { return languages_; }

    void addCaption(const QString& object, const QString& property, const QStringList& texts);
    void addCaptions(std::initializer_list<Caption> captions);
    const QVector<Caption>& captions() const { return captions_; }

    // Sets the current language and applies the table; an empty or unknown
    // language is ignored.
    void setLanguage(const QString& language);
    QString language() const { return languages_.at(index_); }
    int languageIndex() const { return index_; }

    // Takes the session's interface language (the main window's language combo).
    void followMainWindow();

    // The caption of an object in the current language (English when absent).
    QString text(const QString& object, const QString& property = QStringLiteral("text")) const;
    // Any English text of the table in the current language; unknown texts unchanged.
    QString translate(const QString& english) const;

    void apply();

signals:
    void languageChanged(const QString& language);

private:
    QString pick(const Caption& c) const;
    QPointer<QWidget> owner_;
    QVector<Caption> captions_;
    QStringList languages_ = Languages();
    int index_ = 0;
};
