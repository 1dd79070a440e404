#include "app/desk/UsedCars.h"

#include <QFormLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/desk/DeskWindows.h"
#include "app/main/PageList.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {
const QStringList kColumns = {"CName", "Address", "Phone", "VN", "SN", "GMSJ", "FDJH", "CSH", "Color", "SJ", "Descri"};
const QString kAsked = QStringLiteral("面议");
}  // namespace

frmSCar::frmSCar(const WindowContext& context)
    : SideList(context, "frmSCar", QStringLiteral("旧车信息"), "lstSCar",
               "车主姓名;住址;电话;车辆名称;车牌号;购买时间;发动机号;车身号;颜色;售价(元);备注"),
      lstSCar(list_) {
    addAction("mnuAdd", "添加", [this] { add(); });
    addAction("mnuMo", "修改", [this] { modify(); });
    addAction("mnuEx", "导出", [this] { exportList(); });
    addAction("mnuS", "", {});
    addAction("mnuDel", "删除", [this] { remove(); });
    connect(lstSCar, &QTreeView::doubleClicked, this, &frmSCar::modify);
    SCarShow();
}

void frmSCar::SCarShow() { showRows(&ZarvDBCall::ShowSCar, kColumns); }

void frmSCar::add() {
    if (context_.allows(side::kAdd, this)) openDialog<frmSCarAdd>(this, false);
}

void frmSCar::modify() { openDialog<frmSCarShow>(this, true); }

QString frmSCar::exportList() {
    return exportRows(QStringLiteral("旧车信息表"), {"姓名", "地址", "电话", "车辆名称", "车牌号", "购买时间", "发动机号",
                                                  "车身号", "颜色", "售价(元)", "备注"});
}

void frmSCar::deleteRecord(ZarvDBCall& call, const QString& id) { call.DeleteSCar(id); }

UsedCarForm::UsedCarForm(const char* name, const QString& title, const WindowContext& context, frmSCar* list,
                         int priceLimit)
    : FormDialog(context.parent, name, title), context_(context), list_(list) {
    auto* top = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* owner = new QWidget(tabs);
    auto* car = new QWidget(tabs);
    tabs->addTab(owner, QStringLiteral("车主信息"));
    tabs->addTab(car, QStringLiteral("车辆信息"));
    form_.rows(new QFormLayout(owner), {{"姓名", "Text1", Field::Text, "CName", 10},
                                        {"地址", "Text6", Field::Text, "Address", 50},
                                        {"电话", "Text7", Field::Text, "Phone", 20}});
    auto* carRows = new QFormLayout(car);
    form_.rows(carRows, {{"售价(元)", "Text2", Field::Text, "SJ", priceLimit},
                         {"车辆名称", "Text8", Field::Text, "VN", 15},
                         {"车牌号", "Text9", Field::Text, "SN", 10},
                         {"发动机号", "Text10", Field::Text, "FDJH", 20},
                         {"颜色", "Text11", Field::Text, "Color", 10},
                         {"车身号", "Text12", Field::Text, "CSH", 20},
                         {"备注", "Text13", Field::Text, "Descri", 100},
                         {"购买时间", "Text14", Field::Text, "GMSJ"}});
    Command4 = button(QStringLiteral("车辆照片"), "Command4", car);
    carRows->addRow(Command4);
    form_.add({"", "Text3", Field::Hidden, "Image1"});
    top->addWidget(tabs);
    Command1 = okCancel(this, top, "Command1", "Command2");
}

QString UsedCarForm::photo() const { return text("Text3"); }

// An empty price asks "面议", kept even when a later check fails.
bool UsedCarForm::passCarChecks() {
    if (!form_.passes({{"Text1", rule::empty, QStringLiteral("姓名不能为空")}})) return false;
    if (text("Text2").isEmpty()) setText("Text2", kAsked);
    return form_.passes({{"Text2",
                          [](const QString& t) { return t != kAsked && (!isNumeric(t) || rule::belowZero(t)); },
                          QStringLiteral("类型错误")},
                         {"Text8", rule::empty, QStringLiteral("车辆名称不能为空")},
                         {"Text9", rule::empty, QStringLiteral("车牌号不能为空")},
                         {"Text14", rule::empty, QStringLiteral("购买时间不能为空")},
                         {"Text14", notWhen, QStringLiteral("类型错误")},
                         {"Text10", rule::empty, QStringLiteral("发动机号不能为空")},
                         {"Text12", rule::empty, QStringLiteral("车身号不能为空")},
                         {"Text11", rule::empty, QStringLiteral("颜色不能为空")}});
}

frmSCarAdd::frmSCarAdd(const WindowContext& context, frmSCar* list)
    : UsedCarForm("frmSCarAdd", QStringLiteral("添加"), context, list, 10) {
    connect(Command1, &QPushButton::clicked, this, &frmSCarAdd::save);
    connect(Command4, &QPushButton::clicked, this, &frmSCarAdd::choosePhoto);
}

void frmSCarAdd::choosePhoto() {
    const QString path = side::choosePhoto(this);
    if (!path.isEmpty()) setText("Text3", path);
}

void frmSCarAdd::save() {
    if (!context_.allows(side::kAdd, this) || !passCarChecks()) return;
    if (side::write(this, list_, [this](ZarvDBCall& call) {
            form_.write(call, &ZarvDBCall::AddSCar, "Text1", "Text6", "Text7", "Text8", "Text9", "Text14", "Text10",
                        "Text12", "Text11", "Text2", "Text13", "Text3");
        }))
        accept();
}

frmSCarShow::frmSCarShow(const WindowContext& context, frmSCar* list)
    : UsedCarForm("frmSCarShow", QStringLiteral("修改"), context, list, 10) {
    QPushButton* print = button(QStringLiteral("打印"), "Command3", this);
    static_cast<QBoxLayout*>(layout())->addLayout(buttonRow({print}));
    connect(Command1, &QPushButton::clicked, this, &frmSCarShow::save);
    connect(print, &QPushButton::clicked, this, &frmSCarShow::print);
    connect(Command4, &QPushButton::clicked, this, &frmSCarShow::showPhoto);
    try {
        ZarvDBCall call;
        for (const SCar& r : call.ShowSCarByID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    if (!context_.session.holds(side::kModify)) viewOnly({Command1});
}

void frmSCarShow::save() {
    if (!context_.allows(side::kModify, this) || !passCarChecks()) return;
    if (side::write(this, list_, [this](ZarvDBCall& call) {
            form_.write(call, &ZarvDBCall::UpdateSCar, QString::number(context_.id()), "Text1", "Text6", "Text7",
                        "Text8", "Text9", "Text14", "Text10", "Text12", "Text11", "Text2", "Text13");
        }))
        accept();
}

bool frmSCarShow::print() {
    if (!context_.allows(side::kReport, this)) return false;
    return reports::printRecord(this, QStringLiteral("drpSCarByID"), {context_.id()});
}

void frmSCarShow::showPhoto() {
    frmSCarPic picture(this, photo());
    runModal(picture);
}

ZARV_WINDOWS(usedcars) { windows.add<frmSCar>("frmSCar"); }

}  // namespace zarv::app

namespace zarv::reports {

ZARV_REPORTS(usedcars) {
    library.addDesign(report::buildRecord(recordDesign(
        "drpSCarByID", "旧车信息表", kEnv3, "SCarByID",
        {field("姓名", "CName"), field("住址", "Address"), field("电话", "Phone"), field("车辆名称", "VN"),
         field("车牌号", "SN"), field("购买时间", "GMSJ"), field("发动机号", "FDJH"), field("车身号", "CSH"),
         field("颜色", "Color"), field("备注", "Descri"), field("售价(元)", "SJ")})));
}

}  // namespace zarv::reports
