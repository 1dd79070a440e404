/*
 * Provides two lookup dialogs over the lookupdb tables: one lists the number blocks and regions
 * for a phone number, the other reads birth date, sex and area out of an identity card number. The
 * second checks the number first, then looks up the area, and only then fills the other boxes. An
 * area missing from the table is marked with kNoArea, which makes the dialog ask the user for it
 * and store the answer for later numbers.
 */
#include "app/desk/Lookups.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "platform/lookupdb/LookupDb.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kWarning = QStringLiteral("警告");

// Accepts only ASCII 0 to 9, because the callers subtract u'0' from the characters; QChar::isDigit
// would also let through digits of other scripts. An empty text passes, so the length has to be
// tested first, as trans does.
bool digitsOnly(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

// Computes the check character of an 18-character number: the weighted sum of the first 17 digits
// modulo 11 picks from `checks`. Sixteen zeros and a final 1 sum to 2, which gives X; seventeen
// zeros give 1. The text needs at least 17 characters, all ASCII digits; further ones are ignored,
// so trans can pass the whole number.
QChar yanZheng18(const QString& first17) {
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[] = "10X98765432";
    int sum = 0;
    for (int i = 0; i < 17; ++i) sum += (first17[i].unicode() - u'0') * weights[i];
    return QLatin1Char(checks[sum % 11]);
}

// An odd digit means male and an even one female: 3 gives 男, 4 gives 女.
QString chooseSex(QChar digit) { return (digit.unicode() - u'0') % 2 == 0 ? QStringLiteral("女") : QStringLiteral("男"); }

// --- The phone lookup ----------------------------------------------------------------------

frmCX::frmCX(const WindowContext& context) : FormDialog(context.parent, "frmCX", QStringLiteral("手机查询")) {
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("请输入手机号码："), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* line = new QHBoxLayout(frame);
    line->addWidget(form_.add({"", "Text1"}, frame), 1);
    QPushButton* go = button(QStringLiteral("查询"), "Command1", frame);
    // Makes Enter in the number box start the query.
    go->setDefault(true);
    line->addWidget(go);
    top->addWidget(frame);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({QStringLiteral("号段"), QStringLiteral("号码信息")});
    ListView1->setRootIsDecorated(false);
    // Spares the view from measuring each row, which counts when a short number matches many
    // blocks.
    ListView1->setUniformRowHeights(true);
    ListView1->header()->resizeSection(0, 110);
    top->addWidget(ListView1, 1);
    connect(go, &QPushButton::clicked, this, &frmCX::query);
    resize(420, 360);
}

// The old rows go first, so an empty box or a failed lookup never leaves the result of an earlier
// number on screen.
void frmCX::query() {
    ListView1->clear();
    const QString typed = text("Text1");
    if (typed.isEmpty()) {
        ui::warn(this, QStringLiteral("请输入手机号"), QStringLiteral("注意"));
        field("Text1")->setFocus();
        return;
    }
    QVector<lookupdb::PhoneBlock> blocks;
    try {
        blocks = lookupdb::phoneBlocks(typed);
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    // The rows are collected and added in one call, so the tree is updated once instead of per
    // row. It owns the items from then on.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(blocks.size());
    for (const lookupdb::PhoneBlock& b : blocks) rows.push_back(new QTreeWidgetItem({b.block, b.region}));
    ListView1->addTopLevelItems(rows);
    if (blocks.isEmpty()) ui::info(this, QStringLiteral("没有找到此号码"));
}

// --- The ID lookup -------------------------------------------------------------------------

frmSZF::frmSZF(const WindowContext& context) : FormDialog(context.parent, "frmSZF", QStringLiteral("查询")) {
    auto* top = new QVBoxLayout(this);
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("请输入身份证号："), this));
    entry->addWidget(form_.add({"", "txtId", Field::Text}), 1);
    QPushButton* go = button(QStringLiteral("查    询"), "cmdTrans", this);
    go->setDefault(true);
    entry->addWidget(go);
    top->addLayout(entry);

    auto* results = new QGroupBox(QStringLiteral("结果如下："), this);
    auto* rows = new QVBoxLayout(results);
    // Makes a read-only result box. A figure count fixes its width to that many characters; 0
    // leaves the width free, as for the area, which takes the rest of its line.
    const auto result = [&](const char* name, int figures) {
        auto* box = static_cast<QLineEdit*>(form_.add(Field{"", name}.readOnly(), results));
        if (figures) {
            fitBox(box, figures);
            box->setFixedWidth(box->minimumWidth());
        }
        return box;
    };
    auto* born = new QHBoxLayout;
    born->addWidget(new QLabel(QStringLiteral("出生日期："), results));
    for (const auto& [name, unit, figures] : {std::tuple{"txtYear", "年", 4}, std::tuple{"txtMonth", "月", 2},
                                               std::tuple{"txtDay", "日", 2}}) {
        born->addWidget(result(name, figures));
        born->addWidget(new QLabel(QString::fromUtf8(unit), results));
    }
    born->addStretch(1);
    rows->addLayout(born);
    auto* sex = new QHBoxLayout;
    sex->addWidget(new QLabel(QStringLiteral("性    别："), results));
    sex->addWidget(result("txtSex", 2));
    sex->addStretch(1);
    rows->addLayout(sex);
    auto* area = new QHBoxLayout;
    area->addWidget(new QLabel(QStringLiteral("身份证号所在地"), results));
    area->addWidget(result("txtAddr", 0), 1);
    rows->addLayout(area);
    top->addWidget(results);

    QPushButton* clearAll = button(QStringLiteral("清   空"), "cmdClear", this);
    QPushButton* out = button(QStringLiteral("退   出"), "cmdOut", this);
    top->addLayout(buttonRow({clearAll, out}));
    connect(go, &QPushButton::clicked, this, &frmSZF::trans);
    connect(clearAll, &QPushButton::clicked, this, &frmSZF::clear);
    connect(out, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 260);
}

// Empties the five result boxes and leaves txtId alone. trans relies on this, as it clears before
// it reads the typed number.
void frmSZF::clear() {
    for (const char* name : {"txtAddr", "txtYear", "txtMonth", "txtDay", "txtSex"}) field(name)->clear();
}

// The results are cleared first and filled last, so a refused number leaves them empty. The order
// of the tests also protects the code: the length guards the index 17, and the digit test guards
// the arithmetic of yanZheng18.
void frmSZF::trans() {
    clear();
    const QString number = text("txtId").trimmed();
    const auto refuse = [this](const QString& message) {
        ui::warn(this, message, kWarning);
        field("txtId")->setFocus();
    };
    const qsizetype n = number.size();
    if (n != 15 && n != 18) return refuse(QStringLiteral("您输入的身份证号码为 %1 位，请检查！").arg(n));
    // Digits only: the last of the 18 may be X.
    if (!digitsOnly(number.left(n == 18 ? 17 : 15)))
        return refuse(QStringLiteral("身份证号码应由数字组成（18 位号码的末位可为 X），请检查！"));
    // A small x is accepted through toUpper. Any other letter in the last place fails here, since
    // the computed character is a digit or X. Numbers of 15 digits carry no check character and
    // skip this test.
    if (n == 18 && number[17].toUpper() != yanZheng18(number)) return refuse(QStringLiteral("无效证件，请检查！"));
    // False means the lookup itself failed and was reported; an unknown area still returns true,
    // so the birth date and sex are shown for it.
    if (!quryAddress(number)) return;
    const bool full = n == 18;
    // The 15-digit form has a two-digit year, so everything after it sits two places earlier. With
    // 850312 from index 6 it gives 1985, 03 and 12; the 18-character form has 19850312 there. The
    // sex digit is at index 16 or 14.
    setText("txtYear", full ? number.mid(6, 4) : QStringLiteral("19") + number.mid(6, 2));
    setText("txtMonth", number.mid(full ? 10 : 8, 2));
    setText("txtDay", number.mid(full ? 12 : 10, 2));
    setText("txtSex", chooseSex(number[full ? 16 : 14]));
    if (text("txtAddr") == kNoArea) recordArea(number);
}

// The first six digits are the area code. A code not in the table puts kNoArea in the box, and
// trans compares the box with that same text to decide whether to ask.
bool frmSZF::quryAddress(const QString& number) {
    try {
        setText("txtAddr", lookupdb::areaOf(number.left(6)).value_or(kNoArea));
    } catch (const std::exception& e) {
        reportError(this, e);
        return false;
    }
    return true;
}

void frmSZF::recordArea(const QString& number) {
    const std::optional<QString> answer =
        ui::input(this, QStringLiteral("请输入身份证号 %1 所在的省市县： ").arg(number), QStringLiteral("省市县地址编码维护"));
    // Blanks alone are no area either.
    if (!answer || answer->trimmed().isEmpty()) return;
    // The two-argument arg() replaces both places in one pass, so a percent sign typed in the
    // answer is not taken for a placeholder.
    const QString question = QStringLiteral("您确定身份证号　%1　所在的省市县为  %2  吗？").arg(number, *answer);
    if (ui::service().message(this, QCoreApplication::applicationName(), question, ui::Ok | ui::Cancel, ui::Icon::None) !=
        ui::Ok)
        return;
    // The question shows the answer as typed, but blanks around it are not stored.
    const QString area = answer->trimmed();
    try {
        // Stored under the six-digit code and not the whole number, so other numbers from the same
        // area find it too.
        lookupdb::addArea(number.left(6), area);
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    ui::warn(this, QStringLiteral("数据添加成功，谢谢您的支持！"), QStringLiteral("恭 喜"));
    // Set only after the area was added; after an error or a cancel the box keeps kNoArea.
    setText("txtAddr", area);
}

ZARV_WINDOWS(lookups) {
    windows.add<frmCX>("frmCX");
    windows.add<frmSZF>("frmSZF");
}

}  // namespace zarv::app
