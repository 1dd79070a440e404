/*
 * Builds the older customer forms from tables of field rows, checks what is entered and, for
 * DlgModifyCustomer, hands the values back to the caller. TableForm makes a control for each row,
 * and the row's name is the key by which reading, filling and checking find it later. The two
 * forms with a context load their customer at the end of the constructor and, once the checks
 * pass, refill the page and close. DlgModifyCustomer moves a CustomerFields through put, exec and
 * entries, and ok_flag_ decides whether the entries count. The checks stop at the first failure,
 * so their order matters.
 */
#include "app/customers/RetiredForms.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/Form.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

// The items of the customer type box in all three forms. A stored type outside them can still be
// shown, because setText adds it to a pick-only box and writes it directly into an editable one.
const QStringList kOldTypes = {QStringLiteral("临时"), QStringLiteral("会员")};

using F = FormField;

// Rate checks of the older forms, with their own wording of the upper bound.
void rateChecks(std::vector<FieldCheck>& out, QLineEdit* e, const QString& above) {
    out.push_back({e, [e] { return e->text().isEmpty(); }, QStringLiteral("折扣率不能为空")});
    out.push_back({e, [e] { return !isNumeric(e->text()); }, QStringLiteral("折扣率应为数字")});
    // The bounds themselves are allowed: 1 and 0 pass, 1.2 fails here with the caller's wording,
    // and -0.1 fails the next check.
    out.push_back({e, [e] { return e->text().trimmed().toDouble() > 1; }, above});
    out.push_back({e, [e] { return e->text().trimmed().toDouble() < 0; }, QStringLiteral("折扣率不能小于0")});
}

// Shows one message at a time: the first failing check ends the run, and the later ones are not
// evaluated. The order of the list is therefore the order in which the clerk is led through the
// form.
bool runChecks(QWidget* parent, const std::vector<FieldCheck>& checks) {
    for (const FieldCheck& c : checks) {
        if (!c.fails()) continue;
        ui::info(parent, c.message);
        // A check may come without a field, as the one for the customer number in frmCusDepMod
        // does; then only the message is shown and the focus stays where it was.
        if (c.field) c.field->setFocus();
        return false;
    }
    return true;
}

}  // namespace

// Queries the database on each call. The forms call it while they build their field tables, before
// any control exists, and the names become the items of the Combo3 box.
QStringList employeeNames() {
    ZarvDBCall call;
    QStringList out;
    for (const Employee& e : call.ShowEmployee()) out << e.getEmployeeName().toString();
    return out;
}

// The empty test comes before trimming, so a text of spaces is not taken as empty; trimmed, it
// matches no format and is refused.
bool isDateText(const QString& text) {
    if (text.isEmpty()) return true;
    const QString t = text.trimmed();
    // The whole text has to match one format and name a day that exists: 2024-2-3, 2024/2/3 and
    // 2024.2.3 pass, 2024/2/30 does not. A date with a time, such as 2024-02-03 08:30:00, passes
    // by the last format only.
    for (const char* f : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "yyyy-MM-dd HH:mm:ss"})
        if (QDateTime::fromString(t, QString::fromLatin1(f)).isValid()) return true;
    return false;
}

TableForm::TableForm(QWidget* parent, const char* name, const QString& caption, const std::vector<FormField>& fields,
                     const char* okName, const char* cancelName)
    : QDialog(parent), fields_(fields) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    top_ = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(grid, 2);
    // Rows are laid out in the order of the table, so moving a row moves its field on the form.
    // The object name set from the row has to be unique within the form, because all later access
    // goes by it.
    for (const FormField& f : fields) {
        const QString c = QString::fromUtf8(f.caption);
        switch (f.kind) {
            case F::Text:
                g.text(c, f.name, f.maxLength);
                break;
            case F::Editable:
                g.combo(c, f.name, f.items, true);
                break;
            case F::PickOnly:
                g.combo(c, f.name, f.items, false);
                break;
            // A hidden row takes no cell in the grid. Its line edit is still a child of the
            // dialog, so field, text and setText reach it by name, which is how picture paths are
            // carried.
            case F::Hidden: {
                auto* e = new QLineEdit(this);
                e->setObjectName(QString::fromLatin1(f.name));
                e->hide();
                break;
            }
        }
    }
    top_->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = button(QStringLiteral("确定"), okName);
    QPushButton* cancel = button(QStringLiteral("取消"), cancelName);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    top_->addLayout(buttons);
    // Only the cancel button is connected here. ok_ is left to the derived class, which connects
    // it to its own checks; a form that omits this has a confirm button without effect.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The lookup also goes by type, so the name of a combo box gives null here and the name of a line
// edit gives null in box. text and setText tell the two kinds apart this way.
QLineEdit* TableForm::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* TableForm::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }

// Callers need not know the kind of control. The name has to be one of the form's rows, because a
// name that is no combo box is taken to be a line edit.
QString TableForm::text(const char* name) const {
    if (QComboBox* c = box(name)) return c->currentText();
    return field(name)->text();
}

// An editable box takes any text without changing its items. A pick-only box can show nothing but
// an item, so there the value is selected, and added first if needed: with two items, an unknown
// third value is appended and becomes index 2.
void TableForm::setText(const char* name, const QString& value) {
    if (QComboBox* c = box(name)) {
        if (c->isEditable()) {
            c->setEditText(value);
            return;
        }
        // A pick-only box shows a stored value outside its items as it is.
        if (!value.isEmpty() && c->findText(value) < 0) c->addItem(value);
        // Index -1 leaves nothing chosen for an empty value, so currentText is empty and the
        // checks for a missing entry catch it.
        c->setCurrentIndex(value.isEmpty() ? -1 : c->findText(value));
        return;
    }
    field(name)->setText(value);
}

// Rows without a property are skipped and keep their text. Hidden rows are filled too, which
// brings the stored picture paths into the form.
void TableForm::fillFrom(const Record& r) {
    for (const FormField& f : fields_)
        if (f.property) setText(f.name, r.text(QString::fromLatin1(f.property)));
}

// Only the path is kept in the form, not the picture itself. An empty result from the file dialog
// leaves the earlier path as it was.
void TableForm::choosePicture(const char* pathField) {
    const QString path = ui::openFile(this, QStringLiteral("Data File Name:"),
                                      QStringLiteral("图像文件 (*.Jpg *.jpg *.jpeg);;All Files (*)"));
    if (!path.isEmpty()) field(pathField)->setText(path);
}

// One index joins a caption, a button name and a path field, so both arrays passed in have to
// follow the order of the captions here. In frmCusDepMod index 3 leads from Command6 to Text25.
void TableForm::addPictureButtons(const char* const names[4], const char* const paths[4]) {
    auto* row = new QHBoxLayout;
    const char* captions[4] = {"户口本图片", "身份证图片", "驾驶证图片", "客户照片"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(QString::fromUtf8(captions[i]), names[i]);
        // The lambda runs long after this method has returned, so it holds the pointer to the name
        // itself and not the array parameter. The name has to outlive the form, as the string
        // literals passed by the forms do.
        const char* path = paths[i];
        connect(b, &QPushButton::clicked, this, [this, path] { choosePicture(path); });
        row->addWidget(b);
    }
    // Position 1 lies between the field grid at 0 and the row with ok_ and cancel. This works only
    // after the base constructor has filled top_.
    top_->insertLayout(1, row);
}

// --- frmCusDepMod ------------------------------------------------------------------------------------

frmCusDepMod::frmCusDepMod(const WindowContext& context)
    : TableForm(context.parent, "frmCusDepMod", QStringLiteral("修改"),
                {{"客户编号", "Text10", F::Text, 8, "CustomerNumber"},
                 {"客户名称", "Text1", F::Text, 50, "CustomerName"},
                 {"负责人", "Text2", F::Text, 15, "Delegate"},
                 {"地址", "Text3", F::Text, 50, "Address"},
                 {"邮编", "Text4", F::Text, 15, "PostID"},
                 {"电子邮件", "Text7", F::Text, 20, "Email"},
                 {"手机", "Text5", F::Text, 15, "Phone"},
                 {"电话", "Text6", F::Text, 15, "Fax"},
                 {"折扣率", "Text11", F::Text, 0, "Discount"},
                 {"联系人", "Text8", F::Text, 15, "Contract"},
                 {"性别", "Combo4", F::Editable, 0, "Sex", kSexes},
                 {"年龄", "Text24", F::Text, 3, "Age"},
                 {"客户类型", "Combo1", F::PickOnly, 0, "CType", kOldTypes},
                 {"状态", "Combo2", F::PickOnly, 0, "Status", kStatuses},
                 {"审核人", "Combo3", F::PickOnly, 0, "ShenHe", employeeNames()},
                 {"账户金额(元)", "Text12", F::Text, 9, "Account"},
                 {"累计公里数", "Text17", F::Text, 0, "LJGLS"},
                 {"积分总数", "Text18", F::Text, 0, "JF"},
                 {"结婚纪念日", "Text19", F::Text, 0, "MDate"},
                 {"生日", "Text20", F::Text, 0, "BDate"},
                 {"担保人姓名", "Text16", F::Text, 10, "DBRName"},
                 {"担保人身份证号", "Text15", F::Text, 25, "DBRSFZ"},
                 {"担保人手机", "Text13", F::Text, 15, "DBRMP"},
                 {"担保人住宅电话", "Text14", F::Text, 15, "DBRPhone"},
                 {"备注", "Text9", F::Text, 100, "Descriptio"},
                 {"", "Text21", F::Hidden, 0, "Image1"},
                 {"", "Text22", F::Hidden, 0, "Image2"},
                 {"", "Text23", F::Hidden, 0, "Image3"},
                 {"", "Text25", F::Hidden, 0, "Image4"}},
                "Command1", "Command2"),
      context_(context) {
    static const char* const names[4] = {"Command3", "Command4", "Command5", "Command6"};
    // The jump from Text23 to Text25 is intended by the table above, where Text24 is the age
    // field.
    static const char* const paths[4] = {"Text21", "Text22", "Text23", "Text25"};
    addPictureButtons(names, paths);
    // The number is shown but cannot be changed, which is also why its check in save names no
    // field to focus.
    field("Text10")->setEnabled(false);
    field("Text12")->setAlignment(Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &frmCusDepMod::save);
    const int id = context.id();
    // Runs after the controls are built, because fillFrom writes to them by name. If no row comes
    // back or the query fails, the fields stay empty, and save then refuses at its first check,
    // the missing customer number.
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerDepByID(id)) fillFrom(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCusDepMod::save() {
    // Each helper returns a closure that reads its control when the check runs, not when the list
    // is built. The name is captured as a pointer, which the string literals below allow.
    auto empty = [this](const char* n) { return [this, n] { return text(n).isEmpty(); }; };
    auto notNumber = [this](const char* n) { return [this, n] { return !isNumeric(text(n)); }; };
    auto notDate = [this](const char* n) { return [this, n] { return !isDateText(text(n)); }; };
    // For one field the empty check stands before the number check, so that a missing entry gets
    // its own message. Text6 is optional: left empty it passes, otherwise it has to be a number.
    std::vector<FieldCheck> checks = {
        {nullptr, empty("Text10"), QStringLiteral("客户编号不能为空")},
        {field("Text1"), empty("Text1"), QStringLiteral("客户名称不能为空")},
        {field("Text2"), empty("Text2"), QStringLiteral("负责人不能为空")},
        {field("Text3"), empty("Text3"), QStringLiteral("客户地址不能为空")},
        {field("Text4"), empty("Text4"), QStringLiteral("邮编不能为空")},
        {field("Text4"), notNumber("Text4"), QStringLiteral("邮编应为数字")},
        {field("Text6"), [this] { return !text("Text6").isEmpty() && !isNumeric(text("Text6")); },
         QStringLiteral("传真应为数字")},
        {field("Text5"), empty("Text5"), QStringLiteral("客户电话不能为空")},
        {field("Text5"), notNumber("Text5"), QStringLiteral("电话应为数字")},
        {field("Text8"), empty("Text8"), QStringLiteral("联系人不能为空")},
        {box("Combo4"), empty("Combo4"), QStringLiteral("性别不能为空")},
    };
    // Appended between the two parts of the list, so the rate is checked after the contact entries
    // and before the type, status and amount.
    rateChecks(checks, field("Text11"), QStringLiteral("折扣率不能不能大于1"));
    // The two date fields may be left empty, since isDateText accepts an empty text.
    checks.insert(checks.end(), {
        {box("Combo1"), empty("Combo1"), QStringLiteral("客户类型不能为空")},
        {box("Combo2"), empty("Combo2"), QStringLiteral("状态不能为空")},
        {box("Combo3"), empty("Combo3"), QStringLiteral("审核人不能为空")},
        {field("Text12"), notNumber("Text12"), QStringLiteral("类型错误")},
        {field("Text19"), notDate("Text19"), QStringLiteral("类型错误")},
        {field("Text20"), notDate("Text20"), QStringLiteral("类型错误")},
    });
    // A failure returns before the page is refilled or the form closed, so the clerk keeps the
    // entries and can correct them.
    if (!runChecks(this, checks)) return;
    // This form writes nothing: the page is refilled and the form closes.
    context_.refill();
    accept();
}

// --- frmCusEnpMod ------------------------------------------------------------------------------------

frmCusEnpMod::frmCusEnpMod(const WindowContext& context)
    : TableForm(context.parent, "frmCusEnpMod", QStringLiteral("修改"),
                {{"客户编号", "Text13", F::Text, 8, "CustomerNumber"},
                 {"客户名称", "Text1", F::Text, 50, "CustomerName"},
                 {"法人代表", "Text2", F::Text, 15, "Delegate"},
                 {"地址", "Text3", F::Text, 50, "Address"},
                 {"手机", "Text5", F::Text, 15, "Phone"},
                 {"邮编", "Text4", F::Text, 10, "PostID"},
                 {"电话", "Text6", F::Text, 15, "Fax"},
                 {"电子邮件", "Text7", F::Text, 20, "Email"},
                 {"机构代码", "Text10", F::Text, 20, "Charter"},
                 {"开户银行", "Text11", F::Text, 50, "MyBank"},
                 {"帐号", "Text12", F::Text, 50, "BankNumber"},
                 {"经办人", "Text8", F::Text, 15, "Contract"},
                 {"折扣率", "Text14", F::Text, 0, "Discount"},
                 {"性别", "Combo4", F::Editable, 0, "Sex", kSexes},
                 {"年龄", "Text24", F::Text, 3, "Age"},
                 {"客户类型", "Combo1", F::PickOnly, 0, "CType", kOldTypes},
                 {"状态", "Combo2", F::PickOnly, 0, "Status", kStatuses},
                 {"审核人", "Combo3", F::PickOnly, 0, "ShenHe", employeeNames()},
                 {"账户金额(元)", "Text15", F::Text, 9, "Account"},
                 {"累计公里数", "Text20", F::Text, 0, "LJGLS"},
                 {"积分总数", "Text21", F::Text, 0, "JF"},
                 {"结婚纪念日", "Text22", F::Text, 0, "MDate"},
                 {"生日", "Text23", F::Text, 0, "BDate"},
                 {"担保人姓名", "Text19", F::Text, 10, "DBRName"},
                 {"担保人身份证号", "Text18", F::Text, 25, "DBRSFZ"},
                 {"担保人手机", "Text16", F::Text, 15, "DBRMP"},
                 {"担保人住宅电话", "Text17", F::Text, 15, "DBRPhone"},
                 {"备注", "Text9", F::Text, 100, "Descriptio"},
                 {"", "Text25", F::Hidden, 0, "Image1"},
                 {"", "Text26", F::Hidden, 0, "Image2"},
                 {"", "Text27", F::Hidden, 0, "Image3"},
                 {"", "Text28", F::Hidden, 0, "Image4"}},
                "Command1", "Command2"),
      context_(context) {
    static const char* const names[4] = {"Command3", "Command4", "Command5", "Command6"};
    // Field names hold for one form only: here Text21 to Text23 are the points and the two dates,
    // while in frmCusDepMod the same names hold picture paths. The arrays cannot be shared between
    // the forms.
    static const char* const paths[4] = {"Text25", "Text26", "Text27", "Text28"};
    addPictureButtons(names, paths);
    field("Text13")->setEnabled(false);
    // A starting value, set before the load: fillFrom overwrites it with the stored amount, so it
    // remains only when no customer was loaded.
    field("Text15")->setText(QStringLiteral("0.00"));
    connect(ok_, &QPushButton::clicked, this, &frmCusEnpMod::save);
    const int id = context.id();
    // The same order as in frmCusDepMod, with a query of its own. Without a loaded customer the
    // disabled number field stays empty, and save refuses.
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerEnpByID(id)) fillFrom(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCusEnpMod::save() {
    auto empty = [this](const char* n) { return [this, n] { return text(n).isEmpty(); }; };
    auto notNumber = [this](const char* n) { return [this, n] { return !isNumeric(text(n)); }; };
    auto notDate = [this](const char* n) { return [this, n] { return !isDateText(text(n)); }; };
    // Unlike frmCusDepMod this form also requires the entries in Text10, Text11 and Text12. The
    // optional Text6 is tested only when something is entered.
    std::vector<FieldCheck> checks = {
        {field("Text13"), empty("Text13"), QStringLiteral("客户编号不能为空")},
        {field("Text1"), empty("Text1"), QStringLiteral("客户名称不能为空")},
        {field("Text2"), empty("Text2"), QStringLiteral("法人代表不能为空")},
        {field("Text3"), empty("Text3"), QStringLiteral("客户地址不能为空")},
        {field("Text5"), empty("Text5"), QStringLiteral("电话不能为空")},
        {field("Text5"), notNumber("Text5"), QStringLiteral("电话应为数字")},
        {field("Text4"), empty("Text4"), QStringLiteral("邮编不能为空")},
        {field("Text4"), notNumber("Text4"), QStringLiteral("邮编应为数字")},
        {field("Text6"), [this] { return !text("Text6").isEmpty() && !isNumeric(text("Text6")); },
         QStringLiteral("传真应为数字")},
        {field("Text10"), empty("Text10"), QStringLiteral("机构代码不能为空")},
        {field("Text11"), empty("Text11"), QStringLiteral("开户银行不能为空")},
        {field("Text12"), empty("Text12"), QStringLiteral("账号不能为空")},
        {field("Text8"), empty("Text8"), QStringLiteral("联系人不能为空")},
        {box("Combo4"), empty("Combo4"), QStringLiteral("性别不能为空")},
    };
    // The wording of the upper bound is this form's own; the limits are those in rateChecks.
    rateChecks(checks, field("Text14"), QStringLiteral("折扣率不能大于1"));
    checks.insert(checks.end(), {
        {box("Combo1"), empty("Combo1"), QStringLiteral("客户类型不能为空")},
        {box("Combo2"), empty("Combo2"), QStringLiteral("状态不能为空")},
        {box("Combo3"), empty("Combo3"), QStringLiteral("审核人不能为空")},
        {field("Text15"), notNumber("Text15"), QStringLiteral("类型错误")},
        {field("Text22"), notDate("Text22"), QStringLiteral("类型错误")},
        {field("Text23"), notDate("Text23"), QStringLiteral("类型错误")},
    });
    // Only a form whose checks all passed refills the page and closes; otherwise nothing changes
    // but the focus.
    if (!runChecks(this, checks)) return;
    context_.refill();
    accept();
}

// --- DlgModifyCustomer -------------------------------------------------------------------------------

DlgModifyCustomer::DlgModifyCustomer(QWidget* parent)
    : TableForm(parent, "DlgModifyCustomer", QStringLiteral("修改"),
                {{"客户编号", "Text3", F::Text, 9, nullptr},
                 {"客户姓名", "txtCustomerName", F::Text, 15, nullptr},
                 {"住址", "txtAddress", F::Text, 50, nullptr},
                 {"性别", "Combo4", F::Editable, 0, nullptr, kSexes},
                 {"年龄", "Text6", F::Text, 3, nullptr},
                 {"手机", "txtPhone", F::Text, 15, nullptr},
                 {"住宅电话", "Text5", F::Text, 15, nullptr},
                 {"身份证号", "txtCard", F::Text, 25, nullptr},
                 {"电子邮件", "txtEmail", F::Text, 20, nullptr},
                 {"客户类型", "Combo1", F::Editable, 0, nullptr, kOldTypes},
                 {"驾驶证号", "txtLicence", F::Text, 20, nullptr},
                 {"折扣率", "txtLoginName", F::Text, 0, nullptr},
                 {"状态", "Combo2", F::Editable, 0, nullptr, kStatuses},
                 {"账户金额(元)", "Text4", F::Text, 9, nullptr},
                 {"审核人", "Combo3", F::Editable, 0, nullptr, employeeNames()},
                 {"累计公里数", "Text11", F::Text, 0, nullptr},
                 {"积分总数", "Text12", F::Text, 0, nullptr},
                 {"结婚纪念日", "Text13", F::Text, 0, nullptr},
                 {"生日", "Text14", F::Text, 0, nullptr},
                 {"担保人姓名", "Text7", F::Text, 10, nullptr},
                 {"担保人身份证号", "Text8", F::Text, 25, nullptr},
                 {"担保人手机", "Text10", F::Text, 15, nullptr},
                 {"担保人住宅电话", "Text9", F::Text, 15, nullptr},
                 {"备注", "Text1", F::Text, 100, nullptr},
                 {"", "Text2", F::Hidden, 0, nullptr},
                 {"", "Text15", F::Hidden, 0, nullptr},
                 {"", "Text16", F::Hidden, 0, nullptr},
                 {"", "Text17", F::Hidden, 0, nullptr},
                 {"", "Text18", F::Hidden, 0, nullptr}},
                "cmdOK", "cmdCancel") {
    static const char* const names[4] = {"Command1", "Command2", "Command3", "Command4"};
    // The hidden Text2 has no picture button and is missing here on purpose of its role: it
    // carries MyType, not a path.
    static const char* const paths[4] = {"Text15", "Text16", "Text17", "Text18"};
    addPictureButtons(names, paths);
    // These two are for display. setText and text still work on a disabled field, so entries hands
    // the values back to the caller as put set them.
    field("Text11")->setEnabled(false);
    field("Text12")->setEnabled(false);
    // Without tracking, mouseMoveEvent would arrive only while a mouse button is held down.
    setMouseTracking(true);
    connect(ok_, &QPushButton::clicked, this, &DlgModifyCustomer::confirmEntries);
}

// Ties each member of CustomerFields to its control, since this form's rows name no property and
// fillFrom would skip them. entries holds the same pairs in the other direction, so a new field
// has to be added in both. The names can mislead: the discount sits in txtLoginName, DBRPhone in
// Text9 and DBRMP in Text10.
void DlgModifyCustomer::put(const CustomerFields& f) {
    const std::pair<const char*, QString> values[] = {
        {"txtCustomerName", f.CustomerName}, {"txtAddress", f.Address},   {"txtLicence", f.Licence},
        {"txtCard", f.Card},                 {"txtPhone", f.Phone},       {"txtEmail", f.Email},
        {"txtLoginName", f.Discount},        {"Text1", f.Descriptio},     {"Text2", f.MyType},
        {"Text3", f.CustomerNumber},         {"Combo1", f.CType},         {"Combo2", f.Status},
        {"Combo3", f.ShenHe},                {"Combo4", f.Sex},           {"Text6", f.Age},
        {"Text5", f.Dphone},                 {"Text13", f.MDate.toString()}, {"Text14", f.BDate.toString()},
        {"Text7", f.DBRName},                {"Text8", f.DBRSFZ},         {"Text10", f.DBRMP},
        {"Text9", f.DBRPhone},               {"Text15", f.Image1},        {"Text16", f.Image2},
        {"Text17", f.Image3},                {"Text18", f.Image4},        {"Text11", f.LJGLS},
        {"Text12", f.JF},
    };
    for (const auto& [name, value] : values) setText(name, value);
    // A balance that does not convert to a Decimal is shown as its own text instead of being
    // dropped; confirmEntries then refuses it if it cannot be parsed.
    const auto account = Decimal::fromVariant(f.Account);
    setText("Text4", account ? account->toString() : f.Account.toString());
}

// Reads the controls as they stand and checks nothing itself. ShowDialog calls it only after
// confirmEntries has accepted the entries.
CustomerFields DlgModifyCustomer::entries() const {
    CustomerFields f;
    f.CustomerName = text("txtCustomerName");
    f.Address = text("txtAddress");
    f.Licence = text("txtLicence");
    f.Card = text("txtCard");
    f.Phone = text("txtPhone");
    f.Email = text("txtEmail");
    f.Discount = text("txtLoginName");
    f.Descriptio = text("Text1");
    f.MyType = text("Text2");
    f.CustomerNumber = text("Text3");
    f.CType = text("Combo1");
    f.Status = text("Combo2");
    f.ShenHe = text("Combo3");
    // An amount that does not parse leaves Account an invalid QVariant, which differs from 0.
    // After a confirmation this does not occur, because confirmEntries applies the same parse.
    if (const auto d = Decimal::parse(text("Text4"))) f.Account = QVariant::fromValue(*d);
    f.Sex = text("Combo4");
    f.Age = text("Text6");
    f.Dphone = text("Text5");
    // Both dates go back as text, even if the caller passed in date values, and an empty entry
    // goes back as an empty string.
    f.MDate = text("Text13");
    f.BDate = text("Text14");
    f.DBRName = text("Text7");
    f.DBRSFZ = text("Text8");
    f.DBRMP = text("Text10");
    f.DBRPhone = text("Text9");
    f.Image1 = text("Text15");
    f.Image2 = text("Text16");
    f.Image3 = text("Text17");
    f.Image4 = text("Text18");
    f.LJGLS = text("Text11");
    f.JF = text("Text12");
    return f;
}

// The flag is cleared first, so that an earlier confirmation of the same dialog cannot count
// again. exec blocks until the dialog closes; when it was not confirmed, the caller's fields are
// left untouched, because they are assigned only after the test of the flag.
bool DlgModifyCustomer::ShowDialog(CustomerFields& f) {
    ok_flag_ = false;
    put(f);
    exec();
    if (!ok_flag_) return false;
    f = entries();
    return true;
}

// Works in two stages: the entries are checked first, and the database is asked about the number
// only when they are complete. Each refusal returns with ok_flag_ unchanged and the dialog still
// open.
void DlgModifyCustomer::confirmEntries() {
    auto empty = [this](const char* n) { return [this, n] { return text(n).isEmpty(); }; };
    auto notDate = [this](const char* n) { return [this, n] { return !isDateText(text(n)); }; };
    std::vector<FieldCheck> checks = {
        {field("Text3"), empty("Text3"), QStringLiteral("客户编号不能为空")},
        {field("txtCustomerName"), empty("txtCustomerName"), QStringLiteral("客户名称不能为空")},
        {box("Combo4"), empty("Combo4"), QStringLiteral("性别不能为空")},
        {field("txtAddress"), empty("txtAddress"), QStringLiteral("客户住址不能为空")},
        {field("txtPhone"), empty("txtPhone"), QStringLiteral("客户电话不能为空")},
        {field("txtPhone"), [this] { return !isNumeric(text("txtPhone")); }, QStringLiteral("电话应为数字")},
        {field("txtCard"), empty("txtCard"), QStringLiteral("客户身份证不能为空")},
        {field("txtLicence"), empty("txtLicence"), QStringLiteral("客户驾照不能为空")},
    };
    rateChecks(checks, field("txtLoginName"), QStringLiteral("折扣率不能不能大于1"));
    // The amount has to parse as a Decimal, a test that matches the conversion in entries. The
    // dates may be empty here too.
    checks.insert(checks.end(), {
        {box("Combo1"), empty("Combo1"), QStringLiteral("客户类型不能为空")},
        {box("Combo2"), empty("Combo2"), QStringLiteral("状态不能为空")},
        {box("Combo3"), empty("Combo3"), QStringLiteral("审核人不能为空")},
        {field("Text4"), [this] { return !Decimal::parse(text("Text4")); }, QStringLiteral("类型错误")},
        {field("Text13"), notDate("Text13"), QStringLiteral("类型错误")},
        {field("Text14"), notDate("Text14"), QStringLiteral("类型错误")},
    });
    if (!runChecks(this, checks)) return;
    // The window title chooses the mode. The constructor sets the title of a change, so a caller
    // that adds a customer has to set another one for the number to be tested.
    if (windowTitle() == QStringLiteral("修改")) {
        field("Text3")->setEnabled(false);
    } else {
        ZarvDBCall call;
        // A number already in use keeps the dialog open with its entries, so that another can be
        // given.
        if (numberTaken(call, text("Text3"))) {
            ui::info(this, QStringLiteral("编号重复"));
            return;
        }
    }
    // Set before hide and done, since these end the exec in ShowDialog, which then reads the flag.
    // The controls outlive the closing, so entries can still read them.
    ok_flag_ = true;
    hide();
    done(QDialog::Accepted);
}

// Over the dialog's background the kind becomes "个人".
void DlgModifyCustomer::mouseMoveEvent(QMouseEvent* event) {
    // entries returns this hidden field as MyType, so the value replaces the one that put placed
    // there.
    setText("Text2", QStringLiteral("个人"));
    TableForm::mouseMoveEvent(event);
}

void DlgModifyCustomer::paintEvent(QPaintEvent* event) {
    // The number can be typed only while the field is empty at a repaint, so one placed by put is
    // locked as soon as the dialog is drawn. Setting the state it already has changes nothing, so
    // this does not cause repaints without end.
    field("Text3")->setEnabled(text("Text3").isEmpty());
    TableForm::paintEvent(event);
}

}  // namespace zarv::app::customers
