// The "In service" page of the window: its texts in the three languages, the material pickers
// with their custom entry, the grid and chart following the inputs, bad input marked at its
// field, the unit button and the inputs kept in the settings for the next start.

#include <QLabel>

#include "app/result_pages.h"
#include "app/service_chart_view.h"
#include "app/service_page_widget.h"
#include "app_test_fixture.h"

using namespace kelvo;
using namespace kelvo::testing;

namespace {

using F = ServiceInputField;

ServicePageWidget* ServicePageOf(const StartedWindow& started) {
    return started.window->resultPages()->servicePage();
}

// H7/s6 at 50 mm in the main window.
void SelectPressFit(TfrmZuzivOdi& window) {
    window.model().NominalSize = 50;
    window.model().NominalText = "50";
    QVERIFY(window.model().SetClassesFromFit("H7/s6"));
    window.model().CalculateStandard();
}

}  // namespace

class ServicePageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ClearStoredSettings(); }
    void cleanup() { KELVO_VERIFY_NO_OTHER_BOX(watchdog_); }

    void textsInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("aluminium");
        QTest::addColumn<QString>("pressFit");
        QTest::newRow("English") << 3 << "In service"
                                 << "Custom"
                                 << "Aluminium alloy"
                                 << "Press fit";
        QTest::newRow("German") << 2 << "Im Betrieb"
                                << "Eigene Werte"
                                << "Aluminiumlegierung"
                                << "Pressverband";
        QTest::newRow("Bulgarian")
            << 1 << QStringLiteral("В експлоатация") << QStringLiteral("Потребителски стойности")
            << QStringLiteral("Алуминиева сплав") << QStringLiteral("Пресова сглобка");
    }

    void textsInEveryLanguage() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, custom);
        QFETCH(QString, aluminium);
        QFETCH(QString, pressFit);
        const StartedWindow started = StartWindow();
        started.window->chooseLanguage(language);
        ResultPages* pages = started.window->resultPages();
        QCOMPARE(pages->count(), 5);
        QCOMPARE(pages->tabText(ResultPages::InService), caption);
        pages->setCurrentIndex(ResultPages::InService);
        ServicePageWidget* page = ServicePageOf(started);
        QComboBox* hole = page->picker(ServicePart::Hole);
        QCOMPARE(hole->count(), 11);
        QCOMPARE(hole->itemText(10), custom);
        QCOMPARE(hole->itemText(4), aluminium);
        QCOMPARE(page->grid()->cellAt(0, 0).Caption, caption.toStdString());
        QCOMPARE(page->grid()->cellAt(15, 0).Caption.substr(0, pressFit.toUtf8().size()),
                 pressFit.toStdString());
        QVERIFY(page->page().Used);
    }

    void inputsDriveGridChartAndErrors() {
        const StartedWindow started = StartWindow();
        SelectPressFit(*started.window);
        started.window->resultPages()->setCurrentIndex(ResultPages::InService);
        ServicePageWidget* page = ServicePageOf(started);
        Choose(page->picker(ServicePart::Hole), 4);  // aluminium
        QCOMPARE(page->field(F::HoleAlpha)->text(), QStringLiteral("24"));
        TypeInto(page->field(F::HoleTemp), QStringLiteral("120"));
        TypeInto(page->field(F::ShaftTemp), QStringLiteral("120"));
        TypeInto(page->field(F::Length), QStringLiteral("40"));
        TypeInto(page->field(F::HubOuter), QStringLiteral("100"));
        QCOMPARE(page->grid()->cellAt(9, 1).Caption, std::string("Clearance fit"));
        QCOMPARE(page->grid()->cellAt(10, 1).Value, std::string("0.0420"));
        QVERIFY(page->chart()->chart().Available);
        QVERIFY(page->errorLabel()->isHidden());

        // A value typed by hand turns the picker to its custom entry.
        TypeInto(page->field(F::ShaftE), QStringLiteral("210000"));
        QCOMPARE(page->picker(ServicePart::Shaft)->currentIndex(), 10);

        // Bad input: marked at its field, with the reason, and nothing computed.
        TypeInto(page->field(F::HubOuter), QStringLiteral("40"));
        QVERIFY(!page->field(F::HubOuter)->styleSheet().isEmpty());
        QCOMPARE(page->field(F::HubOuter)->toolTip(), QStringLiteral("must be greater than 50"));
        QVERIFY(!page->errorLabel()->isHidden());
        QVERIFY(page->errorLabel()->text().contains(QStringLiteral("Hub outer diameter [mm]")));
        QCOMPARE(page->grid()->cellAt(3, 0).Value, std::string("N"));
        QVERIFY(!page->chart()->chart().Available);
        TypeInto(page->field(F::HubOuter), QStringLiteral("100"));
        QVERIFY(page->field(F::HubOuter)->styleSheet().isEmpty());

        // The unit button converts the length fields and the results.
        started.window->switchUnits();
        QCOMPARE(page->field(F::Length)->text(), QStringLiteral("1.574803"));
        QCOMPARE(page->grid()->cellAt(3, 0).Value, std::string("1.96949"));
        started.window->switchUnits();
        QCOMPARE(page->field(F::Length)->text(), QStringLiteral("40"));
    }

    void inputsAreRememberedForTheNextStart() {
        {
            const StartedWindow started = StartWindow();
            started.window->resultPages()->setCurrentIndex(ResultPages::InService);
            ServicePageWidget* page = ServicePageOf(started);
            Choose(page->picker(ServicePart::Shaft), 8);  // titanium
            TypeInto(page->field(F::MeasuringTemp), QStringLiteral("28"));
            TypeInto(page->field(F::Length), QStringLiteral("35"));
            started.window->close();
        }
        const StartedWindow restarted = StartWindow();
        ServicePageWidget* page = ServicePageOf(restarted);
        QCOMPARE(page->picker(ServicePart::Shaft)->currentIndex(), 8);
        QCOMPARE(page->field(F::MeasuringTemp)->text(), QStringLiteral("28"));
        QCOMPARE(page->field(F::Length)->text(), QStringLiteral("35"));
    }

  private:
    ModalWatchdog watchdog_;
};

KELVO_WINDOW_TEST_MAIN(ServicePageTest)
#include "service_page_test.moc"
