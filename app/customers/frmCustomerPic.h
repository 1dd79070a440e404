#pragma once
// One document picture of a customer, stored whole in the customer's row:
// shown when the window opens, replaced by a double-click on it. The eight
// picture windows are this one with their column.
#include <QDialog>

#include "app/customers/CustomerPages.h"

class QLabel;
class QLineEdit;

namespace zarv::app::customers {

// The picture columns, in the order of the record windows' buttons.
const char* pictureColumn(int which);

class frmCustomerPic : public QDialog {
    Q_OBJECT
public:
    // Picture `which` (0 to 3) of the customer of `customerId`; without
    // `mayChange` it is shown only.
    frmCustomerPic(QWidget* parent, Kind kind, int which, int customerId, bool mayChange = true);

    // The window's name for its kind and picture: frmDepPic, frmDepPic1, ...
    static QString windowName(Kind kind, int which);

    void load();
    // Asks for a picture file, shows it and stores it in place of the one before.
    void choose();
    bool hasPicture() const;
    QLabel* image() const { return image_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString column_;
    int id_;
    bool mayChange_;
    QLabel* image_;
    QLineEdit* path_;
};

}  // namespace zarv::app::customers
