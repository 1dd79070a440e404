/*
 * Builds the windows for accidents of an employee or a customer: one form that adds or changes
 * them, read-only views, and searches that refill the host page's list. The add and change windows
 * share AccidentForm and differ only in the kind and the label names passed to it. Its constructor
 * builds the boxes, fills the pick lists, loads the stored accident in a change, and then computes
 * the totals. Typing in an amount box runs amountChanged and recompute, while save collects the
 * boxes through record() and computes the totals again for the write. At the end the windows and
 * the two print designs are registered under the names by which they are looked up.
 */
#include "app/insurance/AccidentWindows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/NullableDate.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/insurance/AccidentPage.h"
#include "app/insurance/SearchPeriod.h"
#include "app/main/PageHost.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/insurance/AccidentTotals.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kTypeError = QStringLiteral("类型错误");

// The boxes of the parts of the totals, by the property each holds.
struct AmountBox {
    // A property name of the accident record; the same struct serves kTexts for the text boxes
    // further down.
    const char* property;
    const char* box;
};
// The table drives four places: the change signals, the zero display on load, the lookup for the
// totals and the write in record(). A new amount needs a row here as well as its field on a sheet,
// with the same property and box name in both.
constexpr AmountBox kAmounts[] = {{"DSZFY", "Text2"}, {"PLossMoney", "Text7"}, {"QTFY", "Text12"},
                                  {"PFJE", "Text13"}, {"CCF", "Text16"},       {"TCF", "Text17"},
                                  {"QXF", "Text18"},  {"BTF", "Text19"},       {"SYF", "Text20"},
                                  {"QTF", "Text21"}};

// Compares the contents of the names, not the pointers, because the callers' strings come from
// another table. A property without a box gives nullptr, which totals() turns into an absent
// amount.
const char* boxOf(const char* property) {
    for (const AmountBox& a : kAmounts)
        if (qstrcmp(a.property, property) == 0) return a.box;
    return nullptr;
}


// Both kinds use the same form, so the responsible person is read and written under a property
// that depends on the kind.
QString personProperty(AccidentKind kind) {
    return kind == AccidentKind::Employee ? QStringLiteral("EmployeeName") : QStringLiteral("CustomerName");
}

}  // namespace

// --- The form -------------------------------------------------------------------------

AccidentForm::AccidentForm(const char* name, const WindowContext& context, AccidentKind kind, const Labels& labels)
    : FormDialog(context.parent, name, labels.newPlate ? QStringLiteral("修改") : QStringLiteral("添加")),
      context_(context),
      kind_(kind),
      changing_(labels.newPlate != nullptr),
      numbers_(kind == AccidentKind::Employee ? QStringLiteral("SGE") : QStringLiteral("SGC")) {
    auto* top = new QVBoxLayout(this);
    auto* pickers = new QHBoxLayout;
    // Lays out the head of a picker: caption, shown label, the optional "修改为" label, and the
    // search button, which it returns so the caller can connect it. A null `changed` leaves out
    // the second label, as in an entry.
    const auto head = [this](QWidget* frame, QVBoxLayout* v, const QString& caption, QLabel* shown, QLabel* changed,
                             const char* buttonName) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(caption, frame));
        h->addWidget(shown, 1);
        if (changed) {
            h->addWidget(new QLabel(QStringLiteral("修改为"), frame));
            h->addWidget(changed, 1);
        }
        QPushButton* find = button(QStringLiteral("查询"), buttonName, frame);
        h->addWidget(find);
        v->addLayout(h);
        return find;
    };

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* v1 = new QVBoxLayout(Frame1);
    QLabel* plate = pickedLabel(labels.plate, Frame1);
    QLabel* newPlate = changing_ ? pickedLabel(labels.newPlate, Frame1) : nullptr;
    QPushButton* Command3 = head(Frame1, v1, QStringLiteral("事故(违章)车辆"), plate, newPlate, "Command3");
    lstVe = pickList("lstVe", leading(kVehicleColumns, 6), Frame1);
    v1->addWidget(lstVe, 1);
    // In a change the pick goes to the new label, so the stored plate stays readable beside it; in
    // an entry there is just one label and the pick goes there.
    vehicle_ = new Choice(lstVe, "SerialNumber", changing_ ? newPlate : plate);
    // Set in a change window and nullptr in an entry, so load(), whose handler writes to this
    // label, may run in a change only. The same holds for storedPerson_.
    if (changing_) storedPlate_ = plate;
    pickers->addWidget(Frame1, 1);

    auto* Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* v2 = new QVBoxLayout(Frame2);
    QLabel* who = pickedLabel(labels.person, Frame2);
    QLabel* newWho = changing_ ? pickedLabel(labels.newPerson, Frame2) : nullptr;
    QPushButton* Command4 = head(Frame2, v2, QString::fromUtf8(labels.personCaption), who, newWho, "Command4");
    if (kind_ == AccidentKind::Employee) {
        // Employees are filled by the user's shop rule, whereas the customer list below is read
        // without a shop.
        people_ = pickList("lstEmployee", kClerkColumns, Frame2);
        fillShopEmployees(people_, context_.session.isHeadOffice(), context_.session.shop());
    } else {
        people_ = pickList("lstCus",
                           {{"客户名称", "CustomerName"}, {"地址", "Address"}, {"电话", "Phone"}, {"邮件", "Email"}},
                           Frame2);
        fillFrom(people_, [](ZarvDBCall& call) { return call.ShowACustomer(); });
    }
    v2->addWidget(people_, 1);
    person_ = new Choice(people_, kind_ == AccidentKind::Employee ? "EmployeeName" : "CustomerName",
                         changing_ ? newWho : who);
    if (changing_) storedPerson_ = who;
    pickers->addWidget(Frame2, 1);
    top->addLayout(pickers, 1);

    auto* SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Both sheets must exist before the signals are connected and the totals computed, since both
    // steps look up the boxes by name.
    SSTab1->addTab(accidentSheet(), QStringLiteral("事故费用单"));
    SSTab1->addTab(rescueSheet(), QStringLiteral("救援费用单"));
    top->addWidget(SSTab1);
    auto* remarks = new QHBoxLayout;
    form_.line(remarks, {{"备注", "Text14", Field::Text, "Descri", 100}});
    top->addLayout(remarks);
    Command1 = okCancel(this, top, "Command1", "Command2");

    connect(Command1, &QPushButton::clicked, this, &AccidentForm::save);
    connect(Command3, &QPushButton::clicked, this, &AccidentForm::searchVehicles);
    connect(Command4, &QPushButton::clicked, this, &AccidentForm::searchPeople);
    for (const AmountBox& a : kAmounts) {
        // The lambda keeps its own copy of the pointer; it points to a string literal, so it stays
        // valid for as long as the form lives.
        const char* b = a.box;
        connect(field(b), &QLineEdit::textChanged, this, [this, b] { amountChanged(b); });
    }
    // Lets eventFilter see the focus of the insurer box, so its list is read anew each time the
    // clerk enters it.
    box("Combo1")->installEventFilter(this);

    // The lists are filled before load(), which then clears both picks and shows the stored
    // vehicle and person in their labels.
    fillShopVehicles(lstVe, context_.session.isHeadOffice(), context_.session.shop());
    refreshInsurers();
    if (changing_) {
        mayChange_ = context_.session.holds(Right::AccidentModify);
        load();
        // Without the modify right the window still opens and shows the accident, but for viewing;
        // save() checks the right again on its own.
        if (!mayChange_) viewOnly({Command1});
    } else {
        // An entry starts with no insurer, whatever filling the list may have left in the box.
        setText("Combo1", QString());
    }
    // Needed for an entry, and for a change whose load failed or found no row; after a successful
    // load it repeats the same totals.
    recompute();
}

QWidget* AccidentForm::accidentSheet() {
    auto* w = new QWidget(this);
    auto* grid = new QGridLayout(w);
    FormGrid g(form_, grid, 2);
    // A change uses the editable combo box, which can show a stored insurer that is not in the
    // current list.
    const Field::Kind insurer = changing_ ? Field::Editable : Field::PickOnly;
    g.addAll({
        {"发生时间", "DTPicker1", Field::Date, "HappenDate"},
        {"发生地点", "Text8", Field::Text, "Site", 50},
        Field{"车损(违章)情况", "Text4", Field::Text, "VLossLevel", 50}.spanning(2),
        Field{"事故原因", "Text9", Field::Text, "Reason", 100}.spanning(2),
        {"人员情况", "Text6", Field::Text, "PLossLevel", 50},
        {"医疗费用(元)", "Text7", Field::Money, "PLossMoney", 7, "0.00"},
        {"第三者情况", "Text1", Field::Text, "DSZQK", 50},
        {"第三者费用(元)", "Text2", Field::Money, "DSZFY", 7, "0.00"},
        {"其他情况", "Text3", Field::Text, "QTQK", 50},
        {"其他费用(元)", "Text12", Field::Money, "QTFY", 7, "0.00"},
    });
    g.nextRow();
    // Disabled and without a property: recompute() fills this box, and record() writes the total
    // from its own calculation rather than from the text here. Text15 and Text22 work the same
    // way.
    g.addAll({
        Field{"费用总额(元)", "Text5", Field::Money}.disabled(),
    });
    g.nextRow();
    g.addAll({
        {"交警意见", "Text10", Field::Text, "PoliceSlant", 50},
        {"法院意见", "Text11", Field::Text, "CountSlant", 50},
        Field{"投保公司", "Combo1", insurer, "SafetyName", 30}.spanning(2),
        {"赔付金额(元)", "Text13", Field::Money, "PFJE", 7, "0.00"},
        Field{"结算差额(元)", "Text15", Field::Money}.disabled(),
    });
    return w;
}

QWidget* AccidentForm::rescueSheet() {
    auto* w = new QWidget(this);
    // The six fees are in kAmounts too, so typing on this tab refreshes the totals of both tabs.
    form_.rows(new QFormLayout(w), {
                                       {"出车服务费(元)", "Text16", Field::Money, "CCF", 7, "0"},
                                       {"拖车费(元)", "Text17", Field::Money, "TCF", 7, "0"},
                                       {"现场抢修费(元)", "Text18", Field::Money, "QXF", 7, "0"},
                                       {"备胎更换费(元)", "Text19", Field::Money, "BTF", 7, "0"},
                                       {"送油费(元)", "Text20", Field::Money, "SYF", 7, "0"},
                                       {"其它费用(元)", "Text21", Field::Money, "QTF", 7, "0"},
                                       Field{"总金额(元)", "Text22", Field::Money}.disabled(),
                                   });
    return w;
}

// Only listens: the event is passed on to the base class, so the combo box still handles its focus
// as usual.
bool AccidentForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == box("Combo1")) refreshInsurers();
    return FormDialog::eventFilter(watched, event);
}

// Refilling the items can change the text of the box, so the shown name is kept aside and put
// back. It is put back after a failed query too, so an error does not cost the clerk what was
// entered.
void AccidentForm::refreshInsurers() {
    const QString shown = text("Combo1");
    try {
        form_.setItems("Combo1", insurerNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    setText("Combo1", shown);
}

// Runs on every change of an amount box. With "12a" it shows the message and sets "0"; that raises
// textChanged again, and the second call finds a number and recomputes. The first call therefore
// returns without computing.
void AccidentForm::amountChanged(const char* name) {
    // While a record is being put into the boxes, one after the other, messages and totals over
    // half-loaded amounts are held back; the load handler recomputes once at the end.
    if (loading_) return;
    QLineEdit* b = field(name);
    if (!isNumeric(b->text())) {
        ui::info(this, kTypeError);
        b->setText(QStringLiteral("0"));  // which recomputes
        return;
    }
    recompute();
}

// The totals over the amounts as a write goes on with them (as typed outside a fresh write).
AccidentTotals AccidentForm::totals() const {
    // Each part is looked up by its property and taken from its box. Both the display and the
    // write go through here, so the two follow the same arithmetic.
    return accidentTotals(accidentParts([this](const AccidentPart& p) -> std::optional<Decimal> {
        const char* b = boxOf(p.name);
        return b ? typedAmount(form_.written(b)) : std::nullopt;
    }));
}

// Only for display. The three boxes are not in kAmounts, so setting them does not come back
// through amountChanged.
void AccidentForm::recompute() {
    const AccidentTotals t = totals();
    setText("Text5", t.costs.toString());
    setText("Text15", t.balance.toString());
    setText("Text22", t.rescue.toString());
}

// Used by load() and by the fresh read in save(), so both see the accident through the same query
// of its kind.
Collection<Accident> AccidentForm::stored(ZarvDBCall& call, AccidentKind kind, int id) {
    return kind == AccidentKind::Employee ? call.ShowAccidentEByID(id) : call.ShowAccidentCByID(id);
}

void AccidentForm::load() {
    // A stored amount that is none shows as 0, without a word, and a save compares it so.
    for (const AmountBox& b : kAmounts) form_.showEmptyAs(b.box, QStringLiteral("0.00"));
    // The vehicle, the person and the number come with every load, a save's refusal included;
    // one picked before it is picked no more.
    form_.onLoad([this](const Record& a) {
        // The handler receives a plain Record, so just that base part of stored_ is assigned.
        // kept() compares the picks with it, and save() takes an empty VehicleItemID in it as a
        // sign that nothing was loaded.
        static_cast<Record&>(stored_) = a;
        // One that is no number shows as 0 too.
        for (const AmountBox& b : kAmounts)
            if (!isNumeric(text(b.box))) setText(b.box, QStringLiteral("0"));
        // Kept apart from the boxes because no field shows it; save() writes it back as BH and
        // refuses a change when it is empty.
        number_ = a.text(QStringLiteral("BH"));
        vehicle_->clear();
        person_->clear();
        storedPlate_->setText(a.text(QStringLiteral("SerialNumber")));
        storedPerson_->setText(a.text(personProperty(kind_)));
        // amountChanged stays silent during a load, so the totals have to be computed here.
        recompute();
    });
    // Restores the earlier value on leaving the function, by an exception too, so typing is never
    // left ignored.
    const QScopedValueRollback<bool> quiet(loading_, true);
    try {
        ZarvDBCall call;
        // With no row found the loop does nothing: stored_ stays empty, the window opens blank,
        // and save() reports that the accident no longer exists.
        for (const Accident& a : stored(call, kind_, context_.id())) form_.load(a);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

namespace {

// The boxes of the accident's texts, by the property each holds; the amounts are kAmounts.
constexpr AmountBox kTexts[] = {{"Site", "Text8"},       {"VLossLevel", "Text4"},   {"Reason", "Text9"},
                                {"PLossLevel", "Text6"}, {"DSZQK", "Text1"},        {"QTQK", "Text3"},
                                {"PoliceSlant", "Text10"}, {"CountSlant", "Text11"}, {"SafetyName", "Combo1"},
                                {"Descri", "Text14"}};

}  // namespace

// Pairs the loaded value with the current one. Without a new pick both are the loaded value, which
// counts as unchanged; with a pick the second is its text, or its ID when byId is set.
Form::Kept AccidentForm::kept(const char* property, const QString& caption, Choice* c, bool byId) const {
    const QString loaded = stored_.text(QLatin1String(property));
    return {property, caption, loaded, c->chosen() ? (byId ? c->id() : c->text()) : loaded};
}

// The order matters: save() passes the entries on by index, 0 for the plate, 1 for the vehicle ID
// and 2 for the person. Plate and ID come from the same pick, so they change together.
std::vector<Form::Kept> AccidentForm::keptValues() const {
    // The vehicle counts by its plate, then its ID.
    return {kept("SerialNumber", QStringLiteral("事故(违章)车辆"), vehicle_),
            kept("VehicleItemID", QStringLiteral("事故(违章)车辆"), vehicle_, true),
            kept(kind_ == AccidentKind::Employee ? "EmployeeName" : "CustomerName", QStringLiteral("责任人"), person_)};
}

// Builds the accident for both kinds of write. It sets neither ID nor BH; save() adds the number,
// and in a change the ID as well.
Accident AccidentForm::record(const std::vector<Form::Kept>& kept) const {
    Accident a;
    for (const AmountBox& t : kTexts) a.let(QLatin1String(t.property), form_.written(t.box));
    for (const AmountBox& b : kAmounts) a.let(QLatin1String(b.property), form_.written(b.box));
    // The compensation in Text13 is written twice, as PFJE through kAmounts and as Damage here;
    // the view windows and the prints read Damage.
    a.let(QStringLiteral("Damage"), form_.written("Text13"));
    // The totals follow the amounts written, another desk's among them.
    const AccidentTotals t = totals();
    a.let(QStringLiteral("VLossMoney"), t.costs.toString());
    a.let(QStringLiteral("CE"), t.balance.toString());
    a.let(QStringLiteral("ZF"), t.rescue.toString());
    // Written as ISO text, for example 2024-03-05; an invalid date gives an empty string.
    a.let(QStringLiteral("HappenDate"), form_.writtenValue("DTPicker1").toDate().toString(Qt::ISODate));
    // An empty `kept` means an entry, where the picks are taken directly. save() has by then
    // checked that both were made.
    if (kept.empty()) {
        a.let(QStringLiteral("VehicleItemID"), vehicle_->id());
        a.let(QStringLiteral("SerialNumber"), vehicle_->text());
        a.let(personProperty(kind_), person_->text());
    } else
        for (const Form::Kept& k : kept) a.let(QLatin1String(k.property), form_.written(k));
    return a;
}

// Head office searches the vehicles without a shop; elsewhere the search stays within the user's
// shop and looks for an equal plate.
void AccidentForm::searchVehicles() {
    const QString plate = askText(this, QStringLiteral("请输入事故车辆车牌号："));
    if (context_.session.isHeadOffice())
        fillFrom(lstVe, [&plate](ZarvDBCall& call) { return call.VehicleNameSearchByNumber(plate); });
    else
        fillShopVehicles(lstVe, false, context_.session.shop(), &plate, Compare::Equals);
}

// As when the lists are first filled, employees follow the shop rule and customers are searched
// across shops.
void AccidentForm::searchPeople() {
    if (kind_ == AccidentKind::Employee) {
        const Session& s = context_.session;
        fillShopEmployees(people_, s.isHeadOffice(), s.shop(), askText(this, QStringLiteral("请输入经办人姓名：")));
        return;
    }
    const QString name = askText(this, QStringLiteral("请输入责任人人姓名："));
    fillFrom(people_, [&name](ZarvDBCall& call) { return call.ShowACustomerByName(name); });
}

// Checks the right and the required data, asks for confirmation, writes, then refreshes the page
// list and closes. Each early return leaves the window open with its input.
void AccidentForm::save() {
    if (!changing_) {
        if (!context_.allows(Right::AccidentAdd, this)) return;
        if (!passChecks(this, {{lstVe, [this] { return !vehicle_->chosen(); }, QStringLiteral("车辆不能为空")},
                               {people_, [this] { return !person_->chosen(); }, QStringLiteral("责任人不能为空")}}))
            return;
    } else {
        if (!context_.allows(Right::AccidentModify, this)) return;
        // A record gone meanwhile, or one without a number, has no ledger row to follow it.
        if (stored_.text(QStringLiteral("VehicleItemID")).isEmpty() || number_.isEmpty()) {
            ui::info(this, QStringLiteral("该事故记录已不存在"));
            return;
        }
    }
    const QString question =
        changing_ ? QStringLiteral("您是否确定要修改该项记录") : QStringLiteral("您是否确定要添加该项记录");
    if (!confirmedWrite(this, question, [&](ZarvDBCall& call) {
            if (!changing_) {
                Accident a = record({});
                // The number is drawn inside the write, after the record is built. number_ is set
                // before addAccident, so number() still tells which number was tried if the insert
                // throws.
                number_ = numbers_.next();
                a.let(QStringLiteral("BH"), number_);
                addAccident(call, kind_, a);
                return;
            }
            // What another desk stored since the window opened stays unless the clerk changed it
            // too; a plate change of the vehicle goes with it.
            const std::vector<Form::Kept> kept = keptValues();
            const int id = context_.id();
            const AccidentKind kind = kind_;
            // Reads the accident again on the connection of the write, by ID and kind; the last
            // text is the message for a record that is gone.
            const auto read = [id, kind](ZarvDBCall& c) {
                return storedAgain(c, vehicleFirst(c, "accident", "AccidentID", id),
                                   [id, kind](ZarvDBCall& r) { return stored(r, kind, id); },
                                   QStringLiteral("该事故记录已不存在，未能修改。"));
            };
            // The reload of a refusal sets the amounts without a word.
            const QScopedValueRollback<bool> quiet(loading_, true);
            // The names listed are the date, the texts and the amounts, that is, every box
            // record() reads. A field added to the record must be added here too, or it takes no
            // part in the merge with what is stored.
            form_.writeFreshWith(
                call, read,
                [&] {
                    // Built inside the callback, after the fresh read, so that written() returns
                    // the merged values and the totals are computed from them.
                    Accident a = record(kept);
                    a.let(QStringLiteral("ID"), QString::number(id));
                    a.let(QStringLiteral("BH"), number_);
                    modifyAccident(call, kind_, a);
                },
                kept[0], kept[1], kept[2], "DTPicker1", "Text8", "Text4", "Text9", "Text6", "Text7", "Text1", "Text2",
                "Text3", "Text12", "Text10", "Text11", "Combo1", "Text13", "Text16", "Text17", "Text18", "Text19",
                "Text20", "Text21", "Text14");
        }))
        return;
    // The accident is already stored here, so a failing refresh is reported and the window closes
    // all the same. Without an open page list there is nothing to refresh.
    if (PageList* list = context_.hostList(accidentList(kind_))) {
        try {
            fillAccidentList(*list, kind_, context_.session);
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    }
    accept();
}

// The nullptr for the new plate is what makes this an entry: the base class derives changing_ from
// it. The new person's label has to be nullptr along with it.
frmAccidentEAdd::frmAccidentEAdd(const WindowContext& context)
    : AccidentForm("frmAccidentEAdd", context, AccidentKind::Employee, {"Label7", nullptr, "Label8", nullptr, "责任人"}) {}

frmAccidentCAdd::frmAccidentCAdd(const WindowContext& context)
    : AccidentForm("frmAccidentCAdd", context, AccidentKind::Customer,
                   {"Label8", nullptr, "Label6", nullptr, "责任人选择"}) {}

// Giving a name for the new plate turns the form into a change window, so the new person's label
// must be named as well.
frmAccidentEModify::frmAccidentEModify(const WindowContext& context)
    : AccidentForm("frmAccidentEModify", context, AccidentKind::Employee,
                   {"Label8", "Label11", "Label9", "Label13", "责任人"}) {}

frmAccidentCModify::frmAccidentCModify(const WindowContext& context)
    : AccidentForm("frmAccidentCModify", context, AccidentKind::Customer,
                   {"Label9", "Label13", "Label10", "Label14", "责任人"}) {}

// --- 查看 -------------------------------------------------------------------------------------

namespace {

// Both views show the same fields; the kind decides only which property holds the responsible
// person. VLossMoney is the total of costs that record() writes, not the vehicle damage alone.
std::vector<Field> accidentViewFields(AccidentKind kind) {
    return {
        Field{"车牌号", "Text1", Field::Text, "SerialNumber"}.spanning(2),
        Field{"责任人", "Text2", Field::Text, kind == AccidentKind::Employee ? "EmployeeName" : "CustomerName"}.spanning(2),
        Field{"投保公司", "Text15", Field::Text, "SafetyName"}.spanning(2),
        Field{"发生时间", "Text3", Field::Text, "HappenDate"}.spanning(2),
        {"人员情况", "Text6", Field::Text, "PLossLevel"},
        {"医疗费用(元)", "Text7", Field::Money, "PLossMoney"},
        {"车损(违章)情况", "Text4", Field::Text, "VLossLevel"},
        {"金额(元)", "Text5", Field::Money, "VLossMoney"},
        Field{"发生地点", "Text9", Field::Text, "Site"}.spanning(2),
        Field{"原因", "Text10", Field::Text, "Reason"}.spanning(2),
        Field{"交警意见", "Text11", Field::Text, "PoliceSlant"}.spanning(2),
        Field{"法院意见", "Text12", Field::Text, "CountSlant"}.spanning(2),
        Field{"赔付金额(元)", "Text13", Field::Money, "Damage"}.spanning(2),
        Field{"备注", "Text14", Field::Text, "Descri"}.spanning(2),
    };
}

}  // namespace

// The design name must match the one registered under ZARV_REPORTS below, and the query has to be
// of the same kind as the fields.
frmAccidentEOpen::frmAccidentEOpen(const WindowContext& context)
    : RecordView(context, "frmAccidentEOpen", accidentViewFields(AccidentKind::Employee), "Command1", "Command2",
                 QStringLiteral("drpAccEByID"), context.id(),
                 [](ZarvDBCall& call, int id) { return call.ShowAccidentEByID(id); }) {
    setWindowTitle(QStringLiteral("查看"));
}

frmAccidentCOpen::frmAccidentCOpen(const WindowContext& context)
    : RecordView(context, "frmAccidentCOpen", accidentViewFields(AccidentKind::Customer), "Command1", "Command2",
                 QStringLiteral("drpAccCByID"), context.id(),
                 [](ZarvDBCall& call, int id) { return call.ShowAccidentCByID(id); }) {
    setWindowTitle(QStringLiteral("查看"));
}

// --- 查询 -------------------------------------------------------------------------------------

AccidentSearch::AccidentSearch(const char* name, const WindowContext& context, AccidentKind kind)
    : FormDialog(context.parent, name, QStringLiteral("查询")), context_(context), kind_(kind) {
    auto* top = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(QStringLiteral("查询条件"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    form_.rows(new QFormLayout(Frame1), {{"责任人", "Text1", Field::Text, nullptr, 50},
                                         {"投保公司", "Combo1", Field::Editable, nullptr, 30},
                                         {"车牌号", "Text3", Field::Text, nullptr, 50}});
    top->addWidget(Frame1);
    // The callback runs search() from the period bar's own control, with the conditions as they
    // stand at that moment.
    period_ = searchPeriod(this, top, [this] { search(); });
    try {
        // Filled before the signals are connected, so loading the names does not start a query.
        form_.setItems("Combo1", insurerNames());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Typing runs the query; the tick and the dates count from the next one.
    connect(field("Text1"), &QLineEdit::textChanged, this, &AccidentSearch::search);
    connect(field("Text3"), &QLineEdit::textChanged, this, &AccidentSearch::search);
    // textEdited comes from typing alone, unlike textChanged, so a name picked from the list
    // starts no query by itself.
    connect(box("Combo1")->lineEdit(), &QLineEdit::textEdited, this, &AccidentSearch::search);
}

// Writes its result into the list of the host page, not into this window; when that list is not
// there, it does nothing.
void AccidentSearch::search() {
    PageList* list = context_.hostList(accidentList(kind_));
    if (!list) return;
    const bool byDate = period_->ticked();
    const QVariant from = period_->fromDay(), to = period_->toDay();
    // An empty shop stands for head office, which sees the accidents of every shop.
    const QString shop = context_.session.isHeadOffice() ? QString() : context_.session.shop();
    list->records()->clear();
    fillFrom(list, [&](ZarvDBCall& call) {
        // The two calls take the texts in opposite order: insurer, person, plate for employees,
        // and plate, person, insurer for customers. All are strings, so a mix-up would compile and
        // just search the wrong columns.
        return kind_ == AccidentKind::Employee
                   ? call.ShowAccidentEByWN(false, byDate, from, to, text("Combo1"), text("Text1"), text("Text3"), shop)
                   : call.ShowAccidentCWN(byDate, from, to, text("Text3"), text("Text1"), text("Combo1"), shop);
    });
}

frmAccidentESerach::frmAccidentESerach(const WindowContext& context)
    : AccidentSearch("frmAccidentESerach", context, AccidentKind::Employee) {}

frmAccidentCSerach::frmAccidentCSerach(const WindowContext& context)
    : AccidentSearch("frmAccidentCSerach", context, AccidentKind::Customer) {}

// Each name equals the one its constructor passes to the base class, including the spelling
// "Serach"; a change on one side has to be made on the other.
ZARV_WINDOWS(accidents) {
    windows.add<frmAccidentEAdd>("frmAccidentEAdd");
    windows.add<frmAccidentCAdd>("frmAccidentCAdd");
    windows.add<frmAccidentEModify>("frmAccidentEModify");
    windows.add<frmAccidentCModify>("frmAccidentCModify");
    windows.add<frmAccidentEOpen>("frmAccidentEOpen");
    windows.add<frmAccidentCOpen>("frmAccidentCOpen");
    windows.add<frmAccidentESerach>("frmAccidentESerach");
    windows.add<frmAccidentCSerach>("frmAccidentCSerach");
}

}  // namespace zarv::app

namespace zarv::reports {

namespace {

// One accident under its plate: the plate in the group header, the record below.
report::Design accidentDesign(const char* name, const char* command, const char* person) {
    // `command` is the grouping the plate is bound to and `person` the column of the responsible
    // person; the rest is common to both kinds.
    report::Design d = report::buildRecord(recordDesign(
        name, "事故违章表", kEnv1, command,
        {field("责任人", person), field("投保公司", "safetyname"), field("发生时间", "happendate"),
         field("地点", "site"), field("人员情况", "plosslevel"), field("医疗费用(元)", "plossmoney"),
         field("车损(违章)情况", "vlosslevel"), field("金额(元)", "vlossmoney"), field("交警意见", "policeslant"),
         field("法院意见", "countslant"), field("原因", "reason"), field("赔付金额(元)", "damage"),
         field("备注", "descri")}));
    // Held by reference, so the height and the controls set below end up in the design that is
    // returned.
    report::Section& group = d.section(report::SectionKind::GroupHeader);
    const report::Font bold{QStringLiteral("宋体"), 12, true};
    group.height = 440;
    // The label starts at 60 and is 1200 wide, so it ends at 1260, where the plate's text box
    // begins. Both reach down to 30 + 380 = 410, within the header height of 440.
    group.controls.push_back(report::label(QStringLiteral("lblPlate"), QStringLiteral("车牌号:"), 60, 30, 1200, 380, bold));
    group.controls.push_back(report::textBox(QStringLiteral("txtPlate"), QStringLiteral("SerialNumber"),
                                             QString::fromLatin1(command), 1260, 30, 3000, 380, bold));
    d.section(report::SectionKind::GroupFooter).height = 120;
    return d;
}

}  // namespace

// The view windows ask for these designs by name, and the person column must fit the kind of the
// grouping beside it.
ZARV_REPORTS(accidents) {
    library.addDesign(accidentDesign("drpAccEByID", "AccEByID_Grouping", "employeename"));
    library.addDesign(accidentDesign("drpAccCByID", "AccCByID_Grouping", "customername"));
}

}  // namespace zarv::reports
