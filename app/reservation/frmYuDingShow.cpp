/*
 * Shows one stored reservation in a grid of text boxes and prints it. The constructor builds the
 * boxes, ties them to properties of the row and fills them by the ID in the context. The print
 * passes that same ID on and does not look at the boxes. The report design it asks for by name,
 * drpYuDingByID, is registered at the end, so the two names must stay equal.
 */
#include "app/reservation/frmYuDingShow.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

frmYuDingShow::frmYuDingShow(const WindowContext& context)
    : FormDialog(context.parent, "frmYuDingShow", QStringLiteral("查看")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll({
        Field{"预定编号", "Text1", Field::Text, "YuDingNumber"}.spanning(2),
        {"客户名称", "Text2", Field::Text, "CustomerName"},
        {"车牌号", "Text6", Field::Text, "SerialNumber"},
        {"取车时间", "Text3", Field::Text, "DateOn"},
        {"还车时间", "Text7", Field::Text, "DateOff"},
        {"当前位置", "Text4", Field::Text, "RShopName"},
        {"取车位置", "Text8", Field::Text, "Position2"},
        {"经办人", "Text5", Field::Text, "EmployeeName"},
        {"司机", "Text9", Field::Text, "Driver"},
        Field{"派车地点", "Text11", Field::Text, "PCDD"}.spanning(2),
        Field{"备注", "Text10", Field::Text, "Descr"}.spanning(2),
    });
    top->addLayout(grid);
    QPushButton* printButton = okCancel(this, top, "Command1", "Command2", QStringLiteral("打印"));
    connect(printButton, &QPushButton::clicked, this, &frmYuDingShow::print);
    // A failed read is reported and the window still opens. A reservation that is gone leaves the
    // boxes as they were built, without a message.
    try {
        ZarvDBCall call;
        for (const YuDing& r : call.ShowYuDingByID(QString::number(context_.id()))) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

bool frmYuDingShow::print() {
    return reports::printRecord(this, QStringLiteral("drpYuDingByID"), {context_.id()});
}

ZARV_WINDOWS(reservationViews) { windows.add<frmYuDingShow>("frmYuDingShow"); }

}  // namespace zarv::app

namespace zarv::reports {

// One field list serves both designs, so a field added here appears in both prints; only the
// design's name and its command differ.
ZARV_REPORTS(reservations) {
    // One reservation, found by its ID or by its number.
    for (const auto& [design, command] :
         {std::pair{"drpYuDingByID", "YuDingByID"}, std::pair{"drpYuDingByNumber", "YuDingByNumber"}})
        library.addDesign(report::buildRecord(recordDesign(
            design, "车辆预定表", kEnv3, command,
            {field("预定编号", "yudingnumber"), field("客户名称", "customername"), field("车牌号", "SerialNumber"),
             field("取车时间", "dateon"), field("还车时间", "dateoff"), field("当前位置", "rshopname"),
             field("取车位置", "position2"), field("经办人", "employeename"), field("司机", "driver"),
             field("备注", "descr")})));
}

}  // namespace zarv::reports
