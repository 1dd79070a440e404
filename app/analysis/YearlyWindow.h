#pragma once
// The per-vehicle yearly figures: "单车效益统计" (frmDCXY, the profit) and
// "单车毛利统计" (frmDCML, the gross margin), one design built twice. One row
// per vehicle with ledger rows in the year, then the total row; the
// management-fee total, the statistics day and the statistician under it.
// Head office sees every shop's vehicles, a shop its own. A double-click
// opens the vehicle's statement (VehicleDetail) with what it needs.
#include <QDialog>

#include "app/analysis/YearlyProfit.h"
#include "app/main/Windows.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace zarv::app {

struct YearlyOf {
    const char* window;
    const char* caption;
    const char* titleWords;   // Label3
    const char* exportWords;  // in the workbook's title
    analysis::DetailKind detail;
};
extern const YearlyOf kYearlyProfit;  // frmDCXY
extern const YearlyOf kYearlyMargin;  // frmDCML

class YearlyWindow : public QDialog {
    Q_OBJECT
public:
    YearlyWindow(const YearlyOf& of, const WindowContext& context);

    // Fills the list of the year's months, every shop's or one shop's.
    void ShowDCXYBySD(const QString& year, const QString& firstMonth, const QString& lastMonth);
    void ShowDCXYBySDR(const QString& year, const QString& firstMonth, const QString& lastMonth, const QString& shop);
    // What the detail window of the selected row is given; nullopt without a row.
    std::optional<analysis::DetailInput> detailOfSelected() const;
    void openDetail();
    // "导出"; the path written, "" for none.
    QString exportList();
    QString exportTitle() const;

    QTreeWidget* list() const { return lstYDCHS; }
    int vehicles() const { return vehicles_; }

private:
    void fill(const QString& year, const QString& firstMonth, const QString& lastMonth, const QString& shop);

    const YearlyOf& of_;
    WindowContext context_;
    QLabel* Label1;
    QLabel* Label5;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    QDateEdit* DTPicker1;
    QTreeWidget* lstYDCHS;
    int vehicles_ = 0;
};

// One vehicle's statement: "单车效益" (frmDCXYID) or "单车毛利" (frmDCMLID).
class VehicleDetail : public QDialog {
    Q_OBJECT
public:
    VehicleDetail(const WindowContext& context, analysis::DetailKind kind, const analysis::DetailInput& in);

    QString box(const char* name) const;
    QString exportDetail();  // "导出"; the path written, "" for none

private:
    void ShowCM(const QString& plate);
    void set(const char* name, const QString& text);

    analysis::DetailKind kind_;
    analysis::DetailInput in_;
    QLabel* Label14;
};

}  // namespace zarv::app
