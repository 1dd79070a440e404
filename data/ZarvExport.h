/*
 * Marks a class as exported while ZARVDLL_BUILD is defined and as imported everywhere else.
 */
#pragma once
#include <QtGlobal>

#if defined(ZARVDLL_BUILD)
#define ZARVDLL_EXPORT Q_DECL_EXPORT
#else
#define ZARVDLL_EXPORT Q_DECL_IMPORT
#endif
