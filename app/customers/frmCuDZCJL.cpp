/*
 * Shows one customer's finished rentals in a list with a record count and a fee total. The
 * constructor builds the controls and lists once; the search button repeats the listing with the
 * current dates. Each pass calls the number function, collects the conditions, queries, hands the
 * records to the list and sums their fees in a loop of its own. The headings and the property
 * names are two separate lists that meet only by position.
 */
#include "app/customers/frmCuDZCJL.h"

#include <QCheckBox>
#include <QGroupBox>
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

namespace zarv::app::customers {

namespace {

// Entry n here heads entry n of properties(), 28 in each, so a column has to be added, moved or
// removed in both. For example, index 26 counted from 0 is "费用总计(元)" here and SumFee there.
const char* const kHeaders =
    "合同编号;客户名称;车辆型号;车牌号;颜色;租车时间;还车时间;派车地点;租车模式;日租金;手工合同号;租车天数;返回油量(升);"
    ">押金(元);>租金(元);>司机费用(元);>超时费用(元);>超距费用(元);>欠油费用(元);>高速(元);上门送车费;事故救援费;"
    "停驶损失费;加速折旧费;备注费用1;备注费用2;>费用总计(元);备注";

// Split once, on the first call; later calls return the same list.
const QStringList& properties() {
    static const QStringList p = QStringLiteral(
                                     "PactID;CustomerName;VehicleName;SerialNumber;Color;DateOn;DateOff;PCDD;HireModal;CGLS;"
                                     "Pawn;CYL;FYL;Deposit;HireFee;DriverFee;TFee;DFee;OilFee;CheSunFee;SCF;JYF;TSF;ZJF;"
                                     "BZF1;BZF2;SumFee;Descriptio")
                                     .split(u';');
    return p;
}

}  // namespace

frmCuDZCJL::frmCuDZCJL(const WindowContext& context, std::function<QString()> number)
    : QDialog(context.parent), session_(context.session), number_(std::move(number)) {
    setObjectName(QStringLiteral("frmCuDZCJL"));
    setWindowTitle(QStringLiteral("租车记录"));
    resize(900, 480);
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QHBoxLayout;
    // Controls made without a parent come to belong to the dialog when their row is added to its
    // layout, and are deleted with it.
    range_ = new QCheckBox(QStringLiteral("发生时间"));
    range_->setObjectName(QStringLiteral("Check1"));
    from_ = makeControl<NullableDate>({"", "DTPicker1", Field::Date});
    to_ = makeControl<NullableDate>({"", "DTPicker2", Field::Date});
    QPushButton* search = button(QStringLiteral("查询"), "Command2");
    conditions->addWidget(range_);
    conditions->addWidget(new QLabel(QStringLiteral("起")));
    conditions->addWidget(from_);
    conditions->addWidget(new QLabel(QStringLiteral("至")));
    conditions->addWidget(to_);
    conditions->addWidget(search);
    conditions->addStretch();
    top->addLayout(conditions);

    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("Frame10"));
    auto* fl = new QVBoxLayout(frame);
    list_ = new PageList(QStringLiteral("lstCusOrdHis"), parseColumns(kHeaders), true, frame);
    fl->addWidget(list_);
    top->addWidget(frame, 1);

    auto* totals = new QHBoxLayout;
    count_ = new QLabel(QStringLiteral("0"));
    count_->setObjectName(QStringLiteral("Label2"));
    total_ = new QLabel(QStringLiteral("0"));
    total_->setObjectName(QStringLiteral("Label4"));
    totals->addWidget(new QLabel(QStringLiteral("记录数：")));
    totals->addWidget(count_);
    totals->addWidget(new QLabel(QStringLiteral("租金总计：")));
    totals->addWidget(total_);
    totals->addStretch();
    QPushButton* leave = button(QStringLiteral("离开"), "Command1");
    totals->addWidget(leave);
    top->addLayout(totals);

    connect(search, &QPushButton::clicked, this, &frmCuDZCJL::ShowCusOrdHisWN);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    // The first listing happens during construction, so number_ is moved into place in the
    // initializer list, ahead of this call.
    ShowCusOrdHisWN();
}

QString frmCuDZCJL::count() const { return count_->text(); }
QString frmCuDZCJL::total() const { return total_->text(); }

void frmCuDZCJL::ShowCusOrdHisWN() {
    // The number is asked for on each search, not remembered from the opening.
    ConditionList conditions{{QStringLiteral("customerNumber"), Compare::Equals, number_()}};
    // The range takes in the whole of its last day.
    if (range_->isChecked()) {
        // Each end counts on its own: with only the start filled in, the list runs from that day
        // with no upper limit, and with both empty the tick changes nothing.
        if (!from_->isNull()) conditions << Condition{QStringLiteral("dateon"), Compare::NotBefore, from_->value()};
        if (!to_->isNull()) conditions << Condition{QStringLiteral("dateon"), Compare::NotAfter, to_->value()};
    }
    if (!session_.isHeadOffice())
        conditions << Condition{QStringLiteral("rshopname"), Compare::Equals, session_.shop()};
    // The old rows and totals go before the query starts; if it throws, the window shows an empty
    // list and zeros, not results that no longer match the conditions.
    list_->records()->clear();
    count_->setText(QStringLiteral("0"));
    total_->setText(QStringLiteral("0"));
    try {
        ZarvDBCall call;
        const Collection<CustomerOrder> rows = call.ShowCustomerOrderHisWN(conditions);
        list_->records()->setRecords(rows, properties());
        // Decimal keeps the cents exact where a double would round. A fee that does not parse is
        // left out of the sum, but its row still counts: fees of "100.3", "abc" and "50" give a
        // total of 150.3 over 3 records.
        Decimal sum;
        for (const CustomerOrder& r : rows)
            if (const auto fee = Decimal::parse(r.text(QStringLiteral("SumFee")))) sum = sum + *fee;
        count_->setText(QString::number(rows.count()));
        total_->setText(sum.toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

}  // namespace zarv::app::customers
