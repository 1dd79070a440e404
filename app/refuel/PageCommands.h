#pragma once
// The five buttons of the refuelling and dealer pages: 新增 and 查询 open
// their windows, 修改 opens its window for the selected row, 导出 writes the
// list, and 删除 asks twice before the delete and refills the page whatever
// the answers.
#include <QString>
#include <functional>

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class PageHost;
class RecordTableModel;

struct PageCommands {
    const char* list;
    const char* page;  // the page a delete refills
    const char* add;
    const char* search;
    const char* modify;
    std::function<QString(PageHost&)> exportList;
    // Deletes the record of the list's row (its ID and texts) on a connected object.
    std::function<void(ZarvDBCall& call, int id, const RecordTableModel& rows, int row)> remove;
};

void pageButton(PageHost& host, int button, const PageCommands& commands);
void deleteAskedTwice(PageHost& host, const PageCommands& commands);

}  // namespace zarv::app
