#pragma once
// The five buttons most pages share (新增, 查询, 修改, 导出, 删除), the delete
// asked twice that their 删除 runs, and the rights of a page's buttons.
#include <functional>

#include <QString>

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class PageHost;

inline constexpr int kDeleteButton = 5;

// 新增, 查询 and, with a row selected, 修改 open their windows over the list;
// 导出 and 删除 run the page's own.
struct PageButtons {
    const char* list;
    const char* add;
    const char* search;
    const char* modify;
    std::function<QString(PageHost&)> exportList;
    std::function<void(PageHost&)> remove;
};
void pageButtonClicked(PageHost& host, const PageButtons& page, int button);

// Whether the session holds every right that the button (counted from 1) of
// the list's toolbar needs by the rights table; without one it says "权限限制".
bool buttonAllowed(PageHost& host, const QString& list, int button);

// With a row selected and the page's delete right, asked twice, then the
// delete of its ID on a connected object; the page refilled by its own filler
// whatever the answers, also after a refused delete.
void deleteSelected(PageHost& host, const QString& list, const QString& page,
                    const std::function<void(ZarvDBCall&, int id)>& remove);

}  // namespace zarv::app
