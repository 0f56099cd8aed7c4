#include "app/designer_tools.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "app/cell_grid_widget.h"
#include "app/class_overview_window.h"
#include "app/general_tolerance_dialog.h"
#include "app/input_area.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/result_pages.h"
#include "i18n/language_keys.h"
#include "model/model_callouts.h"

namespace kelvo {
namespace {

// How long the inputs stay still before the fit is remembered: typing a size records the size
// typed, not each digit.
constexpr int kRecordDelayMs = 1200;

}  // namespace

DesignerTools::DesignerTools(TfrmZuzivOdi& window, SettingsStore& store)
    : QObject(&window), window_(window), store_(store) {
    setObjectName(QStringLiteral("designerTools"));
    history_.Load(store_);
    recordTimer_ = new QTimer(this);
    recordTimer_->setSingleShot(true);
    recordTimer_->setInterval(kRecordDelayMs);
    connect(recordTimer_, &QTimer::timeout, this, &DesignerTools::recordNow);
    createCopyAsMenu();
    createToolsMenu();
    createHistoryButton();
    attachGridMenus();
    rebuildHistoryMenu();
}

void DesignerTools::createCopyAsMenu() {
    copyAsMenu_ = new QMenu(&window_);
    copyAsMenu_->setObjectName(QStringLiteral("mnCopyAs"));
    for (std::size_t i = 0; i < kCalloutForms.size(); ++i) {
        const CalloutForm form = kCalloutForms[i];
        QAction* action = copyAsMenu_->addAction(QString());
        action->setObjectName(QStringLiteral("mnCopyAs%1").arg(i));
        connect(action, &QAction::triggered, this, [this, form] { copyCallout(form); });
        copyActions_[i] = action;
    }
    // Only the forms that can be written are offered.
    connect(copyAsMenu_, &QMenu::aboutToShow, this, [this] {
        for (std::size_t i = 0; i < kCalloutForms.size(); ++i) {
            const std::string text = CalloutText(window_.model(), kCalloutForms[i]);
            copyActions_[i]->setEnabled(!text.empty());
            copyActions_[i]->setToolTip(ToQString(text));
        }
    });
    // In the Edit menu after the report's Copy.
    QMenu* edit = window_.editMenu();
    QAction* after = nullptr;
    const QList<QAction*> actions = edit->actions();
    for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
        if (actions[i]->objectName() == QLatin1String("N4")) {
            after = actions[i + 1];
        }
    }
    edit->insertMenu(after, copyAsMenu_);
}

void DesignerTools::createToolsMenu() {
    toolsMenu_ = new QMenu(&window_);
    toolsMenu_->setObjectName(QStringLiteral("mnTools"));
    // Before the Help menu.
    const QList<QAction*> menus = window_.menuBar()->actions();
    window_.menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.last(), toolsMenu_);
    overviewAction_ = toolsMenu_->addAction(QString());
    overviewAction_->setObjectName(QStringLiteral("mnClassOverview"));
    generalAction_ = toolsMenu_->addAction(QString());
    generalAction_->setObjectName(QStringLiteral("mnGeneralTolerances"));
    toolsMenu_->addSeparator();
    previousFit_ = toolsMenu_->addAction(QString());
    previousFit_->setObjectName(QStringLiteral("mnPreviousFit"));
    previousFit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    nextFit_ = toolsMenu_->addAction(QString());
    nextFit_->setObjectName(QStringLiteral("mnNextFit"));
    nextFit_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (QAction* action : {previousFit_, nextFit_}) {
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(overviewAction_, &QAction::triggered, this, [this] { showOverview(); });
    connect(generalAction_, &QAction::triggered, this, [this] { showGeneralTolerances(); });
    connect(previousFit_, &QAction::triggered, this, [this] {
        recordNow();
        if (history_.StepBack(window_.model())) {
            afterRestore();
        }
    });
    connect(nextFit_, &QAction::triggered, this, [this] {
        if (history_.StepForward(window_.model())) {
            afterRestore();
        }
    });
}

void DesignerTools::createHistoryButton() {
    historyButton_ = new QToolButton;
    historyButton_->setObjectName(QStringLiteral("btnHistory"));
    historyButton_->setIcon(QIcon(QStringLiteral(":/icons/history.svg")));
    historyButton_->setPopupMode(QToolButton::InstantPopup);
    historyMenu_ = new QMenu(historyButton_);
    historyMenu_->setObjectName(QStringLiteral("mnHistory"));
    historyButton_->setMenu(historyMenu_);
    // The fit of the moment goes into the list before it drops down.
    connect(historyMenu_, &QMenu::aboutToShow, this, &DesignerTools::recordNow);
    InputArea* input = window_.inputArea();
    input->nominalRow->insertWidget(input->nominalRow->indexOf(input->BitBtn3) + 1, historyButton_);
}

void DesignerTools::attachGridMenus() {
    ResultPages* pages = window_.resultPages();
    for (CellGridWidget* grid : {pages->workpieceGrid(), pages->holeGaugeGrid(),
                                 pages->shaftGaugeGrid(), pages->masterGrid()}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { copyAsMenu_->exec(grid->mapToGlobal(at)); });
    }
}

ClassOverviewWindow* DesignerTools::showOverview() {
    if (overview_ == nullptr) {
        overview_ = new ClassOverviewWindow(window_.model(), &window_);
        connect(overview_, &ClassOverviewWindow::modelChanged, this, [this] {
            window_.syncInputs();
            recordNow();
        });
    }
    overview_->refresh();
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
    return overview_;
}

GeneralToleranceDialog* DesignerTools::showGeneralTolerances() {
    if (general_ == nullptr) {
        general_ = new GeneralToleranceDialog(window_.model().DecimalSeparator, &window_);
    }
    general_->show();
    general_->raise();
    general_->activateWindow();
    return general_;
}

void DesignerTools::copyCallout(CalloutForm form) {
    const std::string text = CalloutText(window_.model(), form);
    if (!text.empty()) {
        QGuiApplication::clipboard()->setText(ToQString(text));
    }
}

void DesignerTools::onModelRefreshed() {
    if (overview_ != nullptr && overview_->isVisible()) {
        overview_->refresh();
    }
    recordTimer_->start();
}

void DesignerTools::recordNow() {
    recordTimer_->stop();
    const std::optional<FitHistoryEntry> entry = HistoryEntryOf(window_.model());
    if (entry && history_.Record(*entry)) {
        history_.Save(store_);
        rebuildHistoryMenu();
    }
}

void DesignerTools::chooseEntry(int index) {
    // The list as shown: the fit of the moment went in when it dropped down.
    if (history_.Choose(window_.model(), index)) {
        afterRestore();
    }
}

void DesignerTools::afterRestore() {
    recordTimer_->stop();
    window_.syncInputs();
    rebuildHistoryMenu();
}

void DesignerTools::rebuildHistoryMenu() {
    historyMenu_->clear();
    const std::vector<FitHistoryEntry>& entries = history_.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = historyMenu_->addAction(
            ToQString(HistoryEntryText(entries[i], window_.model().DecimalSeparator)));
        action->setCheckable(true);
        action->setChecked(static_cast<int>(i) == history_.Cursor());
        const int index = static_cast<int>(i);
        connect(action, &QAction::triggered, this, [this, index] { chooseEntry(index); });
    }
    historyButton_->setEnabled(!entries.empty());
    previousFit_->setEnabled(history_.CanStepBack());
    nextFit_->setEnabled(history_.CanStepForward());
}

void DesignerTools::applyWindowTexts() {
    copyAsMenu_->setTitle(LangQ(lang::kCopyAs));
    for (std::size_t i = 0; i < kCalloutForms.size(); ++i) {
        copyActions_[i]->setText(LangQ(CalloutFormTextKey(kCalloutForms[i])));
    }
    toolsMenu_->setTitle(QStringLiteral("&") + LangQ(lang::kTools));
    overviewAction_->setText(LangQ(lang::kOverviewOfToleranceClasses) + QStringLiteral("\u2026"));
    generalAction_->setText(LangQ(lang::kGeneralTolerances) + QStringLiteral("\u2026"));
    previousFit_->setText(LangQ(lang::kPreviousFit));
    nextFit_->setText(LangQ(lang::kNextFit));
    historyButton_->setToolTip(LangQ(lang::kRecentFits));
    rebuildHistoryMenu();  // the non-standard entries carry a language text
    if (overview_ != nullptr) {
        overview_->applyWindowTexts();
    }
    if (general_ != nullptr) {
        general_->applyWindowTexts();
    }
}

}  // namespace kelvo
