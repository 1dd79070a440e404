#pragma once
// The contract pages' rows and exports, shared by their fillers and the
// windows that fill the same lists.
#include "data/records/Records.h"
#include "platform/excel/Workbook.h"

namespace zarv::app {
class PageList;
class RecordTableModel;
}  // namespace zarv::app

namespace zarv::app::hire {

// The open contracts into lstOnHire, in the order given.
void onHireList(PageList& list, const Collection<CustomerOrder>& contracts);

// The sheet with one row more: "总金额(元)" in labelColumn and, right of it,
// the sum of the list's rentColumn (an empty rent counts 0).
excel::Sheet withTotal(excel::Sheet sheet, const RecordTableModel& list, int rentColumn, int labelColumn);

}  // namespace zarv::app::hire
