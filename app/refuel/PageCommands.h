#pragma once
// The refuelling and dealer pages' toolbar: the five buttons of
// app/main/PageButtons.h, whose 删除 here asks twice, hands the delete the
// row's texts as well and refills the page whatever the answers.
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
