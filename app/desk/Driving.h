#pragma once
// Accompanied driving for new drivers (附加功能 新手陪驾): the order list
// (frmXSPJ) with its pop-up menu, the booking (frmXSYY), the dispatch
// (frmXSOK) and the settlement (frmXSJS) with their sheets. An order is booked
// under a number the database takes once; a booking refused because another
// desk took the number says so and offers a fresh one, keeping what was typed.
#include "app/desk/JobSeekers.h"

namespace zarv::app {

class frmXSPJ : public SideList {
    Q_OBJECT
public:
    explicit frmXSPJ(const WindowContext& context);
    void PJShow();
    void fill() override { PJShow(); }
    void book();
    void dispatch();
    void settle();
    QString exportList() override;
    PageList* lstPJ;

protected:
    void deleteRecord(ZarvDBCall& call, const QString& id) override;
};

class frmXSYY : public FormDialog {
    Q_OBJECT
public:
    frmXSYY(const WindowContext& context, frmXSPJ* list);
    void save();

private:
    const WindowContext context_;
    frmXSPJ* list_;
};

// The order's boxes the dispatch and the settlement share, loaded by its ID.
class OrderForm : public FormDialog {
    Q_OBJECT
public:
    bool print();

protected:
    OrderForm(const char* name, const QString& title, const WindowContext& context, frmXSPJ* list,
              const std::vector<Field>& fields, const char* sheet);
    void load();
    // The write, then the list refilled and 确定 disabled; the window stays for the print.
    void store(const std::function<void(ZarvDBCall&)>& write);
    const WindowContext context_;
    frmXSPJ* list_;
    QPushButton* Command1;

private:
    QString sheet_;
};

class frmXSOK : public OrderForm {
    Q_OBJECT
public:
    frmXSOK(const WindowContext& context, frmXSPJ* list);
    void save();
};

class frmXSJS : public OrderForm {
    Q_OBJECT
public:
    frmXSJS(const WindowContext& context, frmXSPJ* list);
    void save();
    bool mayStore() const;
};

}  // namespace zarv::app
