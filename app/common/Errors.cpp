#include "app/common/Errors.h"

#include <QString>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

namespace {

// The refusals of the system's own rules: a guard, a value no column keeps, a number
// taken, a record gone, no connection. Each carries a message meant for the clerk.
bool isRuleRefusal(int number) {
    switch (number) {
        case db::errc::ProcedureRefused:
        case db::errc::ValueTooLong:
        case db::errc::TypeMismatch:
        case db::errc::RowNotFound:
        case db::errc::Duplicate:
        case db::errc::NotConnected:
        case db::errc::OutOfRange:
        case db::errc::ValueMissing:
        case db::errc::ValueRefused:
            return true;
        default:
            return false;
    }
}

}  // namespace

void reportError(QWidget* parent, const std::exception& e) {
    if (const auto* db = dynamic_cast<const db::DbError*>(&e)) {
        if (isRuleRefusal(db->number())) {
            ui::info(parent, db->description());
            return;
        }
        ui::error(parent, QStringLiteral("错误代号： %1    错误类型： %2").arg(db->number()).arg(db->description()));
        return;
    }
    ui::error(parent, QStringLiteral("错误类型： %1").arg(QString::fromUtf8(e.what())));
}

void windowNotAvailable(QWidget* parent, const QString& caption) {
    ui::info(parent, caption.isEmpty() ? QStringLiteral("该窗口暂不可用。")
                                       : QStringLiteral("“%1”窗口暂不可用。").arg(caption));
}

}  // namespace zarv::app
