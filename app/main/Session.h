#pragma once
// The session: the user name as typed at the good login, the user's shop and
// the user's rights. Set once by the login and read by every window; nothing
// changes it afterwards.
#include <QString>
#include <memory>

#include "app/main/Rights.h"
#include "data/users/mPower.h"

namespace zarv::app {

inline const QString kHeadOffice = QStringLiteral("总部");

class Session {
public:
    Session() = default;
    Session(QString userName, QString shop, std::shared_ptr<const mPower> rights)
        : userName_(std::move(userName)), shop_(std::move(shop)), rights_(std::move(rights)) {}

    const QString& userName() const { return userName_; }
    const QString& shop() const { return shop_; }
    // Exactly "总部": blanks and case count.
    bool isHeadOffice() const { return shop_ == kHeadOffice; }
    bool holds(Right right) const { return holds(rightCode(right)); }
    // By the right's code in the rights text.
    bool holds(int right) const { return rights_ && rights_->TestPower(right); }

    // The session of this run (empty before the login).
    static const Session& current();
    static void begin(Session s);

private:
    QString userName_;
    QString shop_;
    std::shared_ptr<const mPower> rights_;
};

}  // namespace zarv::app
