#pragma once
// A page list: a list in report form over a model that holds the records a
// filler gave it. Each row keeps its list-item key, "e" and the record's ID.
// A header click sorts by that column (numbers and dates by value, text by
// text); a second click on the same header reverses the order. The sort stays
// when the list is filled again. Each fill sizes the columns to their header
// and the rows' texts; a column the user has resized keeps its width.
#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QTreeView>
#include <initializer_list>
#include <vector>

#include "app/common/Columns.h"
#include "data/records/Record.h"
#include "platform/db/Decimal.h"

namespace zarv::app {

// "e" and the ID's text; the ID back is the key without its first character.
QString toKey(const QVariant& id);
QString fromKey(const QString& key);

struct ListColumn {
    QString header;
    bool right = false;   // right-aligned
    bool amount = false;  // money: a number shows with two places
};

// Headers written "A;B;>C": a ">" aligns its column right.
QVector<ListColumn> parseColumns(const char* headers);
// The columns the rows declare (a ">" aligns right, an amount shows two
// places), and the properties they show, in order.
QVector<ListColumn> listColumns(const std::vector<ColumnDef>& columns);
QStringList properties(const std::vector<ColumnDef>& columns);
// Each column's header in an export: its export caption, or else its header.
QStringList exportCaptions(const std::vector<ColumnDef>& columns);

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole + 1;

    explicit RecordTableModel(QVector<ListColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column below 0 leaves the rows in the order they came.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Replaces the rows: column n shows properties[n] of each record (an empty
    // name leaves the column empty); the key is "e" and keyProperty. A name
    // the record class does not have is a fault of the program
    // (app/common/UnknownName.h), found with no rows too where the class is
    // known: R's own, or `cls`, or else that of the first row.
    template <class R>
    void setRecords(const Collection<R>& records, const QStringList& properties,
                    const QString& keyProperty = QStringLiteral("ID")) {
        std::vector<Record> rows;
        rows.reserve(records.count());
        for (const R& r : records) rows.push_back(r);
        const RecordClass* cls = nullptr;
        if constexpr (requires { R::meta(); }) cls = &R::meta();
        setRows(std::move(rows), properties, keyProperty, cls);
    }
    void setRows(std::vector<Record> rows, const QStringList& properties, const QString& keyProperty,
                 const RecordClass* cls = nullptr);
    void clear();
    // Marks columns as money: their numbers show with two places ("66.60").
    void showAmounts(std::initializer_list<int> columns);

    // The exact sum of a column's values over every row; a cell that holds
    // no number (an empty one included) adds nothing.
    Decimal sum(int column) const;
    // What the last fill showed: the record class (nullptr when not known)
    // and the property named for a column ("" for none).
    const RecordClass* recordClass() const { return cls_; }
    QString columnProperty(int column) const { return properties_.value(column); }

    QString key(int row) const;
    QString text(int row, int column) const;
    // The same text written into `out`, in the room it has (Record::textInto).
    void textInto(int row, int column, QString& out) const;
    const QVector<ListColumn>& columns() const { return columns_; }
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    // The record shown at a row: its place among the rows given.
    int recordOf(int row) const { return order_.empty() ? row : order_[row]; }

private:
    void order();
    const Record& at(int row) const { return rows_[recordOf(row)]; }

    QVector<ListColumn> columns_;
    std::vector<Record> rows_;
    std::vector<int> props_;  // property index per column, -1 for none
    const RecordClass* cls_ = nullptr;
    QStringList properties_;
    int keyProp_ = -1;
    std::vector<int> order_;  // shown row -> record; empty while unsorted
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

class PageList : public QTreeView {
    Q_OBJECT
public:
    PageList(const QString& name, QVector<ListColumn> columns, bool sorts, QWidget* parent = nullptr);
    // A list declared by its column rows (a page's, made by makeList, or a
    // window's own), filled by `fill` and read by the properties its columns
    // show:
    //   new PageList("lstVe", {{"车牌号", "SerialNumber"}, {"状态", "Status"}}, true, this);
    //   lstVe->fill(call.VehicleSearchToFix());  lstVe->cell(row, "Status");
    PageList(const QString& name, const std::vector<ColumnDef>& columns, bool sorts, QWidget* parent = nullptr);
    PageList(const QString& name, std::initializer_list<ColumnDef> columns, bool sorts, QWidget* parent = nullptr)
        : PageList(name, std::vector<ColumnDef>(columns), sorts, parent) {}

    // Replaces the rows with the records under the declared columns (the key:
    // "e" and keyProperty).
    template <class R>
    void fill(const Collection<R>& records, const QString& keyProperty = QStringLiteral("ID")) {
        model_->setRecords(records, properties_, keyProperty);
    }
    void fillRows(std::vector<Record> rows, const QString& keyProperty = QStringLiteral("ID"),
                  const RecordClass* cls = nullptr) {
        model_->setRows(std::move(rows), properties_, keyProperty, cls);
    }
    // The column declared to show the property; a name no column shows is a
    // fault of the program (app/common/UnknownName.h) and gives -1.
    int column(const char* property) const;
    // The text a row shows under the column of the property ("" for none).
    QString cell(int row, const char* property) const { return model_->text(row, column(property)); }
    QString selectedCell(const char* property) const { return cell(selectedRow(), property); }

    RecordTableModel* records() const { return model_; }
    int selectedRow() const;          // -1 when no row is selected
    QString selectedKey() const;      // "" when no row is selected
    void selectRow(int row);
    // Sizes the columns not resized by the user to their header and texts.
    void fitColumns();

Q_SIGNALS:
    void listDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    RecordTableModel* model_;
    QStringList properties_;  // declared per column (empty: the list was given headers only)
    QSet<int> userSized_;  // columns the user has resized
    std::vector<int> headerWidths_;  // each header's own width, measured once per font, style and sort mark
    bool fitting_ = false;
};

}  // namespace zarv::app
