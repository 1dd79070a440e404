#include "data/exchange/ZarvDBCall1.h"

#include "data/connection/Messages.h"
#include "data/frame/TrimField.h"
#include "deploy/procedures/ExchangeCatalog.h"

namespace zarv {

ZarvDBCall1::ZarvDBCall1() {
    try {
        connect_.Connect();
        if (!connect_.ErrConnect())
            connected_ = true;
        else
            libraryMessage(QStringLiteral("数据库连接不成功"));
    } catch (const std::exception& e) {
        connected_ = false;
        libraryMessage(QStringLiteral("对象初始化出错，    错误类型： %1").arg(QString::fromUtf8(e.what())));
    }
}

ZarvDBCall1::~ZarvDBCall1() {
    rs_.close();
    connect_.DBConnClose();
}

void ZarvDBCall1::ExecuteSql(const QString& SqlStr, const QVariantList& values) {
    rs_.close();
    db::Connection* c = connect_.DBConnect();
    if (!c) return;
    try {
        rs_.open(*c, SqlStr, values);
    } catch (const std::exception&) {
        rs_.close();
    }
}

std::unique_ptr<db::RowSet> ZarvDBCall1::call(const MethodDef& m, const QVariantList& args) const {
    if (args.size() != int(m.params.size()))
        throw db::DbError(db::errc::WrongArgumentCount, QStringLiteral("%1：参数个数不符。").arg(m.text.left(60)));
    QVector<db::Parameter> params;
    for (size_t i = 0; i < m.params.size(); ++i) {
        const Param& p = m.params[i];
        const QString name = QString::fromUtf8(p.name);
        params.append(db::Parameter{name, p.type, p.size, db::convertParameter(name, p.type, p.size, args[int(i)])});
    }
    return db::exchangeCatalog().run(*connect_.DBConnect(), m.text, params);
}

void ZarvDBCall1::execute(const MethodDef& m, const QVariantList& args) const {
    if (!connected_) return;
    call(m, args);
}

void ZarvDBCall1::readRows(const MethodDef& m, const std::vector<ColumnBinding>& cols, const QVariantList& args,
                           const RowSink& sink) const {
    if (!m.params.empty()) call(m, args);  // the first run asks for no rows
    const std::unique_ptr<db::RowSet> rows = call(m, args);
    std::vector<int> at;
    at.reserve(cols.size());
    for (const ColumnBinding& b : cols) at.push_back(rows->columnIndex(b.column));
    try {
        for (; !rows->eof(); rows->moveNext()) sink(*rows, at, cols);
    } catch (const db::DbError&) {
        // A row set that cannot be read further ends the reading; what was read stays.
    }
}

void ZarvDBCall1::fill(Record& r, const db::RowSet& rows, const std::vector<int>& at,
                       const std::vector<ColumnBinding>& cols) {
    for (size_t i = 0; i < cols.size(); ++i) {
        const std::optional<QString> text = at[i] < 0 ? std::nullopt : TrimField(rows.value(at[i]));
        if (text) r.let(cols[i].property, *text);
    }
}

// --- The method table ------------------------------------------------------------------

std::vector<ExchangeMethod>& exchangeMethods() {
    static std::vector<ExchangeMethod> all;
    return all;
}

const ExchangeMethod* findExchangeMethod(const QString& name) {
    for (const ExchangeMethod& m : exchangeMethods())
        if (name.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

namespace {

struct Registrar {
    explicit Registrar(ExchangeMethod m) { exchangeMethods().push_back(std::move(m)); }
};

template <class R, class... A>
std::function<void(ZarvDBCall1&, const QVariantList&)> exchangeInvoker(R (ZarvDBCall1::*f)(A...)) {
    return [f](ZarvDBCall1& object, const QVariantList& a) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (void)(object.*f)(fromArg<std::decay_t<A>>(a.value(int(I)))...);
        }(std::index_sequence_for<A...>{});
    };
}

}  // namespace

#define ZARV_EXCHANGE_QUERY(Name, Record, Command, Columns, ...)                                           \
    namespace {                                                                                            \
    namespace methods {                                                                                    \
    const Query<Record> Name{tableMethod(Command, {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)}), Columns};     \
    }                                                                                                      \
    const Registrar Name##Registered{ExchangeMethod{#Name, MethodKind::Query, &methods::Name.method,       \
                                                    &Record::meta(), Columns,                              \
                                                    exchangeInvoker(&ZarvDBCall1::Name)}};                 \
    }                                                                                                      \
    std::optional<Collection<Record>> ZarvDBCall1::Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__)) {           \
        return run(methods::Name, {ZARV_LIST(ZARV_ARG_VALUE, __VA_ARGS__)});                               \
    }

#define ZARV_EXCHANGE_WRITE(Name, Result, Command, ...)                                                    \
    namespace {                                                                                            \
    namespace methods {                                                                                    \
    const MethodDef Name = tableMethod(Command, {ZARV_LIST(ZARV_ARG_PARAM, __VA_ARGS__)});                 \
    }                                                                                                      \
    const Registrar Name##Registered{ExchangeMethod{#Name, MethodKind::Write, &methods::Name, nullptr,     \
                                                    nullptr, exchangeInvoker(&ZarvDBCall1::Name)}};        \
    }                                                                                                      \
    Result ZarvDBCall1::Name(ZARV_LIST(ZARV_ARG_DECL, __VA_ARGS__)) {                                      \
        execute(methods::Name, {ZARV_LIST(ZARV_ARG_VALUE, __VA_ARGS__)});                                  \
        return writeResult<Result>();                                                                      \
    }

namespace {
// What every request search reads: the party at the other end, then the rest.
const char* const kReceived = "ID, FCF, CP, XH, SN, Color, SQSJ, YCSJ, YCTS, QTYQ, Descri, Status";
const char* const kSent = "ID, JSF, CP, XH, SN, Color, SQSJ, YCSJ, YCTS, QTYQ, Descri, Status";
const char* const kVehicle = "ID, CP, XH, SN, Color, Status, RShop, DateOff";
}  // namespace

#define ZARV_EXCHANGE_DEFINE
#include "data/exchange/Exchange.def"

}  // namespace zarv
