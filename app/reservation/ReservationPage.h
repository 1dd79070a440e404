#pragma once
// The reservation page (Frame17): the reservations (lstYuDing, Toolbar12) and
// the candidate reservations (lstHX, Toolbar26), every shop's at head office,
// the user's shop's elsewhere.
#include <QString>

#include "data/records/Records.h"

namespace zarv::app {

class PageHost;
class PageList;
struct FillContext;

// The reservations of all shops, or those whose vehicle is now at `shop`.
void YuDingShow(PageHost& host);
void YuDingShowR(PageHost& host, const QString& shop);
// The candidate reservations of all shops, or those taken at `shop`.
void HXYuDingShow(PageHost& host);
void HXYuDingShowR(PageHost& host, const QString& shop);
// The vehicle of the reservation; 0 when no reservation has that ID.
int ShowYuDingID(const QString& yuDingId);

// The rows of lstYuDing and lstHX in the page's columns (the searches' results too).
void showReservations(PageList* list, const Collection<YuDing>& rows);
void showCandidates(PageList* list, const Collection<HXYD>& rows);

void fillReservations(const FillContext& c);
void reservationToolbarClicked(PageHost& host, int button);
void candidateToolbarClicked(PageHost& host, int button);

}  // namespace zarv::app
