#include "app/customers/frmCuSerach.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/customers/Form.h"
#include "app/main/Session.h"
#include "app/main/frmMain.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::customers {

frmCuSerach::frmCuSerach(QWidget* parent, Kind kind) : QDialog(parent), kind_(kind) {
    setObjectName(kind == Kind::Individual ? QStringLiteral("frmCuDepSerach") : QStringLiteral("frmCuEnpSerach"));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查找条件"));
    frame->setObjectName(QStringLiteral("Frame1"));
    FormGrid g(new QGridLayout(frame), 1);
    for (auto [caption, name] : {std::pair{"客户编号", "Text1"}, {"客户名称", "Text2"}, {"电话号码", "Text3"}}) {
        QLineEdit* e = g.text(QString::fromUtf8(caption), name);
        connect(e, &QLineEdit::textChanged, this, &frmCuSerach::search);
    }
    top->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmCuSerach::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* frmCuSerach::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

void frmCuSerach::search() {
    frmMain* main = frmMain::instance();
    if (!main) return;
    const Session& s = Session::current();
    const QString shop = s.isHeadOffice() ? QString() : s.shop();
    const QString number = field("Text1")->text(), name = field("Text2")->text(), phone = field("Text3")->text();
    try {
        showCustomers(*main, kind_, {});
        ZarvDBCall call;
        showCustomers(*main, kind_,
                      kind_ == Kind::Individual ? call.ShowCustomersDepByWN(number, name, phone, shop)
                                                : call.ShowCustomersEnpWN(number, name, phone, shop));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

}  // namespace zarv::app::customers
