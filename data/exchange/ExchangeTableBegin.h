// Opens the exchange method table (no include guard). Entries are written as in
// the library's other tables (data/frame/MethodTable.h); a query returns no
// collection while the object is not connected. ZARV_METHODS_DECLARE inside
// ZarvDBCall1 declares them; ZARV_EXCHANGE_DEFINE in its source defines them.
#if defined(ZARV_METHODS_DECLARE)
#define ZARV_QUERY(Name, Record, Command, Columns, ...) \
    std::optional<::zarv::Collection<::zarv::Record>> Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__));
#define ZARV_WRITE ZARV_DECLARE_WRITE
#elif defined(ZARV_EXCHANGE_DEFINE)
#define ZARV_QUERY ZARV_EXCHANGE_QUERY
#define ZARV_WRITE ZARV_EXCHANGE_WRITE
#else
#error "the exchange table needs ZARV_METHODS_DECLARE or ZARV_EXCHANGE_DEFINE"
#endif
