/*
 * Looks customers up by number or name into a list of the host page, and shows one customer in a
 * form that can print it and open its picture files. The lookup keeps one combo box for each
 * criterion, refills it from the database when that criterion is picked, and on confirming
 * queries, fills the list and closes. The view form builds its controls first and then loads the
 * customer by the id from the context. Its hidden path fields are filled by that load, and the
 * picture viewer is opened with what they hold. Each database step makes its own ZarvDBCall.
 */
#include "app/customers/OlderWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/customers/CustomerForms.h"
#include "app/main/PageHost.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

// The text is split once, on first use, and the same list is returned afterwards. The literals
// join without a separator, so each part but the last has to end in a semicolon: without it BDate
// and MDate would become the single name BDateMDate.
const QStringList& viewProperties() {
    static const QStringList p = QStringLiteral(
                                     "CustomerName;CustomerNumber;Sex;Age;Address;Licence;Card;Dphone;Phone;Email;BDate;"
                                     "MDate;CType;Discount;Account;LJGLS;JF;Status;ShenHe;DBRName;DBRSFZ;DBRMP;DBRPhone;"
                                     "Image1;Image2;Image3;Image4;Descriptio")
                                     .split(u';');
    return p;
}

// The hidden fields of the picture paths the customer holds.
const char* const kPaths[4] = {"Text20", "Text21", "Text22", "Text23"};
// Runs parallel to kPaths: one index pairs a hidden field with the property loaded into it, so
// index 2 joins Text22 and Image3. showPicture uses the same index, so a change of order has to be
// made in both arrays and in the picture buttons.
const char* const kImages[4] = {"Image1", "Image2", "Image3", "Image4"};

}  // namespace

// Hides the two other lists before it shows ListView1, so that of the three only this one is
// visible. The lookups call it twice, first with an empty collection and then with the rows found.
void frmCuPerSerach::fillView(const Collection<Customer>& records) {
    PageHost* host = context_.host;
    // A context without a host has no list to fill; the lookup then still runs and closes, but
    // shows nothing.
    if (!host) return;
    host->list(QStringLiteral("lstDep"))->hide();
    host->list(QStringLiteral("lstEnp"))->hide();
    PageList* list = host->list(QStringLiteral("ListView1"));
    list->show();
    list->records()->setRecords(records, viewProperties());
}

// --- Lookup ------------------------------------------------------------------------------------------

frmCuPerSerach::frmCuPerSerach(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmCuPerSerach"));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* options = new QGroupBox(QStringLiteral("查询条件"));
    auto* ol = new QHBoxLayout(options);
    auto* byNumber = new QRadioButton(QStringLiteral("客户编号"));
    byNumber->setObjectName(QStringLiteral("Option1"));
    // The starting criterion has to agree with the name frame being hidden and with the CuNumber
    // call at the end of the constructor.
    byNumber->setChecked(true);
    auto* byName = new QRadioButton(QStringLiteral("客户名称"));
    byName->setObjectName(QStringLiteral("Option2"));
    ol->addWidget(byNumber);
    ol->addWidget(byName);
    top->addWidget(options);
    // Puts one editable combo box into a titled group box. The box name given here is the one by
    // which CuNumber, CuName and search find the box later.
    auto frame = [&](const char* name, const QString& caption, const char* boxName) {
        auto* f = new QGroupBox(caption);
        f->setObjectName(QString::fromLatin1(name));
        (new QHBoxLayout(f))->addWidget(makeControl({"", boxName, Field::Editable}));
        top->addWidget(f);
        return f;
    };
    QGroupBox* numberFrame = frame("Frame2", QStringLiteral("请输入客户编号"), "Combo1");
    QGroupBox* nameFrame = frame("Frame3", QStringLiteral("请输入客户名称"), "Combo2");
    nameFrame->hide();
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    // Hiding a frame keeps its box and the typed text, so a clerk who switches to the other
    // criterion and back finds the entry again over a fresh list.
    connect(byNumber, &QRadioButton::clicked, this, [this, numberFrame, nameFrame] {
        numberFrame->show();
        nameFrame->hide();
        CuNumber();
    });
    connect(byName, &QRadioButton::clicked, this, [this, numberFrame, nameFrame] {
        nameFrame->show();
        numberFrame->hide();
        CuName();
    });
    connect(ok, &QPushButton::clicked, this, &frmCuPerSerach::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // setChecked on a radio button does not emit clicked, so the first list has to be filled by
    // this direct call.
    CuNumber();
}

// findChild searches the whole tree of children, which is needed because the boxes sit inside
// group boxes. It gives null for an unknown name, so callers must use the names set in the
// constructor.
QComboBox* frmCuPerSerach::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
QRadioButton* frmCuPerSerach::option(const char* name) const {
    return findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Rebuilds the items from the customers as stored now, while the text already typed survives the
// refill.
void frmCuPerSerach::CuNumber() {
    QComboBox* c = box("Combo1");
    const QString typed = c->currentText();
    c->clear();
    ZarvDBCall call;
    for (const Customer& r : call.ShowCustomers()) c->addItem(r.text(QStringLiteral("CustomerNumber")));
    // Put back last: clear empties the edit text, and the first item added to an empty box becomes
    // the current one. Without this line an untouched box would show the first customer's number
    // instead of staying empty.
    c->setEditText(typed);
}

// The same refill for the name box. Names are added as they come, so two customers with the same
// name give two equal items.
void frmCuPerSerach::CuName() {
    QComboBox* c = box("Combo2");
    const QString typed = c->currentText();
    c->clear();
    ZarvDBCall call;
    for (const Customer& r : call.ShowCustomers()) c->addItem(r.text(QStringLiteral("CustomerName")));
    c->setEditText(typed);
}

// The list is emptied before the query, so that a query that throws does not leave the rows of an
// earlier lookup on the page. The exception itself is caught in search.
void frmCuPerSerach::ShowCustomerByNumber(const QString& number) {
    fillView({});
    ZarvDBCall call;
    fillView(call.ShowCustomersByCuNumber(number));
}

void frmCuPerSerach::ShowCustomerByName(const QString& name) {
    fillView({});
    ZarvDBCall call;
    fillView(call.ShowCustomersByKey(name));
}

// The dialog closes only after the query went through, also when no customer matched. An empty
// entry or a failed query leaves it open with the text in place, ready for another try.
void frmCuPerSerach::search() {
    const bool byNumber = option("Option1")->isChecked();
    QComboBox* c = box(byNumber ? "Combo1" : "Combo2");
    if (c->currentText().isEmpty()) {
        ui::info(this, byNumber ? QStringLiteral("客户编号不能为空") : QStringLiteral("客户名称不能为空"));
        c->setFocus();
        return;
    }
    try {
        if (byNumber)
            ShowCustomerByNumber(c->currentText());
        else
            ShowCustomerByName(c->currentText());
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    accept();
}

// --- View --------------------------------------------------------------------------------------------

frmCuPerOpen::frmCuPerOpen(const WindowContext& context) : FormDialog(context.parent), id_(context.id()) {
    using F = Field;
    setObjectName(QStringLiteral("frmCuPerOpen"));
    setWindowTitle(QStringLiteral("察看"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid(form_, grid, 2).addAll({
        {"客户编号", "Text1", F::Text, "CustomerNumber"},
        {"客户名称", "Text2", F::Text, "CustomerName"},
        {"地址", "Text3", F::Text, "Address"},
        {"性别", "Combo4", F::Editable, "Sex", 0, {}, kSexes},
        {"年龄", "Text24", F::Text, "Age"},
        {"手机", "Text5", F::Text, "Phone"},
        {"住宅电话", "Text17", F::Text, "Dphone"},
        {"身份证号", "Text7", F::Text, "Card"},
        {"电子邮件", "Text6", F::Text, "Email"},
        {"客户类型", "Combo1", F::Editable, "CType", 0, {}, kOldTypes},
        {"驾驶证号", "Text8", F::Text, "Licence"},
        {"折扣", "Text9", F::Text, "Discount"},
        {"状态", "Combo2", F::Editable, "Status", 0, {}, kStatuses},
        F{"账户金额(元)", "Text4", F::Money, "Account", 0, "0.00"}.readOnly(),
        {"审核人", "Combo3", F::Editable, "ShenHe"},
        {"累计公里数", "Text15", F::Text, "LJGLS"},
        {"积分总数", "Text16", F::Text, "JF"},
        {"结婚纪念日", "Text18", F::Text, "MDate"},
        {"生日", "Text19", F::Text, "BDate"},
    });
    top->addLayout(grid);
    top->addWidget(guarantorGroup(form_, {"Text14", "Text13", "Text11", "Text12"}, false));
    auto* remarks = new QGridLayout;
    FormGrid(form_, remarks, 1).add({"备注", "Text10", F::Text, "Descriptio"});
    top->addLayout(remarks);
    // The path fields have to join form_ before the load below, which fills them like the visible
    // ones.
    for (int i = 0; i < 4; ++i) form_.add({"", kPaths[i], F::Hidden, kImages[i]});
    top->addLayout(pictureButtons(this, {"Command3", "Command4", "Command5", "Command6"}, kPictureCaptions,
                                  [this](int i) { showPicture(i); }));
    QPushButton* printButton = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({printButton, cancel}));
    connect(printButton, &QPushButton::clicked, this, &frmCuPerOpen::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because the load needs the controls in place. An id that finds no customer leaves
    // the fields unfilled without a message; a failed query is reported and the form is still
    // built.
    try {
        ZarvDBCall call;
        for (const Customer& c : call.ShowCustomerByID(id_)) form_.load(c);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// The report is asked for by id, not given the texts that stand in the form.
void frmCuPerOpen::print() { reports::printRecord(this, QStringLiteral("drpCusPerByID"), {id_}); }

// The first window has no number in its name: 0 gives frmCuPic and 2 gives frmCuPic2. The index is
// clamped to 0 to 3, so that no value can read outside kPaths.
void frmCuPerOpen::showPicture(int which) {
    const QString name = which == 0 ? QStringLiteral("frmCuPic") : QStringLiteral("frmCuPic%1").arg(which);
    frmCuPic w(this, name, text(kPaths[qBound(0, which, 3)]));
    w.exec();
}

// --- Picture file viewer -----------------------------------------------------------------------------

frmCuPic::frmCuPic(QWidget* parent, const QString& name, const QString& path) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("照片"));
    resize(582, 366);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    // The picture is stretched to the size of the label, which does not keep its proportions.
    picture_->setScaledContents(true);
    layout->addWidget(picture_);
    // An empty path counts as no picture and leaves the window blank without a message.
    if (path.isEmpty()) return;
    QPixmap p;
    // load also fails for a file that exists but is not an image it can read; the message is the
    // same as for a missing file.
    if (p.load(path))
        picture_->setPixmap(p);
    else
        ui::service().message(this, QString(), QStringLiteral("文件已经被移动或删除"), ui::Ok, ui::Icon::None);
}

// True only after a successful load, since the constructor sets the pixmap on no other path.
bool frmCuPic::hasPicture() const { return !picture_->pixmap().isNull(); }

ZARV_WINDOWS(older_customer_windows) {
    windows.add<frmCuPerSerach>("frmCuPerSerach");
    windows.add<frmCuPerOpen>("frmCuPerOpen");
}

}  // namespace zarv::app::customers
