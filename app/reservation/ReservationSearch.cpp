/*
 * Runs one search dialog for two kinds of record, with the kind fixed at construction choosing the
 * window name, the target list, the column names and the query. An edit in a box or the find
 * button leads to search, which builds its conditions afresh from all the controls and writes the
 * result into the list of the page behind. The dialog itself shows no rows and stays open, so
 * conditions can be refined step by step.
 */
#include "app/reservation/ReservationSearch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/common/Pickers.h"
#include "app/reservation/ReservationPage.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {

// A box counts as empty only with no character at all.
void addTyped(ConditionList& list, const char* column, const QString& text) {
    if (!text.isEmpty()) list << Condition{QString::fromLatin1(column), Compare::Contains, text};
}

}  // namespace

ReservationSearch::ReservationSearch(const WindowContext& context, Kind kind)
    : QDialog(context.parent), context_(context), kind_(kind) {
    setObjectName(kind == Reservations ? QStringLiteral("frmYuDSe") : QStringLiteral("frmYuHXDSe"));
    setWindowTitle(QStringLiteral("查询"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查询条件"));
    form_ = new QFormLayout(frame);
    number_ = box("预订编号", "Text1");
    customerNumber_ = box("客户编号", "Text2");
    customerName_ = box("客户名称", "Text4");
    model_ = makeControl<QComboBox>({"", "Combo1", Field::Editable}, frame);
    model_->addItems(modelNames());
    // Adding items to an empty combo box selects the first one. Without this reset that model
    // would become a condition of every search.
    model_->setCurrentIndex(-1);
    model_->setEditText(QString());
    form_->addRow(QStringLiteral("车辆型号"), model_);
    // For candidates plate_ stays null, which search tests before reading it.
    if (kind == Reservations) plate_ = box("车牌号", "Text3");
    top->addWidget(frame);
    period_ = new PeriodBar(this, {"Check1", "DTPicker1", "DTPicker2"});
    top->addWidget(period_);
    QPushButton* find = button(QStringLiteral("查询"), "Command5");
    find->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("取消"), "Command6");
    top->addLayout(buttonRow({find, cancel}));
    connect(find, &QPushButton::clicked, this, &ReservationSearch::search);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Typing searches at once; picking a model from the list waits for the next edit.
    connect(model_->lineEdit(), &QLineEdit::textEdited, this, &ReservationSearch::search);
}

// Needs form_ to be set already. The signal also fires for text set by code, so leave the boxes
// empty until the constructor has created period_, which search reads.
QLineEdit* ReservationSearch::box(const char* caption, const char* name) {
    auto* b = named<QLineEdit>(name, this);
    form_->addRow(QString::fromUtf8(caption), b);
    connect(b, &QLineEdit::textChanged, this, &ReservationSearch::search);
    return b;
}

void ReservationSearch::search() {
    const bool reservations = kind_ == Reservations;
    PageList* list = context_.hostList(reservations ? QStringLiteral("lstYuDing") : QStringLiteral("lstHX"));
    if (!list) return;
    // Emptied before the query, so a failed search does not leave rows that belong to earlier
    // conditions.
    list->records()->clear();
    ConditionList c;
    if (period_->ticked()) {
        const char* on = reservations ? "DateOn" : "dateon";
        // Only the pickup is compared. A booking from 1 to 10 May is not found by a range of 5 to
        // 8 May.
        c << Condition{QString::fromLatin1(on), Compare::NotBefore, period_->from()}
          << Condition{QString::fromLatin1(on), Compare::NotAfter, period_->to()};
    }
    addTyped(c, reservations ? "YuDingNumber" : "yudingnumber", number_->text());
    addTyped(c, "customerNumber", customerNumber_->text());
    addTyped(c, reservations ? "CustomerName" : "customername", customerName_->text());
    addTyped(c, reservations ? "VehicleName" : "vehiclename", model_->currentText());
    if (plate_) addTyped(c, "SerialNumber", plate_->text());
    const Session& s = context_.session;
    // Added whatever the boxes hold, so outside head office a search stays within the user's own
    // shop. The name must match whole, unlike the typed conditions.
    if (!s.isHeadOffice())
        c << Condition{QString::fromLatin1(reservations ? "RShopName" : "rshop"), Compare::Equals, s.shop()};
    try {
        ZarvDBCall call;
        if (reservations)
            showReservations(list, call.ShowYuDingByWN(c));
        else
            showCandidates(list, call.ShowHXYuDingByWN(c));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

ZARV_WINDOWS(reservationSearches) {
    windows.add(QStringLiteral("frmYuDSe"), [](const WindowContext& c) {
        return std::make_unique<ReservationSearch>(c, ReservationSearch::Reservations);
    });
    windows.add(QStringLiteral("frmYuHXDSe"), [](const WindowContext& c) {
        return std::make_unique<ReservationSearch>(c, ReservationSearch::Candidates);
    });
}

}  // namespace zarv::app
