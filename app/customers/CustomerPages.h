#pragma once
// The two customer pages of the main window: the fillers of lstDep and
// lstEnp, and the five commands of Toolbar20 and Toolbar21; a delete refills
// the page by the user's shop outside head office.
#include <QString>
#include <QStringList>

#include "data/records/Records.h"

namespace zarv::app {
class PageHost;
struct FillContext;
}

namespace zarv::app::customers {

enum class Kind { Individual, Company };

const char* listName(Kind kind);

// Fills the page's list from the records and makes it the visible one.
void showCustomers(PageHost& host, Kind kind, const Collection<Customer>& records);

// The fillers: all shops, or the customers of one shop.
void ShowCustomerDep(PageHost& host);
void ShowCustomerDepR(PageHost& host, const QString& shop);
void ShowCustomerEnp(PageHost& host);
void ShowCustomerEnpR(PageHost& host, const QString& shop);

// The page fillers.
void fillDep(const FillContext& c);
void fillEnp(const FillContext& c);

// The ID of the list's selected customer; 0 when no row is selected.
int selectedCustomer(const PageHost& host, Kind kind);

// The toolbar commands, buttons 1 to 5.
void toolbarDep(PageHost& host, int button);
void toolbarEnp(PageHost& host, int button);

// Export of the page's list; returns the path written ("" when cancelled).
QString exportList(PageHost& host, Kind kind);
// Delete of the selected customer, asked twice.
void deleteSelected(PageHost& host, Kind kind);

}  // namespace zarv::app::customers
