/*
 * Searches customers by number, name and phone and shows the hits in the page behind the dialog,
 * not in the dialog itself. Any change of a box leads to search(), which reads all three boxes and
 * passes the result to the page host. One class covers individuals and companies; the kind fixed
 * at registration selects the object name, the query and the list.
 */
#include "app/customers/frmCuSerach.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "data/ZarvDBCall.h"

namespace zarv::app::customers {

frmCuSerach::frmCuSerach(const WindowContext& context, Kind kind)
    : FormDialog(context.parent), context_(context), kind_(kind) {
    setObjectName(kind == Kind::Individual ? QStringLiteral("frmCuDepSerach") : QStringLiteral("frmCuEnpSerach"));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查找条件"));
    frame->setObjectName(QStringLiteral("Frame1"));
    FormGrid(form_, new QGridLayout(frame), 1)
        .addAll({{"客户编号", "Text1"}, {"客户名称", "Text2"}, {"电话号码", "Text3"}});
    // textChanged fires for each edit, so typing three characters one by one runs three queries;
    // text set by code triggers a search as well.
    for (const char* name : {"Text1", "Text2", "Text3"})
        connect(field(name), &QLineEdit::textChanged, this, &frmCuSerach::search);
    top->addWidget(frame);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    // Searches again without closing the dialog, so the conditions can be refined further.
    connect(ok, &QPushButton::clicked, this, &frmCuSerach::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCuSerach::search() {
    // Without a host there is no list to fill, so the database is not asked.
    PageHost* host = context_.host;
    if (!host) return;
    const Session& s = context_.session;
    // Head office sends an empty shop name, other users the shop of their session.
    const QString shop = s.isHeadOffice() ? QString() : s.shop();
    const QString number = text("Text1"), name = text("Text2"), phone = text("Text3");
    try {
        // The page's list is emptied first; should the query throw, hits for the previous
        // conditions do not remain beside the new ones.
        showCustomers(*host, kind_, {});
        ZarvDBCall call;
        showCustomers(*host, kind_,
                      kind_ == Kind::Individual ? call.ShowCustomersDepByWN(number, name, phone, shop)
                                                : call.ShowCustomersEnpWN(number, name, phone, shop));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(customer_search) {
    windows.add(QStringLiteral("frmCuDepSerach"),
                [](const WindowContext& c) { return std::make_unique<frmCuSerach>(c, Kind::Individual); });
    windows.add(QStringLiteral("frmCuEnpSerach"),
                [](const WindowContext& c) { return std::make_unique<frmCuSerach>(c, Kind::Company); });
}

}  // namespace zarv::app::customers
