/*
 * Finds customers by number or name for a list on the host page, shows one customer's details, and
 * displays the pictures whose paths are stored with that customer. A search goes from the entry
 * box through a ZarvDBCall query into the page's list, and the dialog closes only once the list is
 * filled. The detail window builds its controls first and then loads the record into them by
 * object name, so those names tie layout, loading and picture buttons together. Database errors
 * raised while searching or loading a record are caught and reported in the dialog concerned.
 */
#include "app/customers/RetiredWindows.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/customers/Form.h"
#include "app/main/PageHost.h"
#include "app/main/PageList.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

// The literals join without a separator, so each piece but the last must end in a semicolon;
// without it "BDate" and "MDate" would fuse into one name. The list is split once, on the first
// call, and the returned reference stays valid afterwards.
const QStringList& viewProperties() {
    static const QStringList p = QStringLiteral(
                                     "CustomerName;CustomerNumber;Sex;Age;Address;Licence;Card;Dphone;Phone;Email;BDate;"
                                     "MDate;CType;Discount;Account;LJGLS;JF;Status;ShenHe;DBRName;DBRSFZ;DBRMP;DBRPhone;"
                                     "Image1;Image2;Image3;Image4;Descriptio")
                                     .split(u';');
    return p;
}

}  // namespace

// Without a host this does nothing, yet search() still closes the dialog as a success. Otherwise
// the two other lists are hidden, so that the results in ListView1 are the ones on show.
void frmCuPerSerach::fillView(const Collection<Customer>& records) {
    PageHost* host = context_.host;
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
    byNumber->setChecked(true);
    auto* byName = new QRadioButton(QStringLiteral("客户名称"));
    byName->setObjectName(QStringLiteral("Option2"));
    ol->addWidget(byNumber);
    ol->addWidget(byName);
    top->addWidget(options);
    // The object names set here are what box() looks up later, so they must match the names used
    // in CuNumber(), CuName() and search().
    auto frame = [&](const char* name, const QString& caption, const char* boxName) {
        auto* f = new QGroupBox(caption);
        f->setObjectName(QString::fromLatin1(name));
        auto* l = new QHBoxLayout(f);
        auto* c = new QComboBox;
        c->setObjectName(QString::fromLatin1(boxName));
        c->setEditable(true);
        l->addWidget(c);
        top->addWidget(f);
        return f;
    };
    QGroupBox* numberFrame = frame("Frame2", QStringLiteral("请输入客户编号"), "Combo1");
    QGroupBox* nameFrame = frame("Frame3", QStringLiteral("请输入客户名称"), "Combo2");
    nameFrame->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // Reacts to clicks only, which setChecked() does not emit; the starting state is therefore set
    // by hand, with the name frame hidden above and CuNumber() called at the end of the
    // constructor.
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
    // Goes to search() rather than straight to accept(), so an empty entry or a failed query
    // leaves the dialog open.
    connect(ok, &QPushButton::clicked, this, &frmCuPerSerach::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    CuNumber();
}

QComboBox* frmCuPerSerach::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
QRadioButton* frmCuPerSerach::option(const char* name) const {
    return findChild<QRadioButton*>(QString::fromLatin1(name));
}

// Refills the choices without losing the entry. Clearing an editable combo empties its text, and
// the first item added becomes current: with "12" typed and customers "100" and "200", the box
// would end up showing "100" if the text were not put back. On the first call the saved text is
// empty, so the box starts blank instead of preselecting a customer.
void frmCuPerSerach::CuNumber() {
    QComboBox* c = box("Combo1");
    const QString typed = c->currentText();
    c->clear();
    ZarvDBCall call;
    for (const Customer& r : call.ShowCustomers()) c->addItem(r.text(QStringLiteral("CustomerNumber")));
    c->setEditText(typed);
}

// Keeps the typed text across the refill in the same way as CuNumber(), here for the name box.
void frmCuPerSerach::CuName() {
    QComboBox* c = box("Combo2");
    const QString typed = c->currentText();
    c->clear();
    ZarvDBCall call;
    for (const Customer& r : call.ShowCustomers()) c->addItem(r.text(QStringLiteral("CustomerName")));
    c->setEditText(typed);
}

// The list is emptied before the query runs, so if the query throws, the page does not go on
// showing the previous search's rows. The exception passes on to search().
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

// Reads only the box belonging to the chosen option; text left in the other one is ignored. The
// emptiness test does not trim, so a single space counts as an entry.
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
        // Returning here skips accept(), so the user can correct the entry or retry. A query that
        // finds nothing is not an error: the dialog closes over an empty list.
        reportError(this, e);
        return;
    }
    accept();
}

// --- View --------------------------------------------------------------------------------------------

frmCuPerOpen::frmCuPerOpen(const WindowContext& context) : QDialog(context.parent), id_(context.id()) {
    setObjectName(QStringLiteral("frmCuPerOpen"));
    setWindowTitle(QStringLiteral("察看"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FormGrid g(grid, 2);
    struct Row {
        const char* caption;
        const char* name;
        const char* property;
    };
    // Drives both building and loading. The first letter of the control name picks the kind:
    // "Combo4" becomes a combo box, "Text24" a line edit. A new row must follow that pattern and
    // use a name not yet taken in this window.
    const Row rows[] = {
        {"客户编号", "Text1", "CustomerNumber"}, {"客户名称", "Text2", "CustomerName"}, {"地址", "Text3", "Address"},
        {"性别", "Combo4", "Sex"},               {"年龄", "Text24", "Age"},             {"手机", "Text5", "Phone"},
        {"住宅电话", "Text17", "Dphone"},        {"身份证号", "Text7", "Card"},         {"电子邮件", "Text6", "Email"},
        {"客户类型", "Combo1", "CType"},         {"驾驶证号", "Text8", "Licence"},      {"折扣", "Text9", "Discount"},
        {"状态", "Combo2", "Status"},            {"账户金额(元)", "Text4", "Account"},  {"审核人", "Combo3", "ShenHe"},
        {"累计公里数", "Text15", "LJGLS"},       {"积分总数", "Text16", "JF"},          {"结婚纪念日", "Text18", "MDate"},
        {"生日", "Text19", "BDate"},
    };
    for (const Row& r : rows) {
        const QString caption = QString::fromUtf8(r.caption);
        if (r.name[0] == 'C') {
            const QString n = QString::fromLatin1(r.name);
            // Combo3 matches none of the tests and gets no choices, so it has only the stored
            // value to show.
            g.combo(caption, r.name,
                    n == QLatin1String("Combo4")   ? kSexes
                    : n == QLatin1String("Combo1") ? QStringList{QStringLiteral("临时"), QStringLiteral("会员")}
                    : n == QLatin1String("Combo2") ? kStatuses
                                                   : QStringList{},
                    true);
        } else {
            g.text(caption, r.name);
        }
    }
    // Must come before the field() calls below: adding the grid to the dialog's layout makes its
    // widgets children of the dialog, and field() searches only those.
    top->addLayout(grid);
    field("Text4")->setReadOnly(true);
    // Stays visible if no customer is found or the load fails before reaching this box.
    field("Text4")->setText(QStringLiteral("0.00"));
    auto* guarantor = new QGroupBox(QStringLiteral("担保人信息"));
    FormGrid d(new QGridLayout(guarantor), 2);
    const Row guarantorRows[] = {{"姓名", "Text14", "DBRName"},
                                 {"身份证号", "Text13", "DBRSFZ"},
                                 {"手机", "Text11", "DBRMP"},
                                 {"住宅电话", "Text12", "DBRPhone"}};
    for (const Row& r : guarantorRows) d.text(QString::fromUtf8(r.caption), r.name);
    top->addWidget(guarantor);
    auto* remarks = new QGridLayout;
    FormGrid rm(remarks, 1);
    rm.text(QStringLiteral("备注"), "Text10");
    top->addLayout(remarks);
    // These hidden boxes carry the picture paths from loading to showPicture(). One index links
    // the arrays: 2 means Text22, Command5 and the property Image3.
    const char* paths[4] = {"Text20", "Text21", "Text22", "Text23"};
    for (const char* p : paths) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(p));
        e->hide();
    }
    auto* pictures = new QHBoxLayout;
    const char* names[4] = {"Command3", "Command4", "Command5", "Command6"};
    const char* captions[4] = {"户口本图片", "身份证图片", "驾驶证图片", "客户照片"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(QString::fromUtf8(captions[i]), names[i]);
        // The index is captured by value because the loop variable is gone by the time the button
        // is clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { showPicture(i); });
        pictures->addWidget(b);
    }
    top->addLayout(pictures);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* printButton = button(QStringLiteral("打印"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    buttons->addWidget(printButton);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(printButton, &QPushButton::clicked, this, &frmCuPerOpen::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    try {
        ZarvDBCall call;
        // With no match the boxes keep their initial contents; with several, each record
        // overwrites the one before, so the last is shown.
        for (const Customer& c : call.ShowCustomerByID(id_)) {
            auto put = [&](const Row& r) {
                const QString v = c.text(QString::fromLatin1(r.property));
                // box() returns null when the name belongs to a line edit, which sends the value
                // to field() instead.
                if (QComboBox* b = box(r.name))
                    b->setEditText(v);
                else
                    field(r.name)->setText(v);
            };
            for (const Row& r : rows) put(r);
            for (const Row& r : guarantorRows) put(r);
            field("Text10")->setText(c.text(QStringLiteral("Descriptio")));
            for (int i = 0; i < 4; ++i) field(paths[i])->setText(c.text(QStringLiteral("Image%1").arg(i + 1)));
        }
    } catch (const std::exception& e) {
        // The error is reported but construction completes, so the window can still open with
        // whatever was filled in.
        reportError(this, e);
    }
}

QLineEdit* frmCuPerOpen::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* frmCuPerOpen::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }

// Passes the customer's id rather than the boxes' contents, so text altered on screen is not
// handed to the report.
void frmCuPerOpen::print() { reports::printRecord(this, QStringLiteral("drpCusPerByID"), {id_}); }

// The first picture's window has no number in its name: 0 gives "frmCuPic", 2 gives "frmCuPic2"
// with the path from Text22. The clamp protects the array index only, not the name.
void frmCuPerOpen::showPicture(int which) {
    const char* paths[4] = {"Text20", "Text21", "Text22", "Text23"};
    const QString name = which == 0 ? QStringLiteral("frmCuPic") : QStringLiteral("frmCuPic%1").arg(which);
    frmCuPic w(this, name, field(paths[qBound(0, which, 3)])->text());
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
    // Stretches the picture to fill the label, whatever its proportions.
    picture_->setScaledContents(true);
    layout->addWidget(picture_);
    // A customer without a stored path gets a blank window and no message; the message below is
    // for a path that cannot be loaded, and it appears before the window itself does.
    if (path.isEmpty()) return;
    QPixmap p;
    if (p.load(path))
        picture_->setPixmap(p);
    else
        ui::service().message(this, QString(), QStringLiteral("文件已经被移动或删除"), ui::Ok, ui::Icon::None);
}

// False both for an empty path and for a file that failed to load.
bool frmCuPic::hasPicture() const { return !picture_->pixmap().isNull(); }

// frmCuPic is not registered here, since it takes a name and a path instead of a WindowContext and
// is created directly by showPicture().
ZARV_WINDOWS(older_customer_windows) {
    windows.add<frmCuPerSerach>("frmCuPerSerach");
    windows.add<frmCuPerOpen>("frmCuPerOpen");
}

}  // namespace zarv::app::customers
