/*
 * Lists the used cars offered for sale and adds, changes, deletes, exports and prints them. The
 * shared SideList and SideForm do the common work; this code gives them the columns, boxes, checks
 * and database calls. Both dialogs run the same checks, where an empty price becomes "面议", and
 * then write their boxes by name in the order of the database call. The photo path is written only
 * when an offer is added; the change leaves it out.
 */
#include "app/desk/UsedCars.h"

#include <QPushButton>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/desk/DeskWindows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

namespace {
// Where the export's caption differs from the list's, it says so.
const std::vector<ColumnDef> kUsedCarColumns = {
    col("车主姓名", "CName").exportAs("姓名"), col("住址", "Address").exportAs("地址"), {"电话", "Phone"},
    {"车辆名称", "VN"}, {"车牌号", "SN"}, {"购买时间", "GMSJ"}, {"发动机号", "FDJH"}, {"车身号", "CSH"},
    {"颜色", "Color"}, col("售价(元)", "SJ").amount(), {"备注", "Descri"}};
// The one price that need not be a number. passCarChecks() both fills it in and lets it through,
// so the two uses must share this text.
const QString kAsked = QStringLiteral("面议");
}  // namespace

// lstSCar is the base's own list under a second name, not another list; the base is built first,
// so list_ is already set.
frmSCar::frmSCar(const WindowContext& context)
    : SideList(context, "frmSCar", QStringLiteral("旧车信息"), "lstSCar", kUsedCarColumns),
      lstSCar(list_) {
    addRecordItems<frmSCarAdd, frmSCarShow>(this);
    addExportAndDelete("mnuDel");
    SCarShow();
}

void frmSCar::SCarShow() { showRows(&ZarvDBCall::ShowSCar); }

QString frmSCar::exportList() { return exportRows(QStringLiteral("旧车信息表")); }

void frmSCar::deleteRecord(ZarvDBCall& call, const QString& id) { call.DeleteSCar(id); }

// The price takes ten characters in both dialogs.
UsedCarForm::UsedCarForm(const char* name, const QString& title, const WindowContext& context, frmSCar* list)
    : SideForm(name, title, context, list,
               {{"姓名", "Text1", Field::Text, "CName", 10},
                {"地址", "Text6", Field::Text, "Address", 50},
                {"电话", "Text7", Field::Text, "Phone", 20}},
               {{"售价(元)", "Text2", Field::Text, "SJ", 10},
                {"车辆名称", "Text8", Field::Text, "VN", 15},
                {"车牌号", "Text9", Field::Text, "SN", 10},
                {"发动机号", "Text10", Field::Text, "FDJH", 20},
                {"颜色", "Text11", Field::Text, "Color", 10},
                {"车身号", "Text12", Field::Text, "CSH", 20},
                {"备注", "Text13", Field::Text, "Descri", 100},
                {"购买时间", "Text14", Field::Text, "GMSJ"}},
               "Text3") {}

// An empty price asks "面议", kept even when a later check fails.
bool UsedCarForm::passCarChecks() {
    // The name is checked alone and first, so the price box is not touched while the name is
    // missing.
    if (!form_.passes({{"Text1", rule::empty, QStringLiteral("姓名不能为空")}})) return false;
    if (text("Text2").isEmpty()) setText("Text2", kAsked);
    // "面议" and "35000" pass, "abc" and "-1" fail. The number test comes before the sign test, so
    // only a numeric text is compared with zero. The price comes ahead of the car checks and is
    // therefore reported first.
    std::vector<Check> checks = {
        {"Text2", [](const QString& t) { return t != kAsked && (!isNumeric(t) || rule::belowZero(t)); },
         QStringLiteral("类型错误")}};
    const std::vector<Check> car = carChecks();
    checks.insert(checks.end(), car.begin(), car.end());
    return form_.passes(checks);
}

frmSCarAdd::frmSCarAdd(const WindowContext& context, frmSCar* list)
    : UsedCarForm("frmSCarAdd", QStringLiteral("添加"), context, list) {
    connect(Command4, &QPushButton::clicked, this, &frmSCarAdd::choosePhoto);
}

void frmSCarAdd::save() {
    store(Right::ConsultationAdd, [this] { return passCarChecks(); },
          [this](ZarvDBCall& call) {
              // Bound by position to AddSCar: the purchase time (Text14) follows the plate, the
              // body number (Text12) precedes the colour (Text11), and the hidden photo path
              // (Text3) is last.
              form_.write(call, &ZarvDBCall::AddSCar, "Text1", "Text6", "Text7", "Text8", "Text9", "Text14", "Text10",
                          "Text12", "Text11", "Text2", "Text13", "Text3");
          });
}

frmSCarShow::frmSCarShow(const WindowContext& context, frmSCar* list)
    : UsedCarForm("frmSCarShow", QStringLiteral("修改"), context, list) {
    showsRecord(&ZarvDBCall::ShowSCarByID);
}

void frmSCarShow::save() {
    store(Right::ConsultationModify, [this] { return passCarChecks(); },
          [this](ZarvDBCall& call) {
              // The offer is read again by its id for the write, so one deleted in the meantime
              // gives the message. After the id the order is that of AddSCar without the photo
              // path.
              form_.writeFresh(call,
                               storedNow("scar", "SCarID", &ZarvDBCall::ShowSCarByID,
                                         QStringLiteral("该旧车信息已不存在，未能修改。")),
                               &ZarvDBCall::UpdateSCar, QString::number(context_.id()), "Text1", "Text6", "Text7",
                               "Text8", "Text9", "Text14", "Text10", "Text12", "Text11", "Text2", "Text13");
          });
}

bool frmSCarShow::print() { return printRecord("drpSCarByID"); }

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
