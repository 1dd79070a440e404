#include "app/customers/frmCuSerach.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/main/Session.h"
#include "app/main/frmMain.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::customers {

frmCuSerach::frmCuSerach(QWidget* parent, Kind kind) : FormDialog(parent), kind_(kind) {
    setObjectName(kind == Kind::Individual ? QStringLiteral("frmCuDepSerach") : QStringLiteral("frmCuEnpSerach"));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查找条件"));
    frame->setObjectName(QStringLiteral("Frame1"));
    FormGrid(form_, new QGridLayout(frame), 1)
        .addAll({{"客户编号", "Text1"}, {"客户名称", "Text2"}, {"电话号码", "Text3"}});
    for (const char* name : {"Text1", "Text2", "Text3"})
        connect(field(name), &QLineEdit::textChanged, this, &frmCuSerach::search);
    top->addWidget(frame);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &frmCuSerach::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCuSerach::search() {
    frmMain* main = frmMain::instance();
    if (!main) return;
    const Session& s = Session::current();
    const QString shop = s.isHeadOffice() ? QString() : s.shop();
    const QString number = text("Text1"), name = text("Text2"), phone = text("Text3");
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
