#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/class_pick_list.h"
#include "app/control_texts.h"
#include "app/design_panel.h"
#include "app/designer_tools.h"
#include "app/input_area.h"
#include "app/panel_width.h"
#include "app/print_list_lite.h"
#include "app/qt_text.h"
#include "app/result_pages.h"
#include "app/service_page_widget.h"
#include "app/standard_fits_panel.h"
#include "i18n/help_topics.h"
#include "i18n/language_keys.h"
#include "i18n/language_state.h"
#include "model/fit_selection.h"
#include "model/schema_command.h"

// The pictures are compiled into the window library; a static library must register them.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace kelvo {

namespace {

// Window widths of the three states on a 96-dpi screen with the font the layout was made for.
constexpr int kNarrowWidthPx = 485;
constexpr int kStandardFitsWidthPx = 652;
constexpr int kDesignWidthPx = 790;
constexpr double kDesignFontHeightPx = 13.0;

QIcon FlagIcon(int languageNumber) {
    switch (languageNumber) {
        case kBulgarian:
            return QIcon(QStringLiteral(":/icons/flag_bg.svg"));
        case kGerman:
            return QIcon(QStringLiteral(":/icons/flag_de.svg"));
        default:
            break;
    }
    return QIcon(QStringLiteral(":/icons/flag_en.svg"));
}

QAction* NamedAction(const char* name, const char* icon, QObject* parent) {
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    if (icon != nullptr) {
        action->setIcon(QIcon(QStringLiteral(":/icons/") + QLatin1String(icon)));
    }
    return action;
}

}  // namespace

TfrmZuzivOdi::TfrmZuzivOdi(SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), store_(store), model_(this) {
    InitIconResources();
    setObjectName(QStringLiteral("frmZuzivOdi"));
    // The user's decimal separator for every number the program writes.
    const QString point = locale().decimalPoint();
    model_.DecimalSeparator = point == QLatin1String(",") ? ',' : '.';
    for (int slot = 1; slot <= kPrintListTextCount; ++slot) {
        printListKeys_ << QString::number(slot);
    }
    printListTexts_ = printListKeys_;

    createActions();
    createMenus();
    createToolBar();
    printList_ = new PrintListLite(this, printMenu_, btnPrint_, store_, model_,
                                   [this] { return printListTexts(); });
    createCentralArea();
    printList_->setServicePage(&resultPages_->servicePage()->page());
    setTabOrder();
    connectInputs();
    connectCommands();
    designerTools_ = new DesignerTools(*this, store_);
    // The window can be resized and maximised; its minimum is the size the layout needs.
}

TfrmZuzivOdi::~TfrmZuzivOdi() {
    model_.SetView(nullptr);
}

double TfrmZuzivOdi::uiScale() const {
    return std::max(1.0, fontMetrics().height() / kDesignFontHeightPx);
}

void TfrmZuzivOdi::createActions() {
    actCalculate_ = NamedAction("N3", "calculate.svg", this);
    actCopy_ = NamedAction("N4", "copy.svg", this);
    actUnits_ = NamedAction("actUnits", "unit_mm.svg", this);
    actSchema_ = NamedAction("actSchema", "schema.svg", this);
    actHelp_ = NamedAction("N8", "help.svg", this);
    actHelp_->setShortcut(QKeySequence::HelpContents);
    actExit_ = NamedAction("N7", "exit.svg", this);
    actExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    actAbout_ = NamedAction("N9", nullptr, this);
    actTemplates_ = NamedAction("mnTemplates", nullptr, this);
    // Keyboard paths to what was mouse-only: the report (Ctrl+C where no text is selected), the
    // unit, the gauge schema and the two side panels.
    actCopy_->setShortcut(QKeySequence::Copy);
    actUnits_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    actSchema_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    actStandardFits_ = NamedAction("mnStandardFits", nullptr, this);
    actStandardFits_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    actDesign_ = NamedAction("mnDesign", nullptr, this);
    actDesign_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    for (QAction* panel : {actStandardFits_, actDesign_}) {
        panel->setCheckable(true);
    }
    auto* languages = new QActionGroup(this);
    for (std::size_t index = 0; index < kLanguageCommands.size(); ++index) {
        const LanguageCommand& command = kLanguageCommands[index];
        QAction* action =
            languages->addAction(FlagIcon(command.languageNumber), ToQString(command.caption));
        action->setObjectName(QStringLiteral("mnLang%1").arg(command.languageNumber));
        action->setCheckable(true);
        action->setData(command.languageNumber);
        languageActions_[index] = action;
    }
}

void TfrmZuzivOdi::createMenus() {
    printMenu_ = new QMenu(this);
    printMenu_->setObjectName(QStringLiteral("mnPrint"));
    printMenu_->setIcon(QIcon(QStringLiteral(":/icons/print.svg")));
    printMenu_->addSeparator();
    printMenu_->addAction(actTemplates_);

    languageMenu_ = new QMenu(this);
    languageMenu_->setObjectName(QStringLiteral("N10"));
    for (QAction* action : languageActions_) {
        languageMenu_->addAction(action);
    }

    editMenu_ = menuBar()->addMenu(QString());
    editMenu_->setObjectName(QStringLiteral("N1"));
    editMenu_->addAction(actCalculate_);
    editMenu_->addMenu(printMenu_);
    editMenu_->addAction(actCopy_);
    editMenu_->addMenu(languageMenu_);
    editMenu_->addSeparator();
    editMenu_->addAction(actExit_);

    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("mnView"));
    viewMenu_->addAction(actUnits_);
    viewMenu_->addAction(actSchema_);
    viewMenu_->addSeparator();
    viewMenu_->addAction(actStandardFits_);
    viewMenu_->addAction(actDesign_);

    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("N2"));
    helpMenu_->addAction(actHelp_);
    helpMenu_->addAction(actAbout_);
}

void TfrmZuzivOdi::createToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->addAction(actCalculate_);
    bar->widgetForAction(actCalculate_)->setObjectName(QStringLiteral("btnCalk"));
    bar->addAction(actCopy_);
    bar->widgetForAction(actCopy_)->setObjectName(QStringLiteral("btnCopy"));

    btnPrint_ = new QToolButton;
    btnPrint_->setObjectName(QStringLiteral("btnPrint"));
    btnPrint_->setIcon(QIcon(QStringLiteral(":/icons/print.svg")));
    btnPrint_->setMenu(printMenu_);
    // The button prints the default template; its arrow drops the list down.
    btnPrint_->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(btnPrint_);
    bar->addSeparator();

    btnLang_ = new QToolButton;
    btnLang_->setObjectName(QStringLiteral("btnLang"));
    btnLang_->setMenu(languageMenu_);
    btnLang_->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(btnLang_);
    bar->addAction(actUnits_);
    bar->widgetForAction(actUnits_)->setObjectName(QStringLiteral("btnMM"));
    bar->addAction(actSchema_);
    bar->widgetForAction(actSchema_)->setObjectName(QStringLiteral("ToolButton1"));
    bar->addSeparator();
    bar->addAction(actHelp_);
    bar->widgetForAction(actHelp_)->setObjectName(QStringLiteral("btnHelp"));
    bar->addAction(actExit_);
    bar->widgetForAction(actExit_)->setObjectName(QStringLiteral("btnExit"));
}

void TfrmZuzivOdi::createCentralArea() {
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 4, 4, 2);

    auto* left = mainColumn_ = new QWidget;
    left->setObjectName(QStringLiteral("pnlMain"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    inputArea_ = new InputArea;
    resultPages_ = new ResultPages(model_);
    lblNote_ = new QLabel;
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    lblNote_->setWordWrap(true);
    leftLayout->addWidget(inputArea_);
    leftLayout->addWidget(resultPages_, 1);
    leftLayout->addWidget(lblNote_);
    mainColumnWidth_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    leftLayout->addItem(mainColumnWidth_);

    sideArea_ = new QStackedWidget;
    sideArea_->setObjectName(QStringLiteral("PageControl2"));
    standardFits_ = new StandardFitsPanelWidget(model_);
    designPanel_ = new DesignPanelWidget(model_, *this);
    sideArea_->addWidget(standardFits_);
    sideArea_->addWidget(designPanel_);
    sideArea_->hide();

    columns->addWidget(left);
    columns->addWidget(sideArea_);
    setCentralWidget(central);
    applySidePanelWidth();
}

void TfrmZuzivOdi::setTabOrder() {
    const InputArea& in = *inputArea_;
    QList<QWidget*> chain = {in.cbMetodi,   in.cbStTGR, in.edNominal,  in.BitBtn3,
                             in.cbLetter_o, in.cbIT_o,  in.BitBtn1,    in.cbLetter_v,
                             in.cbIT_v,     in.BitBtn2, in.bbnSglobka, in.bbnDesign};
    for (QLineEdit* field : in.nonStdFields) {
        chain << field;
    }
    chain << resultPages_;
    for (qsizetype index = 1; index < chain.size(); ++index) {
        QWidget::setTabOrder(chain[index - 1], chain[index]);
    }
}

void TfrmZuzivOdi::applyWindowTexts() {
    ApplyControlTexts(this);
    resultPages_->applyWindowTexts();
    inputArea_->applyWindowTexts();
    standardFits_->applyWindowTexts();
    designPanel_->applyWindowTexts();
    if (designerTools_ != nullptr) {
        designerTools_->applyWindowTexts();
    }
    inputArea_->bbnSglobka->setText(
        ToQString(PanelButtonCaption(lang::kStandardFits, sidePanel_ == SidePanel::StandardFits)));
    inputArea_->bbnDesign->setText(
        ToQString(PanelButtonCaption(lang::kDesign, sidePanel_ == SidePanel::Design)));
    showFeedback();
    viewMenu_->setTitle(LangQ(lang::kViewMenu));
    actUnits_->setText(LangQ(lang::kUnitsCommand));
    actSchema_->setText(LangQ(lang::kSchemaCommand));
    actStandardFits_->setText(LangQ(lang::kStandardFits).trimmed());
    actDesign_->setText(LangQ(lang::kDesign).trimmed());
    actStandardFits_->setChecked(sidePanel_ == SidePanel::StandardFits);
    actDesign_->setChecked(sidePanel_ == SidePanel::Design);
    actStandardFits_->setEnabled(inputArea_->bbnSglobka->isEnabled());
    actDesign_->setEnabled(inputArea_->bbnDesign->isEnabled());
    actCalculate_->setToolTip(LangQ(lang::kCalculation));
    actCopy_->setToolTip(LangQ(lang::kCopy));
    actUnits_->setToolTip(LangQ(lang::kValuesAndTolerancesIn) +
                          ToQString(model_.NoteUnit()).chopped(1));
    showSchemaCommand();
    // The key names as the keyboard of the language labels them ("Strg+Q" in German).
    const auto withKeys = [](const QString& text, const QAction* action) {
        return text + QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) +
               QLatin1Char(')');
    };
    actHelp_->setToolTip(withKeys(LangQ(lang::kHelp).trimmed(), actHelp_));
    actExit_->setToolTip(withKeys(LangQ(lang::kExit).trimmed(), actExit_));
    for (int slot = 0; slot < kPrintListTextCount; ++slot) {
        printListTexts_[slot] =
            ToQString(TranslatePrintListSlot(ToUtf8(printListKeys_[slot]), CurrentLanguage()));
    }
    actTemplates_->setText(printListTexts_[0]);
    applyMnemonics();
    applySidePanelWidth();
    RefreshDesignGrid();
}

void TfrmZuzivOdi::showSchemaCommand() {
    const SchemaCommandState command = GaugeSchemaCommand(resultPages_->currentIndex());
    actSchema_->setEnabled(command.Enabled);
    actSchema_->setToolTip(ToQString(command.ToolTip));
}

void TfrmZuzivOdi::applyMnemonics() {
    QSet<QChar> used;
    editMenu_->setTitle(WithMnemonic(editMenu_->title(), used));
    viewMenu_->setTitle(WithMnemonic(viewMenu_->title(), used));
    helpMenu_->setTitle(WithMnemonic(helpMenu_->title(), used));
    for (QLabel* label : {inputArea_->Label1, inputArea_->Label22, inputArea_->Label23}) {
        label->setText(WithMnemonic(label->text(), used));
    }
    for (QPushButton* button : {inputArea_->bbnSglobka, inputArea_->bbnDesign}) {
        button->setText(WithMnemonic(button->text(), used));
    }
    QSet<QChar> editUsed;
    for (QAction* action : editMenu_->actions()) {
        if (!action->isSeparator()) {
            action->setText(WithMnemonic(action->text(), editUsed));
        }
    }
    QSet<QChar> viewUsed;
    for (QAction* action : viewMenu_->actions()) {
        if (!action->isSeparator()) {
            action->setText(WithMnemonic(action->text(), viewUsed));
        }
    }
    QSet<QChar> helpUsed;
    for (QAction* action : helpMenu_->actions()) {
        action->setText(WithMnemonic(action->text(), helpUsed));
    }
}

void TfrmZuzivOdi::showLanguageFlag(int languageNumber) {
    const QIcon flag = FlagIcon(languageNumber);
    btnLang_->setIcon(flag);
    languageMenu_->setIcon(flag);
    for (QAction* action : languageActions_) {
        action->setChecked(action->data().toInt() == languageNumber);
    }
}

QString TfrmZuzivOdi::helpTopic(int languageNumber) {
    return ToQString(HelpLinkText(HelpLinkOf(HelpTopicKind::Start, languageNumber)));
}

int TfrmZuzivOdi::narrowWidth() const {
    const int designed = static_cast<int>(std::lround(kNarrowWidthPx * uiScale()));
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int tabsPx = resultPages_->tabBar()->sizeHint().width() + margins.left() +
                       margins.right() +
                       2 * resultPages_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return std::max(designed, tabsPx);
}

void TfrmZuzivOdi::applySidePanelWidth() {
    const double scale = uiScale();
    const int narrow = narrowWidth();
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    // Minimum widths: the main column takes the extra width of a wider window, the side panel
    // keeps its width. The main column is at least as wide as designed and as its pages need
    // (longer texts in another language widen it).
    mainColumnWidth_->changeSize(narrow - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                 QSizePolicy::Fixed);
    mainColumn_->layout()->invalidate();
    const int designedNarrow = static_cast<int>(std::lround(kNarrowWidthPx * scale));
    switch (sidePanel_) {
        case SidePanel::None:
            sideArea_->hide();
            return;
        case SidePanel::StandardFits:
            sideArea_->setCurrentWidget(standardFits_);
            sideArea_->setFixedWidth(
                std::max(static_cast<int>(std::lround(kStandardFitsWidthPx * scale)) - narrow,
                         NeededPanelWidth(standardFits_)));
            break;
        case SidePanel::Design:
            sideArea_->setCurrentWidget(designPanel_);
            sideArea_->setFixedWidth(
                std::max(static_cast<int>(std::lround(kDesignWidthPx * scale)) - designedNarrow,
                         NeededPanelWidth(designPanel_)));
            break;
    }
    sideArea_->show();
}

void TfrmZuzivOdi::fitWidthToPanel(int extraWidth) {
    // A window at its minimum follows the panel; one the user widened keeps the extra width.
    if (isMaximized() || isFullScreen()) {
        return;
    }
    centralWidget()->layout()->activate();
    layout()->activate();
    const QSize minimum = minimumSizeHint().expandedTo(layout()->minimumSize());
    resize(minimum.width() + std::max(0, extraWidth), std::max(height(), minimum.height()));
}

ClassPickList* TfrmZuzivOdi::pickList(Side side) {
    const SizeBand band = SizeBandOf(model_.NominalSize);
    const std::size_t index = (side == Side::Hole ? 0 : 2) + (band == SizeBand::Over500 ? 1 : 0);
    if (pickLists_[index] == nullptr) {
        pickLists_[index] = new ClassPickList(side, band, this);
        connect(pickLists_[index], &ClassPickList::picked, this, [this, side](const QString& name) {
            model_.PickClass(side, ToUtf8(name));
            syncInputs();
        });
    }
    return pickLists_[index];
}

}  // namespace kelvo
