#pragma once
// The designer's tools in the main window: the "Copy as" menu of drawing callouts (Edit menu and
// the grids' context menu), the Tools menu with the class overview and the ISO 2768-1 general
// tolerances, and the history of recent fits (a drop-down beside the nominal size, Ctrl+Z and
// Ctrl+Shift+Z), remembered in the settings store.

#include <QObject>
#include <array>

#include "design/drawing_callouts.h"
#include "model/fit_history.h"
#include "settings/settings_store.h"

class QAction;
class QMenu;
class QTimer;
class QToolButton;

namespace kelvo {

class ClassOverviewWindow;
class GeneralToleranceDialog;
class TfrmZuzivOdi;

class DesignerTools : public QObject {
    Q_OBJECT

  public:
    DesignerTools(TfrmZuzivOdi& window, SettingsStore& store);

    QMenu* copyAsMenu() const { return copyAsMenu_; }
    QMenu* toolsMenu() const { return toolsMenu_; }
    QToolButton* historyButton() const { return historyButton_; }
    QAction* previousFitAction() const { return previousFit_; }
    QAction* nextFitAction() const { return nextFit_; }
    const FitHistory& history() const { return history_; }

    // Opens (or raises) the overview of the side and the general tolerance dialog.
    ClassOverviewWindow* showOverview();
    GeneralToleranceDialog* showGeneralTolerances();
    // Puts a callout form on the clipboard.
    void copyCallout(CalloutForm form);

    // The main window repainted its results: the overview follows, and the fit is remembered once
    // the inputs stay still for a moment.
    void onModelRefreshed();
    // Remembers the current fit now (the window closes, or a test wants it without waiting).
    void recordNow();
    // Restores entry `index` of the history (the drop-down).
    void chooseEntry(int index);
    void applyWindowTexts();

  private:
    void createCopyAsMenu();
    void createToolsMenu();
    void createHistoryButton();
    void attachGridMenus();
    void rebuildHistoryMenu();
    void afterRestore();

    TfrmZuzivOdi& window_;
    SettingsStore& store_;
    FitHistory history_;
    QMenu* copyAsMenu_ = nullptr;
    std::array<QAction*, 4> copyActions_{};
    QMenu* toolsMenu_ = nullptr;
    QAction* overviewAction_ = nullptr;
    QAction* generalAction_ = nullptr;
    QAction* previousFit_ = nullptr;
    QAction* nextFit_ = nullptr;
    QToolButton* historyButton_ = nullptr;
    QMenu* historyMenu_ = nullptr;
    QTimer* recordTimer_ = nullptr;
    ClassOverviewWindow* overview_ = nullptr;
    GeneralToleranceDialog* general_ = nullptr;
};

}  // namespace kelvo
