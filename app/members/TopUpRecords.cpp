/*
 * Lists stored payments with their count and sum, for two kinds of record that share one window
 * class. A constant definition per kind supplies the captions, columns, queries and the property
 * to add up, and the window is registered once for each. Opening the window and typing in the
 * number box both end in fill, which runs the query it is given and sets list, count and total
 * together. The export works on the rows that fill last put in the list.
 */
#include "app/members/TopUpRecords.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/members/MemberKit.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"

namespace zarv::app::members {

// The window keeps a reference to its definition, not a copy, so a definition must outlive the
// windows built on it; the two constants below do. To add another kind of list, define one more
// and put it in the registration loop at the end.
struct PaidListDef {
    const char* name;
    const char* caption;
    const char* filterCaption;
    std::vector<ColumnDef> columns;  // the export writes each under its export caption
    const char* amount;              // the property of the amounts the window totals
    const char* exportName;
    std::function<std::vector<Record>(ZarvDBCall&)> all;
    std::function<std::vector<Record>(ZarvDBCall&, const QString&)> byNumber;
};

namespace {

// The name serves twice, as the window's object name and as the name it is opened by. The amount
// property has to be one that the records of both queries carry, since fill looks it up in
// whichever rows it gets.
const PaidListDef kTopUps = {.name = "frmCZJL",
                             .caption = "冲值记录",
                             .filterCaption = "会员卡号",
                             .columns = {{"会员卡号", "CusBH"}, {"会员名称", "CusName"}, col(">冲值金额", "JE").amount(),
                                         col("冲值时间", "DateOn").exportAs("时间"), {"经办人", "Employee"},
                                         {"备注", "Descri"}},
                             .amount = "JE",
                             .exportName = "冲值记录表",
                             .all = [](ZarvDBCall& c) { return rowsOf(c.ShowCZJL()); },
                             .byNumber = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowCZJLBH(n)); }};
const PaidListDef kReceipts = {.name = "frmZFJL",
                               .caption = "收款记录",
                               .filterCaption = "客户编号",
                               .columns = {col("客户编号", "CusBH").exportAs("客户卡号"), {"客户名称", "CusName"},
                                           col(">金额", "SK").amount(), col("收款时间", "DateOn").exportAs("时间"),
                                           {"经办人", "Employee"}, {"合同编号", "BH"}},
                               .amount = "SK",
                               .exportName = "支付记录表",
                               .all = [](ZarvDBCall& c) { return rowsOf(c.ShowZFJL()); },
                               .byNumber = [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowZFJLBH(n)); }};

}  // namespace

frmCZJL::frmCZJL(const WindowContext& context, const PaidListDef& def) : QDialog(context.parent), def_(def) {
    setObjectName(QString::fromLatin1(def.name));
    setWindowTitle(QString::fromUtf8(def.caption));
    resize(760, 460);
    auto* top = new QVBoxLayout(this);
    auto* filterRow = new QHBoxLayout;
    filter_ = makeControl<QLineEdit>({"", "Text1", Field::Text, nullptr, 50});
    auto* caption = new QLabel(QString::fromUtf8(def.filterCaption));
    caption->setBuddy(filter_);
    filterRow->addWidget(caption);
    filterRow->addWidget(filter_);
    filterRow->addStretch();
    top->addLayout(filterRow);
    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("Frame26"));
    auto* fl = new QVBoxLayout(frame);
    list_ = new PageList(QStringLiteral("lstCK"), def.columns, true, frame);
    fl->addWidget(list_);
    auto* totals = new QHBoxLayout;
    count_ = new QLabel(QStringLiteral("0"));
    count_->setObjectName(QStringLiteral("Label4"));
    total_ = new QLabel(QStringLiteral("0"));
    total_->setObjectName(QStringLiteral("Label3"));
    totals->addWidget(new QLabel(QStringLiteral("记录数")));
    totals->addWidget(count_);
    totals->addWidget(new QLabel(QStringLiteral("总计金额")));
    totals->addWidget(total_);
    totals->addStretch();
    fl->addLayout(totals);
    top->addWidget(frame, 1);
    QPushButton* exporting = button(QStringLiteral("导出"), "Command1");
    QPushButton* leave = button(QStringLiteral("离开"), "Command2");
    top->addLayout(buttonRow({exporting, leave}));
    connect(exporting, &QPushButton::clicked, this, [this] { exportRows(); });
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    // Clearing the box also lands in CKDShowBH, with an empty number, and not in CKDShow, so the
    // byNumber query has to answer for that too.
    connect(filter_, &QLineEdit::textChanged, this, &frmCZJL::CKDShowBH);
    // Comes last because fill writes to the list and both labels, which must exist by then.
    CKDShow();
}

QString frmCZJL::count() const { return count_->text(); }
QString frmCZJL::total() const { return total_->text(); }

// Rows is anything that takes the open call and returns the records, so the full and the narrowed
// list differ just in the query passed in.
template <class Rows>
void frmCZJL::fill(Rows rows) {
    // Emptied before the query, so that after a failure the window shows no rows, 0 and 0, and not
    // the rows of an earlier number under the new one.
    list_->records()->clear();
    count_->setText(QStringLiteral("0"));
    total_->setText(QStringLiteral("0"));
    try {
        ZarvDBCall call;
        std::vector<Record> found = rows(call);
        Decimal sum;
        // front() needs at least one record. The position of the amount is looked up once, on the
        // first, and used for the rest, which relies on the rows of one query sharing a record
        // class.
        if (!found.empty()) {
            const int amount = found.front().recordClass().indexOf(QString::fromLatin1(def_.amount));
            // A value that does not convert to a Decimal adds nothing, but its row still counts:
            // 10.50, an empty amount and 4.50 give three records and a sum of 15.
            for (const Record& r : found)
                if (const auto v = Decimal::fromVariant(r.get(amount))) sum += *v;
        }
        // Taken before the move below, after which the size of the vector can't be relied on.
        const auto n = found.size();
        list_->fillRows(std::move(found));
        list_->fitColumns();
        count_->setText(QString::number(n));
        total_->setText(sum.toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCZJL::CKDShow() { fill(def_.all); }
void frmCZJL::CKDShowBH(const QString& number) {
    fill([this, number](ZarvDBCall& c) { return def_.byNumber(c, number); });
}

// Writes what the list holds at the moment, so a number in the box narrows the export as well.
QString frmCZJL::exportRows() {
    return exportList(this, *list_->records(), QString::fromUtf8(def_.exportName), def_.columns);
}

ZARV_WINDOWS(member_paid_lists) {
    // The lambda copies the pointer, which stays valid after the loop because it points to a
    // constant at namespace scope. A reference to d would dangle by the time the window is opened.
    for (const PaidListDef* d : {&kTopUps, &kReceipts})
        windows.add(QString::fromLatin1(d->name), [d](const WindowContext& c) { return std::make_unique<frmCZJL>(c, *d); });
}

}  // namespace zarv::app::members
