#include "app/cell_grid_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "app/qt_text.h"
#include "app/whole_tokens.h"

namespace kelvo {

namespace {

// The grids were laid out for a font 13 pixels high in rows 17 pixels high.
constexpr double kDesignFontHeightPx = 13.0;
constexpr int kRowPaddingPx = 5;
constexpr int kTextPaddingPx = 3;
constexpr int kChartCaptionDropPx = 3;

// Thin lines between the parts of split cells, in the colour of an active window border.
QColor ActiveBorderColour() {
    return QColor(180, 180, 180);
}

QColor ToQColor(Rgb rgb) {
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

Qt::Alignment AlignmentOf(HAlign align) {
    switch (align) {
        case HAlign::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case HAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case HAlign::Center:
            break;
    }
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

// Titles, headers, headings and section texts may take two lines; captions and values keep one.
constexpr int kMaxWrappedLines = 2;

bool Wraps(const GridCell& cell) {
    if (cell.Layout != CellLayout::Whole) {
        return false;
    }
    switch (cell.Style) {
        case CellStyle::Title:
        case CellStyle::Header:
        case CellStyle::Heading:
        case CellStyle::Section:
            return true;
        default:
            break;
    }
    return false;
}

// The text of a cell as it is drawn: a wrapping cell keeps designations and units whole.
QString DrawnCaption(const GridCell& cell) {
    const QString caption = ToQString(cell.Caption);
    return Wraps(cell) ? WithWholeTokens(caption) : caption;
}

// Lines `text` takes when wrapped at `width` pixels; more than kMaxWrappedLines when a word alone
// is wider.
int LinesAt(const QFontMetrics& metrics, const QString& text, int width) {
    const QRect bound = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    if (bound.width() > width) {
        return kMaxWrappedLines + 1;
    }
    return static_cast<int>(std::lround(static_cast<double>(bound.height() + metrics.leading()) /
                                        std::max(1, metrics.lineSpacing())));
}

// The narrowest width at which `text` takes at most kMaxWrappedLines lines.
int WrappedWidth(const QFontMetrics& metrics, const QString& text) {
    int low = 1;
    int high = metrics.horizontalAdvance(text);
    while (low < high) {
        const int middle = (low + high) / 2;
        if (LinesAt(metrics, text, middle) <= kMaxWrappedLines) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}

QFont CellFont(const QFont& font, bool bold) {
    QFont cellFont = font;
    cellFont.setBold(bold);
    return cellFont;
}

QRect Span(int left, int right, const QRect& row) {
    return QRect(QPoint(left, row.top()), QPoint(right, row.bottom()));
}

}  // namespace

CellGridWidget::CellGridWidget(GridGeometry geometry, CellFunction cells, QWidget* parent)
    : QWidget(parent), geometry_(geometry), cells_(std::move(cells)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CellGridWidget::setGridGeometry(const GridGeometry& geometry) {
    const bool resized = geometry.Rows != geometry_.Rows || geometry.Columns != geometry_.Columns;
    geometry_ = geometry;
    if (resized) {
        updateGeometry();
        resize(width(), sizeHint().height());
    }
    update();
}

void CellGridWidget::setColumnWeights(std::vector<int> weights) {
    weights_ = std::move(weights);
    update();
}

void CellGridWidget::setFillsHeight(bool on) {
    fillsHeight_ = on;
    setSizePolicy(QSizePolicy::Expanding, on ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    updateGeometry();
}

void CellGridWidget::setCellsSelectable(bool on) {
    cellsSelectable_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void CellGridWidget::selectCell(int row, int column) {
    if (row < 0 || row >= geometry_.Rows || column < 0 || column >= geometry_.Columns) {
        return;
    }
    // A covered cell belongs to the spanning cell on its left.
    while (column > 0 && cells_(row, column).ColumnSpan == 0) {
        --column;
    }
    selectedRow_ = row;
    selectedColumn_ = column;
    update();
}

QString CellGridWidget::selectedText() const {
    if (selectedRow_ < 0 || selectedColumn_ < 0) {
        return {};
    }
    const GridCell cell = cells_(selectedRow_, selectedColumn_);
    return ToQString(cell.Value.empty() ? cell.Caption : cell.Value);
}

void CellGridWidget::keyPressEvent(QKeyEvent* event) {
    if (!cellsSelectable_) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Copy) && selectedRow_ >= 0) {
        QGuiApplication::clipboard()->setText(selectedText());
        return;
    }
    const int row = std::max(0, selectedRow_);
    const int column = std::max(0, selectedColumn_);
    switch (event->key()) {
        case Qt::Key_Up:
            selectCell(std::max(0, row - 1), column);
            return;
        case Qt::Key_Down:
            selectCell(std::min(geometry_.Rows - 1, row + 1), column);
            return;
        case Qt::Key_Left:
            selectCell(row, std::max(0, column - 1));
            return;
        case Qt::Key_Right:
            selectCell(row, std::min(geometry_.Columns - 1, column + 1));
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void CellGridWidget::setHighlightedRow(int row) {
    if (row != highlightedRow_) {
        highlightedRow_ = row;
        update();
    }
}

int CellGridWidget::scaled(int px96) const {
    const double ratio = std::max(1.0, fontMetrics().height() / kDesignFontHeightPx);
    return static_cast<int>(std::lround(px96 * ratio));
}

int CellGridWidget::rowHeight() const {
    return fontMetrics().height() + kRowPaddingPx;
}

int CellGridWidget::columnLeft(int column) const {
    return columnLeft(column, width());
}

int CellGridWidget::columnLeft(int column, int gridWidth) const {
    const int columns = std::max(1, geometry_.Columns);
    if (column >= columns) {
        return gridWidth;
    }
    if (static_cast<int>(weights_.size()) != columns) {
        return column * (gridWidth / columns);
    }
    const int total = std::max(1, std::accumulate(weights_.begin(), weights_.end(), 0));
    const int before = std::accumulate(weights_.begin(), weights_.begin() + column, 0);
    return gridWidth * before / total;
}

int CellGridWidget::contentWidth(const std::vector<GridCell>& cells, const Layout& parts) const {
    const int columns = std::max(1, geometry_.Columns);
    std::vector<int> weights = weights_;
    if (static_cast<int>(weights.size()) != columns) {
        weights.assign(columns, 1);
    }
    const int total = std::max(1, std::accumulate(weights.begin(), weights.end(), 0));
    int needed = 0;
    for (std::size_t at = 0; at < cells.size(); ++at) {
        const GridCell& cell = cells[at];
        const int column = static_cast<int>(at) % columns;
        if (cell.ColumnSpan <= 0) {
            continue;
        }
        const QFontMetrics metrics(CellFont(font(), cell.Bold));
        const int caption = metrics.horizontalAdvance(ToQString(cell.Caption));
        const int value = metrics.horizontalAdvance(ToQString(cell.Value));
        int cellWidth = 0;
        switch (cell.Layout) {
            case CellLayout::Whole:
                cellWidth = (Wraps(cell) ? WrappedWidth(metrics, DrawnCaption(cell)) : caption) +
                            2 * kTextPaddingPx;
                break;
            case CellLayout::CaptionValue:
                cellWidth = caption + 2 * kTextPaddingPx + parts.valuePart;
                break;
            case CellLayout::Split:
                cellWidth = caption + 2 * kTextPaddingPx + parts.splitPart;
                break;
            case CellLayout::Halves:
                cellWidth =
                    2 * (std::max(caption, value) + kTextPaddingPx) + 2 * kTextPaddingPx + 1;
                break;
        }
        const int span = std::min(cell.ColumnSpan, columns - column);
        const int spanWeight = std::max(
            1, std::accumulate(weights.begin() + column, weights.begin() + column + span, 0));
        needed = std::max(needed, (cellWidth * total + spanWeight - 1) / spanWeight);
    }
    // Column edges are rounded down: one pixel a column more keeps every cell as wide as needed.
    return needed + columns;
}

CellGridWidget::Layout CellGridWidget::computeLayout() const {
    const int columns = std::max(1, geometry_.Columns);
    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(0, geometry_.Rows)) *
                  static_cast<std::size_t>(columns));
    for (int row = 0; row < geometry_.Rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back(cells_(row, column));
        }
    }
    // The value parts are as wide as the widest value of the grid needs, and at least as wide as
    // designed, so that the dividers of all rows stay in line.
    Layout layout;
    layout.valuePart = scaled(geometry_.ValuePartPx);
    layout.splitPart = scaled(kSplitRightPartPx);
    for (const GridCell& cell : cells) {
        const int value =
            QFontMetrics(CellFont(font(), cell.Bold)).horizontalAdvance(ToQString(cell.Value));
        if (cell.ColumnSpan > 0 && cell.Layout == CellLayout::CaptionValue) {
            layout.valuePart = std::max(layout.valuePart,
                                        value + kTextPaddingPx + scaled(geometry_.ValueMarginPx));
        } else if (cell.ColumnSpan > 0 && cell.Layout == CellLayout::Split) {
            layout.splitPart =
                std::max(layout.splitPart, value + kTextPaddingPx + scaled(kSplitMarginPx));
        }
    }
    layout.width = std::max(columns * scaled(minimumColumnPx_), contentWidth(cells, layout));
    layout.rowLines.assign(static_cast<std::size_t>(std::max(0, geometry_.Rows)), 1);
    // A header takes two lines when it does not fit on one at the grid's width (its narrowest
    // before it is laid out).
    const int atWidth = testAttribute(Qt::WA_Resized) || isVisible()
                            ? std::max(layout.width, width())
                            : layout.width;
    for (std::size_t at = 0; at < cells.size(); ++at) {
        const GridCell& cell = cells[at];
        const int column = static_cast<int>(at) % columns;
        if (cell.ColumnSpan <= 0 || !Wraps(cell)) {
            continue;
        }
        const int cellWidth =
            columnLeft(column + cell.ColumnSpan, atWidth) - columnLeft(column, atWidth);
        if (QFontMetrics(CellFont(font(), cell.Bold)).horizontalAdvance(DrawnCaption(cell)) >
            cellWidth - 2 * kTextPaddingPx) {
            layout.rowLines[at / static_cast<std::size_t>(columns)] = kMaxWrappedLines;
        }
    }
    return layout;
}

int CellGridWidget::rowTop(const Layout& layout, int row) const {
    const int lines = std::accumulate(
        layout.rowLines.begin(),
        layout.rowLines.begin() + std::clamp(row, 0, static_cast<int>(layout.rowLines.size())), 0);
    return lines * rowHeight();
}

int CellGridWidget::rowsHeight(const Layout& layout) const {
    return rowTop(layout, geometry_.Rows);
}

QRect CellGridWidget::cellRect(const Layout& layout, int row, int column, int span) const {
    const int left = columnLeft(column);
    const int right = columnLeft(column + std::max(1, span));
    const int lines = row >= 0 && row < static_cast<int>(layout.rowLines.size())
                          ? layout.rowLines[static_cast<std::size_t>(row)]
                          : 1;
    return QRect(left, rowTop(layout, row), right - left, lines * rowHeight());
}

QRect CellGridWidget::cellRect(int row, int column, int span) const {
    return cellRect(computeLayout(), row, column, span);
}

std::vector<CellGridWidget::TextPlacement> CellGridWidget::textPlacements(int row,
                                                                          int column) const {
    const GridCell cell = cells_(row, column);
    if (cell.ColumnSpan <= 0) {
        return {};
    }
    const Layout layout = computeLayout();
    return placementsIn(layout, cellRect(layout, row, column, cell.ColumnSpan), cell);
}

int CellGridWidget::rowAt(int y) const {
    const Layout layout = computeLayout();
    for (int row = 0; row < geometry_.Rows; ++row) {
        if (y >= rowTop(layout, row) && y < rowTop(layout, row + 1)) {
            return row;
        }
    }
    return -1;
}

int CellGridWidget::columnAt(int x) const {
    for (int column = 0; column < geometry_.Columns; ++column) {
        if (x >= columnLeft(column) && x < columnLeft(column + 1)) {
            return column;
        }
    }
    return -1;
}

QSize CellGridWidget::sizeHint() const {
    const Layout layout = computeLayout();
    return QSize(layout.width, rowsHeight(layout) + 1);
}

QSize CellGridWidget::minimumSizeHint() const {
    return sizeHint();
}

QColor CellGridWidget::background(CellStyle style) const {
    switch (style) {
        case CellStyle::Title:
        case CellStyle::Heading:
            return ToQColor(kHeadingBlue);
        case CellStyle::Header:
        case CellStyle::Section:
            return palette().color(QPalette::Button);
        default:
            break;
    }
    return Qt::white;
}

QString CellGridWidget::hintAt(const QPoint& at) const {
    const int row = rowAt(at.y());
    int column = columnAt(at.x());
    if (row < 0 || column < 0) {
        return {};
    }
    // A covered cell belongs to the spanning cell on its left.
    while (column > 0 && cells_(row, column).ColumnSpan == 0) {
        --column;
    }
    return ToQString(cells_(row, column).Hint);
}

bool CellGridWidget::event(QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();  // the selection frame shows while the grid has the focus
    }
    // With a cell selected, Ctrl+C copies that cell, not the window's report.
    if (event->type() == QEvent::ShortcutOverride && cellsSelectable_ && selectedRow_ >= 0 &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString hint = hintAt(help->pos());
        if (hint.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hint, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void CellGridWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int column = columnAt(at.x());
    if (row >= 0 && column >= 0 && event->button() == Qt::LeftButton) {
        if (cellsSelectable_) {
            selectCell(row, column);
        }
        emit cellClicked(row, column);
    }
    QWidget::mousePressEvent(event);
}

void CellGridWidget::refresh() {
    const Layout layout = computeLayout();
    if (!(layout == paintedLayout_)) {
        paintedLayout_ = layout;
        updateGeometry();
    }
    update();
}

void CellGridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A wider grid may set a header on one line, a narrower one on two: the height follows.
    refresh();
}

void CellGridWidget::paintEvent(QPaintEvent* event) {
    const Layout layout = computeLayout();
    if (!(layout == paintedLayout_)) {
        // New texts (another language, other values) may need other widths or header lines.
        paintedLayout_ = layout;
        updateGeometry();
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    for (int row = 0; row < geometry_.Rows; ++row) {
        if (rowTop(layout, row + 1) <= event->rect().top() ||
            rowTop(layout, row) > event->rect().bottom()) {
            continue;
        }
        for (int column = 0; column < geometry_.Columns; ++column) {
            const GridCell cell = cells_(row, column);
            if (cell.ColumnSpan > 0) {
                paintCell(painter, layout, cellRect(layout, row, column, cell.ColumnSpan), row,
                          column, cell);
            }
        }
        paintColumnDividers(painter, layout, row);
    }
    painter.setPen(Qt::black);
    for (const int row : geometry_.LinesUnderRows) {
        const int y = cellRect(layout, row, 0, 1).bottom();
        painter.drawLine(0, y, width() - 1, y);
    }
    painter.setPen(palette().color(QPalette::Mid));
    if (cellsSelectable_ && selectedRow_ >= 0 && hasFocus()) {
        const GridCell cell = cells_(selectedRow_, selectedColumn_);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(
            cellRect(layout, selectedRow_, selectedColumn_, std::max(1, cell.ColumnSpan))
                .adjusted(1, 1, -1, -1));
    }
    const int rowsBottom = rowsHeight(layout);
    painter.drawRect(
        QRect(0, 0, width(), fillsHeight_ ? std::max(rowsBottom, height() - 1) : rowsBottom)
            .adjusted(0, 0, -1, 0));
    emit painted();
}

void CellGridWidget::paintColumnDividers(QPainter& painter, const Layout& layout, int row) const {
    painter.setPen(palette().color(QPalette::Mid));
    for (int column = 1; column < geometry_.Columns; ++column) {
        if (cells_(row, column).ColumnSpan != 0) {
            const QRect rect = cellRect(layout, row, column, 1);
            painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        }
    }
}

void CellGridWidget::paintCell(QPainter& painter, const Layout& layout, const QRect& rect, int row,
                               int column, const GridCell& cell) const {
    const bool highlighted = row == highlightedRow_ && cell.Style == CellStyle::Body;
    painter.fillRect(rect,
                     highlighted ? palette().color(QPalette::Highlight) : background(cell.Style));
    QFont font = this->font();
    font.setBold(cell.Bold);
    painter.setFont(font);
    painter.setPen(highlighted ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
    for (const TextPlacement& text : placementsIn(layout, rect, cell)) {
        painter.drawText(text.box, text.flags, text.text);
    }
    if (cell.Layout == CellLayout::Split) {
        painter.setPen(ActiveBorderColour());
        // The divider stands as far inside the right part as designed.
        const int x =
            rect.right() - layout.splitPart + scaled(kSplitRightPartPx) - scaled(kSplitDividerPx);
        painter.drawLine(x, rect.top(), x, rect.bottom());
        if (column == geometry_.Columns - 1) {
            painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        }
    } else if (cell.Layout == CellLayout::CaptionValue && geometry_.CaptionValueDivider) {
        painter.setPen(Qt::black);
        const int x = rect.right() - layout.valuePart;
        painter.drawLine(x, rect.top(), x, rect.bottom());
    }
}

std::vector<CellGridWidget::TextPlacement> CellGridWidget::placementsIn(
    const Layout& layout, const QRect& rect, const GridCell& cell) const {
    const QString caption = DrawnCaption(cell);
    const QString value = ToQString(cell.Value);
    const int rightAligned = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<TextPlacement> texts;
    const auto add = [&](const QRect& box, const QString& text, int flags) {
        if (!text.isEmpty()) {
            texts.push_back({box, text, flags, cell.Bold});
        }
    };
    switch (cell.Layout) {
        case CellLayout::Whole: {
            QRect box = rect.adjusted(kTextPaddingPx, 0, -kTextPaddingPx, 0);
            if (cell.Style == CellStyle::ChartCaption) {
                box.translate(0, kChartCaptionDropPx);
            }
            add(box, caption,
                static_cast<int>(AlignmentOf(cell.Align)) | (Wraps(cell) ? Qt::TextWordWrap : 0));
            break;
        }
        case CellLayout::CaptionValue: {
            const int valueLeft = rect.right() - layout.valuePart;
            add(Span(rect.left() + kTextPaddingPx, valueLeft - kTextPaddingPx, rect), caption,
                rightAligned);
            add(Span(valueLeft + kTextPaddingPx, rect.right() - scaled(geometry_.ValueMarginPx),
                     rect),
                value, rightAligned);
            break;
        }
        case CellLayout::Halves: {
            const QRect box = rect.adjusted(kTextPaddingPx, kChartCaptionDropPx, -kTextPaddingPx,
                                            kChartCaptionDropPx);
            const int middle = box.left() + box.width() / 2;
            const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
            add(Span(box.left(), middle - kTextPaddingPx, box), caption, centred);
            add(Span(middle + kTextPaddingPx, box.right(), box), value, centred);
            break;
        }
        case CellLayout::Split: {
            const int rightLeft = rect.right() - layout.splitPart;
            add(Span(rect.left() + kTextPaddingPx, rightLeft - kTextPaddingPx, rect), caption,
                rightAligned);
            add(Span(rightLeft + kTextPaddingPx, rect.right() - scaled(kSplitMarginPx), rect),
                value, rightAligned);
            break;
        }
    }
    return texts;
}

}  // namespace kelvo
