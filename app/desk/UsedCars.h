#pragma once
// Used cars offered for sale (附加功能 旧车信息): the list window (frmSCar) with
// its pop-up menu, the add dialog (frmSCarAdd), the change dialog with its print
// (frmSCarShow) and the photo (frmSCarPic). An offer without a price asks "面议".
#include "app/desk/JobSeekers.h"

namespace zarv::app {

class frmSCar : public SideList {
    Q_OBJECT
public:
    explicit frmSCar(const WindowContext& context);
    void SCarShow();
    void fill() override { SCarShow(); }
    QString exportList() override;
    PageList* lstSCar;

protected:
    void deleteRecord(ZarvDBCall& call, const QString& id) override;
};

// The owner and car tabs of an offer and the hidden photo path.
class UsedCarForm : public SideForm {
    Q_OBJECT
protected:
    UsedCarForm(const char* name, const QString& title, const WindowContext& context, frmSCar* list);
    bool passCarChecks();
};

class frmSCarAdd : public UsedCarForm {
    Q_OBJECT
public:
    frmSCarAdd(const WindowContext& context, frmSCar* list);
    using SideForm::choosePhoto;
    void save() override;
};

class frmSCarShow : public UsedCarForm {
    Q_OBJECT
public:
    frmSCarShow(const WindowContext& context, frmSCar* list);
    void save() override;
    bool print() override;
    void showPhoto() override;
};

class frmSCarPic : public frmDCPic {
    Q_OBJECT
public:
    frmSCarPic(QWidget* parent, const QString& path) : frmDCPic(parent, path, "frmSCarPic") {}
};

}  // namespace zarv::app
