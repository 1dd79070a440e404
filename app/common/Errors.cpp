#include "app/common/Errors.h"

#include <QString>

#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

void reportError(QWidget* parent, const std::exception& e) {
    if (const auto* db = dynamic_cast<const db::DbError*>(&e)) {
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
