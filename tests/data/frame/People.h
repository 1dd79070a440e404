#pragma once
// A small table, its procedures and a data-access object with one method of
// each kind of the frame, for the frame's tests.
#include "data/frame/Frame.h"
#include "data/records/Records.h"

namespace zarv::test {

class PeopleCall : public Frame {
public:
    Collection<CustomerOrder> byName(const QVariant& name);
    Collection<CustomerOrder> all();
    Collection<CustomerOrder> byNote(const QVariant& note);  // a statement, not a procedure
    Collection<CustomerOrder> allStrict();
    Collection<CustomerOrder> withMissingColumn();
    Collection<CustomerOrder> brokenSilent();
    Collection<CustomerOrder> broken();
    Collection<CustomerOrder> failingAtThirdRow(bool silent);
    void add(const QVariant& name, const QVariant& note, const QVariant& amount);
    void addWithId(const QVariant& id, const QVariant& name);  // a key given twice fails in the database
    void addRefusingDuplicates(const QVariant& name);
    void addSilently(const QVariant& name);
};

}  // namespace zarv::test
