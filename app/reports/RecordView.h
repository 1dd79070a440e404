#pragma once
// A record opened to be looked at and printed: its fields two to a row, a
// print button and 取消; the record comes from the query for the context's
// ID, and the print runs the design with the record's key.
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "app/main/Windows.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"

namespace zarv::app {

class RecordView : public FormDialog {
    Q_OBJECT
public:
    bool print() { return reports::printRecord(this, design_, {key_}); }

protected:
    // `load` takes a data-access object and the ID and returns the records.
    template <class Load>
    RecordView(const WindowContext& context, const char* name, const std::vector<Field>& fields,
               const char* printName, const char* cancelName, const QString& design, const QVariant& key, Load load)
        : FormDialog(context.parent, name, QStringLiteral("察看")), context_(context), design_(design), key_(key) {
        auto* top = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        FormGrid(form_, grid, 2).addAll(fields);
        top->addLayout(grid);
        QPushButton* print = okCancel(this, top, printName, cancelName, QStringLiteral("打印"));
        connect(print, &QPushButton::clicked, this, &RecordView::print);
        try {
            ZarvDBCall call;
            for (const auto& r : load(call, context.id())) form_.load(r);
        } catch (const std::exception& e) {
            reportError(this, e);
        }
    }

    const WindowContext context_;

private:
    QString design_;
    QVariant key_;
};

}  // namespace zarv::app
