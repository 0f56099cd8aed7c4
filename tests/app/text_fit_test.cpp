// Every text of the window fits where it is drawn, in every language: each visible label, button,
// check box, tab, group box title, combo box item (as the closed box would show it), table and
// list entry, table header and result grid text is measured with the font it is drawn in
// (QFontMetrics) against the rectangle it is drawn into and the part of it that its parents leave
// visible. Text fields are not measured: their text is the user's and scrolls. It walks every
// result page, both side panels, the non-standard and inch views, the
// designer tools, the template dialog and the About window. CTest runs it at 1x and at 2x
// (QT_SCALE_FACTOR=2).

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "app/about_window.h"
#include "app/class_overview_window.h"
#include "app/design_panel.h"
#include "app/designer_tools.h"
#include "app/general_tolerance_dialog.h"
#include "app/print_list_lite.h"
#include "app/result_pages.h"
#include "app/screenshot_tour.h"
#include "app/service_page_widget.h"
#include "app/template_dialog.h"
#include "app/whole_tokens.h"
#include "app_test_fixture.h"
#include "model/service_page.h"

using namespace kelvo;
using namespace kelvo::testing;

namespace {

// The protected initStyleOption of a widget class, called through a member pointer.
template <typename Widget, typename Option>
struct StyleOptionOf : Widget {
    static void Init(const Widget* widget, Option* option) {
        (widget->*(&StyleOptionOf::initStyleOption))(option);
    }
};

struct TabStyleOption : QTabBar {
    static void Init(const QTabBar* bar, QStyleOptionTab* option, int index) {
        (bar->*(&TabStyleOption::initStyleOption))(option, index);
    }
};

// The part of a widget's rectangle its parents leave visible, in the widget's coordinates. Inside
// a scroll area that scrolls up and down only, what lies below or above the view is reached by
// scrolling; what lies beyond its left or right edge is cut.
QRect VisiblePart(const QWidget* widget) {
    QRect visible = widget->rect();
    QPoint offset(0, 0);
    bool scrolledUpAndDown = false;
    for (const QWidget* child = widget; child->parentWidget() != nullptr && !child->isWindow();
         child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        offset += child->pos();
        QRect parentRect = parent->rect().translated(-offset);
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area != nullptr && area->viewport() == parent &&
            qobject_cast<const QAbstractItemView*>(area) == nullptr) {
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
                break;  // it scrolls sideways as well
            }
            scrolledUpAndDown = true;
        }
        if (scrolledUpAndDown) {
            parentRect.setTop(visible.top());
            parentRect.setBottom(visible.bottom());
        }
        visible &= parentRect;
    }
    return visible;
}

class Findings {
  public:
    explicit Findings(QString where) : where_(std::move(where)) {}

    // `text` needs `needed` pixels (wide, and high when given) of `available`.
    void check(const QWidget* widget, const QString& what, const QString& text, const QSize& needed,
               const QRect& available) {
        if (text.trimmed().isEmpty()) {
            return;
        }
        const QRect room = available & VisiblePart(widget);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            list_ << QStringLiteral("%1: %2 %3 \"%4\" needs %5x%6, has %7x%8")
                         .arg(where_, widget->objectName(), what,
                              QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / ")))
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height());
        }
    }

    void checkLine(const QWidget* widget, const QString& what, const QString& text,
                   const QFont& font, const QRect& available) {
        const QFontMetrics metrics(font);
        check(widget, what, text,
              QSize(metrics.horizontalAdvance(QString(text).remove(QLatin1Char('&'))),
                    metrics.height()),
              available);
    }

    const QStringList& list() const { return list_; }

  private:
    QString where_;
    QStringList list_;
};

void CheckLabel(const QLabel* label, Findings& findings) {
    if (label->text().isEmpty()) {
        return;
    }
    const int inset = label->margin() + std::max(0, label->indent());
    const QRect room = label->contentsRect().adjusted(inset, inset, -inset, -inset);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        document.setTextWidth(label->wordWrap() ? room.width() : -1);
        const QSize needed(static_cast<int>(std::ceil(document.idealWidth())),
                           static_cast<int>(std::ceil(document.size().height())));
        findings.check(label, QStringLiteral("label"), document.toPlainText(), needed, room);
        return;
    }
    const int flags = static_cast<int>(label->alignment()) |
                      (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    findings.check(label, QStringLiteral("label"), label->text(), needed.size(), room);
}

void CheckButton(const QAbstractButton* button, Findings& findings) {
    QStyle* style = button->style();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        StyleOptionOf<QPushButton, QStyleOptionButton>::Init(push, &option);
        QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (!push->icon().isNull()) {
            room.setLeft(room.left() + push->iconSize().width() + 4);
        }
        findings.checkLine(push, QStringLiteral("button"), push->text(), push->font(), room);
    } else if (const auto* check = qobject_cast<const QCheckBox*>(button)) {
        QStyleOptionButton option;
        StyleOptionOf<QCheckBox, QStyleOptionButton>::Init(check, &option);
        findings.checkLine(check, QStringLiteral("check box"), check->text(), check->font(),
                           style->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        findings.checkLine(radio, QStringLiteral("radio button"), radio->text(), radio->font(),
                           style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        const bool textShown =
            tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
        if (textShown && !tool->text().isEmpty()) {
            findings.check(tool, QStringLiteral("tool button"), tool->text(),
                           QSize(tool->sizeHint().width(), 0), tool->rect());
        }
    }
}

// The closed box shows its current item in its edit field; every item must fit there, since any
// of them can become the current one.
void CheckCombo(const QComboBox* combo, Findings& findings) {
    if (combo->isEditable()) {
        return;  // a field: its text is the user's
    }
    QStyleOptionComboBox option;
    StyleOptionOf<QComboBox, QStyleOptionComboBox>::Init(combo, &option);
    // The item text is drawn one pixel in from each side of the edit field.
    const QRect field =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 0, -1, 0);
    for (int index = 0; index < combo->count(); ++index) {
        QRect room = field;
        if (!combo->itemIcon(index).isNull()) {
            room.setLeft(room.left() + combo->iconSize().width() + 4);
        }
        findings.checkLine(combo, QStringLiteral("combo item"), combo->itemText(index),
                           combo->font(), room);
    }
}

void CheckTabs(const QTabBar* bar, Findings& findings) {
    for (int index = 0; index < bar->count(); ++index) {
        QStyleOptionTab option;
        TabStyleOption::Init(bar, &option, index);
        const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        // A tab pushed out of the bar (behind scroll arrows) is cut as well.
        findings.checkLine(bar, QStringLiteral("tab"), bar->tabText(index), bar->font(),
                           textRect & bar->rect());
    }
}

void CheckGroupBox(const QGroupBox* box, Findings& findings) {
    QStyleOptionGroupBox option;
    StyleOptionOf<QGroupBox, QStyleOptionGroupBox>::Init(box, &option);
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QFontMetrics metrics(box->font());
    findings.check(box, QStringLiteral("group box title"), box->title(),
                   QSize(metrics.horizontalAdvance(QString(box->title()).remove('&')), 0),
                   label & box->rect());
}

// The entries of tables, lists and trees and the sections of their headers.
void CheckItemView(const QAbstractItemView* view, Findings& findings) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) {
        return;
    }
    // The item delegate draws the text this far in from each side of the cell.
    const int cellMargin =
        view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = view->visualRect(index);
            if (cell.isEmpty()) {
                continue;  // a hidden column or row
            }
            QFont font = view->font();
            if (const QVariant itemFont = index.data(Qt::FontRole); itemFont.isValid()) {
                font = itemFont.value<QFont>();
            }
            QRect room = cell.adjusted(cellMargin, 0, -cellMargin, 0);
            if (!index.data(Qt::DecorationRole).isNull()) {
                room.setLeft(room.left() + view->iconSize().width() + 2 * cellMargin);
            }
            // Measured against the cell alone: the view scrolls to show the rest.
            const QFontMetrics metrics(font);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (!text.isEmpty() && metrics.horizontalAdvance(text) > room.width()) {
                findings.check(view, QStringLiteral("entry"), text,
                               QSize(metrics.horizontalAdvance(text), 0),
                               QRect(0, 0, room.width(), 1 << 20));
            }
        }
    }
    for (const QHeaderView* header : view->findChildren<QHeaderView*>()) {
        if (!header->isVisible()) {
            continue;
        }
        const int headerMargin =
            header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) {
                continue;
            }
            const QString text =
                model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            const int needed = header->fontMetrics().horizontalAdvance(text) + 2 * headerMargin;
            const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                     : header->viewport()->width();
            findings.check(header, QStringLiteral("header section"), text, QSize(needed, 0),
                           QRect(0, 0, room, 1 << 20));
        }
    }
}

// Each text of a result grid in the box the grid draws it into, with the font it draws it in.
void CheckGrid(const CellGridWidget* grid, Findings& findings) {
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->gridGeometry().Columns; ++column) {
            for (const CellGridWidget::TextPlacement& text : grid->textPlacements(row, column)) {
                QFont font = grid->font();
                font.setBold(text.bold);
                const QRect needed =
                    QFontMetrics(font).boundingRect(text.box, text.flags, text.text);
                findings.check(grid, QStringLiteral("cell %1,%2").arg(row).arg(column), text.text,
                               needed.size(), text.box);
            }
        }
    }
}

// Every visible text-bearing widget in `root`.
QStringList UnfitTexts(QWidget* root, const QString& where) {
    // A new size climbs the widget tree one posted layout request a level.
    for (int round = 0; round < 12; ++round) {
        QApplication::processEvents();
    }
    Findings findings(where);
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            CheckLabel(label, findings);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            CheckButton(button, findings);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            CheckCombo(combo, findings);
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            CheckTabs(bar, findings);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            CheckGroupBox(box, findings);
        } else if (auto* grid = qobject_cast<CellGridWidget*>(widget)) {
            CheckGrid(grid, findings);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            CheckItemView(view, findings);
        }
    }
    return findings.list();
}

const char* LanguageTag(int language) {
    return language == 1 ? "BG" : language == 2 ? "DE" : "EN";
}

}  // namespace

class TextFitTest : public QObject {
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

    void everyTextFits_data() {
        QTest::addColumn<int>("language");
        for (const int language : {3, 2, 1}) {
            QTest::newRow(LanguageTag(language)) << language;
        }
    }

    void everyTextFits() {
        QFETCH(int, language);
        TfrmZuzivOdi& window = *started_.window;
        window.chooseLanguage(language);
        QStringList unfit;
        const auto walk = [&](QWidget* root, const QString& where) {
            unfit << UnfitTexts(root, QStringLiteral("%1 %2").arg(LanguageTag(language), where));
        };
        walkMainWindow(window, walk);
        walkInService(window, walk);
        walkSidePanels(window, walk);
        walkToolWindows(window, walk);
        walkTemplateDialog(window, walk);
        AboutWindow about(QStringLiteral("1.0.0"), &window);
        watchdog_.allow(&about);
        about.show();
        walk(&about, QStringLiteral("About"));
        about.close();
        for (const QString& finding : unfit) {
            qWarning().noquote() << finding;
        }
        QVERIFY2(
            unfit.isEmpty(),
            qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(unfit.size())));
    }

    // A header too long for its cell takes two lines in the grid's own font, its row twice the
    // height; the value rows keep theirs, and a grid wide enough sets it on one line again.
    void aLongHeaderWrapsInsteadOfShrinking() {
        const GridGeometry geometry{2, 2, {}, 60, 4, false};
        CellGridWidget grid(geometry, [](int row, int column) {
            return row == 0 ? HeaderCell(column == 0 ? "Setting rings B, C, FC acc. DIN 2250:1989"
                                                     : "Setting plug")
                            : BodyCell("Nominal size", "10.00000");
        });
        grid.setMinimumColumnWidth(40);
        grid.resize(grid.sizeHint());
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.cellRect(0, 0).height(), 2 * grid.rowHeight());
        QCOMPARE(grid.cellRect(1, 0).height(), grid.rowHeight());
        Findings findings(QStringLiteral("narrow grid"));
        CheckGrid(&grid, findings);
        QVERIFY2(findings.list().isEmpty(), qPrintable(findings.list().join(QLatin1Char('\n'))));
        const std::vector<CellGridWidget::TextPlacement> header = grid.textPlacements(0, 0);
        QCOMPARE(header.size(), std::size_t{1});
        QVERIFY(header[0].flags & Qt::TextWordWrap);

        grid.resize(grid.width() * 3, grid.height());
        QTRY_COMPARE(grid.cellRect(0, 0).height(), grid.rowHeight());
    }

    // A wrapped header breaks before or after a standard's designation, never inside it ("nach
    // DIN" on one line, "2250:1989" on the next), at every width that needs two lines.
    void aWrappedHeaderKeepsADesignationWhole() {
        const GridGeometry geometry{1, 1, {}, 60, 4, false};
        CellGridWidget grid(geometry, [](int, int) {
            return HeaderCell("Einstellringe B, C, FC nach DIN 2250:1989");
        });
        grid.resize(grid.sizeHint());
        const std::vector<CellGridWidget::TextPlacement> header = grid.textPlacements(0, 0);
        QCOMPARE(header.size(), std::size_t{1});
        QFont font = grid.font();
        font.setBold(header[0].bold);
        const QFontMetrics metrics(font);
        for (int width = metrics.horizontalAdvance(header[0].text) - 1;
             width > metrics.horizontalAdvance(QStringLiteral("2250:1989")); --width) {
            const QStringList lines = WrappedLines(header[0].text, font, width);
            QVERIFY2(!Visible(lines.first()).endsWith(QStringLiteral("DIN")),
                     qPrintable(QStringLiteral("at %1 px: %2").arg(width).arg(lines.join('|'))));
        }
        QCOMPARE(grid.sizeHint().height(), 2 * grid.rowHeight() + 1);
    }

    // Designations and bracketed units stay on one line at every width that wraps the text, in
    // the three languages' longest forms.
    void wrappedTextsKeepDesignationsAndUnitsWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("whole");
        QTest::newRow("EN unit") << QStringLiteral("Thermal expansion [µm/(m·K)]")
                                 << QStringLiteral("[µm/(m·K)]");
        QTest::newRow("DE unit") << QStringLiteral("Wärmeausdehnungskoeffizient [µm/(m·K)]")
                                 << QStringLiteral("[µm/(m·K)]");
        QTest::newRow("BG designation")
            << QStringLiteral("Установъчни пръстени B, C, FC по DIN 2250:1989")
            << QStringLiteral("DIN 2250:1989");
        QTest::newRow("EN ISO/R") << QStringLiteral("Workshop gauges acc. ISO/R 1938, DIN 7150-2")
                                  << QStringLiteral("ISO/R 1938");
    }

    void wrappedTextsKeepDesignationsAndUnitsWhole() {
        QFETCH(QString, text);
        QFETCH(QString, whole);
        const QString shown = WithWholeTokens(text);
        const QFont font = QApplication::font();
        const QFontMetrics metrics(font);
        for (int width = metrics.horizontalAdvance(shown) - 1;
             width > metrics.horizontalAdvance(whole); --width) {
            const QStringList lines = WrappedLines(shown, font, width);
            const auto holdsWhole = [&](const QString& line) {
                return Visible(line).contains(whole);
            };
            QVERIFY2(std::any_of(lines.begin(), lines.end(), holdsWhole),
                     qPrintable(QStringLiteral("at %1 px: %2").arg(width).arg(lines.join('|'))));
        }
    }

  private:
    // A line as the reader sees it: no-break spaces as spaces, word joiners gone.
    static QString Visible(QString line) {
        line.replace(QChar(0x00A0), QLatin1Char(' '));
        line.remove(QChar(0x2060));
        return line;
    }

    static QStringList WrappedLines(const QString& text, const QFont& font, int width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }

    using Walk = std::function<void(QWidget*, const QString&)>;

    static void walkMainWindow(TfrmZuzivOdi& window, const Walk& walk) {
        ResultPages* pages = window.resultPages();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            walk(&window, QStringLiteral("page %1").arg(page + 1));
        }
        pages->setCurrentIndex(ResultPages::Workpiece);
        for (const int method : {1, 2}) {
            window.model().OnMethodChanged(method);
            window.RefreshViews();
            walk(&window, QStringLiteral("non-standard method %1").arg(method));
        }
        window.model().OnMethodChanged(0);
        window.switchUnits();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            walk(&window, QStringLiteral("inches page %1").arg(page + 1));
        }
        window.switchUnits();
        pages->setCurrentIndex(ResultPages::Workpiece);
    }

    // 50 H7/s6 with a hub and temperatures, so that every result row holds a value.
    static void walkInService(TfrmZuzivOdi& window, const Walk& walk) {
        ShowInServiceExample(window);
        walk(&window, QStringLiteral("in service"));
        window.resultPages()->setCurrentIndex(ResultPages::Workpiece);
    }

    static void walkSidePanels(TfrmZuzivOdi& window, const Walk& walk) {
        window.toggleSidePanel(TfrmZuzivOdi::SidePanel::StandardFits);
        walk(&window, QStringLiteral("standard fits panel"));
        window.toggleSidePanel(TfrmZuzivOdi::SidePanel::StandardFits);
        window.toggleSidePanel(TfrmZuzivOdi::SidePanel::Design);
        window.designPanel()->findChild<QLineEdit*>(QStringLiteral("edMaxV"))->setText("0.05");
        window.model().OnDesignLimitEdited(true, "0.05");
        window.model().OnDesignLimitEdited(false, "0.02");
        window.designPanel()->refreshFromModel();
        window.designPanel()->findChild<QPushButton*>(QStringLiteral("btnShow"))->click();
        walk(&window, QStringLiteral("design panel"));
        window.toggleSidePanel(TfrmZuzivOdi::SidePanel::Design);
    }

    static void walkToolWindows(TfrmZuzivOdi& window, const Walk& walk) {
        ClassOverviewWindow* overview = window.designerTools()->showOverview();
        walk(overview, QStringLiteral("class overview"));
        overview->close();
        GeneralToleranceDialog* general = window.designerTools()->showGeneralTolerances();
        general->sizeField()->setText(QStringLiteral("50"));
        emit general->sizeField()->textEdited(general->sizeField()->text());
        walk(general, QStringLiteral("ISO 2768-1 dialog"));
        general->close();
    }

    void walkTemplateDialog(TfrmZuzivOdi& window, const Walk& walk) {
        bool walked = false;
        const auto connection = connect(window.printList(), &PrintListLite::templateDialogOpened,
                                        this, [&](TemplateDialog* dialog) {
                                            watchdog_.allow(dialog);
                                            QTimer::singleShot(0, dialog, [&, dialog] {
                                                walk(dialog, QStringLiteral("template dialog"));
                                                walked = true;
                                                dialog->reject();
                                            });
                                        });
        started_.find<QAction>("mnTemplates")->trigger();
        disconnect(connection);
        QVERIFY(walked);
    }

    ModalWatchdog watchdog_;
    StartedWindow started_;
};

KELVO_WINDOW_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
