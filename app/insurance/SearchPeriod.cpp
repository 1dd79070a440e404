#include "app/insurance/SearchPeriod.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

#include "app/common/Form.h"

namespace zarv::app {

QCheckBox* searchPeriod(FormDialog* dialog, Form& form, QBoxLayout* top, const std::function<void()>& search) {
    auto* tick = new QCheckBox(QStringLiteral("发生时间"), dialog);
    tick->setObjectName(QStringLiteral("Check1"));
    top->addWidget(tick);
    auto* days = new QGridLayout;
    FormGrid(form, days, 2).addAll({{"起", "DTPicker1", Field::Date}, {"至", "DTPicker2", Field::Date}});
    top->addLayout(days);
    QPushButton* find = okCancel(dialog, top, "Command5", "Command6", QStringLiteral("查询"));
    QObject::connect(find, &QPushButton::clicked, dialog, search);
    return tick;
}

}  // namespace zarv::app
