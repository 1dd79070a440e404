/*
 * Displays one picture held as bytes in a column of the customer table and lets it be replaced.
 * The picture index is turned into a column name once, at construction, and both reading and
 * writing use that name with the customer id. A double-click on the image arrives through the
 * event filter and starts the replacement, if the user may change it.
 */
#include "app/customers/frmCustomerPic.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/common/Errors.h"
#include "app/common/Form.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app::customers {

// An index out of range is clamped: -1 gives "hkb" and 7 gives "zp". The result is pasted into SQL
// text as a column name, which cannot be bound as a parameter, so it has to come from this table.
const char* pictureColumn(int which) {
    static const char* const columns[4] = {"hkb", "sfz", "jsz", "zp"};
    return columns[qBound(0, which, 3)];
}

QString frmCustomerPic::windowName(Kind kind, int which) {
    const QString base = kind == Kind::Individual ? QStringLiteral("frmDepPic") : QStringLiteral("frmEnpPic");
    // The first picture carries no digit: for a company, 0 gives "frmEnpPic" and 2 gives
    // "frmEnpPic2".
    return which == 0 ? base : base + QString::number(which);
}

frmCustomerPic::frmCustomerPic(QWidget* parent, Kind kind, int which, int customerId, bool mayChange)
    : QDialog(parent), column_(QString::fromLatin1(pictureColumn(which))), id_(customerId), mayChange_(mayChange) {
    setObjectName(windowName(kind, which));
    setWindowTitle(QStringLiteral("照片"));
    resize(582, 366);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setScaledContents(true);  // stretched to the box
    image_->setMinimumSize(200, 120);
    // QLabel has no double-click signal, so the dialog watches the label's events itself.
    image_->installEventFilter(this);
    layout->addWidget(image_);
    path_ = makeControl<QLineEdit>({"", "Text1", Field::Hidden}, this);
    load();
}

bool frmCustomerPic::hasPicture() const { return !image_->pixmap().isNull(); }

void frmCustomerPic::load() {
    // Cleared first, so a missing row, an empty column or an error all end with no image and
    // hasPicture() false.
    image_->clear();
    QByteArray bytes;
    try {
        ZarvDBCall call;
        // The column comes from the fixed list above, the customer as a value.
        call.ExecuteSql(QStringLiteral("SELECT %1 FROM customer WHERE CustomerID = ?").arg(column_), {id_});
        db::Recordset& rs = call.SqlResultRs();
        if (!rs.isOpen() || rs.eof()) return;
        bytes = rs.getChunk(column_, rs.actualSize(column_));
        rs.close();
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    QPixmap picture;
    if (!bytes.isEmpty() && picture.loadFromData(bytes)) image_->setPixmap(picture);
}

void frmCustomerPic::choose() {
    const QString path = ui::openFile(this, QStringLiteral("Data File Name:"),
                                      QStringLiteral("图像文件 (*.Jpg *.jpg *.jpeg);;All Files (*)"));
    if (path.isEmpty()) return;
    path_->setText(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    QPixmap picture;
    // Decoding is tried before the database is opened, so a file that is not an image never
    // replaces a stored picture.
    if (!picture.loadFromData(bytes)) return;  // no picture: nothing stored
    try {
        ZarvDBCall call;
        call.ExecuteSql(QStringLiteral("SELECT CustomerID, %1 FROM customer WHERE CustomerID = ?").arg(column_), {id_});
        db::Recordset& rs = call.SqlResultRs();
        // No row means the customer is no longer there; the user is told, and the old image stays
        // on screen.
        if (!rs.isOpen() || rs.eof()) {
            ui::warn(this, QStringLiteral("没有找到该客户，图片未保存。"));
            return;
        }
        // The file's own bytes are stored, not the decoded pixmap, so the picture is not
        // compressed a second time.
        rs.setValue(column_, bytes);
        rs.update();
        rs.close();
    } catch (const std::exception& e) {
        reportError(this, e);
        return;
    }
    // Shown only after the update went through, so a failed save keeps the previous image in view.
    image_->setPixmap(picture);
}

bool frmCustomerPic::eventFilter(QObject* watched, QEvent* event) {
    // The double-click is consumed even without the right to change; other events go on to
    // QDialog.
    if (watched == image_ && event->type() == QEvent::MouseButtonDblClick) {
        if (mayChange_) choose();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zarv::app::customers
