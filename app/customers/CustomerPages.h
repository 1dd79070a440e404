#pragma once
// The two customer pages of the main window: the fillers of lstDep and
// lstEnp, the refill after a save or a delete (the user's shop outside head
// office), and the five commands of Toolbar20 and Toolbar21.
#include <QString>
#include <QStringList>

#include "data/records/Records.h"

namespace zarv::app {
class frmMain;
struct FillContext;
}

namespace zarv::app::customers {

enum class Kind { Individual, Company };

// The record properties behind the columns of each list.
const QStringList& listProperties(Kind kind);
const char* listName(Kind kind);

// Fills the page's list from the records and makes it the visible one.
void showCustomers(frmMain& main, Kind kind, const Collection<Customer>& records);

// The fillers: all shops, or the customers of one shop.
void ShowCustomerDep(frmMain& main);
void ShowCustomerDepR(frmMain& main, const QString& shop);
void ShowCustomerEnp(frmMain& main);
void ShowCustomerEnpR(frmMain& main, const QString& shop);

// The page filler of the page table.
void fillDep(const FillContext& c);
void fillEnp(const FillContext& c);

// Refills the page of the main window of the run by the user's shop.
void refill(Kind kind);

// The ID of the list's selected customer; 0 when no row is selected.
int selectedCustomer(Kind kind);

// The toolbar commands, buttons 1 to 5.
void toolbarDep(frmMain& main, int button);
void toolbarEnp(frmMain& main, int button);

// Export of the page's list; returns the path written ("" when cancelled).
QString exportList(frmMain& main, Kind kind);
// Delete of the selected customer, asked twice.
void deleteSelected(frmMain& main, Kind kind);

}  // namespace zarv::app::customers
