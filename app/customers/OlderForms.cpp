/*
 * Holds three older customer dialogs built on TableForm, which lays out a table of fields, four
 * picture buttons and the confirm and cancel buttons. A picture button puts the chosen path into a
 * hidden box, from where it travels like other field text. frmCusDepMod and frmCusEnpMod load
 * their customer on construction, and confirming them runs the checks, refills the page and
 * closes. DlgModifyCustomer leaves storing to its caller: values come in through loadCustomer or
 * put, ShowDialog tells whether the user confirmed, and the result goes out through entries or
 * store.
 */
#include "app/customers/OlderForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/customers/CustomerForms.h"
#include "data/ZarvDBCall.h"
#include "data/customers/CustomerRows.h"
#include "data/frame/DateText.h"
#include "platform/db/Decimal.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

using F = Field;

// A date text as the older forms take it: empty, or a date.
bool notDate(const QString& text) { return !isDateText(text); }

// Joins check lists so that the rate checks can stand in the middle of a form's own. The order of
// the operands is kept, and with it the order in which the checks are made. The left list is taken
// by value, so appending does not touch the caller's.
std::vector<Check> operator+(std::vector<Check> a, const std::vector<Check>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

bool isDateText(const QString& text) {
    // An empty text counts as a date because the days are optional. The test comes before the
    // trimming, so a text of blanks passes on to the formats, matches none of them and is refused.
    if (text.isEmpty()) return true;
    const QString t = text.trimmed();
    // One matching format is enough. The whole text has to fit it and name a real day, so a
    // thirteenth month fails, and so does a date with further words behind it.
    for (const QString& f : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-M-d"), QStringLiteral("yyyy/M/d"),
                             QStringLiteral("yyyy.M.d"), momentFormat()})
        if (QDateTime::fromString(t, f).isValid()) return true;
    return false;
}

TableForm::TableForm(QWidget* parent, const char* name, const QString& caption, const std::vector<Field>& fields,
                     const char* okName, const char* cancelName, const std::array<const char*, 4>& pictureNames,
                     const std::array<const char*, 4>& pathFields)
    : FormDialog(parent, name, caption) {
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The order of the fields is the order on the form, two pairs to a row, so moving an entry in
    // a derived form's table moves its box.
    FormGrid(form_, grid, 2).addAll(fields);
    top->addLayout(grid);
    // The lambda outlives this constructor, so it holds its own copy of the pathFields array; the
    // strings behind the pointers must live as long as the dialog, as the literals of the derived
    // forms do. Button i writes to the box at place i, which ties the order of the captions to
    // that of the path boxes.
    top->addLayout(pictureButtons(this, pictureNames, kPictureCaptions, [this, pathFields](int i) {
        const QString path = choosePictureFile(this);
        // A cancelled file dialog returns an empty path, and the path chosen earlier stays.
        if (!path.isEmpty()) field(pathFields[i])->setText(path);
    }));
    // Only the confirm button is kept. It is connected by each derived form, because the checks
    // and what follows them differ.
    ok_ = okCancel(this, top, okName, cancelName);
}

// --- frmCusDepMod ------------------------------------------------------------------------------------

frmCusDepMod::frmCusDepMod(const WindowContext& context)
    : TableForm(context.parent, "frmCusDepMod", QStringLiteral("修改"),
                {F{"客户编号", "Text10", F::Text, "CustomerNumber", 8}.disabled(),
                 {"客户名称", "Text1", F::Text, "CustomerName", 50},
                 {"负责人", "Text2", F::Text, "Delegate", 15},
                 {"地址", "Text3", F::Text, "Address", 50},
                 {"邮编", "Text4", F::Text, "PostID", 15},
                 {"电子邮件", "Text7", F::Text, "Email", 20},
                 {"手机", "Text5", F::Text, "Phone", 15},
                 {"电话", "Text6", F::Text, "Fax", 15},
                 {"折扣率", "Text11", F::Text, "Discount"},
                 {"联系人", "Text8", F::Text, "Contract", 15},
                 {"性别", "Combo4", F::Editable, "Sex", 0, {}, kSexes},
                 {"年龄", "Text24", F::Text, "Age", 3},
                 {"客户类型", "Combo1", F::PickOnly, "CType", 0, {}, kOldTypes},
                 {"状态", "Combo2", F::PickOnly, "Status", 0, {}, kStatuses},
                 {"审核人", "Combo3", F::PickOnly, "ShenHe", 0, {}, employeeNames()},
                 {"账户金额(元)", "Text12", F::Money, "Account", 9},
                 {"累计公里数", "Text17", F::Text, "LJGLS"},
                 {"积分总数", "Text18", F::Text, "JF"},
                 {"结婚纪念日", "Text19", F::Text, "MDate"},
                 {"生日", "Text20", F::Text, "BDate"},
                 {"担保人姓名", "Text16", F::Text, "DBRName", 10},
                 {"担保人身份证号", "Text15", F::Text, "DBRSFZ", 25},
                 {"担保人手机", "Text13", F::Text, "DBRMP", 15},
                 {"担保人住宅电话", "Text14", F::Text, "DBRPhone", 15},
                 {"备注", "Text9", F::Text, "Descriptio", 100},
                 {"", "Text21", F::Hidden, "Image1"},
                 {"", "Text22", F::Hidden, "Image2"},
                 {"", "Text23", F::Hidden, "Image3"},
                 {"", "Text25", F::Hidden, "Image4"}},
                "Command1", "Command2", {"Command3", "Command4", "Command5", "Command6"},
                {"Text21", "Text22", "Text23", "Text25"}),
      context_(context) {
    // The connection can be made here because the base constructor has already set ok_.
    connect(ok_, &QPushButton::clicked, this, &frmCusDepMod::save);
    const int id = context.id();
    try {
        ZarvDBCall call;
        // The query returns a collection, and the form takes whatever it holds: no record leaves
        // the boxes at their starting values, and of several the last would remain. A failure is
        // reported and the window stays open.
        for (const Customer& c : call.ShowCustomerDepByID(id)) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCusDepMod::save() {
    // Where a box has two checks, the one for empty comes first, so a missing post code is told as
    // missing and not as a wrong number. The fax in Text6 has no check for empty and is optional.
    // The number's check carries Focus::Stay because its box is disabled, and a disabled widget
    // can't take the focus.
    const std::vector<Check> checks =
        std::vector<Check>{
            {"Text10", rule::empty, QStringLiteral("客户编号不能为空"), Focus::Stay},
            {"Text1", rule::empty, QStringLiteral("客户名称不能为空")},
            {"Text2", rule::empty, QStringLiteral("负责人不能为空")},
            {"Text3", rule::empty, QStringLiteral("客户地址不能为空")},
            {"Text4", rule::empty, QStringLiteral("邮编不能为空")},
            {"Text4", rule::notNumber, QStringLiteral("邮编应为数字")},
            {"Text6", rule::filledNotNumber, QStringLiteral("传真应为数字")},
            {"Text5", rule::empty, QStringLiteral("客户电话不能为空")},
            {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
            {"Text8", rule::empty, QStringLiteral("联系人不能为空")},
            {"Combo4", rule::empty, QStringLiteral("性别不能为空")},
        } +
        rateChecks("Text11", QStringLiteral("折扣率不能不能大于1")) +
        std::vector<Check>{
            {"Combo1", rule::empty, QStringLiteral("客户类型不能为空")},
            {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
            {"Combo3", rule::empty, QStringLiteral("审核人不能为空")},
            {"Text12", rule::notNumber, QStringLiteral("类型错误")},
            {"Text19", notDate, QStringLiteral("类型错误")},
            {"Text20", notDate, QStringLiteral("类型错误")},
        };
    if (!form_.passes(checks)) return;
    // This form writes nothing: the page is refilled and the form closes.
    if (!context_.refill(this)) return;
    accept();
}

// --- frmCusEnpMod ------------------------------------------------------------------------------------

frmCusEnpMod::frmCusEnpMod(const WindowContext& context)
    : TableForm(context.parent, "frmCusEnpMod", QStringLiteral("修改"),
                {F{"客户编号", "Text13", F::Text, "CustomerNumber", 8}.disabled(),
                 {"客户名称", "Text1", F::Text, "CustomerName", 50},
                 {"法人代表", "Text2", F::Text, "Delegate", 15},
                 {"地址", "Text3", F::Text, "Address", 50},
                 {"手机", "Text5", F::Text, "Phone", 15},
                 {"邮编", "Text4", F::Text, "PostID", 10},
                 {"电话", "Text6", F::Text, "Fax", 15},
                 {"电子邮件", "Text7", F::Text, "Email", 20},
                 {"机构代码", "Text10", F::Text, "Charter", 20},
                 {"开户银行", "Text11", F::Text, "MyBank", 50},
                 {"帐号", "Text12", F::Text, "BankNumber", 50},
                 {"经办人", "Text8", F::Text, "Contract", 15},
                 {"折扣率", "Text14", F::Text, "Discount"},
                 {"性别", "Combo4", F::Editable, "Sex", 0, {}, kSexes},
                 {"年龄", "Text24", F::Text, "Age", 3},
                 {"客户类型", "Combo1", F::PickOnly, "CType", 0, {}, kOldTypes},
                 {"状态", "Combo2", F::PickOnly, "Status", 0, {}, kStatuses},
                 {"审核人", "Combo3", F::PickOnly, "ShenHe", 0, {}, employeeNames()},
                 {"账户金额(元)", "Text15", F::Money, "Account", 9, "0.00"},
                 {"累计公里数", "Text20", F::Text, "LJGLS"},
                 {"积分总数", "Text21", F::Text, "JF"},
                 {"结婚纪念日", "Text22", F::Text, "MDate"},
                 {"生日", "Text23", F::Text, "BDate"},
                 {"担保人姓名", "Text19", F::Text, "DBRName", 10},
                 {"担保人身份证号", "Text18", F::Text, "DBRSFZ", 25},
                 {"担保人手机", "Text16", F::Text, "DBRMP", 15},
                 {"担保人住宅电话", "Text17", F::Text, "DBRPhone", 15},
                 {"备注", "Text9", F::Text, "Descriptio", 100},
                 {"", "Text25", F::Hidden, "Image1"},
                 {"", "Text26", F::Hidden, "Image2"},
                 {"", "Text27", F::Hidden, "Image3"},
                 {"", "Text28", F::Hidden, "Image4"}},
                "Command1", "Command2", {"Command3", "Command4", "Command5", "Command6"},
                {"Text25", "Text26", "Text27", "Text28"}),
      context_(context) {
    connect(ok_, &QPushButton::clicked, this, &frmCusEnpMod::save);
    const int id = context.id();
    try {
        ZarvDBCall call;
        // Loading works as in frmCusDepMod, but from the query for companies. The box names are
        // not the same in the two forms: Text13 is the customer number here and the guarantor's
        // mobile there, so code can't be carried over by box name.
        for (const Customer& c : call.ShowCustomerEnpByID(id)) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmCusEnpMod::save() {
    // Beyond the other form's checks a company needs its organisation code, bank and account
    // number, in Text10, Text11 and Text12. The rate sits in Text14, and rateChecks is given that
    // name together with this form's wording for a rate above 1. The days in Text22 and Text23 may
    // be empty, since notDate accepts an empty text.
    const std::vector<Check> checks =
        std::vector<Check>{
            {"Text13", rule::empty, QStringLiteral("客户编号不能为空")},
            {"Text1", rule::empty, QStringLiteral("客户名称不能为空")},
            {"Text2", rule::empty, QStringLiteral("法人代表不能为空")},
            {"Text3", rule::empty, QStringLiteral("客户地址不能为空")},
            {"Text5", rule::empty, QStringLiteral("电话不能为空")},
            {"Text5", rule::notNumber, QStringLiteral("电话应为数字")},
            {"Text4", rule::empty, QStringLiteral("邮编不能为空")},
            {"Text4", rule::notNumber, QStringLiteral("邮编应为数字")},
            {"Text6", rule::filledNotNumber, QStringLiteral("传真应为数字")},
            {"Text10", rule::empty, QStringLiteral("机构代码不能为空")},
            {"Text11", rule::empty, QStringLiteral("开户银行不能为空")},
            {"Text12", rule::empty, QStringLiteral("账号不能为空")},
            {"Text8", rule::empty, QStringLiteral("联系人不能为空")},
            {"Combo4", rule::empty, QStringLiteral("性别不能为空")},
        } +
        rateChecks("Text14", QStringLiteral("折扣率不能大于1")) +
        std::vector<Check>{
            {"Combo1", rule::empty, QStringLiteral("客户类型不能为空")},
            {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
            {"Combo3", rule::empty, QStringLiteral("审核人不能为空")},
            {"Text15", rule::notNumber, QStringLiteral("类型错误")},
            {"Text22", notDate, QStringLiteral("类型错误")},
            {"Text23", notDate, QStringLiteral("类型错误")},
        };
    if (!form_.passes(checks)) return;
    // As in frmCusDepMod, a refill that fails keeps the form open.
    if (!context_.refill(this)) return;
    accept();
}

// --- DlgModifyCustomer -------------------------------------------------------------------------------

DlgModifyCustomer::DlgModifyCustomer(QWidget* parent)
    : TableForm(parent, "DlgModifyCustomer", QStringLiteral("修改"),
                {{"客户编号", "Text3", F::Text, "CustomerNumber", 9},
                 {"客户姓名", "txtCustomerName", F::Text, "CustomerName", 15},
                 {"住址", "txtAddress", F::Text, "Address", 50},
                 {"性别", "Combo4", F::Editable, "Sex", 0, {}, kSexes},
                 {"年龄", "Text6", F::Text, "Age", 3},
                 {"手机", "txtPhone", F::Text, "Phone", 15},
                 {"住宅电话", "Text5", F::Text, "Dphone", 15},
                 {"身份证号", "txtCard", F::Text, "Card", 25},
                 {"电子邮件", "txtEmail", F::Text, "Email", 20},
                 {"客户类型", "Combo1", F::Editable, "CType", 0, {}, kOldTypes},
                 {"驾驶证号", "txtLicence", F::Text, "Licence", 20},
                 {"折扣率", "txtLoginName", F::Text, "Discount"},
                 {"状态", "Combo2", F::Editable, "Status", 0, {}, kStatuses},
                 {"账户金额(元)", "Text4", F::Money, "Account", 9},
                 {"审核人", "Combo3", F::Editable, "ShenHe", 0, {}, employeeNames()},
                 F{"累计公里数", "Text11", F::Text, "LJGLS"}.disabled(),
                 F{"积分总数", "Text12", F::Text, "JF"}.disabled(),
                 {"结婚纪念日", "Text13", F::Text, "MDate"},
                 {"生日", "Text14", F::Text, "BDate"},
                 {"担保人姓名", "Text7", F::Text, "DBRName", 10},
                 {"担保人身份证号", "Text8", F::Text, "DBRSFZ", 25},
                 {"担保人手机", "Text10", F::Text, "DBRMP", 15},
                 {"担保人住宅电话", "Text9", F::Text, "DBRPhone", 15},
                 {"备注", "Text1", F::Text, "Descriptio", 100},
                 // The kind of a customer added here; a change writes the kind as stored.
                 {"", "Text2", F::Hidden},
                 // The picture files, named as the picture buttons name them.
                 {"户口本图片", "Text15", F::Hidden, "Image1"},
                 {"身份证图片", "Text16", F::Hidden, "Image2"},
                 {"驾驶证图片", "Text17", F::Hidden, "Image3"},
                 {"客户照片", "Text18", F::Hidden, "Image4"}},
                "cmdOK", "cmdCancel", {"Command1", "Command2", "Command3", "Command4"},
                {"Text15", "Text16", "Text17", "Text18"}) {
    // Without mouse tracking Qt sends move events only while a button is held down, and
    // mouseMoveEvent below would not run when the pointer just passes over the dialog.
    setMouseTracking(true);
    connect(ok_, &QPushButton::clicked, this, &DlgModifyCustomer::confirmEntries);
}

// Fills the dialog from the stored customer before it is shown. False means either that the query
// failed or that the customer is gone; the user has been told in both cases, so the caller can
// simply stop.
bool DlgModifyCustomer::loadCustomer(int id) {
    bool found = false;
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerByID(id)) {
            form_.load(c);
            found = true;
        }
    } catch (const std::exception& e) {
        // Messages are attached to the parent widget, since the dialog itself is normally not on
        // the screen while it is being loaded.
        reportError(parentWidget(), e);
        return false;
    }
    if (!found) ui::info(parentWidget(), QStringLiteral("该客户已不存在，未能修改。"));
    // The balance moves by top-ups and payments only, as in the record windows.
    field("Text4")->setReadOnly(true);
    return found;
}

void DlgModifyCustomer::store(ZarvDBCall& call, int id) {
    // This is passed on as a function, so the record is read when writeFresh calls it and not when
    // the dialog was loaded. Both lambdas hold the ID by value.
    const auto stored = [id](ZarvDBCall& c) {
        return storedCustomer(c, id, [id](ZarvDBCall& r) { return r.ShowCustomerByID(id); });
    };
    // The kind, the balance, the kilometres and the points go as stored: the
    // dialog shows none of them to change (the procedure writes no balance,
    // kilometres or points).
    const auto asStored = [](const char* property) { return Form::Kept{property, QString(), QString(), QString()}; };
    // The names follow the order of the procedure's values and not that of the boxes on the form;
    // put and entries list the fields in the same sequence, apart from a few that put sets at its
    // end. Text2 is not among them, so the kind that mouseMoveEvent writes there does not reach a
    // change of a stored customer. Note that txtLoginName holds the discount rate.
    form_.writeFresh(call, stored, &ZarvDBCall::ModifyCustomer, QString::number(id), "txtCustomerName", "txtAddress",
                     "txtLicence", "txtCard", "txtPhone", "txtEmail", "txtLoginName", "Text1", asStored("MyType"),
                     "Text3", "Combo1", "Combo2", "Combo3", asStored("Account"), "Combo4", "Text6", "Text5", "Text13",
                     "Text14", "Text7", "Text8", "Text10", "Text9", "Text15", "Text16", "Text17", "Text18",
                     asStored("LJGLS"), asStored("JF"));
}

void DlgModifyCustomer::put(const CustomerFields& f) {
    // This table and the assignments in entries are two directions of one mapping. A field added
    // to one has to be added to the other with the same box name, or its value is lost on the way
    // through ShowDialog.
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
    // A balance that can be read as a Decimal is shown in that type's notation; otherwise the
    // variant's own text is used, which is empty for a null value.
    const auto account = Decimal::fromVariant(f.Account);
    setText("Text4", account ? account->toString() : f.Account.toString());
}

// Collects the boxes into a new CustomerFields, reading the hidden kind and picture paths as well
// as the visible entries. Nothing is checked here; ShowDialog calls it after confirmEntries has
// accepted the texts.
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
    // Account is set only when the text reads as an amount, and then holds a Decimal inside the
    // variant. Otherwise it keeps the default of a new CustomerFields, so a caller can meet a
    // value without a balance.
    if (const auto d = typedAmount(text("Text4"))) f.Account = QVariant::fromValue(*d);
    f.Sex = text("Combo4");
    f.Age = text("Text6");
    f.Dphone = text("Text5");
    // The two days go back as the typed text, without conversion: the checks have made sure that
    // each is empty or a date, but not which of the accepted formats it has.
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

// Shows the dialog for the given values and gives back the edited ones. The caller's structure is
// replaced only after a confirmation; on cancel it keeps what it held.
bool DlgModifyCustomer::ShowDialog(CustomerFields& f) {
    put(f);
    if (!ShowDialog()) return false;
    f = entries();
    return true;
}

bool DlgModifyCustomer::ShowDialog() {
    // The flag is reset before each showing, because the same dialog object can be shown again and
    // would otherwise still carry the last confirmation. Cancelling or closing the window leaves
    // it false.
    ok_flag_ = false;
    exec();
    return ok_flag_;
}

void DlgModifyCustomer::confirmEntries() {
    // A check that fails ends the slot before the flag is set, so the dialog stays open for
    // correction. The balance is tested with notAmount and not with notNumber as in the two other
    // forms.
    const std::vector<Check> checks =
        std::vector<Check>{
            {"Text3", rule::empty, QStringLiteral("客户编号不能为空")},
            {"txtCustomerName", rule::empty, QStringLiteral("客户名称不能为空")},
            {"Combo4", rule::empty, QStringLiteral("性别不能为空")},
            {"txtAddress", rule::empty, QStringLiteral("客户住址不能为空")},
            {"txtPhone", rule::empty, QStringLiteral("客户电话不能为空")},
            {"txtPhone", rule::notNumber, QStringLiteral("电话应为数字")},
            {"txtCard", rule::empty, QStringLiteral("客户身份证不能为空")},
            {"txtLicence", rule::empty, QStringLiteral("客户驾照不能为空")},
        } +
        rateChecks("txtLoginName", QStringLiteral("折扣率不能不能大于1")) +
        std::vector<Check>{
            {"Combo1", rule::empty, QStringLiteral("客户类型不能为空")},
            {"Combo2", rule::empty, QStringLiteral("状态不能为空")},
            {"Combo3", rule::empty, QStringLiteral("审核人不能为空")},
            {"Text4", rule::notAmount, QStringLiteral("类型错误")},
            {"Text13", notDate, QStringLiteral("类型错误")},
            {"Text14", notDate, QStringLiteral("类型错误")},
        };
    if (!form_.passes(checks)) return;
    // The window title tells a change from a new customer. The constructor sets "修改", so a caller
    // that adds a customer has to set another title first, or the number is not tested for
    // duplicates.
    if (windowTitle() == QStringLiteral("修改")) {
        field("Text3")->setEnabled(false);
    } else {
        ZarvDBCall call;
        // No customer is passed as `self`, so a match with whichever stored customer counts as
        // taken. The dialog then stays open with the typed values.
        if (numberTaken(call, text("Text3"))) {
            ui::info(this, QStringLiteral("编号重复"));
            return;
        }
    }
    // ShowDialog returns this flag and not the result of exec, so it has to be set on the way to
    // closing; done alone would look like a cancel to the caller.
    ok_flag_ = true;
    hide();
    done(QDialog::Accepted);
}

// Over the dialog's background the kind becomes "个人".
void DlgModifyCustomer::mouseMoveEvent(QMouseEvent* event) {
    // Text2 is hidden and bound to no property, so loading a record does not fill it; its text
    // comes from here or from put, and entries hands it on as MyType.
    setText("Text2", QStringLiteral("个人"));
    TableForm::mouseMoveEvent(event);
}

void DlgModifyCustomer::paintEvent(QPaintEvent* event) {
    // Setting the state a widget already has changes nothing in Qt, so doing this on each paint
    // settles at once and does not cause endless repainting. A number that was loaded is locked
    // when the dialog is first painted.
    field("Text3")->setEnabled(text("Text3").isEmpty());
    TableForm::paintEvent(event);
}

// No command opens the two older modify forms; they are there by their names.
ZARV_WINDOWS(older_modify_forms) {
    // The names are the keys by which a window is opened, so they must stay as they are even if a
    // class is renamed. DlgModifyCustomer is not registered here: it is built with a plain parent
    // instead of a WindowContext, and its caller fills and shows it.
    windows.add<frmCusDepMod>("frmCusDepMod");
    windows.add<frmCusEnpMod>("frmCusEnpMod");
}

}  // namespace zarv::app::customers
