#pragma once
// The operating analysis ("运营分析", frmBuAn): one vehicle or the whole fleet
// over all dates, the last N months or days, or between two moments; the
// seven sums, the profit and their chart; the print and the workbook of what
// it shows.
#include <QDialog>
#include <optional>

#include "app/analysis/OperatingAnalysis.h"
#include "app/main/Windows.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class QChartView;

namespace zarv::app {

class CountBackScope;
class PageList;

class frmBuAn : public QDialog {
    Q_OBJECT
public:
    explicit frmBuAn(const WindowContext& context);

    // The period of either frame and its buttons.
    struct Period {
        CountBackScope* scope = nullptr;
        QPushButton *ok = nullptr, *print = nullptr, *exportButton = nullptr;
    };

    void ShowVehicle();
    void ShowVehicleBySN(const QString& plate);
    void ShowVehicleItem(int id);
    // The computation of a subject; a failure is reported and changes nothing.
    void calculate(const analysis::Subject& subject);
    void ShowAnChart();

    void computeAll();  // "确定" of the fleet
    void computeOne();  // "确定", a click or a key in the list of one vehicle
    void findVehicles();  // "选择"
    void print();         // "打印" of either scope
    QString exportFigures();  // "导出"; the path written, "" for none
    void showFleet(bool fleet);  // the menu's "全部" and "单个车辆"

    // What the window shows: a value label's text, the chart's values.
    QString figureText(const char* label) const;
    QVector<double> chartValues() const;
    const std::optional<analysis::Figures>& figures() const { return figures_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<analysis::Subject> periodOf(bool fleet);

    WindowContext context_;
    QGroupBox *Frame1, *Frame2, *Frame3;
    QRadioButton *Option7, *Option8;
    QButtonGroup* dates_;  // 全部 or 期限, apart from the period's own choice
    Period fleet_, one_;
    QCheckBox* Check1;
    QLabel* Label3;
    QLabel* Label18;
    PageList* lstVe;
    QChartView* MSChart1;
    std::optional<analysis::Figures> figures_;
    analysis::Subject subject_;  // that of the figures on show
};

}  // namespace zarv::app
