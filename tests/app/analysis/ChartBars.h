#pragma once
// What a statistics chart draws: each bar's total, the keys under them, and
// the pointer moved over a bar.
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QMouseEvent>

#include "app/analysis/Statistics.h"

namespace zarv::test {

inline QList<qreal> barValues(const app::stats::StatisticsWindow& w, int dimension) {
    return w.bars(dimension)->values();
}

// The keys under the bars, each under its own: key i spans i - 0.5 to i + 0.5.
inline QStringList barLabels(QChart* c) {
    for (QAbstractAxis* a : c->axes(Qt::Horizontal))
        if (auto* x = qobject_cast<QCategoryAxis*>(a)) {
            const QStringList labels = x->categoriesLabels();
            for (int i = 0; i < labels.size(); ++i)
                if (x->startValue(labels[i]) != i - 0.5 || x->endValue(labels[i]) != i + 0.5) return {};
            return labels;
        }
    return {};
}

// The pointer moved in the view to the chart point of value (x, y).
inline void pointAt(QChartView* view, const QPointF& value) {
    QChart* c = view->chart();
    const QPointF inChart = c->mapToPosition(value, c->series().first());
    const QPoint at = view->mapFromScene(c->mapToScene(inChart));
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

// Halfway up the bar of the key, or well beside the bars.
inline void hoverBar(const app::stats::StatisticsWindow& w, int dimension, int key) {
    pointAt(w.chart(dimension), QPointF(key, w.bars(dimension)->values().at(key) / 2));
}
inline void hoverOff(const app::stats::StatisticsWindow& w, int dimension) {
    pointAt(w.chart(dimension), QPointF(-0.45, 0));
}

}  // namespace zarv::test
