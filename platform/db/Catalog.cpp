/*
 * Runs named procedures, either lists of SQL steps or C++ bodies, on a database connection.
 * Registration works out once whether a procedure only reads, its lower-case parameter names and,
 * for both engines, its statements with ":Name" turned into "?". A run pairs positional parameters
 * with those names, and ProcedureCall then fills the "?" marks from them in order of appearance.
 * Read-only procedures hand back a live query; the others run inside a Unit that is committed
 * after the last step, so an exception on the way leaves before the commit.
 */
#include "platform/db/Catalog.h"

#include <QSqlError>

#include "platform/db/Dialect.h"

namespace zarv::db {

const QString& Step::textFor(Engine e) const { return Dialect::of(e).textFor(sql, postgresSql); }

// One pass over the text, in which quoted parts and comments are copied whole, so a colon inside
// them is not taken for a placeholder. A name used twice is listed twice, since "?" is positional:
// "a = :Id OR b = :id" gives "a = ? OR b = ?", names Id and id, keys id and id.
NamedSql translateNamed(const QString& sql) {
    NamedSql out;
    out.sql.reserve(sql.size());
    const int n = sql.size();
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {  // quoted text or identifier, doubled quotes inside
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Without a closing quote j equals n; mid() stops at the end of the text and the loop
            // ends.
            out.sql += sql.mid(i, j - i + 1);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            out.sql += sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.sql += sql.mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Both colons are taken together; otherwise the second one in "x::text" would start a
            // placeholder named text.
            out.sql += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_')) ++j;
            out.names << sql.mid(i + 1, j - i - 1);
            out.keys << out.names.last().toLower();
            out.sql += u'?';
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

namespace {

// The translation of a statement text, worked out once a text: procedures run
// the same few texts call after call.
NamedSql translated(const QString& sql) {
    // Each thread has its own cache, so no lock is needed. Texts built at run time could grow it
    // without end, so at 512 entries it is emptied whole; callers hold copies.
    constexpr qsizetype kKept = 512;
    thread_local QHash<QString, NamedSql> known;
    const auto it = known.constFind(sql);
    if (it != known.constEnd()) return it.value();
    if (known.size() >= kKept) known.clear();
    return known.insert(sql, translateNamed(sql)).value();
}

}  // namespace

// An unknown name gives an invalid QVariant here, while exec() throws for it.
QVariant ProcedureCall::arg(const QString& name) const { return args_.value(name.toLower()); }

void ProcedureCall::setArg(const QString& name, const QVariant& value) { args_[name.toLower()] = value; }

QSqlQuery ProcedureCall::exec(const QString& sql, const QVariantHash& extra) { return exec(translated(sql), extra); }

// Values of extra win over arguments of the same name. Its keys come as the caller wrote them,
// hence the comparison without case; args_ is looked up by the lower-case key. An unknown name
// throws before the statement runs.
QSqlQuery ProcedureCall::exec(const NamedSql& named, const QVariantHash& extra, Reading reading) {
    QVariantList values;
    values.reserve(named.names.size());
    for (int n = 0; n < named.names.size(); ++n) {
        const QString& name = named.names[n];
        bool found = false;
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                values << it.value();
                found = true;
                break;
            }
        }
        if (found) continue;
        const auto arg = args_.constFind(named.keys[n]);
        if (arg == args_.constEnd())
            throw DbError(errc::WrongArgumentCount,
                          QStringLiteral("过程 %1 没有参数 @%2。").arg(proc_.name, name));
        values << arg.value();
    }
    return runStatement(conn_, named.sql, values, reading);
}

int ProcedureCall::execCount(const QString& sql, const QVariantHash& extra) {
    QSqlQuery q = exec(sql, extra);
    // Read before release(), which gives the query away.
    const int count = q.numRowsAffected();
    release(std::move(q));
    return count;
}

std::unique_ptr<RowSet> ProcedureCall::rows(const QString& sql, const QVariantHash& extra) {
    return std::make_unique<QueryRowSet>(exec(translated(sql), extra, reading_), conn_.keeper());
}

void ProcedureCall::release(QSqlQuery&& query) { Connection::giveBack(conn_.keeper(), std::move(query)); }

void ProcedureCall::refuse(const QString& message) const { throw DbError(errc::ProcedureRefused, message); }

Catalog& Catalog::instance() {
    // Made on first call, so registrations from other source files may run in whatever order they
    // load.
    static Catalog* c = new Catalog;  // filled while the libraries load, lives to the end
    return *c;
}

Catalog& Catalog::named(const QString& name) {
    if (name.isEmpty()) return instance();
    static auto* others = new QHash<QString, Catalog*>;  // as the main one: filled at load, kept to the end
    Catalog*& c = (*others)[name.toLower()];
    if (!c) c = new Catalog;
    return *c;
}

void Catalog::add(Procedure p) {
    Entry e;
    // A body is taken at its word through bodyOnlyReads; steps qualify only as a single unchecked
    // query.
    e.readOnly = p.body ? p.bodyOnlyReads
                        : p.steps.size() == 1 && isQuery(p.steps[0].sql) && p.steps[0].check == Check::None;
    // Steps keep their order, so steps[engine][i] belongs to procedure.steps[i], which run()
    // relies on.
    for (const Engine engine : {Engine::Sqlite, Engine::Postgres})
        for (const Step& s : p.steps) e.steps[int(engine)].push_back(translateNamed(s.textFor(engine)));
    for (const QString& name : p.params) e.keys << name.toLower();
    const QString key = p.name.toLower();
    e.procedure = std::move(p);
    // A later procedure with the same name, ignoring case, replaces the earlier one.
    procs_.insert(key, std::move(e));
}

const Catalog::Entry* Catalog::entry(const QString& name) const {
    // The returned pointer leads into the hash, so a later add() may invalidate it.
    auto it = procs_.constFind(name.trimmed().toLower());
    return it == procs_.constEnd() ? nullptr : &it.value();
}

const Procedure* Catalog::find(const QString& name) const {
    const Entry* e = entry(name);
    return e ? &e->procedure : nullptr;
}

QStringList Catalog::names() const {
    QStringList out;
    for (const Entry& e : procs_) out << e.procedure.name;
    out.sort();
    return out;
}

std::unique_ptr<RowSet> Catalog::run(Connection& c, const QString& name, const QVector<Parameter>& params,
                                     Reading reading) const {
    const Entry* e = entry(name);
    if (!e) throw DbError(errc::UnknownProcedure, QStringLiteral("找不到存储过程“%1”。").arg(name));
    const Procedure* p = &e->procedure;
    if (params.size() != p->params.size())
        throw DbError(errc::WrongArgumentCount, QStringLiteral("过程 %1 需要 %2 个参数，收到 %3 个。")
                                                    .arg(p->name)
                                                    .arg(p->params.size())
                                                    .arg(params.size()));
    QVariantHash args;
    args.reserve(params.size());
    // Position decides: with params {Name, Count}, the values "A" and 5 become name = "A" and
    // count = 5.
    for (int i = 0; i < params.size(); ++i) args.insert(e->keys[i], params[i].value);
    ProcedureCall call(c, *p, std::move(args), e->readOnly ? reading : Reading::Kept);
    const std::vector<NamedSql>& steps = e->steps[int(c.engine())];

    // A procedure that only reads streams its rows; one that writes runs as a
    // unit and keeps the rows it returns past its commit.
    if (e->readOnly && p->body) {
        std::unique_ptr<RowSet> rows = p->body(call);
        return rows ? std::move(rows) : std::make_unique<MemoryRowSet>();
    }
    // Without a body, readOnly guarantees exactly one step, so steps[0] exists.
    if (e->readOnly) return std::make_unique<QueryRowSet>(call.exec(steps[0], {}, reading), c.keeper());

    Unit unit(c);
    std::unique_ptr<RowSet> result;
    if (p->body) {
        result = p->body(call);
        if (result) result = MemoryRowSet::drain(*result);
    } else {
        for (size_t i = 0; i < p->steps.size(); ++i) {
            const Step& s = p->steps[i];
            QSqlQuery q = call.exec(steps[i]);
            switch (s.check) {
                case Check::None:
                    break;
                case Check::AffectsRows:
                    if (q.numRowsAffected() < 1) call.refuse(s.message);
                    break;
                case Check::ReturnsRow:
                    // next() uses up the first row; a checked step's rows are never the result.
                    if (!q.next()) call.refuse(s.message);
                    break;
                case Check::ReturnsNoRow:
                    if (q.next()) call.refuse(s.message);
                    break;
            }
            // With several unchecked queries, the rows of the last one are returned.
            if (s.check == Check::None && q.isSelect()) {
                QueryRowSet live(std::move(q));
                result = MemoryRowSet::drain(live);
            }
        }
    }
    unit.commit();
    if (!result) result = std::make_unique<MemoryRowSet>();
    return result;
}

}  // namespace zarv::db
