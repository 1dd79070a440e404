/*
 * Takes a request to move a vehicle between shops from filing to answer. frmAskMove stores it with
 * the status 请求; frmAskMoveShow lists the requests and opens frmAskMoveSL for the selected one,
 * passing its key in the context. After an answer is stored, that window has the list behind it
 * read again. Deleting and answering ask for the transfer right. The writes go through
 * confirmedWrite, and a window closes or refreshes only when that returns true.
 */
#include "app/fleetops/Requests.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/Lists.h"
#include "app/common/PageList.h"
#include "app/fleetops/Times.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

const QString kTimeTypeError = QStringLiteral("类型错误");

}  // namespace

// --- 调配请求: filing a request ----------------------------------------------------------

frmAskMove::frmAskMove(const WindowContext& context)
    : FormDialog(context.parent, "frmAskMove", QStringLiteral("调配请求")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // The request time is filled with the moment the window opens but stays editable text, which
    // is why save checks it with notTime.
    form_.rows(fields, {
                           {"申请方", "Combo1", Field::Editable, nullptr, 50},
                           {"接受方", "Combo2", Field::Editable, nullptr, 50},
                           {"车牌号", "Text1", Field::Text, nullptr, 20},
                           {"请求时间", "Text2", Field::Text, nullptr, 50, now()},
                           {"备注", "Text3", Field::Text, nullptr, 100},
                       });
    top->addLayout(fields);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmAskMove::save);
    // The shops are offered once: a shop chosen stays chosen.
    try {
        // One reading serves both boxes. They are editable, so shop names can still be typed if it
        // fails.
        const QStringList shops = shopNames();
        form_.setItems("Combo1", shops);
        form_.setItems("Combo2", shops);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmAskMove::save() {
    if (!form_.passes({
            {"Combo1", rule::empty, QStringLiteral("申请方不能为空")},
            {"Combo2", rule::empty, QStringLiteral("接受方不能为空")},
            {"Text1", rule::empty, QStringLiteral("车辆不能为空")},
            {"Text2", notTime, kTimeTypeError},
        }))
        return;
    // When the clerk declines or the write fails, the dialog stays open and keeps what was typed.
    if (confirmedWrite(this, QStringLiteral("您是否确定要添加该项记录"), [this](ZarvDBCall& call) {
            // The order differs from the screen: the time comes before the status, and the plate
            // Text1 is last. The status is fixed here, since a new request has no answer yet.
            call.AddAskMove(text("Combo1"), text("Combo2"), text("Text2"), QStringLiteral("请求"), text("Text3"),
                            text("Text1"));
        }))
        accept();
}

// --- 查看: the requests -------------------------------------------------------------------

frmAskMoveShow::frmAskMoveShow(const WindowContext& context) : QDialog(context.parent), context_(context) {
    setObjectName(QStringLiteral("frmAskMoveShow"));
    setWindowTitle(QStringLiteral("查看"));
    resize(760, 400);
    auto* top = new QVBoxLayout(this);
    lstAskMove = new PageList(QStringLiteral("lstAskMove"),
                              {{"申请方", "RShop1"}, {"接受方", "RShop2"}, {"车牌号", "SerialNumber"},
                               {"请求时间", "QQSJ"}, {"状态", "Status"}, {"受理时间", "SLSJ"}, {"备注", "Descri"}},
                              true, this);
    top->addWidget(lstAskMove);
    ck = new QMenu(QStringLiteral("ck"), this);
    ck->setObjectName(QStringLiteral("ck"));
    QAction* mnuShow = ck->addAction(QStringLiteral("察看"));
    mnuShow->setObjectName(QStringLiteral("mnuShow"));
    QAction* mnuDele = ck->addAction(QStringLiteral("删除"));
    mnuDele->setObjectName(QStringLiteral("mnuDele"));
    connect(mnuShow, &QAction::triggered, this, &frmAskMoveShow::open);
    connect(mnuDele, &QAction::triggered, this, &frmAskMoveShow::remove);
    connect(lstAskMove, &PageList::listDoubleClicked, this, &frmAskMoveShow::open);
    // Qt emits customContextMenuRequested only under this policy.
    lstAskMove->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstAskMove, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu appears only with a row selected, because both of its commands work on one. For
        // a scrolling view the signal's point is in viewport coordinates, so it is the viewport
        // that maps it to the screen.
        if (lstAskMove->selectedRow() >= 0) ck->popup(lstAskMove->viewport()->mapToGlobal(at));
    });
    // Needs lstAskMove in place, so it ends the constructor. frmAskMoveSL::save calls the same
    // method later to show an answer.
    AskShow();
}

void frmAskMoveShow::AskShow() {
    try {
        ZarvDBCall call;
        lstAskMove->fill(call.AskMoveShow());
        lstAskMove->fitColumns();
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmAskMoveShow::open() {
    // Reached from the menu and from a double click, so a selection cannot be taken for granted
    // here.
    if (lstAskMove->selectedRow() < 0) {
        ui::info(this, QStringLiteral("内容为空"));
        return;
    }
    // context_ is const, so a copy is changed. over(this) makes this list the parent that the
    // answer window looks for, and the key tells it which request to load through context_.id().
    WindowContext c = context_.over(this);
    c.key = lstAskMove->selectedKey();
    showWindow(c, QStringLiteral("frmAskMoveSL"), QStringLiteral("请求受理"));
}

void frmAskMoveShow::remove() {
    // The selection is tested first, so the right is not asked about when there is nothing to
    // delete.
    if (lstAskMove->selectedRow() < 0 || !context_.allows(Right::VehicleTransfer, this)) return;
    // Taken before the confirmation, so the deletion applies to the request that was selected when
    // the command was given.
    const int id = fromKey(lstAskMove->selectedKey()).toInt();
    if (!confirmedWrite(this, QStringLiteral("您是否确定要删除该项记录"),
                        [id](ZarvDBCall& call) { call.AddAskDele(id); }))
        return;
    AskShow();
}

// --- 请求受理: the answer -------------------------------------------------------------------

frmAskMoveSL::frmAskMoveSL(const WindowContext& context)
    : FormDialog(context.parent, "frmAskMoveSL", QStringLiteral("请求受理")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // Fields with a property name are filled from the stored request, and the four that identify
    // it are disabled. The result and the answer time have none, so loading never touches them:
    // the time starts as now, and save refuses an empty result.
    form_.rows(fields, {
                           Field{"申请方", "Combo1", Field::Editable, "RShop1"}.disabled(),
                           Field{"接受方", "Combo2", Field::Editable, "RShop2"}.disabled(),
                           Field{"车牌号", "Text1", Field::Text, "SerialNumber"}.disabled(),
                           Field{"请求时间", "Text2", Field::Text, "QQSJ"}.disabled(),
                           {"备注", "Text3", Field::Text, "Descri", 100},
                           {"受理结果", "Combo3", Field::PickOnly, nullptr, 0, {}, {"接受", "拒绝"}},
                           {"受理时间", "Text4", Field::Text, nullptr, 50, now()},
                       });
    top->addLayout(fields);
    QPushButton* Command1 = okCancel(this, top, "Command1", "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmAskMoveSL::save);
    try {
        ZarvDBCall call;
        for (const AskMove& r : call.AskMoveShowByID(context_.id())) form_.load(r);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
}

void frmAskMoveSL::save() {
    if (!context_.allows(Right::VehicleTransfer, this)) return;
    if (!form_.passes({
            {"Text4", notTime, kTimeTypeError},
            {"Combo3", rule::empty, QStringLiteral("请选择受理结果")},
        }))
        return;
    // The shop that answers is the session's; the database takes it only from the shop asked.
    // A remark another desk's answer stored since the window opened stays unless the clerk changed it too.
    const int id = context_.id();
    // Reads the request again during the save; the text is the message for one deleted while the
    // window was open.
    const auto stored = [id](ZarvDBCall& call) {
        return storedAgain(call, {{"askmove", "AskMoveID", id}}, [id](ZarvDBCall& c) { return c.AskMoveShowByID(id); },
                           QStringLiteral("该调配请求已不存在，未能修改。"));
    };
    if (!confirmedWrite(this, QStringLiteral("您是否确定要修改该项记录"), [&](ZarvDBCall& call) {
            // The quoted names are form fields, given in the order AddAskSL expects between the id
            // and the shop: time, result, remark. The id and the shop are passed as values.
            form_.writeFresh(call, stored, &ZarvDBCall::AddAskSL, id, "Text4", "Combo3", "Text3",
                             context_.session.shop());
        }))
        return;
    // The list is refilled only when it is the parent; for any other parent the cast gives null
    // and the window just closes.
    if (auto* list = qobject_cast<frmAskMoveShow*>(context_.parent)) list->AskShow();
    accept();
}

// frmAskMoveShow::open looks the answer window up by its name, so that string has to match the one
// used there.
ZARV_WINDOWS(requests) {
    windows.add<frmAskMove>("frmAskMove");
    windows.add<frmAskMoveShow>("frmAskMoveShow");
    windows.add<frmAskMoveSL>("frmAskMoveSL");
}

}  // namespace zarv::app
