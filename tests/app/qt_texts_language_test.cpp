// Qt's own texts follow the program's language: the standard buttons of boxes and dialogs (and
// with them the file dialog's), the file dialog's type of a folder and the key names of
// shortcuts, on a language switch and at a start in a stored language; back to English, they are
// English again.

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QLibraryInfo>
#include <QPushButton>

#include "app/qt_translation.h"
#include "app_test_fixture.h"

using namespace kelvo;
using namespace kelvo::testing;

namespace {

QString CancelButtonText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

// The file dialog's type column for a folder (Qt 6 asks QAbstractFileIconProvider for it).
QString FolderTypeText() {
    return QFileIconProvider().type(QFileInfo(QDir::tempPath()));
}

}  // namespace

class QtTextsLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The translations come with Qt's translation package (qt6-translations-l10n), which
        // scripts/setup.sh installs; without it Qt's texts stay English by design.
        if (!InstallQtTranslation(2)) {
            QSKIP("Qt's German translation (qtbase_de.qm) is not installed");
        }
        InstallQtTranslation(3);
    }

    void init() {
        ClearStoredSettings();
        started_ = StartWindow();
        QVERIFY(started_.window != nullptr);
    }

    void cleanup() {
        started_.window.reset();
        InstallQtTranslation(3);
        KELVO_VERIFY_NO_OTHER_BOX(watchdog_);
    }

    void qtTextsFollowTheChosenLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("exitKeys");
        QTest::addColumn<QString>("folder");
        QTest::newRow("German") << 2 << QStringLiteral("Abbrechen") << QStringLiteral("(Strg+Q)")
                                << QStringLiteral("Verzeichnis");
        QTest::newRow("Bulgarian") << 1 << QStringLiteral("Отказ") << QStringLiteral("(Ctrl+Q)")
                                   << QStringLiteral("Папка");
        QTest::newRow("English") << 3 << QStringLiteral("Cancel") << QStringLiteral("(Ctrl+Q)")
                                 << QStringLiteral("Folder");
    }

    void qtTextsFollowTheChosenLanguage() {
        QFETCH(int, language);
        QFETCH(QString, cancel);
        QFETCH(QString, exitKeys);
        QFETCH(QString, folder);
        started_.window->chooseLanguage(language);
        QCOMPARE(CancelButtonText(), cancel);
        QCOMPARE(FolderTypeText(), folder);
        QVERIFY2(started_.find<QAction>("N7")->toolTip().endsWith(exitKeys),
                 qPrintable(started_.find<QAction>("N7")->toolTip()));
        started_.window->chooseLanguage(3);
        QCOMPARE(CancelButtonText(), QStringLiteral("Cancel"));
        QCOMPARE(FolderTypeText(), QStringLiteral("Folder"));
    }

    void aStartInAStoredLanguageTranslatesQtsTexts() {
        started_.window->chooseLanguage(2);
        started_.window.reset();
        InstallQtTranslation(3);
        started_ = StartWindow();
        QVERIFY(started_.window != nullptr);
        QCOMPARE(CancelButtonText(), QStringLiteral("Abbrechen"));
    }

  private:
    ModalWatchdog watchdog_;
    StartedWindow started_;
};

KELVO_WINDOW_TEST_MAIN(QtTextsLanguageTest)
#include "qt_texts_language_test.moc"
