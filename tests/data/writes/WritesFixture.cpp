/*
 * Seeds the database with a small fixed set of rental data, renders all stored rows as text, and
 * calls write methods by name through the method table. SetUp inserts the rows whose ids the
 * header's constants hold, and later rows refer to earlier ones by those ids, plates and names.
 * The snapshot works from the schema's table list, so its text reflects the stored rows and not
 * the order in which they are read. The call helpers turn arguments given by name into the
 * positional list a method entry takes, and can hand back the error raised instead of letting it
 * escape.
 */
#include "tests/data/writes/WritesFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "deploy/schema/Schema.h"
#include "platform/db/Command.h"

namespace zarv::test {

void WritesFixture::SetUp() {
    DataFixture::SetUp();
    // A skip or fatal assertion in the base SetUp returns only from that function, so without this
    // check the inserts would still run after it.
    if (IsSkipped() || HasFatalFailure()) return;
    insert(QStringLiteral("RShop"), {{"RShopID", kEast}, {"RShopName", "城东店"}, {"xs", 1}});
    insert(QStringLiteral("RShop"), {{"RShopID", kWestLatin}, {"RShopName", "East"}, {"xs", 1}});
    insert(QStringLiteral("Employee"),
           {{"EmployeeID", kClerk}, {"EmployeeName", "张三"}, {"Posi", "城东店"}, {"Status", "在岗"}});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kAlpha}, {"VehicleTypeName", "Alpha"}});
    insert(QStringLiteral("vehicletype"), {{"VehicleTypeID", kBeta}, {"VehicleTypeName", "Beta"}});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kSedan}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Sedan"},
                                       {"DailyHireCharge", 200}});
    // Covers only vehicles in service (TY 0); kWithdrawn is inserted separately because it needs
    // TY 1 and a TYSJ date.
    const auto vehicle = [this](int id, const char* plate, const char* status) {
        insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", id}, {"VehicleID", kSedan}, {"SerialNumber", plate},
                                               {"Status", status}, {"RShopName", "城东店"}, {"TY", 0}});
    };
    vehicle(kFree, "京A70001", "待租");
    vehicle(kFree2, "京A70002", "待租");
    vehicle(kRented, "京A70003", "租出");
    insert(QStringLiteral("vehicleitem"), {{"VehicleItemID", kWithdrawn}, {"VehicleID", kSedan}, {"SerialNumber", "京A70004"},
                                           {"Status", "待租"}, {"RShopName", "城东店"}, {"TY", 1}, {"TYSJ", "2024-01-01"}});
    vehicle(kMoving, "京A70005", "调配中");
    // The row has no DateOff, so the move is still under way. Its shops decide who may act on it:
    // East may complete it, 城东店 may not.
    insert(QStringLiteral("vehiclemove"), {{"MoveID", kTransfer}, {"VehicleItemID", kMoving}, {"SerialNumber", "京A70005"},
                                           {"PositionNow", "城东店"}, {"PositionTo", "East"},
                                           {"DateOn", "2024-05-02 09:00:00"}, {"PriorStatus", "待租"}});
    insert(QStringLiteral("vehicle"), {{"VehicleID", kCoupe}, {"VehicleTypeID", kAlpha}, {"VehicleName", "Coupe"}});
    // Writes the same balance to customer.Account and jf.ZHYE so that the two start out equal. The
    // 500 of kWang is what makes a payment of 600 exceed the account.
    const auto customer = [this](int id, const char* number, const char* name, int balance) {
        insert(QStringLiteral("customer"), {{"CustomerID", id}, {"CustomerNumber", number}, {"CustomerName", name},
                                            {"MyType", "个人"}, {"Account", balance}});
        insert(QStringLiteral("jf"), {{"CustomerNumber", number}, {"ZHYE", balance}, {"JF", 0}});
    };
    customer(kWang, "C0801", "王五", 500);
    customer(kQian, "C0802", "钱七", 0);
    insert(QStringLiteral("customer"), {{"CustomerID", kLi}, {"CustomerNumber", "C0803"}, {"CustomerName", "李九"},
                                        {"MyType", "个人"}, {"Account", 0}});  // no member account yet
    insert(QStringLiteral("hire"), {{"HireID", kOpen}, {"CustomerID", kWang}, {"VehicleItemID", kRented},
                                    {"PactID", "HT-OPEN"}, {"DateOn", "2024-05-03 09:30:00"},
                                    {"DateOffYuJu", "2024-05-06 09:30:00"}, {"PCDD", "城东店"}});
    insert(QStringLiteral("hirefee"), {{"HireID", kOpen}, {"Deposit", 3000}, {"HireFee", 600}, {"yj", 600}});
    // Unlike the open contract above, this one has DateOff and the status 完成, which is what lets
    // DeleteHireHis accept it.
    insert(QStringLiteral("hire"), {{"HireID", kSettled}, {"CustomerID", kWang}, {"VehicleItemID", kFree2},
                                    {"PactID", "HT-DONE"}, {"DateOn", "2024-04-01 09:00:00"},
                                    {"DateOffYuJu", "2024-04-03 09:00:00"}, {"DateOff", "2024-04-03 09:00:00"},
                                    {"Status", "完成"}});
    insert(QStringLiteral("hirefee"), {{"HireID", kSettled}, {"Deposit", 3000}, {"HireFee", 400}, {"SumFee", 400}});
    insert(QStringLiteral("wz"), {{"WZID", kViolation}, {"bh", "WZ-1"}, {"SN", "京A70001"},
                                  {"DateOn", "2024-05-01 10:00:00"}, {"WZJE", 200}});
    insert(QStringLiteral("jd"), {{"JDID", kLoan}, {"VehicleID", kSedan}, {"SerialNumber", "京B1"},
                                  {"Dateon", "2024-05-01 00:00:00"}, {"Dateoff", "2024-05-31 00:00:00"}, {"jdje", 100}});
    insert(QStringLiteral("askmove"), {{"AskMoveID", kRequest}, {"RShop1", "城东店"}, {"RShop2", "East"},
                                       {"SerialNumber", "京A70001"}, {"QQSJ", "2024-05-01 09:00:00"}});
    insert(QStringLiteral("carsale"), {{"CarSaleID", kSeller}, {"CarSaleName", "车行"}});
    insert(QStringLiteral("fktx"), {{"HTBH", "HT-OPEN"}, {"JK", 500}, {"YK", 100}});
    insert(QStringLiteral("yzhs"), {{"SerialNumber", "京A70001"}, {"Dateon", "2024-05-01 00:00:00"}, {"feefix", 10},
                                    {"BH", "D-1"}});
}

QStringList WritesFixture::snapshot() const {
    QStringList out;
    auto c = raw();
    for (const deploy::TableDef& t : deploy::Schema::instance().tables()) {
        QSqlQuery q = db::runStatement(*c, QStringLiteral("SELECT * FROM %1").arg(t.name), {});
        QStringList rows;
        while (q.next()) {
            QStringList values;
            const QSqlRecord r = q.record();
            // NULL and empty text both give "" from toString, so NULL gets its own mark and a
            // change from one to the other shows.
            for (int i = 0; i < r.count(); ++i) values << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            rows << values.join(u'|');
        }
        // The SELECT has no ORDER BY, so the engine may return rows in any order; sorting makes
        // snapshots comparable.
        rows.sort();
        for (const QString& row : rows) out << t.name + u':' + row;
    }
    return out;
}

namespace {

// Gives the key form used for lookup: "@CustomerID" becomes "customerid".
QString bare(const char* name) {
    QString n = QString::fromLatin1(name);
    if (n.startsWith(u'@')) n.remove(0, 1);
    return n.toLower();
}

}  // namespace

void WritesFixture::invoke(Frame& call, const char* method, const Args& base, const Args& changes) {
    const MethodEntry* m = findMethod(QLatin1String(method));
    ASSERT_NE(m, nullptr) << method;
    Args given;
    for (auto it = base.begin(); it != base.end(); ++it) given.insert(it.key().toLower(), it.value());
    // Lowercasing both sets lets a change replace a base value even when the two spell the key in
    // different case.
    for (auto it = changes.begin(); it != changes.end(); ++it) given.insert(it.key().toLower(), it.value());
    QVariantList args;
    for (size_t i = 0; i < m->args.size(); ++i) {
        const QString name = m->argParams[i].name ? bare(m->argParams[i].name) : QString();
        const db::ParamType type = m->argParams[i].type;
        const bool number =
            m->argParams[i].name && (type == db::ParamType::Currency || type == db::ParamType::Single ||
                                     type == db::ParamType::Integer);
        // The argument kind is tested first: a Number argument falls back to 0 whatever its
        // parameter type, and only then does a numeric parameter get an invalid QVariant.
        const QVariant fallback = m->args[i] == ArgKind::Number ? QVariant(0) : number ? QVariant() : QVariant(QString());
        args << (name.isEmpty() ? fallback : given.value(name, fallback));
        given.remove(name);
    }
    // Used names were removed in the loop, so a misspelled key is left over here and fails the
    // test instead of silently leaving a default in place.
    ASSERT_TRUE(given.isEmpty()) << method << " has no parameter " << qPrintable(given.keys().join(u','));
    m->invoke(call, args);
}

// An unknown method or parameter name is reported by the assertions in invoke, not through the
// returned error.
db::DbError WritesFixture::refusal(Frame& call, const char* method, const Args& base, const Args& changes) {
    return errorOf([&] { invoke(call, method, base, changes); });
}

}  // namespace zarv::test
