#include "app/fees/OtherFeePrint.h"

#include "app/fees/FeeReports.h"
#include "app/main/Windows.h"
#include "app/reports/PrintWindows.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// The pickers and the criteria, in their order in the dialog.
enum Picker : int { kPlatePicker, kFeeNamePicker, kClerkPicker };
enum Criterion : int { kByPlate, kByFeeName, kByClerk, kAll, kByTime };

}  // namespace

// The pickers stand beside their options and stay filled and enabled; only
// the chosen one is read. 时间 enables the count-back scope under it, the
// plate, fee name and clerk disable it, and 打印全部 leaves it as it is.
reports::PrintDialogDef otherFeePrint() {
    using reports::entries;
    reports::PrintDialogDef d;
    d.className = QStringLiteral("frmOtherFeePrint");
    d.printName = QStringLiteral("Command1");
    d.cancelName = QStringLiteral("Command2");
    d.pickers = {
        // kPlatePicker, kFeeNamePicker, kClerkPicker
        {.name = QStringLiteral("Combo1"), .fill = [] {
             return entries(ZarvDBCall().VehicleSearch(), &VehicleItem::getSerialNumber);
         }},
        {.name = QStringLiteral("Combo2"), .fill = [] {
             return entries(ZarvDBCall().OtherFeeNameSearch(), &OtherFee::getOtherFeeName);
         }},
        {.name = QStringLiteral("Combo3"), .fill = [] {
             return entries(ZarvDBCall().ShowEmployee(), &Employee::getEmployeeName);
         }},
    };
    using reports::FeesAll, reports::FeesByPlate, reports::FeesByName, reports::FeesByClerk, reports::FeesByDate;
    d.criteria = {
        // kByPlate, kByFeeName, kByClerk, kAll, kByTime
        {.name = QStringLiteral("Option4"), .caption = QStringLiteral("车牌号"), .picker = kPlatePicker,
         .emptyMessage = QStringLiteral("车牌号不能为空"), .refillOnClick = false, .family = FeesByPlate},
        {.name = QStringLiteral("Option5"), .caption = QStringLiteral("费用名称"), .picker = kFeeNamePicker,
         .emptyMessage = QStringLiteral("费用名不能为空"), .family = FeesByName},
        {.name = QStringLiteral("Option6"), .caption = QStringLiteral("经办人"), .picker = kClerkPicker,
         .emptyMessage = QStringLiteral("经办人不能为空"), .family = FeesByClerk},
        {.name = QStringLiteral("Option8"), .caption = QStringLiteral("打印全部"), .family = FeesAll,
         .leavesScope = true},
        {.name = QStringLiteral("Option7"), .caption = QStringLiteral("时间"), .family = FeesByDate},
    };
    d.countBack = reports::CountBackDef{
        .names = {.months = "Option1", .monthsBox = "Text1", .monthsUnit = "Label2", .days = "Option3",
                  .daysBox = "Text2", .daysUnit = "Label3", .between = "Option2", .first = "DTPicker1",
                  .second = "DTPicker2"},
        .monthsLength = 2,
        .daysLength = 3,
        .enabledBy = kByTime,
    };
    d.pickersBeside = true;
    d.fillAtLoad = {kPlatePicker};
    d.family = reports::otherFees();
    return d;
}

frmOtherFeePrint::frmOtherFeePrint(QWidget* parent) : PrintDialog(otherFeePrint(), reports::library(), parent) {}

// Opened from the report menu and the page's toolbar: it shows the records of
// the other-fee page, so it asks for that page's view right.
ZARV_WINDOWS(fee_print) {
    windows.add(QStringLiteral("frmOtherFeePrint"), [](const WindowContext& c) -> std::unique_ptr<QDialog> {
        if (!c.allows(Right::OtherFeeView, c.parent)) return nullptr;
        return std::make_unique<frmOtherFeePrint>(c.parent);
    });
}

}  // namespace zarv::app
