/*
 * Builds the lists from which a vehicle, employee or item is chosen, and the object that remembers
 * the choice. Column tables tie captions to record properties, the fill functions turn a shop and
 * a search text into a database call, and Choice copies the clicked row's ID and text. That copy
 * is separate from the rows, so filling the list again does not change it.
 */
#include "app/common/Pickers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/common/Form.h"

#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// Only three captions vary; the properties are the same, so code that reads cells by property
// works with either vehicle table.
std::vector<ColumnDef> vehicleColumns(const char* make, const char* model, const char* plate) {
    return {{make, "VehicleTypeName"},   {model, "VehicleName"}, {plate, "SerialNumber"},
            {"颜色", "Color"},           {"购买日期", "DatePurchased"}, {"状态", "Status"},
            {"销售商", "CarSaleName"},   {"备注", "Descri"}};
}

std::vector<ColumnDef> employeeColumns(const char* age) {
    return {{"姓名", "EmployeeName"}, {"性别", "Sex"},     {age, "Age"},      {"身份证号", "Card"},
            {"驾照号", "License"},    {"地址", "Address"}, {"电话", "Phone"}, {"聘用时间", "PyTime"}};
}

}  // namespace

const std::vector<ColumnDef> kVehicleColumns = vehicleColumns("车辆厂牌", "车辆型号", "车牌号");
const std::vector<ColumnDef> kVehicleNameColumns = vehicleColumns("车辆类型", "车名", "车号");
const std::vector<ColumnDef> kEmployeeColumns = employeeColumns("年龄");
const std::vector<ColumnDef> kClerkColumns = employeeColumns("邮编");
const std::vector<ColumnDef> kItemColumns = {
    {"部件类别", "FittingsTypeName"}, {"部件名称", "FittingsName"}, {"购买日期", "DatePurchased"},
    {"经销商", "DealerName"},         {"经办人", "EmployeeName"},   {"状态", "Status"},
    col(">价格", "Price").amount(),   {"备注", "Description"},      {"标签", "Tag"},
};
const QStringList kItemStatuses = {"可用", "使用中", "不可用"};

// An n beyond the end gives all the columns; n must not be negative, as it is added to begin().
std::vector<ColumnDef> leading(const std::vector<ColumnDef>& columns, int n) {
    return {columns.begin(), columns.begin() + std::min<int>(n, int(columns.size()))};
}

PageList* pickList(const char* name, const std::vector<ColumnDef>& columns, QWidget* parent) {
    return new PageList(QString::fromLatin1(name), columns, true, parent);
}

// A null plate means no plate condition, and with everyShop the plain search runs. For one shop
// the conditions start with an exact shop name, and a plate passed in is then handed to
// addWhenGiven with the caller's comparison.
void fillShopVehicles(PageList* list, bool everyShop, const QString& shop, const QString* plate, Compare compare) {
    fillFrom(list, [&](ZarvDBCall& call) {
        if (everyShop && !plate) return call.VehicleSearch();
        ConditionList conditions;
        if (!everyShop) conditions.append({QStringLiteral("RShopName"), Compare::Equals, shop});
        if (plate) addWhenGiven(conditions, "SerialNumber", compare, *plate);
        return call.VehicleSearchWN(conditions);
    });
}

void fillShopEmployees(PageList* list, bool everyShop, const QString& shop, const QString& name) {
    const QString posi = everyShop ? QString() : shop;
    fillFrom(list, [&](ZarvDBCall& call) { return call.ShowEmployeeByWN(name, QString(), posi); });
}

// The list is the parent, so the choice is deleted with it and list_ stays valid. Only a click
// picks: moving by keyboard or selectRow() leaves the choice unchanged.
Choice::Choice(PageList* list, const char* property, QLabel* shown)
    : QObject(list), list_(list), property_(property), shown_(shown) {
    list->column(property);  // a property the list does not show is a fault of the program
    connect(list, &QTreeView::clicked, this, &Choice::pick);
}

void Choice::pick() {
    const int row = list_->selectedRow();
    if (row < 0) return;
    id_ = fromKey(list_->records()->key(row));
    text_ = list_->cell(row, property_);
    if (shown_) shown_->setText(text_);
    // Sent last, so that receivers already read the new ID and text.
    Q_EMIT picked();
}

// Emits no picked() and leaves the row selected in the list.
void Choice::clear() {
    id_.clear();
    text_.clear();
    if (shown_) shown_->clear();
}

Choice* employeePicker(QWidget* parent, QBoxLayout* layout, const char* caption, QLabel* shown,
                       const char* buttonCaption, const char* buttonName, const QString& prompt) {
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QString::fromUtf8(caption), parent));
    head->addWidget(shown, 1);
    QPushButton* find = button(QString::fromUtf8(buttonCaption), buttonName, parent);
    head->addWidget(find);
    layout->addLayout(head);
    PageList* list = pickList("lstEmployee", kEmployeeColumns, parent);
    layout->addWidget(list, 1);
    fillFrom(list, [](ZarvDBCall& call) { return call.ShowEmployee(); });
    // The list is the context object, so the connection ends with it; the prompt is copied because
    // the click comes after this function has returned.
    QObject::connect(find, &QPushButton::clicked, list, [list, prompt] {
        // A cancelled prompt gives an empty name, and the search still runs with it.
        const QString name = askText(list->window(), prompt);
        fillFrom(list, [&name](ZarvDBCall& call) { return call.ShowEmployeeByName(name); });
    });
    return new Choice(list, "EmployeeName", shown);
}

QStringList modelNames() { return namesOf(ZarvDBCall().ShowVehicleName1(), "VehicleName"); }

// Cancelling and entering nothing both return the empty text, so callers cannot tell them apart.
QString askText(QWidget* parent, const QString& prompt) {
    return ui::input(parent, prompt, QStringLiteral("输入")).value_or(QString());
}

}  // namespace zarv::app
