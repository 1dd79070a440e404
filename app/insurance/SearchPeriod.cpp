/*
 * Puts the period boxes and the query and cancel buttons into a search dialog's layout, and ties
 * the caller's search to the query button for as long as the dialog lives.
 */
#include "app/insurance/SearchPeriod.h"

#include <QBoxLayout>
#include <QPushButton>

#include "app/common/Form.h"
#include "app/common/PeriodBar.h"

namespace zarv::app {

PeriodBar* searchPeriod(FormDialog* dialog, QBoxLayout* top, const std::function<void()>& search) {
    auto* period = new PeriodBar(dialog, {"Check1", "DTPicker1", "DTPicker2"}, PeriodBar::TickAbove);
    top->addWidget(period);
    QPushButton* find = okCancel(dialog, top, "Command5", "Command6", QStringLiteral("查询"));
    QObject::connect(find, &QPushButton::clicked, dialog, search);
    return period;
}

}  // namespace zarv::app
