#include "app/customers/frmCusDepAdd.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "app/customers/Form.h"
#include "app/main/Session.h"
#include "data/ZarvDBCall.h"
#include "platform/db/Decimal.h"
#include "platform/idcard/IdCardReader.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

const char* const kPathFields[4] = {"Text21", "Text22", "Text23", "Text25"};
const char* const kPictureButtons[4] = {"Command3", "Command4", "Command5", "Command6"};
const char* const kPictureCaptions[4] = {"户口本图片", "身份证图片", "驾驶证图片", "客户照片"};

// A card's birthday: "19850312", "1985-03-12" or "1985年3月12日".
QDate cardDate(const QString& text) {
    for (const char* f : {"yyyyMMdd", "yyyy-MM-dd", "yyyy-M-d", "yyyy年M月d日", "yyyy.M.d"}) {
        const QDate d = QDate::fromString(text, QString::fromUtf8(f));
        if (d.isValid()) return d;
    }
    return QDate();
}

}  // namespace

frmCusDepAdd::frmCusDepAdd(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmCusDepAdd"));
    setWindowTitle(QStringLiteral("添加"));
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    FormGrid h(head, 2);
    h.text(QStringLiteral("客户编号"), "Text10", 9);
    h.text(QStringLiteral("客户名称"), "Text1", 50);
    top->addLayout(head);

    auto* groups = new QHBoxLayout;
    auto* work = new QGroupBox;
    work->setObjectName(QStringLiteral("Frame2"));
    FormGrid w(new QGridLayout(work), 1);
    w.text(QStringLiteral("单位地址"), "Text3", 50);
    w.text(QStringLiteral("邮编"), "Text4", 10);
    w.text(QStringLiteral("电话"), "Text6", 15);
    w.text(QStringLiteral("传真"), "Text26", 15);
    auto* home = new QGroupBox;
    home->setObjectName(QStringLiteral("Frame3"));
    FormGrid j(new QGridLayout(home), 1);
    j.text(QStringLiteral("家庭地址"), "Text27", 50);
    j.text(QStringLiteral("电话"), "Text28", 15);
    j.text(QStringLiteral("手机"), "Text5", 20);
    j.text(QStringLiteral("电子邮件"), "Text7", 30);
    groups->addWidget(work);
    groups->addWidget(home);
    top->addLayout(groups);

    auto* grid = new QGridLayout;
    FormGrid g(grid, 2);
    g.combo(QStringLiteral("性别"), "Combo4", kSexes, true);
    g.combo(QStringLiteral("状态"), "Combo2", kStatuses, false);
    g.combo(QStringLiteral("客户类型"), "Combo1", kCustomerTypes, true);
    g.text(QStringLiteral("折扣率"), "Text11");
    g.combo(QStringLiteral("审核人"), "Combo3", {}, true);
    QLineEdit* account = g.text(QStringLiteral("账户金额(元)"), "Text12", 9, QStringLiteral("0.00"));
    account->setAlignment(Qt::AlignRight);
    g.text(QStringLiteral("累计公里数"), "Text17", 0, QStringLiteral("0"));
    g.text(QStringLiteral("积分总数"), "Text18", 0, QStringLiteral("0"));
    // Birthday and anniversary start empty; entry and joining start today.
    g.add(QStringLiteral("结婚纪念日"), "DTPicker2", new NullableDate);
    g.add(QStringLiteral("生日"), "DTPicker1", new NullableDate);
    g.add(QStringLiteral("录入时间"), "DTPicker4", new NullableDate)->setValue(QDate::currentDate());
    g.add(QStringLiteral("入会时间"), "DTPicker3", new NullableDate)->setValue(QDate::currentDate());
    g.combo(QStringLiteral("所属网点"), "Combo8", {}, true);
    g.text(QStringLiteral("身份证"), "Text2", 30);
    top->addLayout(grid);

    photo_ = new QLabel;
    photo_->setObjectName(QStringLiteral("Image1"));
    photo_->setMinimumSize(102, 126);
    photo_->setFrameShape(QFrame::Box);
    grid->addWidget(photo_, 0, 4, 6, 1);

    auto* guarantor = new QGroupBox(QStringLiteral("担保人信息"));
    FormGrid d(new QGridLayout(guarantor), 2);
    d.text(QStringLiteral("姓名"), "Text16", 10);
    d.text(QStringLiteral("身份证号"), "Text15", 25);
    d.text(QStringLiteral("手机"), "Text13", 15);
    d.text(QStringLiteral("住宅电话"), "Text14", 15);
    top->addWidget(guarantor);

    auto* pictures = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = button(QString::fromUtf8(kPictureCaptions[i]), kPictureButtons[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { choosePicture(i); });
        pictures->addWidget(b);
        paths_[i] = new QLineEdit(this);
        paths_[i]->setObjectName(QString::fromLatin1(kPathFields[i]));
        paths_[i]->hide();
    }
    top->addLayout(pictures);

    auto* remarks = new QGridLayout;
    FormGrid r(remarks, 1);
    r.text(QStringLiteral("备注"), "Text9", 100);
    top->addLayout(remarks);

    // The reader's port; not shown.
    auto* port = new QLineEdit(QStringLiteral("1001"), this);
    port->setObjectName(QStringLiteral("Text1_9"));
    port->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* read = button(QStringLiteral("读卡"), "Command7");
    QPushButton* ok = button(QStringLiteral("确定"), "Command1");
    QPushButton* cancel = button(QStringLiteral("取消"), "Command2");
    buttons->addWidget(read);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(read, &QPushButton::clicked, this, &frmCusDepAdd::readCard);
    connect(ok, &QPushButton::clicked, this, &frmCusDepAdd::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The type presets the rate when picked or typed, and again when the box is left.
    QComboBox* type = box("Combo1");
    connect(type, &QComboBox::editTextChanged, this, [this] { applyType(); });
    connect(type, &QComboBox::textActivated, this, [this] { applyType(); });
    onFocusOut(type, [this] { applyType(); });

    ShowTJY(Session::current().userName());
    box("Combo8")->setEditText(Session::current().shop());
}

QLineEdit* frmCusDepAdd::field(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* frmCusDepAdd::box(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
NullableDate* frmCusDepAdd::date(const char* name) const {
    return findChild<NullableDate*>(QString::fromLatin1(name));
}

void frmCusDepAdd::ShowTJY(const QString& userName) { box("Combo3")->setEditText(reviewerOf(userName)); }

void frmCusDepAdd::applyType() {
    const QString rate = presetRate(box("Combo1")->currentText());
    if (!rate.isEmpty()) field("Text11")->setText(rate);
}

void frmCusDepAdd::choosePicture(int which) {
    const QString path = ui::openFile(this, QStringLiteral("Data File Name:"),
                                      QStringLiteral("图像文件 (*.Jpg *.jpg *.jpeg);;All Files (*)"));
    if (!path.isEmpty()) paths_[which]->setText(path);
}

bool frmCusDepAdd::checked() {
    auto empty = [this](const char* n) { return [e = field(n)] { return e->text().isEmpty(); }; };
    auto emptyBox = [this](const char* n) { return [c = box(n)] { return c->currentText().isEmpty(); }; };
    QLineEdit* phone = field("Text6");
    QLineEdit* mobile = field("Text5");
    QLineEdit* account = field("Text12");
    return passChecks(this, {
        {field("Text10"), empty("Text10"), QStringLiteral("客户编号不能为空")},
        {field("Text1"), empty("Text1"), QStringLiteral("客户名称不能为空")},
        {phone, [phone] { return !phone->text().isEmpty() && !isNumeric(phone->text()); },
         QStringLiteral("电话应为数字")},
        {mobile, empty("Text5"), QStringLiteral("客户手机不能为空")},
        {mobile, [mobile] { return !isNumeric(mobile->text()); }, QStringLiteral("电话应为数字")},
        {box("Combo1"), emptyBox("Combo1"), QStringLiteral("客户类型不能为空")},
        {box("Combo2"), emptyBox("Combo2"), QStringLiteral("状态不能为空")},
        {box("Combo8"), emptyBox("Combo8"), QStringLiteral("所属分部不能为空")},
        {box("Combo3"), emptyBox("Combo3"), QStringLiteral("审核人不能为空")},
        {account, [account] { return !Decimal::parse(account->text()); }, QStringLiteral("类型错误")},
    });
}

void frmCusDepAdd::save() {
    if (!checked()) return;
    const QString number = field("Text10")->text();
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        if (numberTaken(call, number)) {
            ui::info(this, QStringLiteral("编号重复"));
            return;
        }
        if (!confirm(this, QStringLiteral("您是否确定要添加该项记录"))) return;
        auto t = [this](const char* n) { return field(n)->text(); };
        auto c = [this](const char* n) { return box(n)->currentText(); };
        call.BeginTrans();
        try {
            call.AddCustomersDep(t("Text1"), t("Text3"), t("Text4"), t("Text6"), QStringLiteral("个人"), t("Text7"),
                                 t("Text26"), t("Text9"), number, t("Text11"), c("Combo1"), c("Combo2"), c("Combo3"),
                                 QVariant::fromValue(*Decimal::parse(t("Text12"))), c("Combo4"),
                                 date("DTPicker1")->text(), date("DTPicker2")->variant(), t("Text16"), t("Text15"),
                                 t("Text13"), t("Text14"), t("Text27"), t("Text2"), t("Text28"), t("Text5"),
                                 date("DTPicker4")->text(), date("DTPicker3")->text(), c("Combo8"));
            storePicturePaths(call, number, {paths_[0]->text(), paths_[1]->text(), paths_[2]->text(),
                                             paths_[3]->text()});
            call.AddJFNumber(number);
            call.CommitTrans();
        } catch (...) {
            call.RollbackTrans();
            throw;
        }
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    context_.refill();
    findChild<QPushButton*>(QStringLiteral("Command1"))->setEnabled(false);
    accept();
}

void frmCusDepAdd::readCard() {
    field("Text1")->clear();
    box("Combo4")->setEditText(QString());
    photo_->clear();
    auto say = [this](const QString& text) {
        ui::service().message(this, QStringLiteral("提示"), text, ui::Ok, ui::Icon::None);
    };
    idcard::Reader reader(idcard::Reader::configuredPath());
    idcard::Card card;
    switch (reader.read(findChild<QLineEdit*>(QStringLiteral("Text1_9"))->text(), card)) {
        case idcard::Status::NoReader:
            say(QStringLiteral("没有可用的身份证读卡器"));
            return;
        case idcard::Status::PortError:
            say(QStringLiteral("端口错误"));
            return;
        case idcard::Status::InitFailed:
            say(QStringLiteral("初始化设备失败"));
            return;
        case idcard::Status::ReadFailed:
            say(QStringLiteral("读卡失败"));
            return;
        case idcard::Status::Read:
            break;
    }
    field("Text1")->setText(card.name);
    box("Combo4")->setEditText(card.sex);
    const QDate birthday = cardDate(card.birthday);
    if (birthday.isValid()) date("DTPicker1")->setValue(birthday);
    field("Text27")->setText(card.address);
    field("Text2")->setText(card.idCode);
    QPixmap picture;
    if (picture.loadFromData(card.photo)) photo_->setPixmap(picture);
}

ZARV_WINDOWS(individual_registration) { windows.add<frmCusDepAdd>("frmCusDepAdd"); }

}  // namespace zarv::app::customers
