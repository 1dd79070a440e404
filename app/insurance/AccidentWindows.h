#pragma once
// The accident windows: entry and change of an accident an employee or a
// customer is responsible for, on one form with the tabs "事故费用单" and
// "救援费用单" whose totals follow every change; the views of the older
// list commands with their prints; the queries that narrow the page's lists.
// An accident and its ledger row are written together.
#include "app/common/Form.h"
#include "app/insurance/InsurancePickers.h"
#include "app/main/Windows.h"
#include "app/reports/RecordView.h"
#include "data/frame/DocumentNumber.h"
#include "data/insurance/AccidentTotals.h"
#include "data/insurance/InsuranceLedger.h"

class QLabel;
class QPushButton;

namespace zarv::app {

class PeriodBar;

class AccidentForm : public FormDialog {
    Q_OBJECT
public:
    void searchVehicles();  // 查询 of the vehicles: by plate
    void searchPeople();    // 查询 of the employees or customers: by name
    void refreshInsurers();  // the insurer names anew, keeping the one shown
    void save();            // 确定
    bool mayChange() const { return mayChange_; }
    Choice* vehicle() const { return vehicle_; }
    Choice* person() const { return person_; }
    // The number the last entry tried, or the changed accident's.
    const QString& number() const { return number_; }

protected:
    // The label names of the vehicle and the person: the stored ones, and in
    // a change window the new ones beside "修改为" (nullptr in an entry).
    struct Labels {
        const char* plate;
        const char* newPlate;
        const char* person;
        const char* newPerson;
        const char* personCaption;
    };
    AccidentForm(const char* name, const WindowContext& context, AccidentKind kind, const Labels& labels);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* accidentSheet();
    QWidget* rescueSheet();
    // A fee or an amount typed: not a number says so and starts again at 0.
    void amountChanged(const char* name);
    void recompute();
    AccidentTotals totals() const;
    void load();
    static Collection<Accident> stored(ZarvDBCall& call, AccidentKind kind, int id);
    // The vehicle and the person of a change, as loaded and as picked.
    Form::Kept kept(const char* property, const QString& caption, Choice* c, bool byId = false) const;
    std::vector<Form::Kept> keptValues() const;
    // The accident from the fields; the vehicle and the person as picked, or as `kept` merge them.
    Accident record(const std::vector<Form::Kept>& kept) const;

    const WindowContext context_;
    const AccidentKind kind_;
    const bool changing_;
    bool mayChange_ = true;
    bool loading_ = false;
    PageList* lstVe;
    PageList* people_;
    Choice* vehicle_;
    Choice* person_;
    QLabel* storedPlate_ = nullptr;
    QLabel* storedPerson_ = nullptr;
    QPushButton* Command1;
    Accident stored_;
    QString number_;
    NumberSource numbers_;
};

class frmAccidentEAdd : public AccidentForm {
    Q_OBJECT
public:
    explicit frmAccidentEAdd(const WindowContext& context);
};

class frmAccidentCAdd : public AccidentForm {
    Q_OBJECT
public:
    explicit frmAccidentCAdd(const WindowContext& context);
};

class frmAccidentEModify : public AccidentForm {
    Q_OBJECT
public:
    explicit frmAccidentEModify(const WindowContext& context);
};

class frmAccidentCModify : public AccidentForm {
    Q_OBJECT
public:
    explicit frmAccidentCModify(const WindowContext& context);
};

class frmAccidentEOpen : public RecordView {
    Q_OBJECT
public:
    explicit frmAccidentEOpen(const WindowContext& context);
};

class frmAccidentCOpen : public RecordView {
    Q_OBJECT
public:
    explicit frmAccidentCOpen(const WindowContext& context);
};

// 查询: narrows the page's list of the kind as typed, within the user's shop.
class AccidentSearch : public FormDialog {
    Q_OBJECT
public:
    void search();

protected:
    AccidentSearch(const char* name, const WindowContext& context, AccidentKind kind);

private:
    const WindowContext context_;
    const AccidentKind kind_;
    PeriodBar* period_;
};

class frmAccidentESerach : public AccidentSearch {
    Q_OBJECT
public:
    explicit frmAccidentESerach(const WindowContext& context);
};

class frmAccidentCSerach : public AccidentSearch {
    Q_OBJECT
public:
    explicit frmAccidentCSerach(const WindowContext& context);
};

}  // namespace zarv::app
