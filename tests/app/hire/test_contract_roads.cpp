// Every road that makes a rental contract assembles it alike: the same three
// days from 09:30 through renting out, renting from a vehicle view, a
// reservation into a rental and a swap's new contract store the same hire row
// (the planned return at the start's hour and minute, the days and the daily
// rent of the tariff). A reservation converted through either conversion
// window keeps the departure readings typed, and needs the right to convert
// where it is stored; renting out and a conversion keep one shop rule.
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>

#include "app/common/Pickers.h"
#include "app/hire/frmCuInputIn.h"
#include "app/hire/frmOrdCar.h"
#include "app/hire/frmOrdDetail.h"
#include "app/main/frmMain.h"
#include "app/reservation/frmYDToOK.h"
#include "app/reservation/frmYDToOK1.h"
#include "app/returns/frmXCDet.h"
#include "data/ZarvDBCall.h"
#include "data/hire/ShopRule.h"
#include "platform/db/Decimal.h"
#include "tests/app/hire/HireTest.h"

namespace zarv::test {
namespace {

class ContractRoads : public HireTest {
protected:
    void SetUp() override {
        HireTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        exec(QStringLiteral("UPDATE vehicle SET DailyHireCharge = 270 WHERE VehicleID = ?"), {sedan});
        exec(QStringLiteral("UPDATE customer SET Discount = 1 WHERE CustomerID = ?"), {wang});
        open(QStringLiteral("东城店"));
    }

    // Each road starts from a free vehicle and no contract.
    void reset() {
        for (const char* table : {"hire", "hirefee", "skjl", "fktx", "yuding"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        exec(QStringLiteral("UPDATE vehicleitem SET Status = '待租' WHERE VehicleItemID = ?"), {east});
    }
    // A reservation of the vehicle for the customer; its ID.
    int reservation() {
        ZarvDBCall().AddYuDing(QStringLiteral("YD-1"), east, wang, QStringLiteral("2098-07-01 10:00:00"),
                               QStringLiteral("2098-07-03 10:00:00"), QStringLiteral("确认"), QString(),
                               QStringLiteral("张三"), QStringLiteral("东城店"), QStringLiteral("东城店"), QString(),
                               QString());
        return scalar(QStringLiteral("SELECT YuDingID FROM yuding WHERE YuDingNumber = 'YD-1'")).toInt();
    }

    // A reservation of the vehicle stored through the confirmation form: the reading at
    // departure typed, the first clerk picked, a day from now.
    void confirmReservation() {
        app::frmYDToOK w(recordContext(reservation(), main));
        w.box("Text2")->setText(QStringLiteral("8800"));
        w.employee()->list()->selectRow(0);
        w.employee()->pick();
        w.calculate();
        w.commit();
    }

    template <class W>
    static QLineEdit* box(W& w, const char* name) {
        return w.template findChild<QLineEdit*>(QLatin1String(name));
    }
    // The start of renting out and of its window of a reservation: today at 09:30.
    template <class W>
    static void startAtHalfPastNine(W& w, const QDate& back) {
        w.template findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(9);
        w.template findChild<QComboBox*>(QStringLiteral("Combo4"))->setCurrentIndex(30);
        w.template findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(back);
    }
    static QString halfPastNine() { return QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 09:30:00"); }

    // The stored contract's row: dates, days, daily rent, rent, deposit, paid, odometer, fuel, tier and mode.
    QString row() const {
        const char* const columns[] = {"h.DateOn", "h.DateOffYuJu", "h.ZCTS",  "h.RZJ",       "f.HireFee",
                                       "f.Deposit", "f.yj",          "h.CGLS", "h.CYL",       "h.HireModal",
                                       "h.HireModal1"};
        QStringList out;
        for (const char* c : columns) {
            const QVariant v = scalar(
                QStringLiteral("SELECT %1 FROM hire h JOIN hirefee f ON f.HireID = h.HireID").arg(QLatin1String(c)));
            const std::optional<Decimal> number = Decimal::fromVariant(v);
            out << (number && !QLatin1String(c).startsWith(QLatin1String("h.Date")) ? number->toString() : v.toString());
        }
        return out.join(u'|');
    }
};

TEST_F(ContractRoads, TheSameContractThroughEachWindowStoresTheSameRow) {
    const QDate back = QDate::currentDate().addDays(3);
    const QString expected = QStringLiteral("%1|%2 09:30:00|3|270|810|1000|1810|8800||1-7日租|自驾")
                                 .arg(halfPastNine(), back.toString(Qt::ISODate));
    // Each window with its period set, priced and stored.
    const struct {
        const char* window;
        std::function<void()> make;
    } roads[] = {
        {"frmOrdDetail",
         [&] {
             app::hire::frmOrdDetail w(main->context(), rentalOf(wang, east));
             startAtHalfPastNine(w, back);
             w.calculate();
             w.commit();
         }},
        {"frmOrdDetailIn",
         [&] {
             app::hire::frmOrdDetailIn w(main->context(), rentalOf(wang, east));
             box(w, "Text1")->setText(halfPastNine());
             w.returnTime()->setDateTime(QDateTime(back, QTime(9, 30)));
             w.calculate();
             w.commit();
         }},
        {"frmYDToOK1",
         [&] {
             app::frmYDToOK1 w(recordContext(reservation(), main));
             startAtHalfPastNine(w, back);
             w.calculate();
             w.commit();
         }},
        {"frmXCDet",
         [&] {
             app::returns::frmXCDet w(main->context(), wang, east);
             box(w, "Text13")->setText(halfPastNine());
             w.returnDay()->setDate(back);
             w.calculate();
             w.commit();
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.window);
        reset();
        script->shown.clear();
        r.make();
        EXPECT_EQ(row(), expected) << qPrintable(shown().join(u'|'));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM vehicleitem WHERE VehicleItemID = ?"), {east}).toString(),
                  QStringLiteral("租出"));
    }
}

TEST_F(ContractRoads, AReservationConvertedKeepsItsHourDaysDailyRentAndTheReadingsTyped) {
    const QDate back = QDate::currentDate().addDays(3);
    const struct {
        const char* window;
        std::function<void()> make;
        const char* tier;
        const char* fuel;
    } cases[] = {
        {"frmYDToOK1",
         [&] {
             app::frmYDToOK1 w(recordContext(reservation(), main));
             startAtHalfPastNine(w, back);
             box(w, "Text2")->setText(QStringLiteral("8812"));
             box(w, "Text3")->setText(QStringLiteral("40"));
             w.calculate();
             w.commit();
         },
         "1-7日租", "40"},
        {"frmYDToOK",
         [&] {
             app::frmYDToOK w(recordContext(reservation(), main));
             w.box("Text13")->setText(halfPastNine());
             w.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(back);
             w.box("Text2")->setText(QStringLiteral("8812"));
             w.employee()->list()->selectRow(0);
             w.employee()->pick();
             w.calculate();
             w.commit();
         },
         "日租", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        reset();
        script->shown.clear();
        c.make();
        EXPECT_EQ(row(), QStringLiteral("%1|%2 09:30:00|3|270|810|1000|1810|8812|%3|%4|自驾")
                             .arg(halfPastNine(), back.toString(Qt::ISODate), QLatin1String(c.fuel),
                                  QString::fromUtf8(c.tier)))
            << qPrintable(shown().join(u'|'));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding")).toInt(), 0);
    }
}

// One shop rule where a contract is made: at head office renting out and either conversion
// of a reservation take a vehicle standing at head office and refuse another shop's before
// anything is stored (renting out offers head office's vehicles only, and refuses one taken
// to another shop since its list was filled).
TEST_F(ContractRoads, RentingOutAndAConversionKeepOneShopRule) {
    open(QStringLiteral("总部"));
    const QDate back = QDate::currentDate().addDays(3);
    const struct {
        const char* road;
        std::function<void(bool opens)> make;
        bool reserved;
    } roads[] = {
        {"renting out",
         [&](bool opens) {
             const QVariant now = scalar(QStringLiteral("SELECT RShopName FROM vehicleitem WHERE VehicleItemID = ?"), {east});
             exec(QStringLiteral("UPDATE vehicleitem SET RShopName = '总部' WHERE VehicleItemID = ?"), {east});
             app::hire::frmOrdCar choice(main->context(), rentalOf(wang, 0));
             exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ? WHERE VehicleItemID = ?"), {now, east});
             app::PageList* list = choice.list();
             for (int r = 0; r < list->records()->rowCount(); ++r)
                 if (list->records()->text(r, 1) == QStringLiteral("京A10001")) list->selectRow(r);
             // Waiting for a contract window that never opens would act on a later test's.
             if (opens)
                 onModal<app::hire::frmOrdDetail>([&](app::hire::frmOrdDetail* w) {
                     startAtHalfPastNine(*w, back);
                     w->calculate();
                     w->commit();
                 });
             choice.confirm();
         },
         false},
        {"frmYDToOK1",
         [&](bool) {
             app::frmYDToOK1 w(recordContext(reservation(), main));
             startAtHalfPastNine(w, back);
             w.calculate();
             w.commit();
         },
         true},
        {"frmYDToOK", [&](bool) { confirmReservation(); }, true},
    };
    for (const char* standsAt : {"东城店", "总部"}) {
        const bool here = QString::fromUtf8(standsAt) == QStringLiteral("总部");
        for (const auto& r : roads) {
            SCOPED_TRACE(std::string(r.road) + " " + standsAt);
            reset();
            exec(QStringLiteral("UPDATE vehicleitem SET RShopName = ? WHERE VehicleItemID = ?"),
                 {QString::fromUtf8(standsAt), east});
            script->shown.clear();
            r.make(here);
            EXPECT_EQ(shown().contains(kOtherShopText), !here) << qPrintable(shown().join(u'|'));
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(), here ? 1 : 0);
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding")).toInt(), r.reserved && !here ? 1 : 0);
        }
    }
}

TEST_F(ContractRoads, AConversionNeedsTheRightWhereItIsStored) {
    open(QStringLiteral("东城店"), {app::rightCode(app::Right::ReservationConfirm)});
    const std::function<void()> conversions[] = {
        [&] {
            app::frmYDToOK1 w(recordContext(reservation(), main));
            w.calculate();
            w.commit();
        },
        [&] { confirmReservation(); },
    };
    for (const auto& convert : conversions) {
        reset();
        script->shown.clear();
        convert();
        EXPECT_EQ(shown(), QStringList{QStringLiteral("权限限制")});
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM hire")).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM yuding")).toInt(), 1);
    }
}

}  // namespace
}  // namespace zarv::test
