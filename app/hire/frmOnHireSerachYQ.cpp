/*
 * Records an inquiry made to a customer about a rental and lists the inquiries already stored for
 * the same contract. The constructor builds the boxes, loads contract and customer by the
 * context's ID and keeps the customer's and the vehicle's IDs in two hidden labels for the later
 * store. The contract number in Text1 is the key that listing, storing and printing share, so all
 * three depend on that load. After a successful store the list is read again and the button is
 * locked.
 */
#include "app/hire/frmOnHireSerachYQ.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DateText.h"

namespace zarv::app::hire {

frmOnHireSerachYQ::frmOnHireSerachYQ(const WindowContext& context)
    : FormDialog(context.parent, "frmOnHireSerachYQ", QStringLiteral("询问")), context_(context) {
    using F = Field;
    auto* top = new QVBoxLayout(this);
    // Builds one titled group of form fields and returns its grid, so the caller can add widgets
    // below the fields; the customer group uses this for the hidden labels.
    const auto frame = [this, top](const QString& caption, const char* name, const std::vector<Field>& fields) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(QLatin1String(name));
        auto* grid = new QGridLayout(box);
        FormGrid(form_, grid, 3).addAll(fields);
        top->addWidget(box);
        return grid;
    };
    frame(QStringLiteral("合同信息"), "Frame1",
          {F{"合同编号", "Text1", F::Text, "PactID"}.readOnly(), F{"车辆名称", "Text3", F::Text, "VehicleName"}.readOnly(),
           F{"车牌号", "Text4", F::Text, "SerialNumber"}.readOnly(), F{"颜色", "Text5", F::Text, "Color"}.readOnly(),
           F{"租车时间", "Text6", F::Text, "DateOn"}.readOnly(), F{"还车时间", "Text7", F::Text, "dateoffyuju"}.readOnly(),
           F{"抵押证件", "Text9", F::Text, "Pawn"}.readOnly(),
           F{"备注", "Text23", F::Text, "Descriptio"}.readOnly().spanning(2)});
    QGridLayout* customer = frame(
        QStringLiteral("客户信息"), "Frame2",
        {F{"客户编号", "Text10", F::Text, "CustomerNumber"}.readOnly(),
         F{"客户名称", "Text2", F::Text, "CustomerName"}.readOnly(), F{"折扣率", "Text8", F::Text, "Discount"}.readOnly(),
         F{"地址", "Text11", F::Text, "Adderss"}.readOnly().spanning(2), F{"电话", "Text15", F::Text, "Phone"}.readOnly()});
    // These labels are never shown: they carry the customer's and the vehicle's IDs from the load
    // to record, which turns them back into numbers.
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label6->hide();
    Label7->hide();
    // Placing the first label adds a row, which is why the second line subtracts 1. With 3 rows
    // before, Label6 goes into row 3, the count becomes 4, and 4 - 1 puts Label7 into row 3 as
    // well.
    customer->addWidget(Label6, customer->rowCount(), 0);
    customer->addWidget(Label7, customer->rowCount() - 1, 1);

    auto* Frame3 = new QGroupBox(QStringLiteral("具体情况"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* detail = new QGridLayout(Frame3);
    FormGrid now(form_, detail, 2);
    // Two ways of asking are offered and the first is preset, but the box is editable; record only
    // requires that it is not empty.
    now.add({"询问方式", "Combo1", F::Editable, nullptr, 0, QStringLiteral("电话询问"),
             {QStringLiteral("电话询问"), QStringLiteral("拜访")}});
    DTPicker1 = new QDateTimeEdit(QDateTime::currentDateTime(), Frame3);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(momentFormat());
    DTPicker1->setCalendarPopup(true);
    now.add(new QLabel(QStringLiteral("询问时间"), Frame3), DTPicker1);
    now.add({"逾期原因", "Text12", F::Text, nullptr, 100});
    now.add({"经办人", "Combo2", F::PickOnly});
    now.add(F{"备注", "Text13", F::Text, nullptr, 100}.spanning(2));
    top->addWidget(Frame3);

    auto* Frame4 = new QGroupBox(QStringLiteral("询问纪录"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    lstAsk = new PageList(QStringLiteral("lstAsk"),
                          {{"合同编号", "PactID"}, {"客户编号", "CustomerNumber"}, {"客户名称", "CustomerName"},
                           {"车牌号", "SerialNumber"}, {"询问方式", "AskModal"}, {"询问时间", "HappenDate"},
                           {"逾期原因", "Reson"}, {"经办人", "EmployeeName"}, {"备注", "Descri"}},
                          true, Frame4);
    // The pop-up menu of the list; its one entry does nothing.
    auto* RightClickAsk = new QMenu(QStringLiteral("RightClickAsk"), lstAsk);
    RightClickAsk->setObjectName(QStringLiteral("RightClickAsk"));
    QAction* mnuDeleteAsk = RightClickAsk->addAction(QStringLiteral("删除"));
    mnuDeleteAsk->setObjectName(QStringLiteral("mnuDeleteAsk"));
    lstAsk->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position counts from the list's viewport, not from its outer corner, so it is mapped to
    // the screen from there. The menu is the context object, which ends the connection when the
    // menu is deleted.
    connect(lstAsk, &QWidget::customContextMenuRequested, RightClickAsk,
            [this, RightClickAsk](const QPoint& at) { RightClickAsk->popup(lstAsk->viewport()->mapToGlobal(at)); });
    (new QVBoxLayout(Frame4))->addWidget(lstAsk);
    top->addWidget(Frame4, 1);

    Command3 = button(QStringLiteral("确定"), "Command3", this);
    QPushButton* Command1 = button(QStringLiteral("打印"), "Command1", this);
    QPushButton* Command2 = button(QStringLiteral("取消"), "Command2", this);
    // Enter closes the window without storing, unless the focus is on another button.
    Command2->setDefault(true);
    top->addLayout(buttonRow({Command3, Command1, Command2}));
    connect(Command3, &QPushButton::clicked, this, &frmOnHireSerachYQ::record);
    connect(Command1, &QPushButton::clicked, this, &frmOnHireSerachYQ::print);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // One try block covers the contract, the employee names and the user's own name, so a failure
    // in an early read also leaves out the later ones.
    try {
        ZarvDBCall call;
        for (const HireOutAsk& a : call.HireOutAsk(QString::number(context.id()))) {
            form_.load(a);
            Label6->setText(a.getCustomerID().toString());
            Label7->setText(a.getVehicleItemID().toString());
        }
        // The clerk is one of the employees, the user to start with.
        form_.setItems("Combo2", employeeNames());
        for (const Employee& e : call.ShowEmployeeByUN(context.session.userName()))
            setText("Combo2", e.getEmployeeName().toString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Comes after the load because it searches by the contract number in Text1.
    showInquiries();
}

void frmOnHireSerachYQ::showInquiries() {
    // Emptied before the query, so after an error no outdated inquiries are left standing.
    lstAsk->records()->clear();
    try {
        ZarvDBCall call;
        lstAsk->fill(call.AskSearchByPactID(text("Text1")));
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

// Checks the three required entries, stores the inquiry, then shows it in the list. Reason and way
// of asking are free text, the remark may stay empty.
void frmOnHireSerachYQ::record() {
    if (!form_.passes({{"Combo1", rule::empty, QStringLiteral("询问方式不能为空")},
                       {"Text12", rule::empty, QStringLiteral("逾期原因不能为空")},
                       {"Combo2", rule::empty, QStringLiteral("经办人不能为空")}}))
        return;
    // The boxes are read when the lambda runs, and the time is passed as text. An empty ID label
    // turns into 0 through toInt. If storing fails, the entries and the button stay as they are
    // for another try.
    if (!storeWith(this, [this](ZarvDBCall& call) {
            // A contract that was not found has no number: the inquiry is refused.
            call.AskAdd(text("Text1"), Label6->text().toInt(), Label7->text().toInt(), text("Combo1"), text("Text12"),
                        text("Text13"), text("Combo2"), momentText(DTPicker1->dateTime()));
        }))
        return;
    // Read back from the database instead of being added by hand, so the list shows what was
    // really stored.
    showInquiries();
    // Locked only after a success; a second press would store the same inquiry twice.
    Command3->setEnabled(false);
}

// The report is given the contract number alone, so entries not yet stored are not passed to it.
bool frmOnHireSerachYQ::print() {
    return reports::printRecord(this, QStringLiteral("drpAskByPactID"), {text("Text1")});
}

}  // namespace zarv::app::hire

namespace zarv::app {

ZARV_WINDOWS(overdueInquiry) { windows.add<hire::frmOnHireSerachYQ>("frmOnHireSerachYQ"); }

}  // namespace zarv::app
