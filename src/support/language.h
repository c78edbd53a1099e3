#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's language: which of its translations the user's languages
// ask for, the program's and Qt's translations of it, and the captions'
// fonts where a longer word needs them. Where no translation matches, the
// program speaks English, the language its texts are written in.

// The languages the user asks for, the most wanted first, as their tags
// ("de-DE", "pt_BR", "uk"). On Linux as gettext reads them: LANGUAGE (a
// list), unless the messages' locale (LC_ALL, LC_MESSAGES, then LANG) is C
// or POSIX or unset, which means English; otherwise that locale. On Windows
// the user's display languages; in the browser navigator.languages.
QStringList userLanguages();

// The translation, of those available ("de", "pt_BR", ...), that the first
// language it can serve asks for: the language and region ("pt-BR" takes
// "pt_BR"), else the language alone ("de-AT" takes "de"). Empty for English:
// when no language matches, or when English comes first ("en-GB", "de").
QString chooseTranslation(const QStringList &wanted, const QStringList &available);

// The translations the program carries, by their language's name.
QStringList availableTranslations();

// Loads the translation for the user's languages (or, when not empty, the
// one named), the program's and Qt's own, and installs them once the
// application object exists. Returns the name of the translation in use,
// empty for English. Called again, it replaces the translation installed.
QString loadTranslations(const QString &language = {});

// A text of the program in the user's language; unlike tr(), it works
// before the application object exists or has installed its translators
// (for the message that no display can be opened).
QString translatedText(const char *context, const char *text);

// Fits each translated caption into its room at the least reduction of its
// font: the labels named in a control's "captionRoom" property (the caption
// ends before that control), "self" for a check box or a button whose
// caption must stay inside it. The font steps down one pixel at a time from
// the form definition's size, only where the caption does not fit; where it
// would go below CaptionFontFloor, a narrower face (Liberation Sans) is
// tried, and kept if the caption fits in it at a larger size.
void fitCaptions(QWidget *form);

// The least pixel size a caption's font steps down to at 96 dpi, by the
// translations' rule; fitCaptions goes lower only where a language's word
// cannot fit otherwise (see the contributor's guide).
constexpr int CaptionFontFloor = 14;
