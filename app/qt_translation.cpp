#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <string_view>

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

// Texts that Qt 6 asks for under a context its Bulgarian translation does not have yet: the file
// dialog's type column ("Folder" on every folder) comes from QAbstractFileIconProvider, while
// qtbase_bg.qm still carries these words under the Qt 5 context QFileDialog only.
struct GapText {
    std::string_view context;
    std::string_view source;
    std::string_view bulgarian;
};
constexpr GapText kBulgarianGaps[] = {
    {"QAbstractFileIconProvider", "Folder", "Папка"},
    {"QAbstractFileIconProvider", "File Folder", "Папка"},
    {"QAbstractFileIconProvider", "File", "Файл"},
    {"QAbstractFileIconProvider", "Drive", "Устройство"},
    {"QAbstractFileIconProvider", "Shortcut", "Символна връзка"},
    {"QAbstractFileIconProvider", "Alias", "Псевдоним"},
    {"QAbstractFileIconProvider", "Unknown", "Неизвестен"},
};

// Answers only the texts above; for any other text it returns nothing, and Qt asks the next
// translator (qtbase_bg).
class BulgarianGapTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context == nullptr || sourceText == nullptr) {
            return {};
        }
        for (const GapText& gap : kBulgarianGaps) {
            if (gap.context == context && gap.source == sourceText) {
                return QString::fromUtf8(gap.bulgarian.data(),
                                         static_cast<qsizetype>(gap.bulgarian.size()));
            }
        }
        return {};
    }

    bool isEmpty() const override { return false; }
};

QTranslator* BulgarianGaps() {
    static QPointer<QTranslator> translator;
    if (translator.isNull()) {
        translator = new BulgarianGapTranslator(QCoreApplication::instance());
    }
    return translator;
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
    QCoreApplication::removeTranslator(BulgarianGaps());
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
            const bool installed = QCoreApplication::installTranslator(translator);
            if (installed && languageNumber == 1) {
                // Installed last, so asked first.
                QCoreApplication::installTranslator(BulgarianGaps());
            }
            return installed;
        }
    }
    return false;
}

}  // namespace kelvo
