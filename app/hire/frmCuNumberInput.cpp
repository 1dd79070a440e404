/*
 * Turns a customer number into a customer and passes the result to goOn, a virtual step that a
 * derived window can replace. Here goOn runs a vehicle choice window that is kept between runs and
 * dropped after a stored contract. The general Finder runs a query function over its condition
 * boxes and writes the picked number into another window's line edit; frmCuCZ supplies the
 * customer query. A number picked that way goes through the same checks in ok as a typed one.
 */
#include "app/hire/frmCuNumberInput.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/hire/frmOrdCar.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::hire {

namespace {

const QString kUnknown = QStringLiteral("未知的客户编号，请确认该用户已注册");

}  // namespace

frmCuNumberInput::frmCuNumberInput(const WindowContext& context)
    : frmCuNumberInput(context, "frmCuNumberInput", "frmCuCZ") {}

// finderName is kept as a bare pointer, so it must outlive the window, as a string literal does;
// name is copied at once.
frmCuNumberInput::frmCuNumberInput(const WindowContext& context, const char* name, const char* finderName)
    : QDialog(context.parent), context_(context), finderName_(finderName) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("请输入"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    number_ = makeControl<QLineEdit>({"", "Text1", Field::Text, nullptr, 20}, this);
    form->addRow(QStringLiteral("客户编号"), number_);
    top->addLayout(form);
    id_ = new QLabel(this);
    id_->setObjectName(QStringLiteral("Label1"));
    id_->hide();
    QPushButton* okButton = button(QStringLiteral("确定"), "Command1");
    okButton->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    QPushButton* findButton = button(QStringLiteral("查找"), "Command3");
    top->addLayout(buttonRow({okButton, cancel, findButton}));
    connect(okButton, &QPushButton::clicked, this, &frmCuNumberInput::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(findButton, &QPushButton::clicked, this, &frmCuNumberInput::find);
}

// Defined here because frmOrdCar is complete in this file. The header only declares it, and
// unique_ptr needs the full type to delete it.
frmCuNumberInput::~frmCuNumberInput() = default;

void frmCuNumberInput::ok() {
    // Cleared first, so a number that fails below cannot leave the previous customer's ID behind.
    id_->clear();
    const QString typed = number_->text();
    if (!isCustomerNumber(typed.trimmed())) {
        ui::info(this, kUnknown);
        number_->setFocus();
        return;
    }
    if (!findCustomer(this, id_, typed)) return;
    // The 0 is the vehicle item: none is chosen yet, that happens in the next window.
    goOn({id_->text().toInt(), typed, 0});
}

// The window remembers its customer in a dynamic property. Customer 12 followed by 12 again
// reopens the same window; 15 after that replaces it with a new one.
void frmCuNumberInput::goOn(const RentalContext& rental) {
    // The choice stays as it was left, unless it was made for another customer.
    if (!choice_ || choice_->property("customerId").toInt() != rental.customerId) {
        choice_ = std::make_unique<frmOrdCar>(context_.over(this), rental, [this] { stored_ = true; });
        choice_->setProperty("customerId", rental.customerId);
    }
    // The callback only sets the flag to true, so it is lowered before each run; a leftover true
    // would drop a choice that stored nothing.
    stored_ = false;
    // The callback runs inside this call. It only raises a flag, because the window must not be
    // destroyed while its own exec is still running.
    choice_->exec();
    // A stored contract ends the choice; the next rental loads it afresh.
    if (stored_) choice_.reset();
}

// Only fills the number box; the customer is looked up when "确定" is pressed.
void frmCuNumberInput::find() {
    frmCuCZ finder(context_.over(this), number_, finderName_);
    finder.exec();
}

Finder::Finder(const WindowContext& context, QLineEdit* target, const char* name, const QStringList& captions,
               const std::vector<ColumnDef>& columns, const char* number, Fill fill)
    : QDialog(context.parent), context_(context), target_(target), number_(number), fill_(std::move(fill)) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("查找"));
    resize(420, 360);
    auto* top = new QVBoxLayout(this);
    auto* conditions = new QGroupBox(QStringLiteral("查找条件"));
    auto* form = new QFormLayout(conditions);
    for (int i = 0; i < captions.size(); ++i) {
        // The boxes are named from 1, so index 2 becomes Text3. The byte array is a named variable
        // because constData points into it during the call below.
        const QByteArray name = QStringLiteral("Text%1").arg(i + 1).toLatin1();
        QLineEdit* b = makeControl<QLineEdit>({"", name.constData()}, conditions);
        form->addRow(captions[i], b);
        boxes_ << b;
        connect(b, &QLineEdit::textChanged, this, &Finder::search);
    }
    top->addWidget(conditions);
    auto* results = new QGroupBox(QStringLiteral("查找结果"));
    list_ = new PageList(QStringLiteral("lstCU"), columns, false, results);
    (new QVBoxLayout(results))->addWidget(list_);
    top->addWidget(results, 1);
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    top->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &Finder::pick);
    connect(list_, &PageList::listDoubleClicked, this, &Finder::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the list once with empty conditions. It stands last because search writes to list_,
    // which is made after the boxes.
    search();
}

// The old rows go first, so a failed query leaves no rows from earlier conditions. The texts are
// passed in the order of the captions, and the fill function relies on that order.
void Finder::search() {
    list_->records()->clear();
    const Session& s = context_.session;
    QStringList conditions;
    for (QLineEdit* b : boxes_) conditions << b->text();
    try {
        fill_(*list_, conditions, s.isHeadOffice() ? QString() : s.shop());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Reached from the button and from a double-click; with no row selected the finder stays open and
// the target is untouched.
void Finder::pick() {
    if (list_->selectedRow() < 0) return;
    target_->setText(list_->selectedCell(number_));
    accept();
}

// The captions and the query belong together: the lambda reads c[0] to c[2], so there must be
// three boxes in this order. qstrcmp compares the text and not the pointers, and a name other than
// "frmCuCZ" gets the third column.
frmCuCZ::frmCuCZ(const WindowContext& context, QLineEdit* target, const char* name)
    : Finder(context, target, name, {QStringLiteral("客户编号"), QStringLiteral("客户名称"), QStringLiteral("电话号码")},
             qstrcmp(name, "frmCuCZ") == 0
                 ? std::vector<ColumnDef>{{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"}}
                 : std::vector<ColumnDef>{{"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"},
                                          {"手机号码", "Dphone"}},
             "CustomerNumber", [](PageList& list, const QStringList& c, const QString& shop) {
                 ZarvDBCall call;
                 list.fill(call.CUSearchByWN(c[0], c[1], c[2], shop), QStringLiteral("CustomerNumber"));
             }) {}

ZARV_WINDOWS(hire) { windows.add<frmCuNumberInput>("frmCuNumberInput"); }

}  // namespace zarv::app::hire
