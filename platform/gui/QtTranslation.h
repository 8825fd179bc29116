#pragma once
// Qt's own texts (the file dialogs' labels, the message boxes' buttons) in the user's
// language, so that they read like the tools' own texts.
#include <QLocale>

namespace vcl {

// Installs Qt's translation for the locale's language (the system locale, which the
// number format also comes from) in the running application, in place of one
// installed before. Returns false, leaving Qt's own English, when the language has
// no translation installed. Call after the application object exists.
bool LoadQtTranslation(const QLocale& locale = QLocale::system());

} // namespace vcl
