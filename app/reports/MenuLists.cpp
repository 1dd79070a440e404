// The lists the report menu shows at once, as windows by their designs'
// names, each with the right of the page of the same records. Outside head
// office, the customer and reservation lists keep to the user's shop, as
// their pages do.
#include "app/reports/PrintWindows.h"

namespace zarv::reports {

namespace {

using app::Right;

const ListWindow kMenuLists[] = {
    {"drpCuPerSrerach", Right::CustomerView, "CuPerAllR"},
    {"drpCuDepSrerach", Right::CustomerView, "CusDepAllR"},
    {"drpCuEnpByID", Right::CustomerView, "CusEnpAllR"},
    {"drpRShopAll", Right::ShopView},
    {"drpEmployeeAll", Right::EmployeeView},
    {"drpRepairShopSerach", Right::RepairShopView},
    {"drpCarSaleAll", Right::SellerView},
    {"drpSafetyAll", Right::InsurerView},
    {"drpDealerAll", Right::DealerView},
    {"drpYuDingByAll", Right::ReservationView, "YuDingAllR"},
};

}  // namespace

ZARV_WINDOWS(report_menu_lists) {
    for (const ListWindow& l : kMenuLists) addListWindow(windows, l);
}

}  // namespace zarv::reports
