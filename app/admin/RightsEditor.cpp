/*
 * Shows and changes an employee's login name, password and rights, with checkboxes for the rights.
 * Two dialogs share the base class and differ in their tables: frmPower1 takes its boxes from the
 * program's list of rights, frmPower from a fixed table of older box numbers. Control runs from
 * fill, which reads the employees and loads the first, to load, which shows one and remembers what
 * was stored, to save, which writes the boxes back and fills anew. While loading_ is set, changes
 * made by code do not start the older dialog's lookups.
 */
#include "app/admin/RightsEditor.h"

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

// The 系统提醒 box of frmPower1 is never shown: the right is stored as it was loaded.
constexpr Right kHiddenRight = Right::Reminders;
constexpr int kBoxesPerRow = 5;
// Marks a box of the older table that has no right: it is drawn disabled and adds nothing to the
// stored text.
constexpr std::nullopt_t kNone = std::nullopt;

// A database null becomes an empty text, so callers need to test for empty alone.
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The older editor's boxes: its own number, the right of the same meaning.
// Its groups of trips between shops, parts use, reminders one by one, extras,
// bad records and printed lists have no right of their own.
const std::vector<const char*> kOlderTabs = {"基础信息", "业务信息", "车辆管理", "客户管理", "风险控制", "报表"};

}  // namespace

// Stands in the password box for a stored password. load puts it there and save compares with it,
// so the stored value is not shown and an untouched box means no change.
const QString& RightsEditor::placeholder() {
    // Characters nobody types: the box shows them as asterisks.
    static const QString p(8, QChar(0x1));
    return p;
}

// Builds the widgets and reads no data. The derived constructors call fill themselves, after
// connecting their signals, because they differ in what a change of the name boxes does.
RightsEditor::RightsEditor(const WindowContext& context, const char* name, const std::vector<const char*>& tabs,
                           const std::vector<Group>& groups, bool older)
    : QDialog(context.parent), context_(context) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("权限设置"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    // This form serves to create the boxes and ends with the constructor; loading and storing go
    // through the widget pointers kept below.
    Form form(this);
    FormGrid grid(form, head, older ? 2 : 3);
    // The older dialog lets the name be typed, the other lets it be picked. load and save ask
    // isEditable to tell which of the two they work for.
    combo2_ = static_cast<QComboBox*>(grid.add({"员工姓名", "Combo2", older ? Field::Editable : Field::PickOnly}));
    combo1_ = static_cast<QComboBox*>(grid.add({"登陆名称", "Combo1", Field::Editable}));
    combo1_->setMinimumContentsLength(12);
    password_ = static_cast<QLineEdit*>(grid.add(Field{"密码", "Text1(0)", Field::Text, nullptr, 10}.password()));
    // The description box is made for the older dialog alone, so load and save test the pointer
    // before they use it.
    if (older) description_ = static_cast<QLineEdit*>(grid.add({"描述", "Text1(1)"}));
    top->addLayout(head);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("SSTab1"));
    for (const char* tab : tabs) {
        auto* page = new QWidget(pages);
        auto* pageGrid = new QGridLayout(page);
        int n = 0;
        for (const Group& g : groups) {
            // Groups find their tab by its text, compared by content because equal literals may
            // have different addresses. A group whose tab text is not in the list would get no
            // boxes; rights without a box are kept through held_ when storing.
            if (std::strcmp(g.tab, tab) != 0) continue;
            auto* frame = new QGroupBox(QString::fromUtf8(g.caption), page);
            auto* cells = new QGridLayout(frame);
            int i = 0;
            for (const Box& b : g.boxes) {
                auto* c = new QCheckBox(QString::fromUtf8(b.caption), frame);
                c->setObjectName(QStringLiteral("Check1(%1)").arg(b.box));
                // A box without a right stays visible but cannot be ticked. The -1 stored beside
                // it keeps it out of rightsText.
                c->setEnabled(b.right.has_value());
                boxes_.push_back({c, b.right ? rightCode(*b.right) : -1});
                byNumber_.insert(b.box, c);
                // The hidden box has already been added to boxes_, so load still ticks it and
                // rightsText still reads it. Leaving before ++i means it takes no cell and makes
                // no gap in the grid.
                if (!older && b.right == kHiddenRight) {
                    c->hide();
                    continue;
                }
                // The counter covers the placed boxes, five to a row: the seventh, with i = 6,
                // goes to row 1, column 1.
                cells->addWidget(c, i / kBoxesPerRow, i % kBoxesPerRow);
                ++i;
            }
            // Groups stand two to a row: the fourth, with n = 3, goes to row 1, column 1.
            pageGrid->addWidget(frame, n / 2, n % 2);
            ++n;
        }
        // An empty row after the last group takes the spare height, so the groups stay together at
        // the top of the tab.
        pageGrid->setRowStretch(pageGrid->rowCount(), 1);
        pages->addTab(page, QString::fromUtf8(tab));
    }
    top->addWidget(pages);

    QPushButton* store = button(QStringLiteral("修改"), "Command2", this);
    QPushButton* quit = button(QStringLiteral("退出"), "Command4", this);
    top->addLayout(buttonRow({store, quit}));
    connect(store, &QPushButton::clicked, this, &RightsEditor::save);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where ZarvDBCall is a complete type, as the unique_ptr needs in order to delete
// it.
RightsEditor::~RightsEditor() = default;

// Creates the database object on first use and keeps it for the life of the dialog. Its result
// recordset is therefore shared by fill, find, load and save: take what is needed from it before
// the next statement runs. fill, for one, closes its rows before it calls load.
ZarvDBCall& RightsEditor::call() {
    if (!call_) call_ = std::make_unique<ZarvDBCall>();
    return *call_;
}

// A number without a box gives a null pointer.
QCheckBox* RightsEditor::Check1(int box) const { return byNumber_.value(box); }

// Builds the text stored in Powers. A right that has a box follows the box; a right that was held
// but has no box in this dialog is carried over from held_, so storing in one dialog does not take
// away what it cannot show. Rights 3 and 12 give ",3,,12,". Each code has commas of its own on
// both sides, so a search for ",1," or ",2," does not hit the 12.
QString RightsEditor::rightsText() const {
    QSet<int> held;
    QSet<int> governed;
    for (const auto& [box, right] : boxes_) {
        if (right < 0) continue;
        governed.insert(right);
        if (box->isChecked()) held.insert(right);
    }
    for (int r : held_)
        if (!governed.contains(r)) held.insert(r);
    QString out;
    // Going through the codes in ascending order gives the same text for the same rights, which
    // the unordered set alone would not.
    for (int r = 0; r < kRightCount; ++r)
        if (held.contains(r)) out += QStringLiteral(",%1,").arg(r);
    return out;
}

// Reads the employees into the two name boxes and then shows the one with the lowest id. It runs
// on opening and again after each successful save.
void RightsEditor::fill() {
    // Clearing and adding items can change the edit texts, and in the older dialog each such
    // change would start a lookup while these rows are still being read.
    loading_ = true;
    combo1_->clear();
    combo2_->clear();
    ZarvDBCall& c = call();
    QVariant first;
    try {
        c.ExecuteSql(QStringLiteral("SELECT EmployeeID, EmployeeName, UserN FROM Employee ORDER BY EmployeeID"));
        db::Recordset& rs = c.SqlResultRs();
        if (rs.isOpen()) {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (!first.isValid()) first = rs.value(QStringLiteral("EmployeeID"));
                // An employee without a login adds no blank row.
                const QString login = textOf(rs.value(QStringLiteral("UserN")));
                if (!login.trimmed().isEmpty()) combo1_->addItem(login);
                // The id travels with the name as item data, so two employees of the same name
                // remain separate entries for the picker.
                if (!rs.value(QStringLiteral("EmployeeName")).isNull())
                    combo2_->addItem(textOf(rs.value(QStringLiteral("EmployeeName"))), rs.value(QStringLiteral("EmployeeID")));
            }
            rs.close();
        }
    } catch (const std::exception& e) {
        // Cleared on this path too; otherwise one failed read would leave the older dialog
        // ignoring what is typed from then on.
        loading_ = false;
        reportError(this, e);
        return;
    }
    combo1_->setCurrentIndex(-1);
    combo2_->setCurrentIndex(combo2_->count() > 0 ? 0 : -1);
    loading_ = false;
    // An empty table leaves first invalid, and nothing is loaded. load sets and clears the flag
    // itself, so it is called after this method is done with it.
    if (first.isValid()) load(first);
}

// Returns the id of the employee whose column equals the text, or an invalid value when none
// matches or the query fails. The column name becomes part of the SQL, since a name cannot be
// bound as a parameter, so callers must pass a fixed column name; the typed text is bound. If
// several rows match, the lowest id wins.
QVariant RightsEditor::find(const char* column, const QString& text) {
    ZarvDBCall& c = call();
    QVariant id;
    try {
        c.ExecuteSql(
            QStringLiteral("SELECT EmployeeID FROM Employee WHERE %1 = ? ORDER BY EmployeeID").arg(QLatin1String(column)),
            {text});
        db::Recordset& rs = c.SqlResultRs();
        if (rs.isOpen() && !rs.eof()) id = rs.value(QStringLiteral("EmployeeID"));
        rs.close();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    return id;
}

// Shows one employee and remembers the state that save works from. When the read fails or the row
// is gone it returns false before touching a box, so the previous employee stays shown and
// current.
bool RightsEditor::load(const QVariant& id) {
    ZarvDBCall& c = call();
    try {
        c.ExecuteSql(QStringLiteral("SELECT EmployeeID, EmployeeName, UserN, Password, Powers, PMiaoShu FROM Employee "
                                    "WHERE EmployeeID = ?"),
                     {id});
    } catch (const std::exception& e) {
        reportError(this, e);
        return false;
    }
    db::Recordset& rs = c.SqlResultRs();
    if (!rs.isOpen() || rs.eof()) return false;
    // The edit texts set below would otherwise set off the older dialog's handlers and with them
    // another search and load.
    loading_ = true;
    // The id, the name and the held rights have to change together: save writes to this id,
    // compares the typed name with this name and carries over rights from this set.
    current_ = id;
    currentName_ = textOf(rs.value(QStringLiteral("EmployeeName")));
    combo1_->setEditText(textOf(rs.value(QStringLiteral("UserN"))));
    if (combo2_->isEditable()) combo2_->setEditText(currentName_);
    // The box tells whether a password is stored, not what it is: empty for none, the placeholder
    // for one.
    password_->setText(textOf(rs.value(QStringLiteral("Password"))).isEmpty() ? QString() : placeholder());
    if (description_) description_->setText(textOf(rs.value(QStringLiteral("PMiaoShu"))));
    // A right is held when its item stands anywhere in the text, as the login reads it.
    const QString text = textOf(rs.value(QStringLiteral("Powers")));
    held_.clear();
    // From ",3,,12," this takes 3 and 12. Codes from kRightCount upwards are not looked for, so
    // they are absent from the text that the next save writes.
    for (int r = 0; r < kRightCount; ++r)
        if (text.contains(QStringLiteral(",%1,").arg(r), Qt::CaseInsensitive)) held_.insert(r);
    // Boxes of rights that are not held, and boxes without a right, are unticked, so nothing
    // remains from the employee shown before.
    for (const auto& [box, right] : boxes_) box->setChecked(right >= 0 && held_.contains(right));
    rs.close();
    loading_ = false;
    return true;
}

// Writes the shown state to the employee in current_. The tests that need no database come first,
// then the connection, then the search for the login name, and last the row itself. Each refusal
// returns before anything is written and leaves the boxes as they are.
void RightsEditor::save() {
    if (!context_.allows(Right::RightsSetup, this)) return;
    // The placeholder counts as filled, so this stops an employee who has no password yet, or
    // whose box was cleared.
    if (password_->text().isEmpty()) {
        ui::info(this, QStringLiteral("密码不能为空"));
        password_->setFocus();
        return;
    }
    if (!current_.isValid()) return;
    // The older editor names its employee by typing: it stores only the one it shows.
    if (combo2_->isEditable() && combo2_->currentText() != currentName_) {
        // A typed name that find does not match leaves the previous employee loaded. Without this
        // stop the store would go to that person while the box shows another name.
        ui::info(this, QStringLiteral("没有名为“%1”的职员").arg(combo2_->currentText()));
        combo2_->setFocus();
        return;
    }
    const QString user = combo1_->currentText();
    ZarvDBCall& c = call();
    if (!connectedForSave(this, c)) return;
    // A login name is one account's: another account's name is refused.
    if (!user.trimmed().isEmpty()) {
        // A blank login name skips the search, so any number of employees can be without a login.
        bool taken = false;
        try {
            // Case and trailing blanks do not count: if another employee has ADMIN, then admin is
            // refused. The employee's own row is left out, so an unchanged name passes.
            c.ExecuteSql(QStringLiteral("SELECT EmployeeID FROM Employee WHERE UPPER(RTRIM(UserN)) = UPPER(RTRIM(?)) "
                                        "AND EmployeeID <> ?"),
                         {user, current_});
            taken = c.SqlResultRs().isOpen() && !c.SqlResultRs().eof();
            c.SqlResultRs().close();
        } catch (const std::exception& e) {
            reportError(this, e);
            return;
        }
        if (taken) {
            ui::info(this, QStringLiteral("登陆名称“%1”已被其他用户使用").arg(user));
            combo1_->setFocus();
            return;
        }
    }
    try {
        c.ExecuteSql(QStringLiteral("SELECT EmployeeID, UserN, Password, Powers, PMiaoShu FROM Employee WHERE EmployeeID = ?"),
                     {current_});
        db::Recordset& rs = c.SqlResultRs();
        // The employee may have been deleted since being shown; then there is no row to change,
        // and the user is told so.
        if (!rs.isOpen() || rs.eof()) {
            rs.close();
            ui::error(this, QStringLiteral("该职员已不存在，未能修改。"));
            return;
        }
        rs.setValue(QStringLiteral("UserN"), user);
        rs.setValue(QStringLiteral("Powers"), rightsText());
        // The password column is set when the box no longer holds the placeholder, and what goes
        // into it is the hash of the typed text.
        if (password_->text() != placeholder()) rs.setValue(QStringLiteral("Password"), hashPassword(password_->text()));
        // The dialog without a description box leaves the stored description alone.
        if (description_) rs.setValue(QStringLiteral("PMiaoShu"), description_->text());
        rs.update();
        rs.close();
    } catch (const std::exception& e) {
        // An exception can leave the recordset open, and the next statement uses the same object,
        // so it is closed before the error is shown.
        c.SqlResultRs().close();
        reportError(this, e);
        return;
    }
    // The login name may have changed, so both lists are read again. This also moves the display
    // to the first employee, whoever was just stored.
    fill();
    ui::info(this, QStringLiteral("操作完成"));
}

namespace {

// Turns the program's table of rights into boxes. The code serves both as box number and as right,
// so Check1(n) is the box of right n; in the older table the two are separate.
std::vector<RightsEditor::Group> mainGroups() {
    std::vector<RightsEditor::Group> out;
    for (const RightGroup& g : rightGroups()) {
        RightsEditor::Group group{g.tab, g.caption, {}};
        for (const auto& [code, caption] : g.rights) group.boxes.push_back({code, static_cast<Right>(code), caption});
        out.push_back(std::move(group));
    }
    return out;
}

using G = RightsEditor::Group;
using R = Right;
// The boxes of the older dialog as box number, right and caption: box 104 stands for R::Extend,
// while box 119 has no right and is drawn disabled. The numbers follow no order but must be
// unique, since Check1 and rightOf look boxes up by them. The first text of a group must equal an
// entry of kOlderTabs. The table is built once and shared by the constructor and rightOf.
const std::vector<G>& olderGroups() {
    static const std::vector<G> t = {
        {"基础信息", "客户信息",
         {{0, R::CustomerView, "查看"}, {1, R::CustomerModify, "修改"}, {2, R::CustomerReport, "报表"},
          {3, R::CustomerDelete, "删除"}, {80, R::CustomerAdd, "添加"}}},
        {"基础信息", "车辆信息",
         {{4, R::VehicleView, "查看"}, {5, R::VehicleModify, "修改"}, {6, R::VehicleReport, "报表"},
          {7, R::VehicleDelete, "删除"}, {81, R::VehicleAdd, "添加"}}},
        {"基础信息", "员工信息",
         {{8, R::EmployeeView, "查看"}, {9, R::EmployeeModify, "修改"}, {10, R::EmployeeReport, "报表"},
          {11, R::EmployeeDelete, "删除"}, {82, R::EmployeeAdd, "添加"}}},
        {"基础信息", "服务网络",
         {{66, R::ShopReport, "报表"}, {67, R::ShopDelete, "删除"}, {68, R::ShopView, "查看"}, {69, R::ShopModify, "修改"},
          {70, R::ShopAdd, "添加"}}},
        {"基础信息", "汽车销售商",
         {{84, R::SellerAdd, "添加"}, {85, R::SellerView, "查看"}, {86, R::SellerModify, "修改"}, {87, R::SellerReport, "报表"},
          {88, R::SellerDelete, "删除"}}},
        {"基础信息", "汽修厂",
         {{89, R::RepairShopDelete, "删除"}, {90, R::RepairShopReport, "报表"}, {91, R::RepairShopModify, "修改"},
          {92, R::RepairShopView, "查看"}, {93, R::RepairShopAdd, "添加"}}},
        {"基础信息", "保险公司",
         {{94, R::InsurerDelete, "删除"}, {95, R::InsurerReport, "报表"}, {96, R::InsurerModify, "修改"},
          {97, R::InsurerView, "查看"}, {98, R::InsurerAdd, "添加"}}},
        {"基础信息", "部件销售商",
         {{99, R::DealerAdd, "添加"}, {100, R::DealerView, "查看"}, {101, R::DealerModify, "修改"},
          {102, R::DealerReport, "报表"}, {103, R::DealerDelete, "删除"}}},
        {"基础信息", "借调车辆",
         {{146, kNone, "添加"}, {147, kNone, "查看"}, {148, kNone, "修改"}, {149, kNone, "报表"}, {150, kNone, "结束"}}},
        {"业务信息", "租车纪录",
         {{16, R::SettledView, "查看"}, {17, R::SettledModify, "修改"}, {18, R::SettledReport, "报表"},
          {19, R::SettledDelete, "删除"}}},
        {"业务信息", "在租车辆",
         {{20, R::OnHireView, "查看"}, {21, R::OnHireModify, "修改"}, {22, R::OnHireReport, "报表"}, {119, kNone, "询问"}}},
        {"业务信息", "业务受理",
         {{23, R::Rent, "租车"}, {104, R::Extend, "续租"}, {105, R::Return, "还车"}, {113, R::Reserve, "预定"}}},
        {"业务信息", "业务设置",
         {{65, R::VehicleTransfer, "车辆移库"}, {71, R::OperatingAnalysis, "运营分析"}, {72, R::DriverFee, "司机费用调整"},
          {79, R::VehicleTypes, "车辆类型维护"}, {106, R::EmployeeStatus, "员工状态设置"},
          {107, R::VehicleFees, "车辆费用调整"}, {114, R::RightsSetup, "权限设置"}, {122, R::Backup, "备份与还原"},
          {151, R::Points, "积分管理"}}},
        {"业务信息", "预定车辆",
         {{108, R::ReservationView, "查看"}, {109, R::ReservationModify, "修改"}, {110, R::ReservationReport, "报表"},
          {111, R::ReservationConfirm, "生效"}, {112, R::ReservationCancel, "取消"}}},
        {"业务信息", "移库信息",
         {{115, R::TransferView, "查看"}, {116, R::TransferReport, "报表"}, {117, R::TransferComplete, "完成"},
          {118, R::TransferCancel, "取消"}, {120, R::TransferDelete, "删除"}}},
        {"车辆管理", "加油纪录",
         {{24, R::RefuelView, "查看"}, {25, R::RefuelModify, "修改"}, {26, R::RefuelReport, "报表"},
          {27, R::RefuelDelete, "删除"}, {78, R::RefuelAdd, "添加"}}},
        {"车辆管理", "维修纪录",
         {{28, R::RepairView, "查看"}, {29, R::RepairModify, "修改"}, {30, R::RepairReport, "报表"},
          {31, R::RepairDelete, "删除"}, {77, R::RepairAdd, "添加"}}},
        {"车辆管理", "保险纪录",
         {{32, R::PolicyView, "查看"}, {33, R::PolicyModify, "修改"}, {34, R::PolicyReport, "报表"},
          {35, R::PolicyDelete, "删除"}, {76, R::PolicyAdd, "添加"}}},
        {"车辆管理", "其他费用",
         {{36, R::OtherFeeView, "查看"}, {37, R::OtherFeeModify, "修改"}, {38, R::OtherFeeReport, "报表"},
          {39, R::OtherFeeDelete, "删除"}, {75, R::OtherFeeAdd, "添加"}}},
        // Accidents and violations are two areas with rights of their own: one box cannot stand for both.
        {"车辆管理", "违章事故",
         {{40, kNone, "查看"}, {41, kNone, "修改"}, {42, kNone, "报表"}, {43, kNone, "删除"}, {74, kNone, "添加"}}},
        {"车辆管理", "零部件领用",
         {{44, kNone, "查看"}, {45, kNone, "修改"}, {46, kNone, "报表"}, {47, kNone, "删除"}, {73, kNone, "添加"}}},
        // One right (系统提醒) governs every reminder: a box for one of them would grant all.
        {"车辆管理", "提示功能",
         {{152, kNone, "年审提示"}, {153, kNone, "保养提示"}, {154, kNone, "客户提示"}, {158, kNone, "养路费提示"},
          {159, kNone, "驾驶证提示"}, {160, kNone, "运管费提示"}, {161, kNone, "保险到期提示"},
          {162, kNone, "道路运输证提示"}, {163, kNone, "二级维护"}, {164, kNone, "违章信息"}, {165, kNone, "按车牌提示"},
          {166, kNone, "付款提示"}}},
        {"客户管理", "救援管理",
         {{123, R::RescueAdd, "添加"}, {124, R::RescueDelete, "删除"}, {125, R::RescueReport, "导出"},
          {126, R::RescueModify, "修改"}, {127, R::RescueView, "查看"}}},
        {"客户管理", "投诉管理",
         {{128, R::ComplaintAdd, "添加"}, {129, R::ComplaintDelete, "删除"}, {130, R::ComplaintReport, "导出"},
          {131, R::ComplaintModify, "修改"}, {132, R::ComplaintView, "查看"}}},
        {"客户管理", "附加功能", {{155, kNone, "带车求职"}, {156, kNone, "新手陪驾"}, {157, kNone, "旧车信息"}}},
        {"客户管理", "附加功能", {{167, kNone, "付款记录"}, {168, kNone, "退押金"}}},
        {"风险控制", "欠费信息",
         {{134, kNone, "导出"}, {135, R::ArrearsReport, "报表"}, {136, R::ArrearsModify, "修改"},
          {137, R::ArrearsView, "查看"}}},
        {"风险控制", "黑名单",
         {{138, R::BlacklistAdd, "添加"}, {139, R::BlacklistRelease, "解除"}, {140, R::BlacklistReport, "报表"},
          {141, R::BlacklistModify, "修改"}, {142, R::BlacklistView, "查看"}}},
        {"风险控制", "不良记录信息", {{133, kNone, "查看"}, {143, kNone, "修改"}, {144, kNone, "删除"}, {145, kNone, "报表"}}},
        {"报表", "基础信息",
         {{48, kNone, "客户信息"}, {49, kNone, "车辆信息"}, {50, kNone, "服务网络"}, {51, kNone, "职员信息"},
          {52, kNone, "维修厂信息"}, {53, kNone, "销售商信息"}, {54, kNone, "保险公司信息"}, {55, kNone, "零件商信息"},
          {56, kNone, "库存信息"}}},
        {"报表", "业务信息", {{57, kNone, "租赁记录信息"}, {58, kNone, "在租车辆信息"}, {121, kNone, "预定车辆信息"}}},
        {"报表", "车辆管理",
         {{59, kNone, "维修记录信息"}, {60, kNone, "加油纪录信息"}, {61, kNone, "保险记录信息"}, {62, kNone, "其他费用信息"},
          {63, kNone, "事故违章信息"}, {64, kNone, "零部件领用信息"}}},
    };
    return t;
}

}  // namespace

frmPower1::frmPower1(const WindowContext& context) : RightsEditor(context, "frmPower1", rightTabs(), mainGroups(), false) {
    // activated reports a choice made by the user and not an index set by code, so fill can select
    // the first name without starting a load.
    connect(combo2_, &QComboBox::activated, this, &frmPower1::pickEmployee);
    fill();
}

void frmPower1::pickEmployee(int index) {
    // The item data is the EmployeeID that fill attached to the name.
    if (index >= 0 && index < combo2_->count()) load(combo2_->itemData(index));
}

frmPower::frmPower(const WindowContext& context) : RightsEditor(context, "frmPower", kOlderTabs, olderGroups(), true) {
    // Each change of either box looks the employee up: by login name or by name.
    connect(combo1_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // Without this test a load would start further lookups. Say an employee is found by login:
        // load puts the name into the other box, whose handler would search by name and might load
        // a namesake with a lower id.
        if (loading_) return;
        if (const QVariant id = find("UserN", t); id.isValid()) load(id);
    });
    connect(combo2_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (loading_) return;
        // The search runs at each change of the text, so while a name is being typed the first
        // exact match is loaded; a text without a match changes nothing.
        if (const QVariant id = find("EmployeeName", t); id.isValid()) load(id);
    });
    // Runs after the handlers are connected, so it relies on loading_ to keep them quiet.
    fill();
}

// Gives the right code behind an older box number. The result is -1 both for a box without a right
// and for a number that is not in the table.
int frmPower::rightOf(int box) {
    for (const G& g : olderGroups())
        for (const Box& b : g.boxes)
            if (b.box == box) return b.right ? rightCode(*b.right) : -1;
    return -1;
}

ZARV_WINDOWS(power) {
    windows.add<frmPower1>("frmPower1");
    windows.add<frmPower>("frmPower");
}

}  // namespace zarv::app
