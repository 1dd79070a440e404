#include "app/common/Pickers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/common/Form.h"

#include "platform/ui/Ui.h"

namespace zarv::app {

const QStringList kVehicleRow = {"VehicleTypeName", "VehicleName", "SerialNumber", "Color",
                                 "DatePurchased",   "Status",      "CarSaleName",  "Descri"};
const QStringList kEmployeeRow = {"EmployeeName", "Sex", "Age", "Card", "License", "Address", "Phone", "PyTime"};
const QStringList kDealerRow = {"DealerName", "Address", "Phone", "Email", "Contract", "Descri"};
const QStringList kItemRow = {"FittingsTypeName", "FittingsName", "DatePurchased", "DealerName", "EmployeeName",
                              "Status",           "Price",        "Description",   "Tag"};
const QStringList kItemStatuses = {"可用", "使用中", "不可用"};

PageList* pickList(const char* name, const char* headers, QWidget* parent) {
    return new PageList(QString::fromLatin1(name), parseColumns(headers), true, parent);
}

void fillShopVehicles(PageList* list, const QStringList& columns, bool everyShop, const QString& shop,
                      const QString* plate, Compare compare) {
    fillFrom(list, columns, [&](ZarvDBCall& call) {
        if (everyShop && !plate) return call.VehicleSearch();
        ConditionList conditions;
        if (!everyShop) conditions.append({QStringLiteral("RShopName"), Compare::Equals, shop});
        if (plate) addWhenGiven(conditions, "SerialNumber", compare, *plate);
        return call.VehicleSearchWN(conditions);
    });
}

void fillShopEmployees(PageList* list, bool everyShop, const QString& shop, const QString& name) {
    const QString posi = everyShop ? QString() : shop;
    fillFrom(list, kEmployeeRow, [&](ZarvDBCall& call) { return call.ShowEmployeeByWN(name, QString(), posi); });
}

Choice::Choice(PageList* list, int textColumn, QLabel* shown)
    : QObject(list), list_(list), column_(textColumn), shown_(shown) {
    connect(list, &QTreeView::clicked, this, &Choice::pick);
}

void Choice::pick() {
    const int row = list_->selectedRow();
    if (row < 0) return;
    id_ = fromKey(list_->records()->key(row));
    text_ = list_->records()->text(row, column_);
    if (shown_) shown_->setText(text_);
    Q_EMIT picked();
}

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
    PageList* list = pickList("lstEmployee", kEmployeeHeaders, parent);
    layout->addWidget(list, 1);
    fillFrom(list, kEmployeeRow, [](ZarvDBCall& call) { return call.ShowEmployee(); });
    QObject::connect(find, &QPushButton::clicked, list, [list, prompt] {
        const QString name = askText(list->window(), prompt);
        fillFrom(list, kEmployeeRow, [&name](ZarvDBCall& call) { return call.ShowEmployeeByName(name); });
    });
    return new Choice(list, 0, shown);
}

QStringList modelNames() { return namesOf(ZarvDBCall().ShowVehicleName1(), "VehicleName"); }

QString askText(QWidget* parent, const QString& prompt) {
    return ui::input(parent, prompt, QStringLiteral("输入")).value_or(QString());
}

}  // namespace zarv::app
