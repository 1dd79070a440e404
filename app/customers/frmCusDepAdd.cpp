/*
 * Registers a new individual customer from typed fields, optionally prefilled from an ID card.
 * Chosen picture files are kept as paths in hidden fields until saving, when the customer is
 * written first and the paths are stored under the customer's number. Reading a card only fills in
 * the form; nothing reaches the database before save().
 */
#include "app/customers/frmCusDepAdd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/NullableDate.h"
#include "app/customers/CustomerForms.h"
#include "app/customers/CustomerPages.h"
#include "data/ZarvDBCall.h"
#include "platform/idcard/IdCardReader.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

namespace {

// The hidden path fields of the four picture buttons.
const char* const kPathFields[4] = {"Text21", "Text22", "Text23", "Text25"};

// A card's birthday: "19850312", "1985-03-12" or "1985年3月12日".
QDate cardDate(const QString& text) {
    // The formats are tried in order and the first valid date wins: "19850312" fits the first,
    // while "1985年3月12日" fails three and fits the fourth. fromUtf8 is needed for the Chinese
    // characters in that one.
    for (const char* f : {"yyyyMMdd", "yyyy-MM-dd", "yyyy-M-d", "yyyy年M月d日", "yyyy.M.d"}) {
        const QDate d = QDate::fromString(text, QString::fromUtf8(f));
        if (d.isValid()) return d;
    }
    // An invalid date tells readCard() to leave the birthday control as it is.
    return QDate();
}

}  // namespace

frmCusDepAdd::frmCusDepAdd(const WindowContext& context)
    : IndividualForm(context, "frmCusDepAdd", QStringLiteral("添加"), false) {
    photo_ = new QLabel;
    photo_->setObjectName(QStringLiteral("Image1"));
    photo_->setMinimumSize(102, 126);
    photo_->setFrameShape(QFrame::Box);
    grid_->addWidget(photo_, 0, 4, 6, 1);
    // Registered like other fields, so choosePicture() and save() reach the paths by name though
    // the user never sees them.
    for (const char* path : kPathFields) form_.add({"", path, Field::Hidden});
    // The reader's port; not shown.
    form_.add({"", "Text1_9", Field::Hidden, nullptr, 0, "1001"});

    connect(second_, &QPushButton::clicked, this, &frmCusDepAdd::readCard);
    connect(ok_, &QPushButton::clicked, this, &frmCusDepAdd::save);
    // The type presets the rate when picked or typed, and again when the box is left.
    onFocusOut(box("Combo1"), [this] { applyType(); });
}

// `which` indexes kPathFields directly and must be 0 to 3. An empty path leaves an earlier choice
// in place.
void frmCusDepAdd::choosePicture(int which) {
    const QString path = choosePictureFile(this);
    if (!path.isEmpty()) field(kPathFields[which])->setText(path);
}

void frmCusDepAdd::save() {
    if (!checked(false)) return;
    const QString number = text("Text10");
    // A rate left empty is the full price.
    const QString rate = text("Text11").trimmed().isEmpty() ? QStringLiteral("1") : text("Text11");
    // The row and the picture paths go through one call, row first, because the paths are attached
    // by customer number.
    const bool stored = registerCustomer(this, number, [this, &number, &rate](ZarvDBCall& call) {
        // Arguments follow the parameter order of AddCustomersDep. The rate goes in as a value
        // instead of as "Text11", otherwise the default of 1 for an empty box would be lost.
        form_.write(call, &ZarvDBCall::AddCustomersDep, "Text1", "Text3", "Text4", "Text6", QStringLiteral("个人"),
                    "Text7", "Text26", "Text9", "Text10", rate, "Combo1", "Combo2", "Combo3",
                    form_.value("Text12"), "Combo4", "DTPicker1", form_.value("DTPicker2"), "Text16", "Text15",
                    "Text13", "Text14", "Text27", "Text2", "Text28", "Text5", "DTPicker4", "DTPicker3", "Combo8");
        QStringList paths;
        // Empty paths are kept in the list, since the position alone tells which picture a path
        // belongs to.
        for (const char* path : kPathFields) paths << text(path);
        storePicturePaths(call, number, paths);
    });
    // When nothing was stored the window stays open with the entries intact.
    if (!stored) return;
    if (!context_.refill(this)) return;
    ok_->setEnabled(false);
    accept();
}

// Name, sex and photo are blanked before reading, so after a failed read they cannot be mistaken
// for those of the card just laid on.
void frmCusDepAdd::readCard() {
    field("Text1")->clear();
    box("Combo4")->setEditText(QString());
    photo_->clear();
    auto say = [this](const QString& text) {
        ui::service().message(this, QStringLiteral("提示"), text, ui::Ok, ui::Icon::None);
    };
    idcard::Reader reader(idcard::Reader::configuredPath());
    idcard::Card card;
    // Every failing status shows its message and returns; only Read leaves the switch, so the code
    // below never uses an unfilled card.
    switch (reader.read(text("Text1_9"), card)) {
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
    // Shown for comparison only: save() stores the files chosen by button, not this photo. Data
    // that does not decode leaves the label empty.
    if (picture.loadFromData(card.photo)) photo_->setPixmap(picture);
}

ZARV_WINDOWS(individual_registration) { windows.add<frmCusDepAdd>("frmCusDepAdd"); }

}  // namespace zarv::app::customers
