/*
 * Turns a vector of records into a sortable list that sizes its own columns. A fill resolves
 * property names to indexes once, and painting, sorting and summing then read fields by index. The
 * records themselves never move: order_ maps a shown row to its record, so a sort rewrites only
 * that map and carries persistent indexes, such as the selection, along. Each fill ends in a model
 * reset, and that signal makes the view fit its columns to the rows in their sorted order.
 */
#include "app/common/PageList.h"

#include <QCollator>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>

#include "app/common/Checks.h"
#include "app/common/UnknownName.h"

namespace zarv::app {

// ID 12 gives "e12"; a null ID gives "e" alone, which fromKey reads back as the empty text.
QString toKey(const QVariant& id) { return QStringLiteral("e") + id.toString(); }

QString fromKey(const QString& key) { return key.size() < 2 ? QString() : key.mid(1); }

QVector<ListColumn> parseColumns(const char* headers) {
    QVector<ListColumn> out;
    if (!headers || !*headers) return out;
    // Empty parts stay as columns with an empty header, so "A;;>C" gives three columns and
    // positions keep matching the property list. The check above is needed because splitting an
    // empty text would give one column, not none.
    for (const QString& h : QString::fromUtf8(headers).split(u';')) {
        if (h.startsWith(u'>'))
            out.append({h.mid(1), true});
        else
            out.append({h, false});
    }
    return out;
}

QVector<ListColumn> listColumns(const std::vector<ColumnDef>& columns) {
    QVector<ListColumn> out;
    for (const ColumnDef& c : columns) {
        const QString h = QString::fromUtf8(c.header);
        const bool right = h.startsWith(u'>');
        out.append({right ? h.mid(1) : h, right, c.cell == Cell::Amount});
    }
    return out;
}

QStringList properties(const std::vector<ColumnDef>& columns) {
    QStringList out;
    for (const ColumnDef& c : columns) out << QString::fromLatin1(c.property);
    return out;
}

QStringList exportCaptions(const std::vector<ColumnDef>& columns) {
    QStringList out;
    const QVector<ListColumn> shown = listColumns(columns);
    for (int i = 0; i < int(columns.size()); ++i)
        out << (columns[i].caption ? QString::fromUtf8(columns[i].caption) : shown[i].header);
    return out;
}

namespace {

// What a cell sorts by: empty cells first, then numbers by value, then dates
// and times by value, then text. Within a column of one kind this is the
// plain order of that kind.
struct SortKey {
    int kind = 0;  // 0 empty, 1 number, 2 date, 3 text
    double number = 0;
    qint64 moment = 0;
    // Set for kind 3 only. It is optional because QCollatorSortKey cannot be default-constructed.
    std::optional<QCollatorSortKey> text;
};

// The whole text has to be a plain number: "-3.50" counts, while "1,200" or "12 km" sorts as text.
// The static pattern is built once and serves every cell.
const QRegularExpression& numberPattern() {
    static const QRegularExpression re(QStringLiteral("^[-+]?\\d+(\\.\\d+)?$"));
    return re;
}
const QRegularExpression& datePattern() {
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    return re;
}

SortKey sortKey(const QString& raw, const QCollator& collator) {
    SortKey k;
    const QString s = raw.trimmed();
    if (s.isEmpty()) return k;
    if (numberPattern().match(s).hasMatch()) {
        k.kind = 1;
        k.number = s.toDouble();
        return k;
    }
    const QRegularExpressionMatch m = datePattern().match(s);
    if (m.hasMatch()) {
        k.kind = 2;
        // year, month, day, hour, minute, second as the digits of one number
        qint64 v = 0;
        // "2024-3-5 14:30" becomes 20240305143000. Parts not captured convert to 0, so a bare date
        // equals midnight of that day and comes before its later times.
        for (int i = 1; i <= 6; ++i) v = v * 100 + m.captured(i).toLongLong();
        k.moment = v;
        return k;
    }
    k.kind = 3;
    k.text = collator.sortKey(s);
    return k;
}

// Equal keys, two empty ones included, must give false both ways, because std::stable_sort needs a
// strict order. The kinds are compared first, so a text key is only read when both sides hold one.
bool lessKey(const SortKey& a, const SortKey& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    switch (a.kind) {
        case 1:
            return a.number < b.number;
        case 2:
            return a.moment < b.moment;
        case 3:
            return a.text->compare(*b.text) < 0;
        default:
            return false;
    }
}

}  // namespace

RecordTableModel::RecordTableModel(QVector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

// A valid parent is a cell, and cells have no children; without this the tree view would find the
// same rows again under each row.
int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_.size(); }

// The column is checked against props_, which is empty until the first fill, so an unfilled model
// gives empty texts.
QString RecordTableModel::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(props_.size())) return QString();
    const int p = props_[column];
    if (p < 0) return QString();
    QString t = at(row).text(p);
    // Money form is applied to the shown text only: order() and sum() read the record itself. A
    // text that is no number stays as it is.
    if (columns_[column].amount)
        if (const std::optional<Decimal> d = Decimal::parse(t)) t = moneyText(*d);
    return t;
}

// Plain cells are written straight into the caller's buffer; money cells, unbound columns and
// positions out of range go through text(), so both methods give the same result.
void RecordTableModel::textInto(int row, int column, QString& out) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(props_.size()) || props_[column] < 0 ||
        columns_[column].amount) {
        out = text(row, column);
        return;
    }
    at(row).textInto(props_[column], out);
}

// Only sets the flag and signals nothing, so cells already painted are not refreshed by it. Later
// fills do not take the flag back.
void RecordTableModel::showAmounts(std::initializer_list<int> columns) {
    for (int c : columns)
        if (c >= 0 && c < columns_.size()) columns_[c].amount = true;
}

// Row -1, which selectedRow() gives without a selection, yields the empty text.
QString RecordTableModel::key(int row) const {
    if (row < 0 || row >= rowCount() || keyProp_ < 0) return QString();
    return toKey(at(row).text(keyProp_));
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                Qt::Alignment((columns_.value(index.column()).right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        case KeyRole:
            return key(index.row());
        default:
            return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return columns_[section].header;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((columns_[section].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return {};
}

// With neither a class given nor a row to take it from, the names cannot be resolved: every column
// stays at -1 and shows empty, and so do the keys.
void RecordTableModel::setRows(std::vector<Record> rows, const QStringList& properties, const QString& keyProperty,
                               const RecordClass* cls) {
    beginResetModel();
    rows_ = std::move(rows);
    // Read from rows_, since the parameter has already been moved from.
    if (!cls && !rows_.empty()) cls = &rows_.front().recordClass();
    cls_ = cls;
    // Properties beyond the last column are dropped; columns beyond the last property keep -1 and
    // stay empty.
    properties_ = properties.mid(0, columns_.size());
    props_.assign(columns_.size(), -1);
    keyProp_ = -1;
    if (cls) {
        const auto index = [this, cls](const QString& property) {
            const int i = cls->indexOf(property);
            if (i < 0) {
                // QObject's parent() is named in full because the model's parent(index) hides it.
                const QString list = QObject::parent() ? QObject::parent()->objectName() : QString();
                unknownName(list.isEmpty() ? QString::fromLatin1(cls->name)
                                           : QStringLiteral("%1 (%2)").arg(list, QString::fromLatin1(cls->name)),
                            property);
            }
            return i;
        };
        for (int c = 0; c < properties_.size(); ++c)
            if (!properties_[c].isEmpty()) props_[c] = index(properties_[c]);
        // A column filled from a money column shows its amounts with two places.
        for (int c = 0; c < properties_.size(); ++c)
            if (props_[c] >= 0 && moneyColumn(QString::fromLatin1(cls->props[props_[c]].column))) columns_[c].amount = true;
        if (!keyProperty.isEmpty()) keyProp_ = index(keyProperty);
    }
    // Applies the sort chosen earlier to the new records. It has to come before endResetModel,
    // whose signal makes the view measure the first shown rows.
    order();
    endResetModel();
}

// Forgets the class, properties and key too, but keeps the columns, their money flags and the sort
// choice.
void RecordTableModel::clear() { setRows({}, {}, QString()); }

Decimal RecordTableModel::sum(int column) const {
    Decimal total;
    const int p = column >= 0 && column < static_cast<int>(props_.size()) ? props_[column] : -1;
    if (p < 0) return total;
    for (const Record& r : rows_)
        if (const std::optional<Decimal> v = Decimal::fromVariant(r.get(p))) total += *v;
    return total;
}

// Leaving order_ empty means that row n shows record n, which is what happens with no sort column
// or one without a property.
void RecordTableModel::order() {
    order_.clear();
    if (sortColumn_ < 0 || sortColumn_ >= static_cast<int>(props_.size()) || props_[sortColumn_] < 0) return;
    order_.resize(rows_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    const int p = props_[sortColumn_];
    // One key per record, made before sorting, so that texts are parsed once and not at each
    // comparison. Keys are indexed by record number, as the entries of order_ are.
    std::vector<SortKey> keys;
    keys.reserve(rows_.size());
    for (const Record& r : rows_) keys.push_back(sortKey(r.text(p), collator));
    const bool down = sortOrder_ == Qt::DescendingOrder;
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        // Descending swaps the operands instead of negating the result, so equal rows keep their
        // filled order both ways. Values 5, 7, 5 give records 0, 2, 1 ascending and 1, 0, 2
        // descending.
        return down ? lessKey(keys[b], keys[a]) : lessKey(keys[a], keys[b]);
    });
}

void RecordTableModel::sort(int column, Qt::SortOrder order) {
    // Sent before the persistent indexes are listed, because views and selection models store
    // theirs in answer to it.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> records;
    // Noted before order_ changes, while a row still leads to the record it showed.
    for (const QModelIndex& i : before) records.push_back(recordOf(i.row()));
    sortColumn_ = column;
    sortOrder_ = order;
    this->order();
    // The inverse of recordOf. If the rows now show records 2, 0, 1, then where is 1, 2, 0, and an
    // index that stood on record 0 moves to row 1.
    std::vector<int> where(rows_.size());
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) where[recordOf(r)] = r;
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i) after << index(where[records[i]], before[i].column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

PageList::PageList(const QString& name, QVector<ListColumn> columns, bool sorts, QWidget* parent)
    : QTreeView(parent), model_(new RecordTableModel(std::move(columns), this)) {
    setObjectName(name);
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Has to precede setSortingEnabled, which sorts at once by the column the indicator names.
    header()->setSortIndicator(-1, Qt::AscendingOrder);  // unsorted until a header click
    header()->setSortIndicatorShown(sorts);
    header()->setSectionsClickable(sorts);
    setSortingEnabled(sorts);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column) {
        // The last column stretches with the list; only a drag sizes the others.
        if (!fitting_ && column < model_->columnCount() - 1) userSized_.insert(column);
    });
    // The sort mark takes room in a header, so the stored widths no longer hold once it moves; the
    // next fit measures them again.
    connect(header(), &QHeaderView::sortIndicatorChanged, this, [this] { headerWidths_.clear(); });
    connect(model_, &QAbstractItemModel::modelReset, this, &PageList::fitColumns);
    // Sizes the still empty list by its headers; later fits follow each reset.
    fitColumns();
}

// The delegated constructor leaves properties_ empty, and a list built from headers alone keeps it
// so: fill() would then show blank columns.
PageList::PageList(const QString& name, const std::vector<ColumnDef>& columns, bool sorts, QWidget* parent)
    : PageList(name, listColumns(columns), sorts, parent) {
    properties_ = properties(columns);
}

int PageList::column(const char* property) const {
    const int c = properties_.indexOf(QString::fromLatin1(property));
    if (c < 0) unknownName(objectName(), QString::fromLatin1(property));
    return c;
}

namespace {

// Widths of texts in one font: a text of Latin, Han and common characters as
// the sum of its characters' advances, each character measured once (shaping
// every text costs a microsecond or more); others, which a script joins or
// marks change, measured whole.
class TextWidths {
public:
    explicit TextWidths(const QFont& font) : fm_(font) { ascii_.fill(-1); }
    // With advances of 8 for "A" and 14 for "车", "A车A" gives 30 after two measurements. Kerning
    // between characters is not counted.
    int of(const QString& text) {
        int width = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 128) {
                if (ascii_[u] < 0) ascii_[u] = fm_.horizontalAdvance(c);
                width += ascii_[u];
                continue;
            }
            const QChar::Script script = c.script();
            // Half a surrogate pair or a lone mark has no useful width of its own, so one such
            // character discards the sum and has the whole text measured.
            if (c.isSurrogate() || c.isMark() ||
                (script != QChar::Script_Common && script != QChar::Script_Latin && script != QChar::Script_Han))
                return fm_.horizontalAdvance(text);
            auto it = others_.constFind(u);
            if (it == others_.cend()) it = others_.insert(u, fm_.horizontalAdvance(c));
            width += *it;
        }
        return width;
    }

private:
    QFontMetrics fm_;
    std::array<int, 128> ascii_;  // -1 until measured
    QHash<char16_t, int> others_;
};

}  // namespace

void PageList::fitColumns() {
    // The first rows measured stand for the rest: a long list fills in the time of its query.
    constexpr int kRowsMeasured = 200;
    constexpr int kWidest = 480;
    TextWidths widths(font());
    // Room on both sides of the text: a style margin of 2 gives 2 * (2 + 1) + 6 = 12 pixels.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
    const int rows = std::min(model_->rowCount(), kRowsMeasured);
    // setColumnWidth makes the header emit sectionResized; without this flag the handler would
    // take the fit for a drag and exclude those columns from later fits.
    fitting_ = true;
    // An emptied cache differs in size from the column count, so clearing it is enough to have the
    // headers measured again.
    if (int(headerWidths_.size()) != model_->columnCount()) {
        headerWidths_.clear();
        for (int c = 0; c < model_->columnCount(); ++c) headerWidths_.push_back(header()->sectionSizeHint(c));
    }
    QString text;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (userSized_.contains(c)) continue;
        int width = headerWidths_[c];
        for (int r = 0; r < rows; ++r) {
            model_->textInto(r, c, text);
            width = std::max(width, widths.of(text) + margin);
        }
        // A header of 60 and a longest text of 90 with margin 12 give 102; a text of 700 is held
        // at 480. The cap applies to wide headers too.
        setColumnWidth(c, std::min(width, kWidest));
    }
    fitting_ = false;
}

int PageList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString PageList::selectedKey() const { return model_->key(selectedRow()); }


void PageList::selectRow(int row) {
    const QModelIndex i = model_->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Only drops the stored header widths; the columns themselves change at the next fit.
void PageList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) headerWidths_.clear();
    QTreeView::changeEvent(event);
}

void PageList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    // Sent for a double click on the empty area as well, so a handler must allow for selectedRow()
    // being -1.
    if (event->button() == Qt::LeftButton) Q_EMIT listDoubleClicked();
}

}  // namespace zarv::app
