#pragma once
// Records the names looked up that nothing holds (app/common/UnknownName.h)
// for its own length, in place of stopping the program.
#include <QStringList>

#include "app/common/UnknownName.h"

namespace zarv::test {

class UnknownNames {
public:
    UnknownNames()
        : before_(app::setUnknownNameHandler(
              [this](const QString& where, const QString& name) { seen << where + u':' + name; })) {}
    ~UnknownNames() { app::setUnknownNameHandler(before_); }
    UnknownNames(const UnknownNames&) = delete;
    UnknownNames& operator=(const UnknownNames&) = delete;

    QStringList seen;  // "where:name", in the order looked up

private:
    app::UnknownNameHandler before_;
};

}  // namespace zarv::test
