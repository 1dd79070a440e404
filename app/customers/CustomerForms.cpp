/*
 * Supplies the parts that customer windows share: groups of fields and buttons, rate rules, the
 * duplicate check on customer numbers and the guarded registration. registerCustomer ties the
 * database steps together, calling numberTaken before it asks for confirmation and opens a
 * transaction around the caller's write. Most of the others are independent helpers that work on
 * the form, window or connection passed in.
 */
#include "app/customers/CustomerForms.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "data/ZarvDBCall.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

// The rate comes back as text, 0.95 for 银卡会员 for instance; a type not listed gives an empty
// string, meaning no preset.
QString presetRate(const QString& type) {
    if (type == QStringLiteral("临时")) return QStringLiteral("1");
    if (type == QStringLiteral("普卡会员")) return QStringLiteral("0.98");
    if (type == QStringLiteral("银卡会员")) return QStringLiteral("0.95");
    if (type == QStringLiteral("金卡会员")) return QStringLiteral("0.9");
    return QString();
}

// The four names are taken in the order name, ID card, mobile, home phone. The group is created
// without a parent, so the caller must add it to a layout.
QGroupBox* guarantorGroup(Form& form, const std::array<const char*, 4>& names, bool limited) {
    auto* group = new QGroupBox(QStringLiteral("担保人信息"));
    FormGrid g(form, new QGridLayout(group), 2);
    g.addAll({{"姓名", names[0], Field::Text, "DBRName", limited ? 10 : 0},
              {"身份证号", names[1], Field::Text, "DBRSFZ", limited ? 25 : 0},
              {"手机", names[2], Field::Text, "DBRMP", limited ? 15 : 0},
              {"住宅电话", names[3], Field::Text, "DBRPhone", limited ? 15 : 0}});
    return group;
}

// A caption missing from the list becomes an empty text. Using the window as connection context
// drops the callbacks when it is destroyed.
QHBoxLayout* pictureButtons(QWidget* window, const std::array<const char*, 4>& names, const QStringList& captions,
                            std::function<void(int)> clicked) {
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(captions.value(i), names[i], window);
        QObject::connect(b, &QPushButton::clicked, window, [clicked, i] { clicked(i); });
        row->addWidget(b);
    }
    return row;
}

QString choosePictureFile(QWidget* parent) {
    return ui::openFile(parent, QStringLiteral("Data File Name:"),
                        QStringLiteral("图像文件 (*.Jpg *.jpg *.jpeg);;All Files (*)"));
}

// Emptiness and number format come before the range rules, which only make sense for a numeric
// text.
std::vector<Check> rateChecks(const char* field, const QString& aboveMessage) {
    return {{field, rule::empty, QStringLiteral("折扣率不能为空")},
            {field, rule::notNumber, QStringLiteral("折扣率应为数字")},
            {field, rule::aboveOne, aboveMessage},
            {field, rule::belowZero, QStringLiteral("折扣率不能小于0")}};
}

// Empty when no employee matches the user name; with several matches the last one counts.
QString reviewerOf(const QString& userName) {
    ZarvDBCall call;
    QString name;
    for (const Employee& e : call.ShowEmployeeByUN(userName)) name = e.getEmployeeName().toString();
    return name;
}

// Rows without an ID are skipped. With self 7, a match on row 7 is ignored, while one on row 9
// means the number is taken.
bool numberTaken(ZarvDBCall& call, const QString& number, int self) {
    for (const Customer& c : call.CustomerIDSerachByCustomerNumber(number))
        if (!c.getID().toString().isEmpty() && c.getID().toInt() != self) return true;
    return false;
}

bool registerCustomer(QWidget* window, const QString& number, const std::function<void(ZarvDBCall&)>& write) {
    try {
        ZarvDBCall call;
        if (!connectedForSave(window, call)) return false;
        if (numberTaken(call, number)) {
            ui::info(window, QStringLiteral("编号重复"));
            return false;
        }
        if (!confirm(window, QStringLiteral("您是否确定要添加该项记录"))) return false;
        // Begun only after the confirmation, so no transaction stays open while the user decides.
        // The customer and its AddJFNumber entry are committed together; if either fails, both are
        // rolled back and the rethrow lets the outer handler report it.
        call.BeginTrans();
        try {
            write(call);
            call.AddJFNumber(number);
            call.CommitTrans();
        } catch (...) {
            call.RollbackTrans();
            throw;
        }
    } catch (const std::exception& e) {
        reportError(window, e);
        return false;
    }
    return true;
}

// With no path chosen, no query is run. The row is found by customer number, so the customer must
// be stored beforehand.
void storePicturePaths(ZarvDBCall& call, const QString& number, const QStringList& paths) {
    bool any = false;
    for (const QString& p : paths) any = any || !p.isEmpty();
    if (!any) return;
    call.ExecuteSql(QStringLiteral("SELECT CustomerID, Image1, Image2, Image3, Image4 FROM customer "
                                   "WHERE CustomerNumber = ?"),
                    {number});
    db::Recordset& rs = call.SqlResultRs();
    if (!rs.isOpen() || rs.eof()) throw db::DbError(-1, QStringLiteral("新客户的图片路径未能保存。"));
    // Position i goes to column Image(i+1), so paths[0] fills Image1. Empty paths are skipped and
    // leave their column as it was.
    for (int i = 0; i < 4 && i < paths.size(); ++i)
        if (!paths[i].isEmpty()) rs.setValue(QStringLiteral("Image%1").arg(i + 1), paths[i]);
    rs.update();
    rs.close();
}

namespace {

class FocusOut : public QObject {
public:
    // The watched widget is the parent and deletes the filter with itself, which is why onFocusOut
    // can drop the pointer. The filter returns false so that the widget still handles the event.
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

}  // namespace zarv::app::customers
