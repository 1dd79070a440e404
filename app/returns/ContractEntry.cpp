/*
 * Asks for a contract number, checks it and opens the window that settles or swaps that contract.
 * One dialog serves both kinds: the kind given at construction picks the control names, the right
 * that is asked, the finder and the window that follows. The finder puts its pick into the number
 * box, ok() hands that text to known(), and only a number known() accepts goes on. The next window
 * runs modally and this one stays open after it.
 */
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
#include "app/common/PageList.h"
#include "app/returns/frmHC.h"
#include "app/returns/frmOrderEnd.h"
#include "data/ZarvDBCall.h"
#include "data/reservation/Widths.h"
#include "platform/ui/Ui.h"

namespace zarv::app::returns {

ContractEntry::ContractEntry(const WindowContext& context, Kind kind)
    : QDialog(context.parent), context_(context), kind_(kind) {
    const bool swap = kind == Kind::Swap;
    setObjectName(swap ? QStringLiteral("frmHCInput") : QStringLiteral("frmCuNumberInputHuan"));
    setWindowTitle(swap ? QStringLiteral("换车") : QStringLiteral("请输入"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // As wide as the contract numbers the rentals store, never cut; the return's box is element 0 of an array.
    number_ = makeControl<QLineEdit>({"", swap ? "Text1" : "Text1(0)", Field::Text, nullptr, reservation::kNumber}, this);
    auto* prompt = new QLabel(swap ? QStringLiteral("请输入合同编号") : QStringLiteral("合同编号"));
    prompt->setObjectName(swap ? QStringLiteral("Label1") : QStringLiteral("Label5"));
    form->addRow(prompt, number_);
    top->addLayout(form);
    // Stays hidden: known() keeps the ID it found in this label and judges by whether the label is
    // empty.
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
    // A dialog can get further show events, for instance when shown again after being hidden; the
    // flag limits the finder to the first. The zero timer lets this event finish before the
    // finder's own loop starts.
    if (shown_) return;
    shown_ = true;
    QTimer::singleShot(0, this, &ContractEntry::find);
}

bool ContractEntry::known(const QString& pactId) {
    // Cleared first, so that an ID left by an earlier number cannot make an unknown one pass.
    result_->clear();
    ZarvDBCall call;
    for (const HireAdd& h : call.HireIDSerachByPactID(pactId)) result_->setText(h.text(QStringLiteral("ID")));
    // Without an ID the answer is false for everyone. With one, head office is done here, and
    // whether the contract is still open is not asked.
    if (result_->text().isEmpty() || context_.session.isHeadOffice()) return !result_->text().isEmpty();
    // A shop settles the open contracts of its own vehicles only, as its finder lists them.
    if (call.EndHire(pactId).isEmpty()) return false;
    QString shop;
    for (const VehicleItem& v : call.ShowVeItemByReHire(pactId)) shop = v.text(QStringLiteral("RShopName"));
    return shop == context_.session.shop();
}

void ContractEntry::ok() {
    const bool swap = kind_ == Kind::Swap;
    if (!context_.allows(swap ? Right::Swap : Right::Return, this)) return;
    const QString pactId = number_->text();
    // known() lets database exceptions through; caught here, a failed lookup is reported as an
    // error and not as an unknown number.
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
    : Finder(context, target, name, {QStringLiteral("客户编号"), QStringLiteral("客户名称"), QStringLiteral("车牌号")},
             {{"合同编号", "PactID"}, {"客户名称", "CustomerName"}, {"车牌号", "SerialNumber"}}, "PactID",
             [](PageList& list, const QStringList& c, const QString& shop) {
                 // c holds the typed texts in the order of the captions above: customer number,
                 // customer name, plate. They are passed on by position, so captions and indexes
                 // must change together.
                 ZarvDBCall call;
                 list.fill(call.HTSearchByWN(c[0], c[1], c[2], shop), QStringLiteral("PactID"));
             }) {
    resize(460, 380);
}

ZARV_WINDOWS(returns) {
    windows.add<frmCuNumberInputHuan>("frmCuNumberInputHuan");
    windows.add<frmHCInput>("frmHCInput");
}

}  // namespace zarv::app::returns
