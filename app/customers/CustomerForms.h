#pragma once
// What the customer windows share beyond the form kit: the vocabularies they
// offer, the rate preset of a type, the guarantor group, the picture buttons,
// the reviewer preset, the number test, the picture paths of a registration
// and the modify right.
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "app/common/Form.h"

class QGroupBox;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app::customers {

inline const QStringList kCustomerTypes = {QStringLiteral("临时"), QStringLiteral("普卡会员"),
                                           QStringLiteral("银卡会员"), QStringLiteral("金卡会员")};
inline const QStringList kOldTypes = {QStringLiteral("临时"), QStringLiteral("会员")};
inline const QStringList kStatuses = {QStringLiteral("使用"), QStringLiteral("暂停")};
inline const QStringList kSexes = {QStringLiteral("男"), QStringLiteral("女")};
inline const QStringList kDelegateKinds = {QStringLiteral("法人代表"), QStringLiteral("首席代表"),
                                           QStringLiteral("其他")};
// The four pictures of an individual customer, as their buttons name them.
inline const QStringList kPictureCaptions = {QStringLiteral("户口本图片"), QStringLiteral("身份证图片"),
                                             QStringLiteral("驾驶证图片"), QStringLiteral("客户照片")};

// The preset discount of an individual customer's type; "" for any other text.
QString presetRate(const QString& type);

// The group "担保人信息": name, ID-card number, mobile and home telephone of
// the guarantor, in two columns; `limited` gives the boxes their lengths.
QGroupBox* guarantorGroup(Form& form, const std::array<const char*, 4>& names, bool limited = true);

// A row of four buttons; a click calls `clicked` with the button's place (0 to 3).
QHBoxLayout* pictureButtons(QWidget* window, const std::array<const char*, 4>& names, const QStringList& captions,
                            std::function<void(int)> clicked);

// The open-file dialog of the picture buttons; "" when cancelled.
QString choosePictureFile(QWidget* parent);

// The four checks of a discount rate, with the window's wording of the upper bound.
std::vector<Check> rateChecks(const char* field, const QString& aboveMessage);

// The employee name of a login name; "" when there is none.
QString reviewerOf(const QString& userName);

// Whether another customer than `self` (0: none) holds the number.
bool numberTaken(ZarvDBCall& call, const QString& number, int self = 0);

// The store of a registration: the number test ("编号重复"), the question,
// then `write` and the customer's points account in one unit. False when the
// number is taken, the answer is not Yes or a call failed (shown); the window
// keeps what was typed.
bool registerCustomer(QWidget* window, const QString& number, const std::function<void(ZarvDBCall&)>& write);

// Stores the paths of the four registration pictures (Image1 to Image4) with
// the customer of the number; empty paths stay empty.
void storePicturePaths(ZarvDBCall& call, const QString& number, const QStringList& paths);

// Runs `f` each time the widget loses the focus.
void onFocusOut(QWidget* w, std::function<void()> f);

}  // namespace zarv::app::customers
