#include "chart_box.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QStackedLayout>

ChartBox::ChartBox(QWidget* parent) : QWidget(parent) {
    stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    view = new QChartView(this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    message = new QLabel(this);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setFrameShape(QFrame::StyledPanel);
    stack->addWidget(view);
    stack->addWidget(message);
    setFocusPolicy(Qt::NoFocus);
}

// The chart shown belongs to the view's scene, which deletes it.
ChartBox::~ChartBox() = default;

void ChartBox::ShowChart(QChart* chart) {
    // The view gives up a chart it is given another for, but does not delete it.
    QChart* previous = view->chart();
    view->setChart(chart);
    delete previous;
    message->clear();
    stack->setCurrentWidget(view);
}

void ChartBox::ShowMessage(const QString& text) {
    message->setText(text);
    stack->setCurrentWidget(message);
}

QChart* ChartBox::Chart() const {
    return stack->currentWidget() == view ? view->chart() : nullptr;
}

QString ChartBox::Message() const {
    return stack->currentWidget() == message ? message->text() : QString();
}
