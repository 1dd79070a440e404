/*
 * Lists the contracts found for one plate, with a count and a fee total beneath. The constructor
 * builds the filter row, the list and the two totals, then runs search() once; 查询 runs it again.
 * Each search builds its conditions from the fixed plate, the optional dates and the user's shop,
 * and then replaces rows, count and total together from the same result, so the three agree.
 */
#include "app/fleet/frmVeZCJL.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/NullableDate.h"
#include "app/main/PageList.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"

namespace zarv::app {

// The plate and the session are copied when the window opens, so a plate edited afterwards in the
// window behind does not change what is searched here.
frmVeZCJL::frmVeZCJL(const QString& plate, const WindowContext& context)
    : QDialog(context.parent), plate_(plate), session_(context.session) {
    setObjectName(QStringLiteral("frmVeZCJL"));
    setWindowTitle(QStringLiteral("租车交流"));
    resize(900, 480);
    auto* top = new QVBoxLayout(this);
    auto* filter = new QHBoxLayout;
    Check1 = new QCheckBox(QStringLiteral("发生时间"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    DTPicker1 = makeControl<NullableDate>({"", "DTPicker1", Field::Date}, this);
    DTPicker2 = makeControl<NullableDate>({"", "DTPicker2", Field::Date}, this);
    QPushButton* find = button(QStringLiteral("查询"), "Command2", this);
    QPushButton* leave = button(QStringLiteral("离开"), "Command1", this);
    filter->addWidget(Check1);
    filter->addWidget(new QLabel(QStringLiteral("起")));
    filter->addWidget(DTPicker1);
    filter->addWidget(new QLabel(QStringLiteral("至")));
    filter->addWidget(DTPicker2);
    filter->addStretch(1);
    filter->addWidget(find);
    filter->addWidget(leave);
    top->addLayout(filter);
    lstCusOrdHis = new PageList(
        QStringLiteral("lstCusOrdHis"),
        parseColumns(
            "合同编号;客户名称;车辆型号;车牌号;颜色;租车时间;还车时间;派车地点;租车模式;日租金;手工合同号;租车天数;"
            "返回油量(升);>押金(元);>租金(元);>司机费用(元);>超时费用(元);>超距费用(元);>欠油费用(元);>高速(元);"
            "上门送车费;事故救援费;停驶损失费;加速折旧费;备注费用1;备注费用2;>费用总计(元);备注"),
        true, this);
    top->addWidget(lstCusOrdHis, 1);
    auto* foot = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = new QLabel(QStringLiteral("0"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    foot->addWidget(new QLabel(QStringLiteral("记录数：")));
    foot->addWidget(Label2);
    foot->addSpacing(24);
    foot->addWidget(new QLabel(QStringLiteral("租金总计：")));
    foot->addWidget(Label4);
    foot->addStretch(1);
    top->addLayout(foot);
    connect(find, &QPushButton::clicked, this, &frmVeZCJL::search);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);

    // Must stay last, as it writes to the list and labels created above. Check1 starts unticked,
    // so the first search covers all start days.
    search();
}

QString frmVeZCJL::count() const { return Label2->text(); }
QString frmVeZCJL::total() const { return Label4->text(); }

void frmVeZCJL::search() {
    ConditionList conditions{{QStringLiteral("SerialNumber"), Compare::Equals, plate_}};
    if (Check1->isChecked()) {
        // A day without a time: the "至" day counts in whole.
        conditions.append({QStringLiteral("dateon"), Compare::NotBefore, DTPicker1->value()});
        conditions.append({QStringLiteral("dateon"), Compare::NotAfter, DTPicker2->value()});
    }
    if (!session_.isHeadOffice())
        conditions.append({QStringLiteral("rshopname"), Compare::Equals, session_.shop()});
    // Stays empty if the query throws. The code below still runs, so after the error message the
    // list is cleared and both figures show 0 rather than those of the previous search.
    Collection<CustomerOrder> found;
    try {
        ZarvDBCall call;
        found = call.ShowCustomerOrderHisWN(conditions);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Properties are matched to the headings above by position, 28 of each: the 14th, Deposit,
    // fills 押金 and the 27th, SumFee, fills 费用总计. A column added or moved in one list must be added
    // or moved in the other.
    lstCusOrdHis->records()->setRecords(
        found, {"PactID",  "CustomerName", "VehicleName", "SerialNumber", "Color",  "DateOn",    "DateOff",
                "PCDD",    "HireModal",    "CGLS",        "Pawn",         "CYL",    "FYL",       "Deposit",
                "HireFee", "DriverFee",    "TFee",        "DFee",         "OilFee", "CheSunFee", "SCF",
                "JYF",     "TSF",          "ZJF",         "BZF1",         "BZF2",   "SumFee",    "Descriptio"});
    // An exact sum; a fee that is empty or no number adds nothing.
    Decimal sum;
    // Fees of "120.50", "" and "80" give 200.50. The contract without a fee is skipped in the sum
    // but still counts as a record.
    for (const CustomerOrder& o : found)
        if (const auto fee = Decimal::parse(o.getSumFee().toString().trimmed())) sum += *fee;
    Label2->setText(QString::number(found.count()));
    // With no contracts the total is a plain 0; contracts whose fees are all empty give 0.00.
    Label4->setText(found.isEmpty() ? QStringLiteral("0") : sum.toFixed(2));
}

}  // namespace zarv::app
