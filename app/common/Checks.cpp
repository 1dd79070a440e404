#include "app/common/Checks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "data/frame/Frame.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

bool isNumeric(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    return number.match(text).hasMatch();
}

std::function<bool()> isEmpty(const QLineEdit* box) {
    return [box] { return box->text().isEmpty(); };
}
std::function<bool()> isEmpty(const QComboBox* box) {
    return [box] { return box->currentText().isEmpty(); };
}
std::function<bool()> notNumber(const QLineEdit* box) {
    return [box] { return !isNumeric(box->text()); };
}

bool passChecks(QWidget* parent, std::initializer_list<FieldCheck> checks) {
    for (const FieldCheck& c : checks) {
        if (!c.fails()) continue;
        ui::info(parent, c.message);
        if (c.field) c.field->setFocus();
        return false;
    }
    return true;
}

void checkNumberWhileTyping(QLineEdit* box, const QString& message) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, message](const QString& text) {
        if (isNumeric(text)) return;
        ui::info(box->window(), message);
        box->setFocus();
    });
}

bool connectedForSave(QWidget* parent, const Frame& call) {
    if (call.DBConnected()) return true;
    ui::warn(parent, QStringLiteral("数据库连接不成功，记录未保存。"));
    return false;
}

bool confirm(QWidget* parent, const QString& text) {
    return ui::service().message(parent, QStringLiteral("提示"), text, ui::Yes | ui::No, ui::Icon::Critical, ui::No) ==
           ui::Yes;
}

}  // namespace zarv::app
