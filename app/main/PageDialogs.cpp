#include "app/main/PageDialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"

namespace zarv::app {

bool storeWith(QWidget* w, const std::function<void(ZarvDBCall&)>& write) {
    try {
        ZarvDBCall call;
        if (!connectedForSave(w, call)) return false;
        write(call);
        return true;
    } catch (const std::exception& e) {
        reportError(w, e);
        return false;
    }
}

RecordForm::RecordForm(const char* name, const QString& title, const WindowContext& context)
    : FormDialog(context.parent, name, title), context_(context) {}

void RecordForm::store(const QString& question, const std::function<void(ZarvDBCall&)>& write) {
    if (confirmedWrite(this, question, write) && context_.refill(this)) accept();
}

void RecordForm::storeThenRefill(const QString& question, const std::function<void(ZarvDBCall&)>& write) {
    if (!confirm(this, question) || !storeWith(this, write)) return;
    context_.refill(this);
    accept();
}

PageSearch::PageSearch(const char* name, const std::vector<Field>& boxes, const WindowContext& context)
    : FormDialog(context.parent, name, QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查找条件"), this);
    form_.rows(new QFormLayout(frame), boxes);
    top->addWidget(frame);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &PageSearch::search);
    for (const Field& f : boxes) connect(field(f.name), &QLineEdit::textChanged, this, &PageSearch::search);
}

}  // namespace zarv::app
