#pragma once
// Building the customer windows: captioned boxes in rows of a grid, each box
// named as the window names it, and the few vocabularies the windows offer.
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace zarv::app::customers {

inline const QStringList kCustomerTypes = {QStringLiteral("临时"), QStringLiteral("普卡会员"),
                                           QStringLiteral("银卡会员"), QStringLiteral("金卡会员")};
inline const QStringList kStatuses = {QStringLiteral("使用"), QStringLiteral("暂停")};
inline const QStringList kSexes = {QStringLiteral("男"), QStringLiteral("女")};
inline const QStringList kDelegateKinds = {QStringLiteral("法人代表"), QStringLiteral("首席代表"),
                                           QStringLiteral("其他")};

// The preset discount of an individual customer's type; "" for any other text.
QString presetRate(const QString& type);

// Caption and box pairs placed left to right, `pairs` to a row.
class FormGrid {
public:
    FormGrid(QGridLayout* grid, int pairs) : grid_(grid), pairs_(pairs) {}

    template <class W>
    W* add(const QString& caption, const char* name, W* box, int span = 1) {
        box->setObjectName(QString::fromLatin1(name));
        if (col_ + span > pairs_) nextRow();
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        grid_->addWidget(label, row_, col_ * 2);
        grid_->addWidget(box, row_, col_ * 2 + 1, 1, span * 2 - 1);
        col_ += span;
        if (col_ >= pairs_) nextRow();
        return box;
    }
    QLineEdit* text(const QString& caption, const char* name, int maxLength = 0, const QString& value = QString());
    // Editable or pick-only; a pick-only box starts with nothing picked.
    QComboBox* combo(const QString& caption, const char* name, const QStringList& items, bool editable);
    void nextRow() {
        if (col_ > 0) ++row_;
        col_ = 0;
    }

private:
    QGridLayout* grid_;
    int pairs_;
    int row_ = 0;
    int col_ = 0;
};

QPushButton* button(const QString& caption, const char* name);

}  // namespace zarv::app::customers
