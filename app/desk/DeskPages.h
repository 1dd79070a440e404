#pragma once
// The three service-desk pages of the main window: rescue calls (Frame5,
// lstJY, Toolbar22: the user's shop outside head office), complaints (Frame19,
// lstTS, Toolbar23) and consultations (Frame27, lstZX, Toolbar30), their
// fillers, exports and deletes asked twice. The searches show their rows in
// the same lists with the same columns.
#include <QString>

#include "data/records/Records.h"

namespace zarv::app {

class PageList;

inline const QString kRescueList = QStringLiteral("lstJY");
inline const QString kComplaintList = QStringLiteral("lstTS");
inline const QString kConsultationList = QStringLiteral("lstZX");

// The rows of a page's list.
void showRescues(PageList& list, const Collection<JiuYuan>& rows);
void showComplaints(PageList& list, const Collection<TS>& rows);
void showConsultations(PageList& list, const Collection<ZX>& rows);

}  // namespace zarv::app
