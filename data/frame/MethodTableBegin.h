// Opens a method table (no include guard: every table includes it). The
// includer says what the table becomes: ZARV_METHODS_DECLARE inside the
// subsystem's class, ZARV_CLASS (the class name) in its source.
#if defined(ZARV_METHODS_DECLARE)
#define ZARV_QUERY ZARV_DECLARE_QUERY
#define ZARV_WRITE ZARV_DECLARE_WRITE
#define ZARV_CODE ZARV_DECLARE_WRITE
#elif defined(ZARV_CLASS)
#define ZARV_QUERY ZARV_DEFINE_QUERY
#define ZARV_WRITE ZARV_DEFINE_WRITE
#define ZARV_CODE ZARV_DEFINE_CODE
#else
#error "a method table needs ZARV_METHODS_DECLARE or ZARV_CLASS"
#endif

// A default argument of a method, given in the class's declaration only:
// (QString, sName ZARV_DEFAULT(QString()), "@Name", adWChar, 20).
#if defined(ZARV_METHODS_DECLARE)
#define ZARV_DEFAULT(value) = value
#else
#define ZARV_DEFAULT(value)
#endif
