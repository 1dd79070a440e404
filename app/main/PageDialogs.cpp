/*
 * Carries the save and search steps of the dialogs opened over a list page. A save runs question,
 * write, refill and close in that order, and a no or a refused write ends it with the window open.
 * The search dialog builds its boxes and ties them to the derived class's search.
 */
#include "app/main/PageDialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/Checks.h"

namespace zarv::app {

namespace {

bool asked(QWidget* w, const QString& question) { return question.isEmpty() || confirm(w, question); }

}  // namespace

void storeThenRefill(QDialog* w, const WindowContext& c, const QString& question,
                     const std::function<void(ZarvDBCall&)>& write, const QString& page) {
    if (!asked(w, question) || !storeWith(w, write)) return;
    // The refill's result is not looked at: the record is already stored, so the window closes
    // either way.
    c.refill(w, page.isEmpty() ? c.page : page);
    w->accept();
}

void storeRefilled(QDialog* w, const WindowContext& c, const QString& question,
                   const std::function<void(ZarvDBCall&)>& write) {
    // The chain stops at the first false, so a failed refill keeps the window open although the
    // write has been done.
    if (asked(w, question) && storeWith(w, write) && c.refill(w)) w->accept();
}

RecordForm::RecordForm(const char* name, const QString& title, const WindowContext& context)
    : FormDialog(context.parent, name, title), context_(context) {}

void RecordForm::store(const QString& question, const std::function<void(ZarvDBCall&)>& write) {
    storeRefilled(this, context_, question, write);
}

void RecordForm::storeThenRefill(const QString& question, const std::function<void(ZarvDBCall&)>& write) {
    // The `app::` is needed: inside the class the method's own name hides the free function.
    app::storeThenRefill(this, context_, question, write);
}

PageSearch::PageSearch(const char* name, const std::vector<Field>& boxes, const WindowContext& context)
    : FormDialog(context.parent, name, QStringLiteral("查询")), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("查找条件"), this);
    form_.rows(new QFormLayout(frame), boxes);
    top->addWidget(frame);
    QPushButton* ok = okCancel(this, top, "Command1", "Command2");
    connect(ok, &QPushButton::clicked, this, &PageSearch::search);
    // search is pure virtual here, so it is only connected, not called; a signal later reaches the
    // derived class's version.
    for (const Field& f : boxes) connect(field(f.name), &QLineEdit::textChanged, this, &PageSearch::search);
}

}  // namespace zarv::app
