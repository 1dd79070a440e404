#include "app/returns/ContractEntry.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/main/PageList.h"
#include "app/returns/frmHC.h"
#include "app/returns/frmOrderEnd.h"
#include "data/ZarvDBCall.h"
#include "data/reservation/Widths.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

namespace {

// The rights of a return and of a swap.
constexpr int kReturnRight = 45;
constexpr int kSwapRight = 61;

QLineEdit* lineEdit(const char* name, int maxLength, QWidget* parent) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (maxLength) b->setMaxLength(maxLength);
    return b;
}

}  // namespace

ContractEntry::ContractEntry(const WindowContext& context, Kind kind)
    : QDialog(context.parent), context_(context), kind_(kind) {
    const bool swap = kind == Kind::Swap;
    setObjectName(swap ? QStringLiteral("frmHCInput") : QStringLiteral("frmCuNumberInputHuan"));
    setWindowTitle(swap ? QStringLiteral("换车") : QStringLiteral("请输入"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // As wide as the contract numbers the rentals store, never cut.
    number_ = lineEdit("Text1", reservation::kNumber, this);
    auto* prompt = new QLabel(swap ? QStringLiteral("请输入合同编号") : QStringLiteral("合同编号"));
    prompt->setObjectName(swap ? QStringLiteral("Label1") : QStringLiteral("Label5"));
    form->addRow(prompt, number_);
    top->addLayout(form);
    result_ = new QLabel(this);
    result_->setObjectName(swap ? QStringLiteral("Label2") : QStringLiteral("Label1"));
    result_->hide();
    QPushButton* okButton = button(QStringLiteral("确定"), "Command1");
    okButton->setDefault(true);
    QPushButton* findButton = button(QStringLiteral("查找"), "Command3");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({okButton, findButton, cancel}));
    connect(okButton, &QPushButton::clicked, this, &ContractEntry::ok);
    connect(findButton, &QPushButton::clicked, this, &ContractEntry::find);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The finder comes first, over the entry.
void ContractEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    QTimer::singleShot(0, this, &ContractEntry::find);
}

bool ContractEntry::known(const QString& pactId) {
    result_->clear();
    ZarvDBCall call;
    for (const HireAdd& h : call.HireIDSerachByPactID(pactId)) result_->setText(h.text(QStringLiteral("ID")));
    if (result_->text().isEmpty() || context_.session.isHeadOffice()) return !result_->text().isEmpty();
    // A shop settles the open contracts of its own vehicles only, as its finder lists them.
    if (call.EndHire(pactId).isEmpty()) return false;
    QString shop;
    for (const VehicleItem& v : call.ShowVeItemByReHire(pactId)) shop = v.text(QStringLiteral("RShopName"));
    return shop == context_.session.shop();
}

void ContractEntry::ok() {
    const bool swap = kind_ == Kind::Swap;
    if (!context_.allows(swap ? kSwapRight : kReturnRight, this)) return;
    const QString pactId = number_->text();
    try {
        if (!known(pactId)) {
            ui::info(this, QStringLiteral("未知的合同编号"));
            return;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    if (swap) {
        frmHC next(context_.over(this), pactId);
        next.exec();
    } else {
        frmOrderEnd next(context_.over(this), pactId);
        next.exec();
    }
}

void ContractEntry::find() {
    if (kind_ == Kind::Swap) {
        frmRHCC1 finder(context_.over(this), number_);
        finder.exec();
    } else {
        frmHCCZ finder(context_.over(this), number_);
        finder.exec();
    }
}

ContractFinder::ContractFinder(const WindowContext& context, QLineEdit* target, const char* name)
    : QDialog(context.parent), context_(context), target_(target) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("查找"));
    resize(460, 380);
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("查找条件"));
    auto* form = new QFormLayout(conditions);
    number_ = lineEdit("Text1", 0, conditions);
    name_ = lineEdit("Text2", 0, conditions);
    plate_ = lineEdit("Text3", 0, conditions);
    form->addRow(QStringLiteral("客户编号"), number_);
    form->addRow(QStringLiteral("客户名称"), name_);
    form->addRow(QStringLiteral("车牌号"), plate_);
    top->addWidget(conditions);
    auto* results = new QGroupBox(QStringLiteral("查找结果"));
    list_ = new PageList(QStringLiteral("lstCU"), parseColumns("合同编号;客户名称;车牌号"), false, results);
    (new QVBoxLayout(results))->addWidget(list_);
    top->addWidget(results, 1);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    for (QLineEdit* b : {number_, name_, plate_}) connect(b, &QLineEdit::textChanged, this, &ContractFinder::search);
    connect(ok, &QPushButton::clicked, this, &ContractFinder::pick);
    connect(list_, &PageList::listDoubleClicked, this, &ContractFinder::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    search();
}

void ContractFinder::search() {
    list_->records()->clear();
    const Session& s = context_.session;
    try {
        ZarvDBCall call;
        list_->records()->setRecords(call.HTSearchByWN(number_->text(), name_->text(), plate_->text(),
                                                       s.isHeadOffice() ? QString() : s.shop()),
                                     {QStringLiteral("PactID"), QStringLiteral("CustomerName"),
                                      QStringLiteral("SerialNumber")},
                                     QStringLiteral("PactID"));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void ContractFinder::pick() {
    if (list_->selectedRow() < 0) return;
    target_->setText(list_->selectedText(0));
    accept();
}

ZARV_WINDOWS(returns) {
    windows.add<frmCuNumberInputHuan>("frmCuNumberInputHuan");
    windows.add<frmHCInput>("frmHCInput");
}

}  // namespace zarv::app::returns
