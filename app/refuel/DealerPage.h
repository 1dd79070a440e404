#pragma once
// The parts-dealer page (Frame3, lstDealer, Toolbar8) and its windows: 添加
// (frmDealerAdd), 修改 (frmDealerModify), 查询 (frmDealerSe) and 察看
// (frmDealerShow). Dealers belong to no shop.
#include "app/main/PageDialogs.h"

namespace zarv::app {

class PageHost;
struct FillContext;

void fillDealers(const FillContext& c);
void dealerToolbarClicked(PageHost& host, int button);
void deleteDealer(PageHost& host);
QString exportDealers(PageHost& host);

// The six dealer fields and the two buttons.
class DealerForm : public RecordForm {
    Q_OBJECT
protected:
    DealerForm(const char* name, const QString& title, const QString& okCaption, const WindowContext& context);
    void loadSelected();
    bool passDealerChecks();
    // Writes on a connected object, then refills the page and closes; a
    // failure is shown and the window stays open.
    template <class Write>
    void store(const QString& question, Write write);
};

class frmDealerAdd : public DealerForm {
    Q_OBJECT
public:
    explicit frmDealerAdd(const WindowContext& context);
    void save();
};

class frmDealerModify : public DealerForm {
    Q_OBJECT
public:
    explicit frmDealerModify(const WindowContext& context);
    void save();
    bool mayChange() const { return mayChange_; }

private:
    bool mayChange_;
};

class frmDealerShow : public DealerForm {
    Q_OBJECT
public:
    explicit frmDealerShow(const WindowContext& context);
    bool print();
};

class frmDealerSe : public PageSearch {
    Q_OBJECT
public:
    explicit frmDealerSe(const WindowContext& context);
    void search() override;
};

}  // namespace zarv::app
