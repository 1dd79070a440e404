#pragma once
// The contract pages' rows and exports, shared by their fillers and the
// windows that fill the same lists.
#include <optional>

#include "app/main/Rights.h"
#include "data/records/Records.h"

namespace zarv::app {
class PageHost;
class PageList;
}  // namespace zarv::app

namespace zarv::app::hire {

// The open contracts into lstOnHire, the settled ones into lstCusOrdHis and
// the rent payments into lstZF, in place of what the list held, in the order given.
void onHireList(PageList& list, const Collection<CustomerOrder>& contracts);
void settledList(PageList& list, const Collection<CustomerOrder>& contracts);
void paymentList(PageList& list, const Collection<CustomerOrder>& contracts);

// The buttons of a contract page: 新增 does nothing; 查询 opens the page's query
// window; 修改 its correction window for the selected row; 导出 writes the list;
// 删除 (where the page has one) asks twice, deletes the selected contract and
// refills the page whatever the answers.
struct ContractToolbar {
    const char* list;
    const char* search;
    const char* modify;  // nullptr: nothing
    std::optional<Right> modifyRight;  // the right 修改 needs, asked again at the click
    QString (*exportList)(PageHost&);
    const char* deleteRefills;  // the page a delete refills; nullptr: no delete
};
void contractToolbarClicked(PageHost& host, const ContractToolbar& page, int button);

}  // namespace zarv::app::hire
