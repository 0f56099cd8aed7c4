// Nothing stale on screen: every input change repaints at once, a nominal size the results cannot
// be shown for marks the field and says why, edited non-standard values show the hint to apply
// them, a grade the entered tolerance changed is named, and every "N" explains itself.

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

#include "app/program.h"
#include "app/result_pages.h"
#include "app/workpiece_page.h"
#include "app/zone_chart_view.h"
#include "app_test_fixture.h"

using namespace kelvo;
using namespace kelvo::testing;

class WindowFeedbackTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        ClearStoredSettings();
        started_ = StartWindow();
        QVERIFY(started_.window != nullptr);
    }

    void cleanup() {
        started_.window.reset();
        KELVO_VERIFY_NO_OTHER_BOX(watchdog_);
    }

    void aNominalSizeWithoutResultsShowsNAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        const QString range = QStringLiteral(
            "The nominal size must be greater than 0.001 mm and less than 10000 mm.");
        QTest::newRow("above") << QStringLiteral("20000") << range;
        QTest::newRow("below") << QStringLiteral("0.0005") << range;
        QTest::newRow("empty") << QString() << QStringLiteral("Enter a nominal size.");
        QTest::newRow("no number")
            << QStringLiteral("-") << QStringLiteral("The nominal size is not a number.");
    }

    void aNominalSizeWithoutResultsShowsNAtOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, note);
        auto* grid = started_.grid("drgrDanni");
        auto* chart = started_.find<ZoneChartView>("Chart1");
        QSignalSpy painted(grid, &CellGridWidget::painted);
        auto* nominal = started_.find<QLineEdit>("edNominal");
        TypeInto(nominal, typed);
        // The grid is repainted with "N" in every value cell, the chart collapses.
        QTRY_VERIFY(!painted.isEmpty());
        for (const int row : {2, 4, 5, 7, 8, 10, 11, 12, 13, 14}) {
            QCOMPARE(started_.value("drgrDanni", row, 0), QStringLiteral("N"));
        }
        QCOMPARE(started_.value("dbgrKalOtv", 2, 0), QStringLiteral("N"));
        QCOMPARE(chart->shownChart().Hole.Y0, 0.0);
        QCOMPARE(chart->shownChart().Shaft.Y1, 0.0);
        QCOMPARE(chart->labelTexts().join(QString()), QString());
        // The field is marked and says why, and so does the note line.
        QCOMPARE(nominal->toolTip(), note);
        QVERIFY(nominal->styleSheet().contains(QStringLiteral("border")));
        QCOMPARE(started_.find<QLabel>("lblNote")->text(), note);
        TypeInto(nominal, QStringLiteral("25"));
        QCOMPARE(started_.value("drgrDanni", 4, 0), QStringLiteral("0.0210"));
        QCOMPARE(nominal->toolTip(), QString());
        QCOMPARE(nominal->styleSheet(), QString());
        QCOMPARE(started_.find<QLabel>("lblNote")->text(),
                 QStringLiteral("Values and tolerances in [mm]."));
    }

    void editedNonStandardValuesShowTheHintUntilApplied() {
        Choose(started_.find<QComboBox>("cbMetodi"), 2);
        auto* upper = started_.find<QLineEdit>("edGO_o");
        TypeInto(upper, QStringLiteral("0.03"));
        auto* note = started_.find<QLabel>("lblNote");
        QCOMPARE(note->text(), QStringLiteral("Enter or Calculate to apply"));
        QCOMPARE(
            started_.grid("drgrDanni")->hintAt(started_.grid("drgrDanni")->cellRect(4, 0).center()),
            QStringLiteral("Enter or Calculate to apply"));
        QTest::keyClick(upper, Qt::Key_Return);
        // H7 was chosen; 0.03 mm at 10 mm lies between IT8 and IT9.
        QCOMPARE(note->text(),
                 QStringLiteral("Hole: the entered tolerance is graded IT9 (IT7 was chosen)."));
        Choose(started_.find<QComboBox>("cbMetodi"), 0);
        QCOMPARE(started_.find<QComboBox>("cbIT_o")->currentText(), QStringLiteral("9"));
        QCOMPARE(note->text(),
                 QStringLiteral("Hole: the entered tolerance is graded IT9 (IT7 was chosen)."));
    }

    void anNCellExplainsItself_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("hint");
        QTest::newRow("no value") << QStringLiteral("drgrDanni") << 0 << QStringLiteral("T7/g6")
                                  << QStringLiteral("10")
                                  << QStringLiteral(
                                         "This tolerance class has no value at this "
                                         "nominal size (ISO 286-2).");
        QTest::newRow("J grade") << QStringLiteral("drgrDanni") << 0 << QStringLiteral("J9/g6")
                                 << QStringLiteral("10")
                                 << QStringLiteral(
                                        "J is defined for the grades 6 to 8 only, j "
                                        "for 5 to 8 (ISO 286-2).");
        QTest::newRow("gauges over 500")
            << QStringLiteral("dbgrKalOtv") << 1 << QStringLiteral("H7/g6") << QStringLiteral("600")
            << QStringLiteral("Gauges and setting masters are defined up to 500 mm.");
    }

    void anNCellExplainsItself() {
        QFETCH(QString, grid);
        QFETCH(int, page);
        QFETCH(QString, fit);
        QFETCH(QString, size);
        QFETCH(QString, hint);
        TypeInto(started_.find<QLineEdit>("edNominal"), size);
        started_.window->model().SetClassesFromFit(fit.toStdString());
        started_.window->model().CalculateStandard();
        started_.window->resultPages()->setCurrentIndex(page);
        CellGridWidget* cells = started_.grid(grid.toLatin1().constData());
        const QPoint valueCell = cells->cellRect(2, 0).center();
        QCOMPARE(started_.value(grid.toLatin1().constData(), 2, 0), QStringLiteral("N"));
        QCOMPARE(cells->hintAt(valueCell), hint);
        // A cell with a value has no hint.
        QCOMPARE(cells->hintAt(cells->cellRect(0, 0).center()), QString());
    }

    // The gauge schema command works on the gauge and master pages; elsewhere it is disabled (the
    // button, the View menu item and Ctrl+G) and its tooltip names the pages it serves.
    void theSchemaCommandIsOfferedOnTheGaugePagesOnly_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        const QString pages = QStringLiteral(
            "The gauge schema belongs to the pages \"Hole gauges\", \"Shaft gauges\" and "
            "\"Setting ring and plug gauges\".");
        QTest::newRow("workpiece") << 0 << 3 << false << pages;
        QTest::newRow("hole gauges") << 1 << 3 << true << QStringLiteral("Hole gauges");
        QTest::newRow("shaft gauges") << 2 << 3 << true << QStringLiteral("Shaft gauges");
        QTest::newRow("masters") << 3 << 3 << true
                                 << QStringLiteral("Setting ring and plug gauges");
        QTest::newRow("in service") << 4 << 3 << false << pages;
        QTest::newRow("workpiece, German")
            << 0 << 2 << false
            << QStringLiteral(
                   "Das Lehrenschema gehört zu den Seiten „Bohrungslehren“, "
                   "„Wellenlehren“ und „Einstellringe und -dorne“.");
    }

    void theSchemaCommandIsOfferedOnTheGaugePagesOnly() {
        QFETCH(int, page);
        QFETCH(int, language);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        started_.window->chooseLanguage(language);
        // Away and back, so that the page change itself sets the command.
        started_.window->resultPages()->setCurrentIndex(page == 1 ? 2 : 1);
        started_.window->resultPages()->setCurrentIndex(page);
        auto* action = started_.window->findChild<QAction*>(QStringLiteral("actSchema"));
        auto* button = started_.find<QToolButton>("ToolButton1");
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(button->toolTip(), toolTip);
        started_.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(started_.window.get()));
        // The schema window is modal: the watchdog has closed it when the key click returns.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(watchdog_.takeDialogs().size(), enabled ? 1 : 0);
        started_.window->chooseLanguage(3);
    }

  private:
    ModalWatchdog watchdog_;
    StartedWindow started_;
};

KELVO_WINDOW_TEST_MAIN(WindowFeedbackTest)
#include "window_feedback_test.moc"
