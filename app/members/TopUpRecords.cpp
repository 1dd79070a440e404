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

struct PaidListDef {
    const char* name;
    const char* caption;
    const char* filterCaption;
    const char* headers;
    const char* properties;
    const char* exportName;
    const char* exportHeaders;
    std::function<std::vector<Record>(ZarvDBCall&)> all;
    std::function<std::vector<Record>(ZarvDBCall&, const QString&)> byNumber;
};

namespace {

const PaidListDef kTopUps = {"frmCZJL", "冲值记录", "会员卡号", "会员卡号;会员名称;>冲值金额;冲值时间;经办人;备注",
                             "CusBH;CusName;JE;DateOn;Employee;Descri", "冲值记录表",
                             "会员卡号;会员名称;冲值金额;时间;经办人;备注",
                             [](ZarvDBCall& c) { return rowsOf(c.ShowCZJL()); },
                             [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowCZJLBH(n)); }};
const PaidListDef kReceipts = {"frmZFJL", "收款记录", "客户编号", "客户编号;客户名称;>金额;收款时间;经办人;合同编号",
                               "CusBH;CusName;SK;DateOn;Employee;BH", "支付记录表",
                               "客户卡号;客户名称;金额;时间;经办人;合同编号",
                               [](ZarvDBCall& c) { return rowsOf(c.ShowZFJL()); },
                               [](ZarvDBCall& c, const QString& n) { return rowsOf(c.ShowZFJLBH(n)); }};

constexpr int kAmountColumn = 2;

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
    list_ = new PageList(QStringLiteral("lstCK"), parseColumns(def.headers), true, frame);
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
    connect(filter_, &QLineEdit::textChanged, this, &frmCZJL::CKDShowBH);
    CKDShow();
}

QString frmCZJL::count() const { return count_->text(); }
QString frmCZJL::total() const { return total_->text(); }

template <class Rows>
void frmCZJL::fill(Rows rows) {
    list_->records()->clear();
    count_->setText(QStringLiteral("0"));
    total_->setText(QStringLiteral("0"));
    try {
        ZarvDBCall call;
        std::vector<Record> found = rows(call);
        const QStringList props = QString::fromLatin1(def_.properties).split(u';');
        Decimal sum;
        if (!found.empty()) {
            const int amount = found.front().recordClass().indexOf(props[kAmountColumn]);
            for (const Record& r : found)
                if (const auto v = Decimal::fromVariant(r.get(amount))) sum += *v;
        }
        const auto n = found.size();
        list_->records()->setRows(std::move(found), props, QStringLiteral("ID"));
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

QString frmCZJL::exportRows() {
    return exportList(this, *list_->records(), QString::fromUtf8(def_.exportName),
                      QString::fromUtf8(def_.exportHeaders).split(u';'));
}

ZARV_WINDOWS(member_paid_lists) {
    for (const PaidListDef* d : {&kTopUps, &kReceipts})
        windows.add(QString::fromLatin1(d->name), [d](const WindowContext& c) { return std::make_unique<frmCZJL>(c, *d); });
}

}  // namespace zarv::app::members
