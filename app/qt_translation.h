#pragma once
// Qt's own texts in the program's language: the file dialogs, the standard buttons of message
// boxes, the context menu of text fields and the key names of shortcuts ("Strg+C"). Qt ships them
// as qtbase_<language>.qm (Debian: qt6-translations-l10n; Windows: the translations folder that
// windeployqt puts beside the program). Where none is found those texts stay English.

namespace kelvo {

// Replaces Qt's translation by the one of a language number (1 Bulgarian, 2 German; English and
// any other number need none). True when a translation is installed.
bool InstallQtTranslation(int languageNumber);

}  // namespace kelvo
