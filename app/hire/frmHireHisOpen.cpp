/*
 * Shows one settled contract in locked boxes and decides which window such a contract opens in.
 * The constructor ties each box to a property name, loads the record with the context's ID into
 * the form and then locks it. Printing takes the contract number back from its box, so it depends
 * on that load. The registration at the end puts openSettled in front of the plain view.
 */
#include "app/hire/frmHireHisOpen.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/hire/ContractPages.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::hire {

frmHireHisOpen::frmHireHisOpen(const WindowContext& context)
    : FormDialog(context.parent, "frmHireHisOpen", QStringLiteral("车辆出租纪录")) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid rows(form_, grid, 3);
    // Adds one line of boxes and then forces a new line, so a line with fewer than three fields is
    // not filled up with fields of the next.
    const auto row = [&rows](std::vector<Field> fields) {
        rows.addAll(fields);
        rows.nextRow();
    };
    using F = Field;
    row({F{"合同编号", "Text1", F::Text, "PactID"}.labelled("Label1(0)")});
    row({F{"客户名称", "Text2", F::Text, "CustomerName"}.labelled("Label1(1)")});
    row({F{"车辆名称", "Text3", F::Text, "VehicleName"}.labelled("Label1(2)"),
         F{"车牌号", "Text4", F::Text, "SerialNumber"}.labelled("Label1(3)"),
         F{"颜色", "Text5", F::Text, "Color"}.labelled("Label1(4)")});
    row({F{"计费起始时间", "Text6", F::Text, "DateOn"}.labelled("Label1(24)"),
         F{"计费终止时间", "Text7", F::Text, "DateOff"}.labelled("Label3"),
         F{"租车模式", "Text8", F::Text, "HireModal"}.labelled("Label1(7)")});
    row({F{"手工合同号", "Text9", F::Text, "Pawn"}.labelled("Label1(8)"),
         F{"押金(元)", "Text10", F::Money, "Deposit"}.labelled("Label1(9)"),
         F{"派车地点", "Text24", F::Text, "PCDD"}.labelled("Label1(23)")});
    row({F{"日租金", "Text11", F::Number, "CGLS"}.labelled("Label1(10)"),
         F{"回车公里数", "Text12", F::Number, "FGLS"}.labelled("Label1(11)")});
    row({F{"租车天数", "Text13", F::Number, "CYL"}.labelled("Label1(12)"),
         F{"回车油量", "Text14", F::Number, "FYL"}.labelled("Label1(13)")});
    row({F{"租金(元)", "Text15", F::Money, "HireFee"}.labelled("Label1(14)"),
         F{"司机费用(元)", "Text16", F::Money, "DriverFee"}.labelled("Label1(15)")});
    row({F{"超时费用(元)", "Text17", F::Money, "TFee"}.labelled("Label1(16)"),
         F{"超距费用(元)", "Text18", F::Money, "DFee"}.labelled("Label1(17)")});
    row({F{"燃料费用(元)", "Text19", F::Money, "OilFee"}.labelled("Label1(18)"),
         F{"车损费用(元)", "Text20", F::Money, "CheSunFee"}.labelled("Label1(19)")});
    row({F{"其他费用(元)", "Text21", F::Money, "OtherFee"}.labelled("Label1(20)"),
         F{"费用总计(元)", "Text22", F::Money, "SumFee"}.labelled("Label1(21)")});
    row({F{"备注", "Text23", F::Text, "Descriptio"}.labelled("Label1(22)").spanning(3)});
    top->addLayout(grid);
    QPushButton* Command2 = button(QStringLiteral("打印"), "Command2", this);
    QPushButton* Command1 = button(QStringLiteral("取消"), "Command1", this);
    // Enter closes the window instead of printing, unless the focus is on the other button.
    Command1->setDefault(true);
    top->addLayout(buttonRow({Command2, Command1}));
    connect(Command2, &QPushButton::clicked, this, &frmHireHisOpen::print);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    try {
        ZarvDBCall call;
        // When no record matches, the loop does not run and the boxes stay empty; the window opens
        // all the same.
        for (const CustomerOrder& o : call.ShowCustomerOrderHisByID(context.id())) form_.load(o);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Outside the try block, so the boxes are locked after a failed read too.
    form_.setReadOnly();
}

// Returns what printRecord returns. Text1 holds the contract number, or nothing if no record was
// loaded.
bool frmHireHisOpen::print() {
    return reports::printRecord(this, QStringLiteral("drpHirePrintByPactID"), {text("Text1")});
}

void openSettled(const WindowContext& context) {
    if (context.session.holds(Right::SettledModify)) {
        showWindow(context, QStringLiteral("frmHireHisModify"), QStringLiteral("修改"));
        return;
    }
    // exec blocks until the view is closed, and the unique_ptr then deletes it. If createWindow
    // gives no window, nothing opens.
    if (std::unique_ptr<QDialog> w = createWindow(QStringLiteral("frmHireHisOpen"), context)) w->exec();
}

}  // namespace zarv::app::hire

namespace zarv::app {

ZARV_WINDOWS(settledView) {
    // Two entries under one name: the first says how the window is made, the second which function
    // opens it. That function comes back to the first through createWindow.
    windows.add<hire::frmHireHisOpen>("frmHireHisOpen");
    windows.setOpener(QStringLiteral("frmHireHisOpen"), hire::openSettled);
}

}  // namespace zarv::app
