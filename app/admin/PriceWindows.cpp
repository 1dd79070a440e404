/*
 * Lets the price coefficient of a shop and the single tax rate be shown and changed. The shop list
 * opens an editor for the current row, and the editor, once its value is stored, tells the list to
 * fill itself again. Both editors load in their constructors and store through writeFresh with a
 * function that reads the stored value anew. The coefficient editor closes after a store, while
 * the tax rate dialog stays open.
 */
#include "app/admin/PriceWindows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/admin/AdminPage.h"
#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {
// The text to which both number boxes fall back, and the default of the coefficient box.
const QString kOne = QStringLiteral("1");
}  // namespace

frmWD::frmWD(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmWD"));
    setWindowTitle(QStringLiteral("网点价格系数维护"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    lstRShop_ = new PageList(QStringLiteral("lstRShop"),
                             {{"编号", "BH"}, {"名称", "RShopName"}, {"地址", "Address"}, {"邮编", "PostID"},
                              {"电话", "Phone"}, {"邮件", "Email"}, {"总经理", "Contract"}, {"价格系数", "XS"},
                              {"备注", "Descri"}},
                             false, frame);
    (new QVBoxLayout(frame))->addWidget(lstRShop_);
    top->addWidget(frame);
    connect(lstRShop_, &PageList::listDoubleClicked, this, &frmWD::openEditor);
    RShopShow();
}

void frmWD::RShopShow() {
    // The error is reported here, so the constructor and the editor can call this without a
    // handler of their own.
    try {
        ZarvDBCall call;
        lstRShop_->fill(call.RShopSearch());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmWD::openEditor() {
    if (lstRShop_->selectedRow() < 0) {
        ui::info(this, QStringLiteral("内容为空"));
        return;
    }
    // The editor gets this window as its parent and the row's key as its id. It needs both: the id
    // to load the shop, the parent to refill the list after storing.
    showWindow(overList(context_, this, "lstRShop", lstRShop_->selectedKey()), QStringLiteral("frmWDWH"),
               QStringLiteral("系数维护"));
}

frmWDWH::frmWDWH(const WindowContext& context)
    : FormDialog(context.parent, "frmWDWH", QStringLiteral("系数维护")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Number and name are there to tell which shop is being changed. Their boxes are disabled, and
    // save passes Text5 alone besides the id.
    FormGrid(form_, grid, 1).addAll({
        Field{"网点编号", "Text7", Field::Text, "BH", 20}.disabled(),
        Field{"网点名称", "Text1", Field::Text, "RShopName", 20}.disabled(),
        {"价格系数", "Text5", Field::Number, "XS", 15, kOne},
    });
    top->addLayout(grid);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmWDWH::save);
    try {
        ZarvDBCall call;
        for (const RShop& s : call.RShopSearchByID(context_.id())) form_.load(s);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmWDWH::save() {
    // A refused coefficient falls back to 1; the focus stays where it was.
    if (!form_.passes({{"Text5", rule::notNumber, QStringLiteral("类型错误"), Focus::Stay}})) {
        setText("Text5", kOne);
        return;
    }
    const int id = context_.id();
    // Reads the shop again at the time of the store; the text is the message for a shop deleted
    // while the editor was open.
    const auto stored = [id](ZarvDBCall& c) {
        return storedAgain(c, {{"RShop", "RShopID", id}}, [id](ZarvDBCall& r) { return r.RShopSearchByID(id); },
                           QStringLiteral("该网点已不存在，未能修改。"));
    };
    // A store that did not succeed returns here and leaves the dialog open, with the typed value
    // still in its box.
    if (!storeWith(this, [&](ZarvDBCall& c) {
            form_.writeFresh(c, stored, &ZarvDBCall::ModifyRShopXS, QString::number(id), "Text5");
        }))
        return;
    // The cast gives null when the editor was opened over some other window; then there is no list
    // to refill and it just closes.
    if (auto* list = qobject_cast<frmWD*>(context_.parent)) list->RShopShow();
    accept();
}

frmSL::frmSL(const WindowContext& context) : FormDialog(context.parent, "frmSL", QStringLiteral("税率设置")) {
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    form_.line(row, {{"税率", "Text1", Field::Number, "SL"}});
    auto* percent = new QLabel(QStringLiteral("%"), this);
    percent->setObjectName(QStringLiteral("Label2"));
    row->addWidget(percent);
    top->addLayout(row);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &frmSL::save);
    // The box never holds a text that is no number: it reverts to 1 at once.
    QLineEdit* box = field("Text1");
    // Setting the text raises textChanged again from inside the handler. The nested call finds 1,
    // a number, and ends there. Typing a letter after 6 therefore gives 1, not 6.
    connect(box, &QLineEdit::textChanged, this, [box](const QString& t) {
        if (!isNumeric(t)) box->setText(kOne);
    });
    try {
        ZarvDBCall call;
        for (const SL& s : call.ShowSL()) form_.load(s);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmSL::save() {
    if (!confirm(this, QStringLiteral("您是否确定要修改该项设置"))) return;
    // The rate is a single setting without an id, so it is read again through storedSetting
    // instead of by row as in the shop editor.
    const auto stored = [](ZarvDBCall& c) {
        return storedSetting(c, "sl", "sl", [](ZarvDBCall& r) { return r.ShowSL(); });
    };
    storeWith(this, [&](ZarvDBCall& c) { form_.writeFresh(c, stored, &ZarvDBCall::ModifySL, "Text1"); });
}

ZARV_WINDOWS(prices) {
    windows.add<frmWD>("frmWD");
    windows.add<frmWDWH>("frmWDWH");
    windows.add<frmSL>("frmSL");
}

}  // namespace zarv::app
