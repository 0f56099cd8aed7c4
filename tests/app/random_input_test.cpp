// Random input against the real main window: seeded random clicks, keys, typed texts, selector
// picks and menu commands, and after every step the checks of shown_values_check.h. Every dialog
// the window opens is closed by the watchdog, printing goes to a fake opener that reads what was
// printed, and the platform is always offscreen (its clipboard is the program's own).
//
//   KELVO_RANDOM_SEED     first seed (default 1); seeds follow one another: 1, 2, 3 ...
//   KELVO_RANDOM_STEPS    steps of each seed, each on a newly started window (default 60)
//   KELVO_RANDOM_SECONDS  run time: no new step starts after it, but the first seed always runs to
//                         its end (default 2)
//
// A failure names the seed and the step; KELVO_RANDOM_SEED=<seed> KELVO_RANDOM_SECONDS=0 replays
// it.

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/print_list_lite.h"
#include "app/print_services.h"
#include "app_test_fixture.h"
#include "shown_values_check.h"

using namespace kelvo;
using namespace kelvo::testing;

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultSteps = 60;
constexpr double kDefaultSeconds = 2;
constexpr int kPopupAnswerMs = 20;
// Popups answered after one step at most; one left open after that is closed.
constexpr int kPopupsPerStep = 4;
constexpr int kRecentSteps = 12;

// Records what would have been opened, and checks the printed text for what no document may show.
class CheckingOpener : public DocumentOpener {
  public:
    bool Open(const fs::path& document) override {
        std::ifstream in(document, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (ShowsNonFinite(QString::fromStdString(text.str()))) {
            faults << QStringLiteral("printed %1 shows nan or inf")
                          .arg(QString::fromStdU16String(document.u16string()));
        }
        ++opened;
        return true;
    }
    std::string LastError() const override { return {}; }

    QStringList faults;
    int opened = 0;
};

// The template list's file dialogs answer with nothing chosen.
class NoFileChooser : public TemplateFileChooser {
  public:
    QStringList chooseFiles(QWidget*, const QString&, bool) override { return {}; }
};

// Texts a user might type into a numeric field: numbers of every size and form, the edges of
// the size range, and what the field must refuse or read as nothing.
const QStringList kSpecialTexts = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("-"),
    QStringLiteral("."),
    QStringLiteral(","),
    QStringLiteral("-0"),
    QStringLiteral("0.001"),
    QStringLiteral("0,0009"),
    QStringLiteral("10000"),
    QStringLiteral("10000.0001"),
    QStringLiteral("500"),
    QStringLiteral("500,0001"),
    QStringLiteral("3150"),
    QStringLiteral("1e999"),
    QStringLiteral("1e-999"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("-inf"),
    QStringLiteral("99999999999999999999999"),
    QStringLiteral("0.0000000000001"),
    QStringLiteral("1..2"),
    QStringLiteral("--5"),
    QStringLiteral(" 12 "),
    QStringLiteral("\u0661\u0662"),
    QStringLiteral("\u00BD"),
};
const QString kTypedCharacters = QStringLiteral("0123456789.,-+eE aZ");

const Qt::Key kKeys[] = {Qt::Key_Return,  Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,
                         Qt::Key_Backtab, Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,
                         Qt::Key_Right,   Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Home,
                         Qt::Key_End,     Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete,
                         Qt::Key_F1,      Qt::Key_0,      Qt::Key_5,         Qt::Key_Period,
                         Qt::Key_Comma,   Qt::Key_Minus,  Qt::Key_H,         Qt::Key_G};

bool IsInteractive(const QWidget* widget) {
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
        qobject_cast<const QComboBox*>(widget) != nullptr ||
        qobject_cast<const QLineEdit*>(widget) != nullptr ||
        qobject_cast<const CellGridWidget*>(widget) != nullptr ||
        qobject_cast<const QTabBar*>(widget) != nullptr) {
        return true;
    }
    const auto* view = qobject_cast<const QAbstractItemView*>(widget->parentWidget());
    return view != nullptr && view->viewport() == widget;
}

// Replaces a field's text by typing, as TypeInto does, with characters beyond Latin-1 as well.
void TypeText(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(field, char(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

QString Describe(const QObject* object) {
    return QLatin1String(object->metaObject()->className()) + QLatin1Char(' ') +
           object->objectName();
}

void CollectActions(const QMenu* menu, QList<QAction*>& actions) {
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) {
            CollectActions(action->menu(), actions);
        } else if (!action->isSeparator()) {
            actions << action;
        }
    }
}

// One simulated user with a seeded generator: each call of step() does one thing to the window.
class RandomUser {
  public:
    explicit RandomUser(quint32 seed) : random_(seed) {}

    QString step(QWidget& window) {
        switch (below(12)) {
            case 0:
            case 1:
            case 2:
                return click(window);
            case 3:
            case 4:
                return type(window);
            case 5:
            case 6:
                return pressKey(window);
            case 7:
                return choose(window);
            case 8:
                return turnWheel(window);
            case 9:
                return fillIn(window);
            default:
                return command(window);
        }
    }

    // A popup that is open (a dropped-down selector, a class list, a menu): a key or a command in
    // it, or Escape.
    QString answerPopup(QWidget* popup) {
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            QList<QAction*> actions;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled()) {
                    actions << action;
                }
            }
            if (actions.isEmpty() || below(4) == 0) {
                QString step = QStringLiteral("Escape in menu %1").arg(menu->objectName());
                QTest::keyClick(menu, Qt::Key_Escape);
                return step;
            }
            QAction* chosen = actions[below(actions.size())];
            // The command may rebuild the menu (the history, the print list) and delete the
            // action and the menu: their names are taken before it runs.
            QString step =
                QStringLiteral("menu %1: \"%2\"").arg(menu->objectName(), chosen->text());
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
            return step;
        }
        static const Qt::Key keys[] = {Qt::Key_Down,     Qt::Key_Up,     Qt::Key_Return,
                                       Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_End};
        const Qt::Key key = keys[below(std::size(keys))];
        QWidget* target = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
        QTest::keyClick(target, key);
        return QStringLiteral("key %1 in popup %2").arg(int(key)).arg(Describe(popup));
    }

    // The texts typed so far that hold "nan" or "inf" as a word: the window may show them back.
    const QStringList& typedNonFinite() const { return typedNonFinite_; }

  private:
    int below(qsizetype bound) {
        return std::uniform_int_distribution<int>(0, int(bound) - 1)(random_);
    }

    template <typename T>
    QList<T*> shown(QWidget& window) {
        QList<T*> found;
        for (T* widget : window.findChildren<T*>()) {
            if (widget->isVisible() && widget->isEnabled()) {
                found << widget;
            }
        }
        return found;
    }

    QString click(QWidget& window) {
        QList<QWidget*> targets;
        for (QWidget* widget : shown<QWidget>(window)) {
            if (IsInteractive(widget)) {
                targets << widget;
            }
        }
        if (targets.isEmpty()) {
            return QStringLiteral("no widget to click");
        }
        QWidget* target = targets[below(targets.size())];
        const QPoint at(below(std::max(1, target->width())), below(std::max(1, target->height())));
        const QString what =
            QStringLiteral("at %1,%2 of %3").arg(at.x()).arg(at.y()).arg(Describe(target));
        if (below(5) == 0) {
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            return QStringLiteral("double click ") + what;
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return QStringLiteral("click ") + what;
    }

    QString randomText() {
        if (below(2) == 0) {
            return kSpecialTexts[below(kSpecialTexts.size())];
        }
        QString text;
        // Now and then far more than any field needs.
        const int length = below(8) == 0 ? 200 + below(2000) : below(12);
        for (int index = 0; index < length; ++index) {
            text += kTypedCharacters[below(kTypedCharacters.size())];
        }
        return text;
    }

    QString type(QWidget& window) {
        const QList<QLineEdit*> fields = shown<QLineEdit>(window);
        if (fields.isEmpty()) {
            return QStringLiteral("no field to type into");
        }
        QLineEdit* field = fields[below(fields.size())];
        const QString text = randomText();
        if (ShowsNonFinite(text) && !typedNonFinite_.contains(text)) {
            typedNonFinite_ << text;
        }
        TypeText(field, text);
        static const Qt::Key endings[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_unknown};
        const Qt::Key ending = endings[below(std::size(endings))];
        if (ending != Qt::Key_unknown) {
            QTest::keyClick(field, ending);
        }
        return QStringLiteral("type \"%1\" (%2) into %3")
            .arg(text)
            .arg(int(ending))
            .arg(Describe(field));
    }

    QString pressKey(QWidget& window) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != &window) {
            target = &window;
        }
        const Qt::Key key = kKeys[below(std::size(kKeys))];
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::NoModifier,
                                                          Qt::ShiftModifier, Qt::ControlModifier,
                                                          Qt::AltModifier};
        const Qt::KeyboardModifiers modifier = modifiers[below(std::size(modifiers))];
        QTest::keyClick(target, key, modifier);
        return QStringLiteral("key %1 (modifiers %2) to %3")
            .arg(int(key))
            .arg(int(modifier))
            .arg(Describe(target));
    }

    // Every shown field filled with a plausible number, as a user fills in a form: what a page
    // computes only once all its inputs are there.
    QString fillIn(QWidget& window) {
        static const char* const plausible[] = {"0.1", "0,15", "1",  "4",   "10",  "25",
                                                "40",  "50",   "80", "120", "200", "-20"};
        QStringList filled;
        for (QLineEdit* field : shown<QLineEdit>(window)) {
            if (field->isReadOnly()) {
                continue;
            }
            const QString text = QLatin1String(plausible[below(std::size(plausible))]);
            TypeText(field, text);
            filled << field->objectName() + QLatin1Char('=') + text;
        }
        return QStringLiteral("fill in ") + filled.join(QLatin1Char(' '));
    }

    // The mouse wheel over a selector, a list or a grid: a step or two either way.
    QString turnWheel(QWidget& window) {
        QList<QWidget*> targets;
        for (QWidget* widget : shown<QWidget>(window)) {
            if (IsInteractive(widget) && qobject_cast<QAbstractButton*>(widget) == nullptr) {
                targets << widget;
            }
        }
        if (targets.isEmpty()) {
            return QStringLiteral("no widget to turn the wheel over");
        }
        QWidget* target = targets[below(targets.size())];
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        static const int angles[] = {-240, -120, 120, 240};  // eighths of a degree
        const int angle = angles[below(std::size(angles))];
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        return QStringLiteral("wheel %1 over %2").arg(angle).arg(Describe(target));
    }

    QString choose(QWidget& window) {
        const QList<QComboBox*> combos = shown<QComboBox>(window);
        if (combos.isEmpty()) {
            return QStringLiteral("no selector to choose in");
        }
        QComboBox* combo = combos[below(combos.size())];
        if (combo->count() == 0) {
            return QStringLiteral("empty selector ") + Describe(combo);
        }
        const int index = below(combo->count());
        Choose(combo, index);
        return QStringLiteral("choose %1 in %2").arg(index).arg(Describe(combo));
    }

    QString command(QWidget& window) {
        QList<QAction*> actions;
        for (const QMenu* menu : window.findChild<QMenuBar*>()->findChildren<QMenu*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            CollectActions(menu, actions);
        }
        actions.removeIf([](const QAction* action) { return !action->isEnabled(); });
        if (actions.isEmpty()) {
            return QStringLiteral("no command");
        }
        QAction* action = actions[below(actions.size())];
        QString what =
            QStringLiteral("command %1 \"%2\"").arg(action->objectName(), action->text());
        action->trigger();
        return what;
    }

    std::mt19937 random_;
    QStringList typedNonFinite_;
};

}  // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard)
        // would bury the seeds in the output.
        previousHandler_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QLatin1String("This plugin does not support"))) {
                    previousHandler_(type, context, message);
                }
            });
        qputenv("XDG_DATA_HOME", userData_.path().toLocal8Bit());
        const fs::path data = fs::path(KELVO_SOURCE_DIR) / "data";
        programFolder_ = fs::path(program_.path().toStdU16String());
        fs::copy_file(data / "zuzivodi.pls", programFolder_ / "zuzivodi.pls");
        fs::copy(data / "templates", programFolder_ / "templates");
    }

    void everyStepShowsOnlyNumbersNAndEmptyCells() {
        const quint64 firstSeed = qEnvironmentVariableIsSet("KELVO_RANDOM_SEED")
                                      ? qgetenv("KELVO_RANDOM_SEED").toULongLong()
                                      : 1;
        const int steps = qEnvironmentVariableIsSet("KELVO_RANDOM_STEPS")
                              ? qEnvironmentVariableIntValue("KELVO_RANDOM_STEPS")
                              : kDefaultSteps;
        const double seconds = qEnvironmentVariableIsSet("KELVO_RANDOM_SECONDS")
                                   ? qgetenv("KELVO_RANDOM_SECONDS").toDouble()
                                   : kDefaultSeconds;
        QElapsedTimer clock;
        clock.start();
        long totalSteps = 0;
        quint64 seed = firstSeed;
        for (;; ++seed) {
            qInfo("random input: seed %llu, %d steps", static_cast<unsigned long long>(seed),
                  steps);
            const int done =
                runSeed(static_cast<quint32>(seed), steps, clock, seconds, seed == firstSeed);
            if (QTest::currentTestFailed()) {
                return;
            }
            totalSteps += done;
            if (static_cast<double>(clock.elapsed()) >= seconds * 1000) {
                break;
            }
        }
        qInfo("random input: %llu seeds from %llu, %ld steps, %lld s, %d documents printed",
              static_cast<unsigned long long>(seed - firstSeed + 1),
              static_cast<unsigned long long>(firstSeed), totalSteps, clock.elapsed() / 1000,
              opener_.opened);
    }

  private:
    // The steps of one seed on a newly started window (with the settings of no earlier run); the
    // number of steps done.
    int runSeed(quint32 seed, int steps, const QElapsedTimer& clock, double seconds, bool whole) {
        ClearStoredSettings();
        RandomUser user(seed);
        QTemporaryDir printFolder;
        StartedWindow started;
        QStringList recent;
        // A menu opened by a tool button runs until it is answered: answered from a timer.
        QTimer popupTimer;
        connect(&popupTimer, &QTimer::timeout, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                recent << QStringLiteral("  ") + user.answerPopup(menu);
            }
        });
        popupTimer.start(kPopupAnswerMs);
        for (int step = 1; step <= steps; ++step) {
            if (!whole && static_cast<double>(clock.elapsed()) >= seconds * 1000) {
                return step - 1;
            }
            if (started.window == nullptr || !started.window->isVisible()) {
                started = startWindow(printFolder);
                if (started.window == nullptr) {
                    fail(seed, step, recent, {QStringLiteral("the window did not start")});
                    return step;
                }
            }
            recent << QString::number(step) + QStringLiteral(": ") + user.step(*started.window);
            settle(user, recent);
            const QStringList faults = check(started, user.typedNonFinite());
            if (!faults.isEmpty()) {
                fail(seed, step, recent, faults);
                return step;
            }
            watchdog_.takeTexts();
            watchdog_.takeDialogs();
            while (recent.size() > kRecentSteps) {
                recent.removeFirst();
            }
        }
        return steps;
    }

    StartedWindow startWindow(const QTemporaryDir& printFolder) {
        StartedWindow started = StartWindow();
        if (started.window != nullptr) {
            PrintListLite* list = started.window->printList();
            list->setProgramFolder(programFolder_);
            list->setTempFolder(fs::path(printFolder.path().toStdU16String()));
            list->setDocumentOpener(&opener_);
            list->setFileChooser(&chooser_);
            list->rebuildMenu();
        }
        return started;
    }

    // Lets the window finish the step (repaints, queued calls, deferred deletes), answering the
    // popups that the step left open.
    static void settle(RandomUser& user, QStringList& recent) {
        QCoreApplication::processEvents();
        for (int popups = 0; QApplication::activePopupWidget() != nullptr; ++popups) {
            QWidget* popup = QApplication::activePopupWidget();
            if (popups == kPopupsPerStep) {
                popup->close();
                recent << QStringLiteral("  closed popup ") + Describe(popup);
            } else {
                recent << QStringLiteral("  ") + user.answerPopup(popup);
            }
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QStringList check(const StartedWindow& started, const QStringList& typed) {
        QStringList faults = std::exchange(opener_.faults, {});
        if (started.window != nullptr && started.window->isVisible()) {
            faults << CheckVisibleGridValues(*started.window)
                   << CheckNoNonFiniteText(*started.window, typed);
        }
        const QString copied = QGuiApplication::clipboard()->text();
        if (ShowsNonFinite(copied, typed)) {
            faults << QStringLiteral("the copied report shows nan or inf:\n") + copied;
        }
        return faults;
    }

    static void fail(quint32 seed, int step, const QStringList& recent, const QStringList& faults) {
        const QString message =
            QStringLiteral(
                "seed %1, step %2 (replay: KELVO_RANDOM_SEED=%1 KELVO_RANDOM_STEPS=%2 "
                "KELVO_RANDOM_SECONDS=0)\n%3\nlast steps:\n%4")
                .arg(seed)
                .arg(step)
                .arg(faults.join(QLatin1Char('\n')), recent.join(QLatin1Char('\n')));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }

    static inline QtMessageHandler previousHandler_ = nullptr;
    ModalWatchdog watchdog_;
    QTemporaryDir userData_;
    QTemporaryDir program_;
    fs::path programFolder_;
    CheckingOpener opener_;
    NoFileChooser chooser_;
};

// The platform is offscreen whatever the environment says, so that no display's clipboard or
// desktop is touched; the time limit of the test function follows the run time asked for.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const double seconds = qEnvironmentVariableIsSet("KELVO_RANDOM_SECONDS")
                               ? qgetenv("KELVO_RANDOM_SECONDS").toDouble()
                               : kDefaultSeconds;
    constexpr double kMarginSeconds = 120;
    qputenv("QTEST_FUNCTION_TIMEOUT",
            QByteArray::number(qint64((seconds + kMarginSeconds) * 1000)));
    PrepareTestEnvironment();
    QApplication application(argc, argv);
    SetProgramNames();
    RandomInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "random_input_test.moc"
