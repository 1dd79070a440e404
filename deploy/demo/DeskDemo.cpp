/*
 * Gives each list of the service desk a few entries whose dates run back from the present moment.
 * Rescue calls and complaints copy their names and phones from contracts and customers already
 * stored, so those have to be loaded first; the remaining entries are made up here. The loader
 * opens no unit of its own and relies on its caller's to keep the rows together.
 */
#include <QDateTime>
#include <QSqlQuery>

#include "data/frame/DateText.h"
#include "data/frame/DocumentNumber.h"
#include "deploy/demo/DemoParts.h"
#include "platform/db/Command.h"

namespace zarv::deploy {

// Demo service desk: rescue calls on open contracts and complaints of customers in several
// shops, a consultation of every category, job seekers with a car, used cars for sale and
// accompanied-driving orders booked, dispatched and settled.
void loadDeskDemo(db::Connection& c) {
    const auto run = [&](const char* sql, const QVariantList& values) {
        db::runStatement(c, QString::fromUtf8(sql), values);
    };
    // Dates follow the clock, not a day passed in, so they differ from run to run.
    const QDateTime now = QDateTime::currentDateTime();
    const char* const shops[] = {"东城店", "西城店", "南城店"};
    const char* const asked[][2] = {{"爆胎，需换备胎", "已派人换胎"}, {"电瓶亏电无法启动", "已搭电"},
                                    {"追尾事故，需拖车", "已拖至修理厂"}, {"钥匙锁在车内", "已送备用钥匙"}};
    // Open contracts are those whose Status is NULL. The LEFT JOIN keeps a contract whose vehicle
    // has no model row; its VehicleName is then null.
    QSqlQuery hires = db::runStatement(
        c, QStringLiteral("SELECT h.PactID, cu.CustomerName, cu.Phone, v.VehicleName, vi.SerialNumber, vi.RShopName "
                          "FROM hire h JOIN customer cu ON cu.CustomerID = h.CustomerID JOIN vehicleitem vi ON "
                          "vi.VehicleItemID = h.VehicleItemID LEFT JOIN vehicle v ON v.VehicleID = vi.VehicleID "
                          "WHERE h.Status IS NULL ORDER BY h.HireID"),
        {});
    // At most six calls, fewer if there are fewer open contracts. The four cases repeat from the
    // fifth call on.
    for (int i = 0; hires.next() && i < 6; ++i) {
        // Calls for vehicles of 总部 are given to the three branches in turn; the others stay with
        // the vehicle's shop.
        const QString shop = hires.value(5).toString() == QStringLiteral("总部") ? QString::fromUtf8(shops[i % 3])
                                                                                 : hires.value(5).toString();
        // The column HireID takes the contract number here, not the key of the hire row. Each call
        // lies a day and 50 minutes further back than the one before: i = 2 is two days and 100
        // minutes ago.
        run("INSERT INTO jy (Customer, Phone, HireID, VehicleName, SerialNumber, JYNR, CLJG, Employee, SLSJ, Descri, "
            "address, Rshop) VALUES (?, ?, ?, ?, ?, ?, ?, '张明', ?, '', ?, ?)",
            {hires.value(1), hires.value(2), hires.value(0), hires.value(3), hires.value(4),
             QString::fromUtf8(asked[i % 4][0]), QString::fromUtf8(asked[i % 4][1]),
             momentText(now.addDays(-i).addSecs(-3000 * i)),
             QStringLiteral("京通快速路 %1 公里处").arg(3 + i * 2), shop});
    }
    const char* const complaints[][3] = {{"车内有烟味", "已重新清洁并致歉", "满意"},
                                         {"还车等候时间过长", "已优化还车流程", "基本满意"},
                                         {"押金退还慢", "已加急办理", "满意"}};
    QSqlQuery customers = db::runStatement(
        c, QStringLiteral("SELECT CustomerName, Address, Phone FROM customer ORDER BY CustomerID"), {});
    // The limit of three also keeps i inside the complaints and shops arrays. The entries lie one,
    // three and five days back.
    for (int i = 0; customers.next() && i < 3; ++i)
        run("INSERT INTO ts (Customer, address, Phone, TSNR, CLJG, Employee, SLSJ, KHYJ, Descri) VALUES (?, ?, ?, ?, ?, "
            "?, ?, ?, '')",
            {customers.value(0), customers.value(1), customers.value(2), QString::fromUtf8(complaints[i][0]),
             QString::fromUtf8(complaints[i][1]), QString::fromUtf8(shops[i]), momentText(now.addDays(-2 * i - 1)),
             QString::fromUtf8(complaints[i][2])});
    const char* const consultations[][3] = {{"车辆咨询", "车型咨询", "赵先生"},   {"价格咨询", "租车价格及押金费用咨询", "钱女士"},
                                            {"网点咨询", "租车网点咨询", "孙先生"}, {"业务咨询", "租车所需证件咨询", "李女士"},
                                            {"会员咨询", "会员积分咨询", "周先生"}, {"其它咨询", "救援服务咨询", "吴女士"}};
    // Each entry is a day and half an hour older than the one before, and the last digit of the
    // phone number follows i, so no two look alike.
    for (int i = 0; i < 6; ++i)
        run("INSERT INTO zx (lx, mc, dateon, zxr, phone, descri) VALUES (?, ?, ?, ?, ?, '')",
            {QString::fromUtf8(consultations[i][0]), QString::fromUtf8(consultations[i][1]),
             momentText(now.addDays(-i).addSecs(-1800 * i)), QString::fromUtf8(consultations[i][2]),
             QStringLiteral("1391000%1").arg(1000 + i)});
    run("INSERT INTO dc (CName, Age, Sex, JL, XL, SFZ, JSZ, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, Descri) "
        "VALUES ('郑强', '1985-06-12', '男', '12', '高中', '110101198506120011', 'J110101850612', '北京市丰台区', "
        "'13520001111', '捷达', '京B12345', '2019-04-01', 'FD190401', 'CS190401', '白', '可长期合作')",
        {});
    run("INSERT INTO dc (CName, Age, Sex, JL, XL, SFZ, JSZ, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, Descri) "
        "VALUES ('冯丽', '1990-02-03', '女', '8', '大专', '110102199002030022', 'J110102900203', '北京市海淀区', "
        "'13520002222', '卡罗拉', '京C67890', '2021-09-15', 'FD210915', 'CS210915', '银', '')",
        {});
    // SJ is given as text: this car has a figure, the next one 面议, so whoever reads the column
    // must expect words as well as numbers.
    run("INSERT INTO scar (CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri) VALUES ('陈东', "
        "'北京市朝阳区', '13600003333', '桑塔纳', '京D11111', '2016-05-20', 'FD160520', 'CS160520', '黑', '35000', "
        "'车况良好')",
        {});
    run("INSERT INTO scar (CName, Address, Phone, VN, SN, GMSJ, FDJH, CSH, Color, SJ, Descri) VALUES ('褚红', "
        "'北京市通州区', '13600004444', '雅阁', '京E22222', '2018-11-02', 'FD181102', 'CS181102', '白', '面议', '')",
        {});
    const char* const learners[] = {"卫新", "蒋安", "沈宁"};
    // Each order stops at a different stage: the first is settled, the second only dispatched, the
    // third only booked. They were booked three, two and one days ago, each a further minute
    // earlier in the day, so their numbers come from different times.
    for (int i = 0; i < 3; ++i) {
        const QDateTime booked = now.addDays(-3 + i).addSecs(-60 * i);
        run("INSERT INTO pj (YWBH, CName, Phone, YYSJ) VALUES (?, ?, ?, ?)",
            {documentNumber(QStringLiteral("YY"), booked), QString::fromUtf8(learners[i]),
             QStringLiteral("1370000%1").arg(5000 + i), momentText(booked.addDays(1))});
        if (i == 2) continue;  // booked only
        // The order is found again by building its number from the same `booked` value, so prefix
        // and time must match the insert exactly. 京A10001 is the plate of the first vehicle of the
        // fleet demo.
        run("UPDATE pj SET SN = '京A10001', PCSJ = ?, jg = 60, Employee = '陈刚', YSJE = 100, Descri = '' WHERE YWBH = ?",
            {momentText(booked.addDays(1)), documentNumber(QStringLiteral("YY"), booked)});
        // The figures have to agree: SLSJ 2 times the jg of 60 set above gives JSCF 120, and with
        // qyf 30 the SumFee is 150.
        if (i == 0)
            run("UPDATE pj SET SLSJ = 2, qyf = 30, JSCF = 120, SumFee = 150, XLZJ = '倒车入库已掌握' WHERE YWBH = ?",
                {documentNumber(QStringLiteral("YY"), booked)});
    }
}

}  // namespace zarv::deploy
