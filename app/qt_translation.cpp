#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kelvo {

namespace {

QString QtTranslationName(int languageNumber) {
    switch (languageNumber) {
        case 1:
            return QStringLiteral("qtbase_bg");
        case 2:
            return QStringLiteral("qtbase_de");
        default:
            return {};
    }
}

// One translator for the life of the application; it belongs to the application object, so a
// test that makes a new application gets a new one.
QTranslator* ProgramQtTranslator() {
    static QPointer<QTranslator> translator;
    if (translator.isNull()) {
        translator = new QTranslator(QCoreApplication::instance());
    }
    return translator;
}

}  // namespace

bool InstallQtTranslation(int languageNumber) {
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    QTranslator* translator = ProgramQtTranslator();
    QCoreApplication::removeTranslator(translator);
    const QString name = QtTranslationName(languageNumber);
    if (name.isEmpty()) {
        return false;
    }
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    return false;
}

}  // namespace kelvo
