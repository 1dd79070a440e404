/*
 * Edits one employee's login name, password and rights in a single dialog. The constructor builds
 * a check box per right from the rights table, then fill() lists the employees and pickEmployee()
 * loads one by ID. save() writes the row back and calls fill() again, which returns to the first
 * employee. All queries go through one database object, created on first use, so a result is
 * finished with before the next statement runs.
 */
#include "app/admin/frmPower1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/main/Rights.h"
#include "data/ZarvDBCall.h"
#include "data/users/PasswordHash.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The right to edit rights.
constexpr int kRightsRight = 54;
// The 系统提醒 box is never shown: right 141 is stored as it was loaded.
constexpr int kHiddenRight = 141;
// Box i goes to row i / 5 and column i % 5, so the seventh box, i = 6, stands in row 1, column 1.
constexpr int kBoxesPerRow = 5;

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

// save() compares the password box with this text: equal means the password was not touched and
// the stored one is kept.
const QString& frmPower1::placeholder() {
    // Characters nobody types: the box shows them as asterisks.
    static const QString p(8, QChar(0x1));
    return p;
}

frmPower1::frmPower1(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmPower1"));
    setWindowTitle(QStringLiteral("权限设置"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    // The form and its grid last only for this constructor, so the three controls needed later are
    // kept in members. The casts rely on the field kinds: the first two are combo boxes, the
    // password a line edit.
    Form form(this);
    FormGrid grid(form, head, 3);
    combo2_ = static_cast<QComboBox*>(grid.add({"员工姓名", "Combo2", Field::PickOnly}));
    combo1_ = static_cast<QComboBox*>(grid.add({"登陆名称", "Combo1", Field::Editable}));
    text1_ = static_cast<QLineEdit*>(grid.add(Field{"密码", "Text1(0)", Field::Text, nullptr, 10}.password()));
    top->addLayout(head);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    for (const char* tab : rightTabs()) {
        auto* page = new QWidget(tabs);
        auto* pageGrid = new QGridLayout(page);
        int n = 0;
        for (const RightGroup& g : rightGroups()) {
            // Compares the text, since equal tab names in the two tables need not share one
            // address.
            if (std::strcmp(g.tab, tab) != 0) continue;
            auto* box = new QGroupBox(QString::fromUtf8(g.caption), page);
            auto* boxes = new QGridLayout(box);
            int i = 0;
            for (const auto& [code, caption] : g.rights) {
                auto* c = new QCheckBox(QString::fromUtf8(caption), box);
                c->setObjectName(QStringLiteral("Check1(%1)").arg(code));
                // Entered before the hidden right is skipped, so its box is still ticked on
                // loading and read on saving. Each code below kRightCount needs a box, because
                // those loops use the pointers without a test.
                checks_[code] = c;
                if (code == kHiddenRight) {
                    c->hide();
                    continue;
                }
                boxes->addWidget(c, i / kBoxesPerRow, i % kBoxesPerRow);
                ++i;
            }
            // Two groups to a row: the third, n = 2, starts row 1.
            pageGrid->addWidget(box, n / 2, n % 2);
            ++n;
        }
        // The empty row below the last group takes the spare height and keeps the groups at the
        // top.
        pageGrid->setRowStretch(pageGrid->rowCount(), 1);
        tabs->addTab(page, QString::fromUtf8(tab));
    }
    top->addWidget(tabs);

    QPushButton* store = button(QStringLiteral("修改"), "Command2", this);
    QPushButton* quit = button(QStringLiteral("退出"), "Command4", this);
    top->addLayout(buttonRow({store, quit}));
    connect(store, &QPushButton::clicked, this, &frmPower1::save);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // The signal comes only from the user's choice, not from setCurrentIndex, which is why fill()
    // calls pickEmployee() itself.
    connect(combo2_, &QComboBox::activated, this, &frmPower1::pickEmployee);
    fill();
}

// Defined here because the header only declares ZarvDBCall, and unique_ptr needs the full type to
// delete it.
frmPower1::~frmPower1() = default;

ZarvDBCall& frmPower1::call() {
    if (!call_) call_ = std::make_unique<ZarvDBCall>();
    return *call_;
}

QCheckBox* frmPower1::Check1(int code) const { return code >= 0 && code < kRightCount ? checks_[code] : nullptr; }

QString frmPower1::rightsText() const {
    QString out;
    // Each item has both its commas, so rights 3 and 7 give ",3,,7,".
    for (int code = 0; code < kRightCount; ++code)
        if (checks_[code]->isChecked()) out += QStringLiteral(",%1,").arg(code);
    return out;
}

void frmPower1::fill() {
    combo1_->clear();
    combo2_->clear();
    ZarvDBCall& c = call();
    c.ExecuteSql(QStringLiteral("SELECT EmployeeID, EmployeeName, UserN FROM Employee ORDER BY EmployeeID"));
    db::Recordset& rs = c.SqlResultRs();
    if (!rs.isOpen()) return;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Rows without a login name or without an employee name are left out of the one list only,
        // so equal indexes in the two lists need not mean the same person. The employee's ID
        // travels as item data instead.
        if (!rs.value(QStringLiteral("UserN")).isNull()) combo1_->addItem(textOf(rs.value(QStringLiteral("UserN"))));
        if (!rs.value(QStringLiteral("EmployeeName")).isNull())
            combo2_->addItem(textOf(rs.value(QStringLiteral("EmployeeName"))), rs.value(QStringLiteral("EmployeeID")));
    }
    rs.close();
    combo1_->setCurrentIndex(-1);
    if (combo2_->count() > 0) {
        combo2_->setCurrentIndex(0);
        pickEmployee(0);
    }
}

void frmPower1::pickEmployee(int index) {
    if (index < 0 || index >= combo2_->count()) return;
    ZarvDBCall& c = call();
    c.ExecuteSql(QStringLiteral("SELECT EmployeeID, UserN, Password, Powers FROM Employee WHERE EmployeeID = ?"),
                 {combo2_->itemData(index)});
    db::Recordset& rs = c.SqlResultRs();
    if (!rs.isOpen() || rs.eof()) return;
    combo1_->setEditText(textOf(rs.value(QStringLiteral("UserN"))));
    // An employee without a password gets an empty box, and save() then insists on one being
    // typed.
    text1_->setText(textOf(rs.value(QStringLiteral("Password"))).isEmpty() ? QString() : placeholder());
    // A right is held when its item stands anywhere in the text, as the login reads it.
    const QString held = textOf(rs.value(QStringLiteral("Powers")));
    // The commas keep codes apart: ",1," is not found in ",11,,21,".
    for (int code = 0; code < kRightCount; ++code)
        checks_[code]->setChecked(held.contains(QStringLiteral(",%1,").arg(code), Qt::CaseInsensitive));
    rs.close();
}

void frmPower1::save() {
    // Nothing is read or written before the right to edit rights is confirmed; the password and
    // the choice of employee are tested next, before the database is needed.
    if (!context_.allows(kRightsRight, this)) return;
    if (text1_->text().isEmpty()) {
        ui::info(this, QStringLiteral("密码不能为空"));
        text1_->setFocus();
        return;
    }
    const int index = combo2_->currentIndex();
    if (index < 0) return;
    const QVariant id = combo2_->itemData(index);
    const QString user = combo1_->currentText();
    ZarvDBCall& c = call();
    if (!connectedForSave(this, c)) return;
    // A login name is one account's: another account's name is refused.
    if (!user.trimmed().isEmpty()) {
        // Case and trailing spaces do not count, so "Anna " clashes with "ANNA". The employee's
        // own row is excluded, or saving under an unchanged name would be refused. A blank name
        // skips the test, so several employees may have none.
        c.ExecuteSql(QStringLiteral("SELECT EmployeeID FROM Employee WHERE UPPER(RTRIM(UserN)) = UPPER(RTRIM(?)) "
                                    "AND EmployeeID <> ?"),
                     {user, id});
        const bool taken = c.SqlResultRs().isOpen() && !c.SqlResultRs().eof();
        c.SqlResultRs().close();
        if (taken) {
            ui::info(this, QStringLiteral("登陆名称“%1”已被其他用户使用").arg(user));
            combo1_->setFocus();
            return;
        }
    }
    try {
        // Fetches the row afresh, since the employee may have been deleted after the list was
        // filled; the columns set below must be in this SELECT.
        c.ExecuteSql(
            QStringLiteral("SELECT EmployeeID, UserN, Password, Powers FROM Employee WHERE EmployeeID = ?"), {id});
        db::Recordset& rs = c.SqlResultRs();
        if (!rs.isOpen() || rs.eof()) {
            rs.close();
            ui::error(this, QStringLiteral("该职员已不存在，未能修改。"));
            return;
        }
        rs.setValue(QStringLiteral("UserN"), user);
        rs.setValue(QStringLiteral("Powers"), rightsText());
        if (text1_->text() != placeholder()) rs.setValue(QStringLiteral("Password"), hashPassword(text1_->text()));
        rs.update();
        rs.close();
    } catch (const std::exception& e) {
        c.SqlResultRs().close();
        reportError(this, e);
        return;
    }
    // Reads the lists again so that a changed login name appears in them.
    fill();
    ui::info(this, QStringLiteral("操作完成"));
}

ZARV_WINDOWS(power) { windows.add<frmPower1>("frmPower1"); }

}  // namespace zarv::app
