/*
 * Lists settled contracts, narrows them by shop or return days, and exports what is listed. Rows
 * reach the list by one path, frmPCDD::fill(), which takes a query as a function; ShowCusOrdHis()
 * and the three searches of frmPCDDSe only supply that function. The query dialog runs modally
 * over the list and refills it through a plain pointer, so the list must outlive it. The export
 * reads the rows on screen and does not query again.
 */
#include "app/analysis/DispatchShop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/common/PageList.h"
#include "app/common/PeriodBar.h"
#include "app/main/PageExport.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The order here is the order on screen and in the export. The fee column goes out under another
// heading, 金额总计(元).
const std::vector<ColumnDef> kColumns = {
    {"合同编号", "PactID"},  {"客户名称", "CustomerName"}, {"车辆名称", "VehicleName"},
    {"车牌号", "SerialNumber"}, {"租车时间", "DateOn"},   {"还车时间", "DateOff"},
    {"出车地点", "PCDD"},    col(">费用总计(元)", "SumFee").amount().exportAs("金额总计(元)"),
    {"备注", "Descriptio"}};

QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

frmPCDD::frmPCDD(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmPCDD"));
    setWindowTitle(QStringLiteral("出车店面统计"));
    resize(900, 600);
    auto* top = new QVBoxLayout(this);
    Toolbar13 = new QToolBar(this);
    Toolbar13->setObjectName(QStringLiteral("Toolbar13"));
    int index = 0;
    for (const char* caption : {"查询", "导出", "删除"}) {
        // Buttons count from 1 in caption order, and toolbarClicked() goes by that number: 查询 is
        // 1, 导出 is 2. The lambda captures this constant copy, since index moves on with the loop.
        const int button = ++index;
        QAction* a = Toolbar13->addAction(QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("Toolbar13.Buttons(%1)").arg(button));
        connect(a, &QAction::triggered, this, [this, button] { toolbarClicked(button); });
    }
    top->addWidget(Toolbar13);
    lstCusOrdHis = new PageList(QStringLiteral("lstCusOrdHis"), kColumns, true, this);
    top->addWidget(lstCusOrdHis, 1);
    // Comes last because fill() needs lstCusOrdHis to exist.
    ShowCusOrdHis();
}

void frmPCDD::fill(const std::function<Collection<CustomerOrder>(ZarvDBCall&)>& query) {
    // Cleared outside the try, so even a data-access object that cannot be built leaves no rows of
    // the previous query behind.
    lstCusOrdHis->records()->clear();
    try {
        ZarvDBCall call;
        lstCusOrdHis->fill(query(call));
        lstCusOrdHis->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmPCDD::ShowCusOrdHis() {
    fill([](ZarvDBCall& call) { return call.ShowCustomerOrderHis(); });
}

// Every fee is checked before anything is exported, so a bad one in the last row still stops the
// whole export; the message names its contract.
QString frmPCDD::exportList() {
    const RecordTableModel& rows = *lstCusOrdHis->records();
    // The total is exact; a fee that is no number stops the export.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (!Decimal::parse(lstCusOrdHis->cell(r, "SumFee").trimmed())) {
            ui::info(this, QStringLiteral("合同 %1 的费用总计“%2”不是数字，无法导出。")
                               .arg(lstCusOrdHis->cell(r, "PactID"), lstCusOrdHis->cell(r, "SumFee")));
            return {};
        }
    std::vector<ExportColumn> columns;
    const QStringList captions = exportCaptions(kColumns);
    // Caption c is paired with model column c, which holds only while exportCaptions() gives one
    // caption per entry of kColumns, in the same order.
    for (int c = 0; c < captions.size(); ++c) columns.push_back({captions[c], c});
    return exportPage(this, rows, QStringLiteral("出车店面统计表"), columns, -1,
                      {lstCusOrdHis->column("SumFee"), QStringLiteral("总金额(元)")});
}

void frmPCDD::toolbarClicked(int button) {
    if (button == 1) {
        // The dialog lives on the stack and exec() blocks, so its pointer to this list stays valid
        // for as long as it is open.
        frmPCDDSe dialog(context_.over(this), this);
        dialog.exec();
    } else if (button == 2) {
        exportList();
    }
}

frmPCDDSe::frmPCDDSe(const WindowContext& context, frmPCDD* list) : QDialog(context.parent), list_(list) {
    setObjectName(QStringLiteral("frmPCDDSe"));
    setWindowTitle(QStringLiteral("查询"));
    auto* grid = new QGridLayout(this);
    Check2 = new QCheckBox(this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setMinimumWidth(160);
    auto* Label1 = new QLabel(QStringLiteral("出车店面"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    period_ = new PeriodBar(this,
                            {.check = "Check1", .from = "DTPicker1", .to = "DTPicker2", .fromLabel = "Label3",
                             .toLabel = "Label4", .captionLabel = "Label2", .toText = "止"},
                            PeriodBar::Stacked, QStringLiteral("完成时间"));
    grid->addWidget(Check2, 0, 0);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(Combo1, 0, 2);
    grid->addWidget(period_, 1, 0, 1, 3);
    QPushButton* Command1 = button(QStringLiteral("确定"), "Command1", this);
    QPushButton* Command2 = button(QStringLiteral("取消"), "Command2", this);
    grid->addLayout(buttonRow({Command1, Command2}), 2, 0, 1, 3);
    connect(Command1, &QPushButton::clicked, this, &frmPCDDSe::search);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Opened on 2024-05-10, the range ends on 2024-05-11. The searches send days without a time,
    // through dayText().
    period_->toPicker()->setDate(QDate::currentDate().addDays(1));
    ShowRShop();
}

void frmPCDDSe::ShowRShop() {
    Combo1->clear();
    Combo1->setEditText(QString());
    try {
        ZarvDBCall call;
        for (const RShop& s : call.RShopSearch()) Combo1->addItem(s.getRShopName().toString());
        // Adding the first item to an empty combo box selects it and puts its name in the edit
        // field; this blanks the field again.
        Combo1->setEditText(QString());
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmPCDDSe::ShowCusOrdHis1(const QString& shop) {
    // Capturing by reference is sound because fill() runs the query before it returns.
    list_->fill([&](ZarvDBCall& call) { return call.ShowCustomerOrderHisByPCDD(shop); });
}

void frmPCDDSe::ShowCusOrdHis2(const QDate& from, const QDate& to) {
    list_->fill([&](ZarvDBCall& call) { return call.ShowCustomerOrderHisByDateIn(dayText(from), dayText(to)); });
}

void frmPCDDSe::ShowCusOrdHis3(const QDate& from, const QDate& to, const QString& shop) {
    list_->fill([&](ZarvDBCall& call) {
        return call.ShowCustomerOrderHisByDateInPCDD(dayText(from), dayText(to), shop);
    });
}

// Each tick adds one condition. With neither set no query runs and the list keeps its rows. The
// shop is taken as typed, so it need not be one of the names offered.
void frmPCDDSe::search() {
    const bool shop = Check2->isChecked(), days = period_->ticked();
    if (shop && days)
        ShowCusOrdHis3(period_->fromDay(), period_->toDay(), Combo1->currentText());
    else if (shop)
        ShowCusOrdHis1(Combo1->currentText());
    else if (days)
        ShowCusOrdHis2(period_->fromDay(), period_->toDay());
}

// Only the list is registered: frmPCDDSe needs a frmPCDD to refill, so it is opened from the
// toolbar.
ZARV_WINDOWS(dispatch_shop) { windows.add<frmPCDD>("frmPCDD"); }

}  // namespace zarv::app
