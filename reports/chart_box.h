#pragma once

#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QStackedLayout;

// A chart, or in its place a sentence saying why there is none.
class ChartBox : public QWidget {
    Q_OBJECT
  public:
    explicit ChartBox(QWidget* parent = nullptr);
    ~ChartBox() override;

    // Shows chart, which the box then owns; the chart shown before goes.
    void ShowChart(QChart* chart);
    void ShowMessage(const QString& message);

    // The chart shown, or nullptr while a message is.
    QChart* Chart() const;
    // The message shown, or empty while a chart is.
    QString Message() const;

  private:
    QStackedLayout* stack = nullptr;
    QChartView* view = nullptr;
    QLabel* message = nullptr;
};
