#pragma once
// What the customer windows share beyond their layout: the reviewer preset,
// the number test, the picture paths of a registration, the modify right.
#include <QStringList>
#include <functional>

class QWidget;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app::customers {

// The modify right of the customer pages.
inline constexpr int kModifyRight = 27;

// The employee name of a login name; "" when there is none.
QString reviewerOf(const QString& userName);

// Whether another customer than `self` (0: none) holds the number.
bool numberTaken(ZarvDBCall& call, const QString& number, int self = 0);

// Stores the paths of the four registration pictures (Image1 to Image4) with
// the customer of the number; empty paths stay empty.
void storePicturePaths(ZarvDBCall& call, const QString& number, const QStringList& paths);

// Runs `f` each time the widget loses the focus.
void onFocusOut(QWidget* w, std::function<void()> f);

// A save without the modify right says "权限限制"; true when it holds.
bool mayModify(QWidget* parent);

}  // namespace zarv::app::customers
