#pragma once
// The exchange database's procedures: a catalog of its own, since several of
// its names are also procedures of the main database.
#include "data/ZarvExport.h"
#include "platform/db/Catalog.h"

namespace zarv::db {

ZARVDLL_EXPORT Catalog& exchangeCatalog();

}  // namespace zarv::db
