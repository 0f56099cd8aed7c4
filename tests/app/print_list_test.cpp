// The print list in the window: the print menu built from zuzivodi.pls with its default in bold,
// printing through a fake opener, and the template list dialog saving (or not) what it edits.

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/data_location.h"
#include "app/document_not_opened_box.h"
#include "app/print_list_lite.h"
#include "app/print_services.h"
#include "app/program.h"
#include "app/template_dialog.h"
#include "app_test_fixture.h"
#include "output/print_list.h"
#include "settings/settings.h"

using namespace kelvo;
using namespace kelvo::testing;

namespace {

namespace fs = std::filesystem;

class FakeOpener : public DocumentOpener {
  public:
    bool Open(const fs::path& document) override {
        opened.push_back(document);
        return answer;
    }
    std::vector<fs::path> opened;
    bool answer = true;
};

class FakeChooser : public TemplateFileChooser {
  public:
    QStringList chooseFiles(QWidget*, const QString& startFolder, bool multiple) override {
        asked << startFolder;
        lastMultiple = multiple;
        return answer;
    }
    QStringList answer;
    QStringList asked;
    bool lastMultiple = false;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

QString PathText(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

class PrintListTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The user's own copy of the list would win over the program's: keep it in a folder
        // of the test's own.
        qputenv("XDG_DATA_HOME", userData_.path().toLocal8Bit());
    }

    void init() {
        ClearStoredSettings();
        program_ = std::make_unique<QTemporaryDir>();
        temp_ = std::make_unique<QTemporaryDir>();
        const fs::path data = fs::path(KELVO_SOURCE_DIR) / "data";
        programFolder_ = fs::path(program_->path().toStdU16String());
        fs::copy_file(data / "zuzivodi.pls", programFolder_ / "zuzivodi.pls");
        fs::copy(data / "templates", programFolder_ / "templates");
        started_ = StartWindow();
        QVERIFY(started_.window != nullptr);
        list_ = started_.window->printList();
        list_->setProgramFolder(programFolder_);
        list_->setTempFolder(fs::path(temp_->path().toStdU16String()));
        list_->setDocumentOpener(&opener_);
        list_->setFileChooser(&chooser_);
        list_->rebuildMenu();
    }

    void cleanup() {
        started_.window.reset();
        opener_ = FakeOpener();
        chooser_ = FakeChooser();
        KELVO_VERIFY_NO_OTHER_BOX(watchdog_);
    }

    void menuListsTheShippedEntriesWithTheDefaultInBold_data() {
        QTest::addColumn<int>("storedDefault");
        QTest::addColumn<int>("boldRow");
        QTest::newRow("none stored") << -1 << 0;
        QTest::newRow("fourth") << 3 << 3;
        QTest::newRow("last") << 11 << 11;
        QTest::newRow("beyond the list") << 12 << 0;
        QTest::newRow("far beyond") << 42 << 0;
    }

    void menuListsTheShippedEntriesWithTheDefaultInBold() {
        QFETCH(int, storedDefault);
        QFETCH(int, boldRow);
        if (storedDefault >= 0) {
            QVERIFY(Settings(*started_.store).WriteDefaultTemplateIndex(storedDefault));
        }
        list_->rebuildMenu();
        const QList<QAction*> actions = started_.window->printMenu()->actions();
        QCOMPARE(actions.size(), 12 + 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Inspection sheet (English)"));
        QCOMPARE(actions[2]->text(), QStringLiteral("Протокол за контрол (български)"));
        QCOMPARE(actions[8]->text(), QStringLiteral("Отчет за сглобката, текст (български)"));
        QCOMPARE(actions[6]->toolTip(), QStringLiteral("$(KELVO)\\templates\\fit_report_en.txt"));
        QVERIFY(actions[12]->isSeparator());
        QCOMPARE(actions[13]->objectName(), QStringLiteral("mnTemplates"));
        for (int row = 0; row < 12; ++row) {
            QCOMPARE(actions[row]->font().bold(), row == boldRow);
        }
        QCOMPARE(list_->defaultIndex(), boldRow);
        // Rebuilding again does not pile the entries up.
        list_->rebuildMenu();
        QCOMPARE(started_.window->printMenu()->actions().size(), 14);
    }

    void anEntryWhoseTemplateIsMissingIsLeftOut() {
        fs::remove(programFolder_ / "templates" / "inspection_sheet_de.rtf");
        list_->rebuildMenu();
        const QList<QAction*> actions = started_.window->printMenu()->actions();
        QCOMPARE(actions.size(), 11 + 2);
        QCOMPARE(actions[1]->text(), QStringLiteral("Протокол за контрол (български)"));
    }

    void thePrintButtonPrintsTheDefaultIntoThePrivateFolder() {
        QVERIFY(Settings(*started_.store).WriteDefaultTemplateIndex(6));  // text report, English
        list_->rebuildMenu();
        started_.find<QToolButton>("btnPrint")->click();
        QCOMPARE(opener_.opened.size(), std::size_t{1});
        const fs::path output = opener_.opened.front();
        QCOMPARE(output.parent_path(), fs::path(temp_->path().toStdU16String()));
        const std::string text = ReadFile(output);
        QVERIFY2(text.find("10.0150") != std::string::npos, text.c_str());  // upper limit H7
        QVERIFY(text.find("9.9860") != std::string::npos);                  // lower limit g6
        QVERIFY(text.find("$A") == std::string::npos);
    }

    void aMenuEntryPrintsItsOwnTemplate() {
        started_.window->printMenu()->actions()[0]->trigger();  // inspection sheet, RTF
        QCOMPARE(opener_.opened.size(), std::size_t{1});
        QCOMPARE(opener_.opened.front().extension(), fs::path(".rtf"));
        const std::string rtf = ReadFile(opener_.opened.front());
        QVERIFY(rtf.rfind("{\\rtf", 0) == 0);
        QVERIFY(rtf.find("10.0150") != std::string::npos);
    }

    void anOpenerThatFailsIsReported() {
        opener_.answer = false;
        started_.find<QToolButton>("btnPrint")->click();
        QCOMPARE(opener_.opened.size(), std::size_t{1});
        QCOMPARE(watchdog_.takeCaptions(), QStringList{QApplication::applicationDisplayName()});
        const QStringList texts = watchdog_.takeTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(QStringLiteral("no application could open it")),
                 qPrintable(texts[0]));
        // The full path, in the system's separators.
        QVERIFY(texts[0].contains(QDir::toNativeSeparators(PathText(opener_.opened.front()))));
    }

    // The box of a document that was saved but not opened: Open folder hands the folder to the
    // opener, Copy path puts the full path on the clipboard; a folder that does not open either
    // brings the box back without that button.
    void theNotOpenedBoxOpensTheFolderOrCopiesThePath_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("folderOpens");
        QTest::addColumn<int>("folderRequests");
        QTest::addColumn<bool>("pathCopied");
        QTest::newRow("open folder") << QStringList{"folder"} << true << 1 << false;
        QTest::newRow("copy path") << QStringList{"copy"} << true << 0 << true;
        QTest::newRow("ok") << QStringList{"ok"} << true << 0 << false;
        QTest::newRow("folder fails, then copy")
            << QStringList{"folder", "copy"} << false << 1 << true;
    }

    void theNotOpenedBoxOpensTheFolderOrCopiesThePath() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, folderOpens);
        QFETCH(int, folderRequests);
        QFETCH(bool, pathCopied);
        QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
        const fs::path document = fs::path(temp_->path().toStdU16String()) / "Prüfprotokoll.rtf";
        opener_.answer = folderOpens;
        DocumentNotOpenedBox box(document, "No application is associated.", opener_);
        QVERIFY(box.text().contains(QStringLiteral("no application could open it")));
        QVERIFY(box.text().contains(QDir::toNativeSeparators(PathText(document))));
        QCOMPARE(box.informativeText(), QStringLiteral("No application is associated."));
        QCOMPARE(box.openFolderButton()->text(), QStringLiteral("Open folder"));
        QCOMPARE(box.copyPathButton()->text(), QStringLiteral("Copy path"));
        watchdog_.allow(&box);
        // Clicks the next button of the list whenever the box shows.
        QStringList pending = clicks;
        QStringList folderButtonShown;
        QTimer clicker;
        connect(&clicker, &QTimer::timeout, &box, [&] {
            if (!box.isVisible() || pending.isEmpty()) {
                return;
            }
            folderButtonShown << (box.openFolderButton()->isVisible() ? "shown" : "hidden");
            const QString click = pending.takeFirst();
            QAbstractButton* button = click == QStringLiteral("folder") ? box.openFolderButton()
                                      : click == QStringLiteral("copy") ? box.copyPathButton()
                                                                        : box.defaultButton();
            button->click();
        });
        clicker.start(10);
        box.run();
        QVERIFY(pending.isEmpty());
        QCOMPARE(static_cast<int>(opener_.opened.size()), folderRequests);
        if (folderRequests > 0) {
            QCOMPARE(opener_.opened.front(), document.parent_path());
        }
        QCOMPARE(folderButtonShown.last(),
                 clicks.size() > 1 ? QStringLiteral("hidden") : QStringLiteral("shown"));
        QCOMPARE(QApplication::clipboard()->text(),
                 pathCopied ? QDir::toNativeSeparators(PathText(document))
                            : QStringLiteral("the user's own text"));
    }

    // The desktop's opener (xdg-open here) answers by its exit code after the request: a refusal
    // reaches the late-failure handler, a success does not, and a program that cannot start is
    // refused at once.
    void theDesktopOpenerReportsTheOpenersRefusal_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("lateFailure");
        QTest::newRow("opened") << QStandardPaths::findExecutable("true") << true << false;
        QTest::newRow("refused later") << QStandardPaths::findExecutable("false") << true << true;
        QTest::newRow("no opener") << QString() << false << false;
        QTest::newRow("opener missing")
            << QStringLiteral("/nonexistent/xdg-open") << false << false;
    }

    void theDesktopOpenerReportsTheOpenersRefusal() {
        QFETCH(QString, program);
        QFETCH(bool, accepted);
        QFETCH(bool, lateFailure);
        DesktopDocumentOpener opener(program);
        QStringList reported;
        opener.setLateFailureHandler([&](const fs::path& document, const std::string& reason) {
            reported << PathText(document) + QStringLiteral(": ") + QString::fromStdString(reason);
        });
        const fs::path document = fs::path(temp_->path().toStdU16String()) / "a.rtf";
        QCOMPARE(opener.Open(document), accepted);
        QCOMPARE(opener.LastError().empty(), accepted);
        const QStringList expected =
            lateFailure ? QStringList{PathText(document) +
                                      QStringLiteral(": The desktop has no application for this "
                                                     "type of document, or could not start it.")}
                        : QStringList();
        if (lateFailure) {
            QTRY_COMPARE(reported, expected);
        } else {
            QTest::qWait(accepted ? 200 : 0);
            QCOMPARE(reported, expected);
        }
    }

    void aTemporaryFolderThatCannotTakeTheCopyIsReportedAndTheWindowGoesOn() {
        // A regular file stands where the folder should be: no copy can be made, root included.
        const fs::path blocked = programFolder_ / "zuzivodi.pls" / "temp";
        list_->setTempFolder(blocked);
        QVERIFY(Settings(*started_.store).WriteDefaultTemplateIndex(6));  // text report, English
        list_->rebuildMenu();
        started_.find<QToolButton>("btnPrint")->click();
        QVERIFY(opener_.opened.empty());
        const QStringList texts = watchdog_.takeTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(PathText(blocked)), qPrintable(texts[0]));

        // The window calculates on, and prints once the folder can take the copy.
        TypeInto(started_.find<QLineEdit>("edNominal"), QStringLiteral("25"));
        started_.find<QToolButton>("btnCalk")->click();
        QCOMPARE(started_.value("drgrDanni", 2, 0), QStringLiteral("0.0210"));
        list_->setTempFolder(fs::path(temp_->path().toStdU16String()));
        started_.find<QToolButton>("btnPrint")->click();
        QCOMPARE(opener_.opened.size(), std::size_t{1});
        QVERIFY(ReadFile(opener_.opened.front()).find("25.0210") != std::string::npos);
    }

    void theDialogAddsRemovesMarksTheDefaultAndSavesOnOk() {
        const fs::path added = programFolder_ / "templates" / "mine.txt";
        std::ofstream(added) << "Nominal $A02 NR#\n";
        chooser_.answer = {PathText(added)};
        runDialog(true, [this](TemplateDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), started_.window->printListTexts()[3]);
            clickIn(dialog, "btnAdd");
            QCOMPARE(chooser_.asked, QStringList{PathText(programFolder_)});
            QVERIFY(chooser_.lastMultiple);
            QCOMPARE(dialog->selectedIndex(), 12);
            QCOMPARE(dialog->findChild<QLineEdit*>("edFile")->text(),
                     QStringLiteral("$(KELVO)\\templates\\mine.txt"));
            clickIn(dialog, "btnDefault");
            dialog->select(1);
            clickIn(dialog, "btnDelete");  // the German inspection sheet
            QCOMPARE(dialog->selectedIndex(), 1);
            TypeInto(dialog->findChild<QLineEdit*>("edName"), QStringLiteral("Renamed"));
        });
        const std::vector<PrintListEntry> saved =
            LoadPrintList(PrintListLocationFor(programFolder_));
        QCOMPARE(saved.size(), std::size_t{12});
        QCOMPARE(saved[0].Name, std::string("Inspection sheet (English)"));
        QCOMPARE(saved[1].Name, std::string("Renamed"));
        QCOMPARE(saved[1].TemplatePath,
                 std::string("$(KELVO)\\templates\\inspection_sheet_bg.rtf"));
        QCOMPARE(saved[11].Name, std::string("mine.txt"));
        QCOMPARE(saved[11].TemplatePath, std::string("$(KELVO)\\templates\\mine.txt"));
        QCOMPARE(Settings(*started_.store).DefaultTemplateIndex(), 11);
        const QList<QAction*> actions = started_.window->printMenu()->actions();
        QCOMPARE(actions.size(), 14);
        QCOMPARE(actions[11]->text(), QStringLiteral("mine.txt"));
        QVERIFY(actions[11]->font().bold());
        QVERIFY(!actions[0]->font().bold());
    }

    // An entry whose template is missing is listed, marked and greyed, so that the user can
    // remove it; one not removed is written back as it stands. After OK the menu holds the
    // dialog's entries with a template, the default mark on the same entry as before.
    void theDialogListsAMissingTemplateMarkedAndOkRebuildsTheMenu_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("removed") << true;
        QTest::newRow("kept") << false;
    }

    void theDialogListsAMissingTemplateMarkedAndOkRebuildsTheMenu() {
        QFETCH(bool, remove);
        fs::remove(programFolder_ / "templates" / "inspection_sheet_de.rtf");
        // The default is the fourth menu entry: the fifth of the list, the second one missing.
        QVERIFY(Settings(*started_.store).WriteDefaultTemplateIndex(3));
        list_->rebuildMenu();
        QCOMPARE(started_.window->printMenu()->actions()[3]->text(),
                 QStringLiteral("Prüfprotokoll Werkstück (Deutsch)"));
        runDialog(true, [this, remove](TemplateDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>("lbTemplates");
            QCOMPARE(list->count(), 12);
            QCOMPARE(list->item(1)->text(), QStringLiteral("Prüfprotokoll (Deutsch) (missing)"));
            QCOMPARE(list->item(2)->text(), QStringLiteral("Протокол за контрол (български)"));
            QVERIFY(list->item(1)->foreground() != list->item(2)->foreground());
            QCOMPARE(dialog->defaultIndex(), 4);
            QVERIFY(list->item(4)->font().bold());
            dialog->select(1);
            QVERIFY(dialog->findChild<QPushButton*>("btnDelete")->isEnabled());
            QVERIFY(!dialog->findChild<QPushButton*>("btnDefault")->isEnabled());
            QVERIFY(!dialog->findChild<QPushButton*>("btnEdit")->isEnabled());
            if (remove) {
                clickIn(dialog, "btnDelete");
            }
            // A renamed entry shows under its new name in the menu at once.
            dialog->select(remove ? 4 : 5);
            TypeInto(dialog->findChild<QLineEdit*>("edName"), QStringLiteral("Renamed"));
        });
        const std::vector<PrintListEntry> saved =
            LoadPrintList(PrintListLocationFor(programFolder_));
        QCOMPARE(saved.size(), remove ? std::size_t{11} : std::size_t{12});
        if (!remove) {
            QCOMPARE(saved[1].Name, std::string("Prüfprotokoll (Deutsch)"));
            QCOMPARE(saved[1].TemplatePath,
                     std::string("$(KELVO)\\templates\\inspection_sheet_de.rtf"));
        }
        QCOMPARE(saved[1].Name, remove ? std::string("Протокол за контрол (български)")
                                       : std::string("Prüfprotokoll (Deutsch)"));
        const QList<QAction*> actions = started_.window->printMenu()->actions();
        QCOMPARE(actions.size(), 11 + 2);
        QCOMPARE(actions[1]->text(), QStringLiteral("Протокол за контрол (български)"));
        QCOMPARE(actions[4]->text(), QStringLiteral("Renamed"));
        QCOMPARE(list_->defaultIndex(), 3);
        QVERIFY(actions[3]->font().bold());
        QCOMPARE(Settings(*started_.store).DefaultTemplateIndex(), 3);
    }

    void cancelChangesNothing() {
        const std::string before = ReadFile(programFolder_ / "zuzivodi.pls");
        chooser_.answer = {PathText(programFolder_ / "templates" / "fit_report_de.txt")};
        runDialog(false, [this](TemplateDialog* dialog) {
            clickIn(dialog, "btnAdd");
            clickIn(dialog, "btnDefault");
            dialog->select(0);
            clickIn(dialog, "btnDelete");
        });
        QCOMPARE(ReadFile(programFolder_ / "zuzivodi.pls"), before);
        QCOMPARE(Settings(*started_.store).DefaultTemplateIndex(), 0);
        QCOMPARE(started_.window->printMenu()->actions().size(), 14);
        QCOMPARE(started_.window->printMenu()->actions()[0]->text(),
                 QStringLiteral("Inspection sheet (English)"));
    }

    void deletingTheDefaultTakesTheMarkAlongAndTheLastSelectsTheOneBefore() {
        runDialog(true, [this](TemplateDialog* dialog) {
            QCOMPARE(dialog->defaultIndex(), 0);
            QCOMPARE(dialog->selectedIndex(), 0);
            clickIn(dialog, "btnDelete");
            QCOMPARE(dialog->defaultIndex(), -1);
            QCOMPARE(dialog->selectedIndex(), 0);
            dialog->select(10);
            clickIn(dialog, "btnDefault");
            dialog->select(4);
            clickIn(dialog, "btnDelete");
            QCOMPARE(dialog->defaultIndex(), 9);  // moved up with its entry
            dialog->select(9);
            clickIn(dialog, "btnDelete");  // the last entry, the default
            QCOMPARE(dialog->selectedIndex(), 8);
            QCOMPARE(dialog->defaultIndex(), -1);
            while (!dialog->entries().empty()) {
                clickIn(dialog, "btnDelete");
            }
            QCOMPARE(dialog->selectedIndex(), -1);
            QVERIFY(!dialog->findChild<QPushButton*>("btnDelete")->isEnabled());
            QVERIFY(!dialog->findChild<QLineEdit*>("edName")->isEnabled());
            QVERIFY(dialog->findChild<QPushButton*>("btnAdd")->isEnabled());
        });
        QVERIFY(LoadPrintList(PrintListLocationFor(programFolder_)).empty());
        const QList<QAction*> actions = started_.window->printMenu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(list_->defaultIndex(), -1);
        started_.find<QToolButton>("btnPrint")->click();  // nothing to print
        QVERIFY(opener_.opened.empty());
    }

    void editOpensTheSelectedTemplate() {
        runDialog(false, [this](TemplateDialog* dialog) {
            dialog->select(6);
            clickIn(dialog, "btnEdit");
        });
        QCOMPARE(opener_.opened.size(), std::size_t{1});
        QCOMPARE(opener_.opened.front(), programFolder_ / "templates" / "fit_report_en.txt");
        opener_.answer = false;
        runDialog(false, [this](TemplateDialog* dialog) {
            clickIn(dialog, "btnEdit");
            QCOMPARE(watchdog_.takeCaptions(), QStringList{QStringLiteral("Print error")});
            const QStringList texts = watchdog_.takeTexts();
            QCOMPARE(texts.size(), 1);
            QVERIFY(texts[0].contains(QStringLiteral("inspection_sheet_en.rtf")));
        });
    }

    void theDataFolderIsFoundBesideTheProgramInstalledOrInTheSourceTree() {
        QTemporaryDir root;
        const fs::path base(root.path().toStdU16String());
        const fs::path bin = base / "bin";
        const fs::path share = base / "share" / "kelvo";
        const fs::path source = base / "source" / "data";
        for (const fs::path& folder : {bin, share, source}) {
            fs::create_directories(folder);
        }
        const auto touch = [](const fs::path& folder) { std::ofstream(folder / "zuzivodi.pls"); };
        touch(source);
        QCOMPARE(ProgramDataFolderFor(bin, source), source);
        touch(share);
        QCOMPARE(ProgramDataFolderFor(bin, source), share);
        touch(bin);
        QCOMPARE(ProgramDataFolderFor(bin, source), bin);
        QCOMPARE(ProgramDataFolderFor(base / "other" / "bin", source), source);
        // The program started from the build tree finds the shipped list.
        QVERIFY(fs::exists(ProgramDataFolder() / "zuzivodi.pls"));
    }

  private:
    // Opens the dialog from the Templates item, lets `drive` work it and closes it with OK
    // (`accept`) or Cancel.
    template <typename Drive>
    void runDialog(bool accept, Drive drive) {
        bool driven = false;
        const auto connection =
            connect(list_, &PrintListLite::templateDialogOpened, this, [&](TemplateDialog* dialog) {
                driven = true;
                watchdog_.allow(dialog);
                const char* closer = accept ? "btnOK" : "btnCancel";
                drive(dialog);
                QPushButton* button = dialog->findChild<QPushButton*>(closer);
                QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            });
        started_.window->findChild<QAction*>("mnTemplates")->trigger();
        disconnect(connection);
        QVERIFY(driven);
    }

    static void clickIn(QWidget* dialog, const char* name) {
        QPushButton* button = dialog->findChild<QPushButton*>(name);
        QVERIFY2(button != nullptr, name);
        button->click();
    }

    ModalWatchdog watchdog_;
    QTemporaryDir userData_;
    std::unique_ptr<QTemporaryDir> program_;
    std::unique_ptr<QTemporaryDir> temp_;
    fs::path programFolder_;
    StartedWindow started_;
    PrintListLite* list_ = nullptr;
    FakeOpener opener_;
    FakeChooser chooser_;
};

KELVO_WINDOW_TEST_MAIN(PrintListTest)
#include "print_list_test.moc"
