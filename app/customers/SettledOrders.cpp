/*
 * One dialog class serves two windows, and a constant SettledOrdersOf record supplies what differs
 * between them. The constructor lays out the period, the list and the totals, then runs the first
 * listing; the search button runs the same listing again. Each listing asks the key function
 * afresh, turns key, period and shop into conditions, and takes count and total from the rows that
 * reach the list. The registration at the end ties each record to its window name and builds the
 * key function from the opener.
 */
#include "app/customers/SettledOrders.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/main/Pages.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

// Dialogs keep a reference to their record, so these must outlive every window; being namespace
// constants, they do.
const SettledOrdersOf kCustomerOrders{"frmCuDZCJL", "租车记录", "customerNumber", "Text10", "Frame10", -1};
const SettledOrdersOf kVehicleOrders{"frmVeZCJL", "租车交流", "SerialNumber", "txtNumber", nullptr, 2};

namespace {

// The list is the settled-contract page's, "费用总计(元)" its column 26.
const QString kList = QStringLiteral("lstCusOrdHis");
// The fee is summed by position, so a column inserted before it in the list definition would make
// the total add up another field.
constexpr int kSumFeeColumn = 26;

}  // namespace

SettledOrders::SettledOrders(const SettledOrdersOf& of, const WindowContext& context, std::function<QString()> key)
    : QDialog(context.parent), of_(of), session_(context.session), key_(std::move(key)) {
    setObjectName(QString::fromLatin1(of.window));
    setWindowTitle(QString::fromUtf8(of.caption));
    resize(900, 480);
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QHBoxLayout;
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    QPushButton* search = button(QStringLiteral("查询"), "Command2", this);
    conditions->addWidget(period_);
    conditions->addWidget(search);
    conditions->addStretch();
    top->addLayout(conditions);

    QWidget* frame = this;
    if (of.frame) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(of.frame));
        frame = box;
    }
    list_ = makeList(listDef(kList), frame);
    // A group box needs a layout of its own to size the list inside it; without a frame the list
    // goes straight into the dialog's layout.
    if (frame != this) {
        (new QVBoxLayout(frame))->addWidget(list_);
        top->addWidget(frame, 1);
    } else {
        top->addWidget(list_, 1);
    }

    auto* totals = new QHBoxLayout;
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("Label2"));
    total_ = new QLabel(QStringLiteral("0"), this);
    total_->setObjectName(QStringLiteral("Label4"));
    totals->addWidget(new QLabel(QStringLiteral("记录数：")));
    totals->addWidget(count_);
    totals->addSpacing(24);
    totals->addWidget(new QLabel(QStringLiteral("租金总计：")));
    totals->addWidget(total_);
    totals->addStretch();
    QPushButton* leave = button(QStringLiteral("离开"), "Command1", this);
    totals->addWidget(leave);
    top->addLayout(totals);

    connect(search, &QPushButton::clicked, this, &SettledOrders::ShowCusOrdHisWN);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    // Runs before the dialog is shown, so the key function must already be callable when it is
    // passed in.
    ShowCusOrdHisWN();
}

QString SettledOrders::count() const { return count_->text(); }
QString SettledOrders::total() const { return total_->text(); }

void SettledOrders::ShowCusOrdHisWN() {
    ConditionList conditions{{QString::fromLatin1(of_.condition), Compare::Equals, key_()}};
    // The range takes in the whole of its last day.
    if (period_->ticked())
        conditions << Condition{QStringLiteral("dateon"), Compare::NotBefore, period_->from()}
                   << Condition{QStringLiteral("dateon"), Compare::NotAfter, period_->to()};
    if (!session_.isHeadOffice())
        conditions << Condition{QStringLiteral("rshopname"), Compare::Equals, session_.shop()};
    RecordTableModel& rows = *list_->records();
    // Emptied before the query, so a failed one leaves no rows or totals from the previous listing
    // under the error message.
    rows.clear();
    count_->setText(QStringLiteral("0"));
    total_->setText(QStringLiteral("0"));
    try {
        ZarvDBCall call;
        fillList(*list_, call.ShowCustomerOrderHisWN(conditions));
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    // Returning here keeps the plain "0" from above, even in the vehicle window, where a sum would
    // get two places.
    if (rows.rowCount() == 0) return;
    // An exact sum; a fee that is empty or no number adds nothing.
    const Decimal sum = rows.sum(kSumFeeColumn);
    count_->setText(QString::number(rows.rowCount()));
    // With fees adding up to 100.3, the customer window (-1) shows "100.3" and the vehicle window
    // (2) shows "100.30".
    total_->setText(of_.totalPlaces < 0 ? sum.toString() : sum.toFixed(of_.totalPlaces));
}

namespace {

// Over a record window the key is what stands in its box at each listing;
// over any other window there is none.
std::unique_ptr<QDialog> overRecord(const SettledOrdersOf& of, const WindowContext& c) {
    // The cast gives null for a parent that is no FormDialog, and QPointer turns null once the
    // opener is destroyed, so the lambda then returns an empty key instead of touching a dead
    // window.
    const QPointer<FormDialog> opener = qobject_cast<FormDialog*>(c.parent);
    const char* box = of.openerBox;
    return std::make_unique<SettledOrders>(of, c, [opener, box] {
        return opener && opener->holds(box) ? opener->text(box) : QString();
    });
}

}  // namespace

ZARV_WINDOWS(settled_orders) {
    // The factory captures the pointer by value because it runs long after this loop has ended.
    for (const SettledOrdersOf* of : {&kCustomerOrders, &kVehicleOrders})
        windows.add(QString::fromLatin1(of->window), [of](const WindowContext& c) { return overRecord(*of, c); });
}

}  // namespace zarv::app
