#pragma once
// The login check and the user's rights.
#include <QString>

#include "data/ZarvExport.h"

namespace zarv {

class ZARVDLL_EXPORT mPower {
public:
    // Whether the loaded rights list holds the right: ",<id>," in the list.
    bool TestPower(int PowerId) const;
    // Loads the rights of the account TestPwd last matched for this user name
    // (or of the user name's account). A NULL list reads as no rights. Throws
    // db::DbError when the database cannot be read; the list then stays.
    void GetPowerS(const QString& UserN);
    // Whether an account of that user name has that password. Trailing blanks
    // count in neither; a password still stored in clear is accepted and
    // replaced by its hashed form at once. Any failure gives false.
    bool TestPwd(const QString& UserN, const QString& Pwd);

    const QString& rights() const { return rights_; }

private:
    QString rights_;
    QString matchedUser_;
    int matchedId_ = 0;
};

}  // namespace zarv
