#pragma once
// One drawing widget for every result grid: it asks a cell function for (row, column) and paints
// what the cell says (style, caption and value parts, spans, split parts, lines). It holds no
// result of its own; a repaint formats the model afresh.
//
// Texts are never shrunk or cut: the grid is at least as wide as its captions and values need on
// one line, and a title or header too long for its cell takes two lines (its row grows; the value
// rows keep their height).

#include <QWidget>
#include <functional>
#include <vector>

#include "model/grid_cell.h"

namespace kelvo {

class CellGridWidget : public QWidget {
    Q_OBJECT

  public:
    using CellFunction = std::function<GridCell(int row, int column)>;

    // One text as the grid draws it: the box it is drawn into, with these QPainter::drawText
    // flags, in the grid's font (bold or not).
    struct TextPlacement {
        QRect box;
        QString text;
        int flags = 0;
        bool bold = false;
    };

    CellGridWidget(GridGeometry geometry, CellFunction cells, QWidget* parent = nullptr);

    GridCell cellAt(int row, int column) const { return cells_(row, column); }
    const GridGeometry& gridGeometry() const { return geometry_; }
    void setGridGeometry(const GridGeometry& geometry);
    int rowCount() const { return geometry_.Rows; }
    // The cells say something new: repaint, and ask the layout for another size when the new
    // texts need other widths or header lines.
    void refresh();

    // Relative column widths (equal when not set).
    void setColumnWeights(std::vector<int> weights);
    // The row drawn in the system highlight colours, or -1 for none.
    void setHighlightedRow(int row);
    int highlightedRow() const { return highlightedRow_; }
    // A click selects a cell (drawn framed), the arrow keys move the selection and Ctrl+C copies
    // the selected cell's value (or its text when it has no value part).
    void setCellsSelectable(bool on);
    void selectCell(int row, int column);
    int selectedRow() const { return selectedRow_; }
    int selectedColumn() const { return selectedColumn_; }
    QString selectedText() const;

    // The grid takes the height it is given below its rows (white, inside its frame); the rows
    // keep their height.
    void setFillsHeight(bool on);
    // Minimum width of a column, in pixels of a 96-dpi screen.
    void setMinimumColumnWidth(int px96) { minimumColumnPx_ = px96; }

    // The rectangle of a cell in widget coordinates (a spanning cell covers the next column too).
    QRect cellRect(int row, int column, int span = 1) const;
    // The texts of a cell where they are drawn (none for a covered or empty cell).
    std::vector<TextPlacement> textPlacements(int row, int column) const;
    // The height of a row of one line of text; a row with a two-line header is twice as high.
    int rowHeight() const;
    int rowAt(int y) const;
    int columnAt(int x) const;

    // Horizontal lengths given in pixels of a 96-dpi screen, scaled to the font in use.
    int scaled(int px96) const;

    // The hint of the cell under a point (why its value reads "N"); empty when it has none.
    QString hintAt(const QPoint& at) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void cellClicked(int row, int column);
    void painted();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // How wide the grid is at least and how many lines of text each row holds.
    struct Layout {
        int width = 0;
        std::vector<int> rowLines;
        int valuePart = 0;  // the value part of a CaptionValue cell
        int splitPart = 0;  // the right part of a Split cell
        bool operator==(const Layout&) const = default;
    };
    Layout computeLayout() const;
    int contentWidth(const std::vector<GridCell>& cells, const Layout& parts) const;
    int rowTop(const Layout& layout, int row) const;
    QRect cellRect(const Layout& layout, int row, int column, int span) const;
    std::vector<TextPlacement> placementsIn(const Layout& layout, const QRect& rect,
                                            const GridCell& cell) const;
    int rowsHeight(const Layout& layout) const;

    void paintCell(QPainter& painter, const Layout& layout, const QRect& rect, int row, int column,
                   const GridCell& cell) const;
    void paintColumnDividers(QPainter& painter, const Layout& layout, int row) const;
    QColor background(CellStyle style) const;
    int columnLeft(int column) const;
    int columnLeft(int column, int width) const;

    GridGeometry geometry_;
    CellFunction cells_;
    std::vector<int> weights_;
    int highlightedRow_ = -1;
    int minimumColumnPx_ = 232;
    bool fillsHeight_ = false;
    bool cellsSelectable_ = false;
    int selectedRow_ = -1;
    int selectedColumn_ = -1;
    Layout paintedLayout_;  // as the last paint found it: a change asks the layout for room
};

}  // namespace kelvo
