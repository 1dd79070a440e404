/*
 * Supplies the parts the booking windows share: column tables, a customer list, an employee picker
 * and the rules for a changed booking. The customer list is created empty by customerList and
 * filled later through showCustomer, while employeeChoice fills its list at once and again on each
 * click of its button. The rules of changeChecks rest on readMoment, which decides both whether a
 * text is a moment and which of two moments comes first.
 */
#include "app/reservation/ReservationKit.h"

#include <QBoxLayout>
#include <QLabel>

#include "app/common/Checks.h"
#include "app/common/PageList.h"
#include "app/common/Pickers.h"
#include "data/ZarvDBCall.h"
#include "data/frame/DocumentNumber.h"

namespace zarv::app {

namespace {

// True means refused, as with rule::empty. An empty text is not a moment either.
bool notMoment(const QString& text) { return !readMoment(text).isValid(); }

}  // namespace

const std::vector<ColumnDef> kPricedColumns = {
    {"型号", "VehicleName"},
    {"车牌号", "SerialNumber"},
    {"颜色", "Color"},
    {"位置", "RShopName"},
    {"购买时间", "DatePurchased"},
    {">日租金(元)", "DailyHireCharge"},
    {">周末日租金(元)", "DailyHireChargeW"},
    {">月租金(元)", "WeekHireCharge"},
    {">二个月租金(元)", "MonthHireCharge"},
    {">三个月租金(元)", "MonthHireCharge3"},
    {">六个月租金(元)", "MonthHireCharge6"},
    {">十二个月租金(元)", "MonthHireCharge12"},
    {">押金(元)", "Deposit"},
    {">日限制公里", "Limit"},
    {">超出费用(元/公里)", "UnitPaiy"},
    {">超出费用(元/小时)", "HourPaiy"}};

const std::vector<ColumnDef> kFreeColumns = {
    {"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"}, {"位置", "RShopName"},
    {"购买时间", "DatePurchased"}};
const std::vector<ColumnDef> kOnHireColumns = {
    {"型号", "VehicleName"}, {"车牌号", "SerialNumber"}, {"颜色", "Color"}, {"位置", "RShopName"},
    {"购买时间", "DatePurchased"}, {"还车时间", "dateoffyuju"}};

QString proposedNumber(const char* prefix, const QString& customerNumber) {
    return documentNumber(QString::fromLatin1(prefix), QDateTime::currentDateTime(), customerNumber);
}

PageList* customerList(QWidget* parent) {
    auto* list = pickList("ListView1",
                          {{"客户名称", "CustomerName"},
                           {"地址", "Address"},
                           {"电话", "Phone"},
                           {">折扣率", "Discount"},
                           {">账户金额(元)", "Account"},
                           {"客户类型", "CType"},
                           {"状态", "Status"},
                           {"备注", "Descriptio"}},
                          parent);
    list->setMaximumHeight(list->sizeHintForRow(0) * 3 + 60);
    return list;
}

QString showCustomer(PageList* list, int customerId) {
    QString status;
    // One read serves both the list and the status. Without a row the loop never runs and the
    // status stays empty; with several rows the last one counts.
    fillFrom(list, [&](ZarvDBCall& call) {
        Collection<Customer> found = call.ShowCustomerByID(customerId);
        for (const Customer& c : found) status = c.text(QStringLiteral("Status"));
        return found;
    });
    return status;
}

Choice* employeeChoice(QWidget* parent, QBoxLayout* layout, const WindowContext& context) {
    auto* head = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("经办人选择"), parent);
    caption->setObjectName(QStringLiteral("Label27"));
    auto* chosen = new QLabel(parent);
    chosen->setObjectName(QStringLiteral("Label26"));
    QPushButton* find = button(QStringLiteral("选择"), "Command6", parent);
    head->addWidget(caption);
    head->addWidget(chosen, 1);
    head->addWidget(find);
    layout->addLayout(head);
    PageList* list = pickList("lstEmployee", kClerkColumns, parent);
    layout->addWidget(list, 1);
    const bool everyShop = context.session.isHeadOffice();
    const QString shop = context.session.shop();
    // Captured by value because the click handler runs after this function has returned, when the
    // context reference may no longer be valid.
    const auto fill = [list, everyShop, shop](const QString& name) { fillShopEmployees(list, everyShop, shop, name); };
    fill(QString());
    QObject::connect(find, &QPushButton::clicked, list, [list, fill] {
        fill(askText(list->window(), QStringLiteral("请输入经办人姓名：")));
    });
    return new Choice(list, "EmployeeName", chosen);
}

QDateTime readMoment(const QString& text) {
    const QString t = text.trimmed();
    // The whole text must match a format. "2024-05-01 9:30" fails the first, matches the second
    // and gives 09:30:00; "2024-05-01" reaches the third and gives midnight.
    for (const char* f : {"yyyy-MM-dd H:m:s", "yyyy-MM-dd H:m", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

// Seconds are zero. With a valid day, an impossible time such as 24:00 becomes midnight at the
// start of that same day.
QDateTime momentOf(const QDate& day, int hour, int minute) { return QDateTime(day, QTime(hour, minute)); }

std::vector<Check> changeChecks(const Form& form, const EditFields& f) {
    std::vector<Check> checks = {
        {f.number, rule::empty, QStringLiteral("预定编号不能为空"), Focus::Stay},
        {f.dateOn, rule::empty, QStringLiteral("取车时间不能为空")},
        {f.dateOn, notMoment, QStringLiteral("类型错误")},
        {f.dateOff, rule::empty, QStringLiteral("还车时间不能为空")},
        {f.dateOff, notMoment, QStringLiteral("类型错误")},
        {f.place, rule::empty, QStringLiteral("取车位置不能为空")},
        {f.employee, rule::empty, QStringLiteral("经办人不能为空")},
        {f.driver, rule::empty, QStringLiteral("是否配司机")},
    };
    // An empty answer time is refused here too, with the type message, as it has no check of its
    // own.
    if (f.answer) checks.push_back({f.answer, notMoment, QStringLiteral("类型错误")});
    const QString on = form.text(f.dateOn);
    // The pickup text is copied when the list is built, so build the checks anew for each save.
    // Equal moments pass. A pickup at "2024-05-01 09:00" with a return of "2024-05-01" is refused,
    // since the bare date reads as midnight.
    checks.push_back({f.dateOff, [on](const QString& off) { return readMoment(off) < readMoment(on); },
                      QStringLiteral("时间错误")});
    return checks;
}

}  // namespace zarv::app
