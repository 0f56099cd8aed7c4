#pragma once
// A scroll area that scrolls up and down but is as wide as its content needs: a page in one
// widens the window instead of cutting what the page holds at its right edge.

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace kelvo {

class ColumnScrollArea : public QScrollArea {
  public:
    explicit ColumnScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize minimumSizeHint() const override {
        QSize hint = QScrollArea::minimumSizeHint();
        if (widget() != nullptr) {
            hint.setWidth(widget()->minimumSizeHint().width() + 2 * frameWidth() +
                          verticalScrollBar()->sizeHint().width());
        }
        return hint;
    }

  protected:
    // The content asks for another size (new texts): the area asks its own layout in turn.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }
};

}  // namespace kelvo
