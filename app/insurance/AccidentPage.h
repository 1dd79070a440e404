#pragma once
// The accident page (Frame9 "事故救援记录"): lstAccE with Toolbar18 above, the
// accidents an employee is responsible for, and lstAccC with Toolbar19 below,
// those of a customer; every shop's at head office, the user's shop's
// elsewhere. Its export and its delete (the accident with its ledger rows).
#include <QString>
#include <QStringList>

#include "data/insurance/InsuranceLedger.h"

namespace zarv::app {

class PageHost;
class PageList;
class Session;

inline const QString kAccidentPage = QStringLiteral("事故救援记录");

// The page list of the kind and the columns its rows show.
QString accidentList(AccidentKind kind);
// The list of the kind filled again by the shop rule of the session.
void fillAccidentList(PageList& list, AccidentKind kind, const Session& session);

QString exportAccidents(PageHost& host, AccidentKind kind);
// 删除: asked twice, the accident and its ledger rows, then the page refilled.
void deleteAccident(PageHost& host, AccidentKind kind);

}  // namespace zarv::app
