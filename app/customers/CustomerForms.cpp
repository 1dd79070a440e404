#include "app/customers/CustomerForms.h"

#include <QEvent>
#include <QWidget>

#include "app/main/Session.h"
#include "data/ZarvDBCall.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

QString reviewerOf(const QString& userName) {
    ZarvDBCall call;
    QString name;
    for (const Employee& e : call.ShowEmployeeByUN(userName)) name = e.getEmployeeName().toString();
    return name;
}

bool numberTaken(ZarvDBCall& call, const QString& number, int self) {
    for (const Customer& c : call.CustomerIDSerachByCustomerNumber(number))
        if (!c.getID().toString().isEmpty() && c.getID().toInt() != self) return true;
    return false;
}

void storePicturePaths(ZarvDBCall& call, const QString& number, const QStringList& paths) {
    bool any = false;
    for (const QString& p : paths) any = any || !p.isEmpty();
    if (!any) return;
    call.ExecuteSql(QStringLiteral("SELECT CustomerID, Image1, Image2, Image3, Image4 FROM customer "
                                   "WHERE CustomerNumber = ?"),
                    {number});
    db::Recordset& rs = call.SqlResultRs();
    if (!rs.isOpen() || rs.eof()) throw db::DbError(-1, QStringLiteral("新客户的图片路径未能保存。"));
    for (int i = 0; i < 4 && i < paths.size(); ++i)
        if (!paths[i].isEmpty()) rs.setValue(QStringLiteral("Image%1").arg(i + 1), paths[i]);
    rs.update();
    rs.close();
}

namespace {

class FocusOut : public QObject {
public:
    FocusOut(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

void onFocusOut(QWidget* w, std::function<void()> f) { new FocusOut(w, std::move(f)); }

bool mayModify(QWidget* parent) {
    if (Session::current().holds(kModifyRight)) return true;
    ui::info(parent, QStringLiteral("权限限制"));
    return false;
}

}  // namespace zarv::app::customers
