#pragma once
// The home view's dashboard in the main window's two home frames: vehicles
// free, rented and reserved with their details and counts, the due-date
// reminders and plate notes (Frame31); receipts by period with their count and
// total, open payment reminders and deposits awaiting refund (Frame35). It only
// reads, and shows every shop to every user.
#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QObject>
#include <QStackedWidget>
#include <QTreeView>
#include <functional>
#include <utility>

#include "app/common/PageList.h"
#include "app/main/Pages.h"
#include "data/records/Records.h"

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTabWidget;

namespace zarv::app {

// A dashboard list in details view: the records under the declared column
// headers, each column as wide as declared (twips), over the record model or
// a view of it. The declaration outlives the list.
class HomeList : public QTreeView {
    Q_OBJECT
public:
    HomeList(const ListDef& def, QWidget* parent) : HomeList(QString::fromLatin1(def.name), def, parent) {}
    HomeList(const QString& name, const ListDef& def, QWidget* parent, RecordTableModel* records = nullptr,
             QAbstractItemModel* shown = nullptr);

    const ListDef& def() const { return *def_; }

    RecordTableModel* records() const { return records_; }
    int selectedRow() const;  // -1 when no row is selected
    // The text shown in the row and column, with the item text in column 0.
    QString text(int row, int column) const;

private:
    // What the column's first rows need to show whole (0 for none).
    int contentWidth(int column) const;

    const ListDef* def_;
    RecordTableModel* records_;
};

// A vehicle list: one record model under two views, the list view (small
// icon and item text) and the details view with the column headers. Each item
// carries the list's picture.
class VehicleList : public QStackedWidget {
    Q_OBJECT
public:
    // Rows: items arranged in rows (the small-icon view); Columns: in columns (the list view).
    enum class Arrange { Rows, Columns };
    // With makeAndModel the item text is column 0, three blanks and column 1.
    VehicleList(const QString& name, const QIcon& picture, Arrange arrange, bool makeAndModel, QWidget* parent);

    RecordTableModel* records() const { return records_; }
    QListView* listView() const { return list_; }
    HomeList* detailsView() const { return details_; }
    void setDetails(bool details);
    bool details() const { return currentWidget() == details_; }
    int selectedRow() const;  // -1 when no item is selected
    QString text(int row, int column) const { return details_->text(row, column); }
    // The text a row shows under the first column the last fill gave the
    // property; a property that fill did not show is a fault of the program
    // (app/common/UnknownName.h) and gives "".
    QString cell(int row, const char* property) const;
    QIcon picture(int row) const;

Q_SIGNALS:
    void itemClicked();

private:
    RecordTableModel* records_;
    QAbstractItemModel* shown_;
    QListView* list_;
    HomeList* details_;
};

class Home : public QObject {
    Q_OBJECT
public:
    // The pictures of the main toolbar's "预定", "还车" and "租车" buttons.
    struct Pictures {
        QIcon reserved, rented, free;
    };
    Home(QWidget* frame31, QWidget* frame35, const Pictures& pictures, QObject* parent);

    // Start-up: every list, the reminders as of today.
    void startUp();
    // The way home: the three vehicle lists and their counts.
    void homeAgain();

    // The fill procedures.
    void ShowVehicle11();
    void ShowTypeSearch(const QString& make);
    void ShowHireSearch(const QString& model);
    void ShowVehicle2();
    void ShowVehicle1();
    void ShowVehicleByNS(const QDate& day);
    void ShowVehicleByBX(const QDate& day);
    void ShowVehicleByEJWH(const QDate& day);
    void ShowEmByBX(const QDate& day);
    void TXSNShow();
    void ShowCustomerWH();
    void ShowCustomerYJ();
    void CKDShow();
    // The receipts from `from` up to, not including, `until`.
    void CKDShowDT(const QDateTime& from, const QDateTime& until);
    void ShowOnHire1(const QString& plate);
    void YuDingShowWN(const QString& plate);
    void ShowVeType();
    void ShowVehicleID(const QString& make);

    // The receipt periods of the buttons "当天", "本月" and "本年": from the
    // first day's 00:00 up to, not including, the 00:00 after the last day.
    enum class Period { Day, Month, Year };
    static std::pair<QDateTime, QDateTime> period(Period p, const QDate& today);

    // The day the dashboard takes as today; tests set their own clock and get
    // the one before back.
    static QDate today();
    static std::function<QDate()> setClock(std::function<QDate()> clock);

    VehicleList* freeList() const { return free_; }
    VehicleList* rentedList() const { return rented_; }
    VehicleList* reservedList() const { return reserved_; }
    HomeList* list(const QString& name) const;
    QLabel* label(const QString& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each into the content of its frame.
    void buildVehicles(QWidget* into, const Pictures& pictures);
    void buildReminders(QWidget* into);
    void buildMoney(QWidget* into);
    QLabel* addLabel(const QString& text, const char* name, QWidget* parent);
    // Runs one handler; a failed query is reported and ends only that handler.
    void run(const std::function<void()>& handler);
    void freeClicked();
    void rentedClicked();
    void reservedClicked();
    void showPeriod(Period p);
    void showReceipts(const Collection<SKJL>& receipts);

    QWidget* host_;
    VehicleList* free_ = nullptr;
    VehicleList* rented_ = nullptr;
    VehicleList* reserved_ = nullptr;
    QComboBox* makes_ = nullptr;   // Combo3
    QComboBox* models_ = nullptr;  // Combo2
    QTabWidget* tabs_ = nullptr;   // SSTab1
    QHash<QString, HomeList*> lists_;
    QHash<QString, QLabel*> labels_;
};

}  // namespace zarv::app
