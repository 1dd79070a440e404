/*
 * Keeps the records of job seekers who bring their own car: a list with a pop-up menu, an add and
 * a change dialog, a photo window and a printed sheet. The list gives the change dialog a context
 * holding the key of the selected row, and the dialog loads, prints and rewrites the record of
 * that key. A save passes through SideForm::store, which tests the right and the checks, writes,
 * refills the list and closes the dialog. SideList and SideForm carry these flows, while the
 * derived classes supply the query, the delete, the fields and the order of the stored values.
 */
#include "app/desk/JobSeekers.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/Checks.h"
#include "app/common/Errors.h"
#include "app/common/PageList.h"
#include "app/desk/DeskWindows.h"
#include "app/main/PageExport.h"
#include "app/reports/Reports.h"
#include "data/ZarvDBCall.h"
#include "platform/ui/Ui.h"

namespace zarv::app {

// Hands back the path alone, so the picture stays where it is on disk and must still be there when
// the record's photo is shown.
QString side::choosePhoto(QWidget* parent) {
    const QString path =
        ui::openFile(parent, QStringLiteral("车辆照片"), QStringLiteral("图像文件 (*.jpg *.jpeg *.png *.bmp);;所有文件 (*)"));
    if (path.isEmpty()) return QString();
    QPixmap picture;
    QFile file(path);
    // The bytes are decoded as a trial, because the filter also offers 所有文件 and a suffix proves
    // nothing. Without a format given, Qt tells the kind of picture from the data itself.
    if (!file.open(QIODevice::ReadOnly) || !picture.loadFromData(file.readAll())) {
        ui::info(parent, QStringLiteral("所选文件不是可以显示的图片：%1").arg(path));
        return QString();
    }
    return path;
}

// The refill comes only after a successful write, so a refusal leaves the list as it was. A null
// list is allowed and just skips the refill.
bool side::write(QWidget* dialog, SideList* list, const std::function<void(ZarvDBCall&)>& write) {
    if (!storeWith(dialog, write)) return false;
    if (list) list->fill();
    return true;
}

namespace {

// Where the export's caption differs from the list's, it says so.
const std::vector<ColumnDef> kSeekerColumns = {
    {"姓名", "CName"}, col("生日", "Age").exportAs("年龄"), {"性别", "Sex"}, {"驾龄", "JL"}, {"学历", "XL"},
    {"身份证号", "SFZ"}, {"驾驶证号", "JSZ"}, col("住址", "Address").exportAs("地址"), {"电话", "Phone"},
    {"车辆名称", "VN"}, {"车牌号", "SN"}, {"购买时间", "GMSJ"}, {"发动机号", "FDJH"}, {"车身号", "CSH"},
    {"颜色", "Color"}, {"备注", "Descri"}};

}  // namespace

// --- The list windows ------------------------------------------------------------------------

SideList::SideList(const WindowContext& context, const char* name, const QString& caption, const char* list,
                   std::vector<ColumnDef> columns)
    : FormDialog(context.parent, name, caption), context_(context), columns_(std::move(columns)) {
    auto* top = new QVBoxLayout(this);
    // Takes the member columns_, since the parameter was moved from in the initializer list and
    // may be empty by now.
    list_ = new PageList(QLatin1String(list), columns_, true, this);
    top->addWidget(list_);
    // The menu starts empty; the derived constructors add its items, in the order of their calls.
    rc = new QMenu(this);
    rc->setObjectName(QStringLiteral("rc"));
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view reports the point in the coordinates of its viewport, not of the whole widget, so
    // the viewport has to map it. Mapping through list_ would shift the menu by the height of the
    // header.
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { rc->popup(list_->viewport()->mapToGlobal(at)); });
    resize(900, 420);
}

// An empty caption makes a separator and `run` is then ignored, which is why a caller may pass {}
// for it. The object name is set in both cases.
void SideList::addAction(const char* name, const char* caption, const std::function<void()>& run) {
    if (!*caption) {
        rc->addSeparator()->setObjectName(QLatin1String(name));
        return;
    }
    QAction* a = rc->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, run);
}

void SideList::addExportAndDelete(const char* deleteName) {
    // The lambda calls the virtual exportList() at the click, so the derived window's version runs
    // although the item is made in the base class.
    addAction("mnuEx", "导出", [this] { exportList(); });
    addAction("mnuS", "", {});
    addAction(deleteName, "删除", [this] { remove(); });
}

// The right is tested before the window is shown, so the question goes over the parent. A refusal
// gives Rejected, the same result as a dialog that was cancelled.
int SideList::exec() {
    if (!context_.allows(Right::ConsultationView, parentWidget())) return Rejected;
    return FormDialog::exec();
}

// Returns a changed copy; context_ is const and keeps its own key. The cast is needed because this
// method is const while the new context takes the window as a parent. openDialog calls it only
// after it has found a selected row.
WindowContext SideList::selected() const {
    WindowContext c = context_.over(const_cast<SideList*>(this));
    c.key = list_->selectedKey();
    return c;
}

// Exports the records the list holds now, without a new query. Each caption is paired with its
// column's index: for the seekers, index 1 is headed 生日 in the list but goes out as 年龄. Without
// the report right the result is an empty string.
QString SideList::exportRows(const QString& title) {
    if (!context_.allows(Right::ConsultationReport, this)) return QString();
    std::vector<ExportColumn> map;
    const QStringList captions = exportCaptions(columns_);
    for (int i = 0; i < captions.size(); ++i) map.push_back({captions[i], i});
    return exportPage(this, *list_->records(), title, map);
}

// The tests run from cheap to final: the right, a selected row, the user's consent, the
// connection. Each of them returns before anything is deleted or refilled.
void SideList::remove() {
    if (!context_.allows(Right::ConsultationDelete, this)) return;
    if (list_->selectedRow() < 0) {
        ui::info(this, QStringLiteral("内容为空"));
        return;
    }
    // The ID is read before the question, so the delete uses the row that was selected when the
    // user was asked.
    const QString id = fromKey(list_->selectedKey());
    if (!confirm(this, QStringLiteral("您是否确定要删除该项记录"))) return;
    try {
        ZarvDBCall call;
        if (!connectedForSave(this, call)) return;
        deleteRecord(call, id);
    } catch (const std::exception& e) {
        reportError(this, e);
    }
    // Reached after a failed delete too, since the exception is caught above. The list then shows
    // what the database holds, whether or not the row is gone.
    fill();
}

frmDCQZ::frmDCQZ(const WindowContext& context)
    : SideList(context, "frmDCQZ", QStringLiteral("带车求职"), "lstDC", kSeekerColumns),
      lstDC(list_) {
    // The calls fix the order of the menu: 添加, 修改, 导出, the separator, 删除. The first fill comes
    // last, when the list and its menu are complete.
    addRecordItems<frmDCQZAdd, frmDCQZShow>(this);
    addExportAndDelete("mnuDele");
    DCShow();
}

// showRows catches a failed query, reports it and empties the list, so no outdated rows remain.
// The constructor can therefore call this without handling errors.
void frmDCQZ::DCShow() { showRows(&ZarvDBCall::ShowDC); }

QString frmDCQZ::exportList() { return exportRows(QStringLiteral("带车求职表")); }

void frmDCQZ::deleteRecord(ZarvDBCall& call, const QString& id) { call.DeleteDC(id); }

// --- The dialogs ---------------------------------------------------------------------------

SideForm::SideForm(const char* name, const QString& title, const WindowContext& context, SideList* list,
                   const std::vector<Field>& owner, const std::vector<Field>& car, const char* photoField)
    : FormDialog(context.parent, name, title), context_(context), list_(list), photoField_(photoField) {
    // Both tabs put their fields into the one form_, so checks and writes reach a box by its name
    // whichever tab it is on. A box name must therefore be unique across the two tabs.
    auto* top = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    auto* ownerTab = new QWidget(tabs);
    auto* carTab = new QWidget(tabs);
    tabs->addTab(ownerTab, QStringLiteral("车主信息"));
    tabs->addTab(carTab, QStringLiteral("车辆信息"));
    form_.rows(new QFormLayout(ownerTab), owner);
    auto* carRows = new QFormLayout(carTab);
    form_.rows(carRows, car);
    // Left unconnected here: the add dialog makes it choose a photo, while addPrintAndPhoto makes
    // it show the stored one.
    Command4 = button(QStringLiteral("车辆照片"), "Command4", carTab);
    carRows->addRow(Command4);
    // The photo path is a field like the others, tied to Image1 but hidden, so loading a record
    // fills it and photo() reads it back by name.
    form_.add({"", photoField, Field::Hidden, "Image1"});
    top->addWidget(tabs);
    Command1 = okCancel(this, top, "Command1", "Command2");
    // The lambda reaches the derived save() through the virtual call when the button is clicked.
    connect(Command1, &QPushButton::clicked, this, [this] { save(); });
}

QString SideForm::photo() const { return text(photoField_); }

void SideForm::choosePhoto() {
    const QString path = side::choosePhoto(this);
    if (!path.isEmpty()) setText(photoField_, path);  // a cancel keeps the earlier choice
}

// The cast holds because the constructor installed a QVBoxLayout as this dialog's layout; a layout
// that is no box layout would break it.
void SideForm::addPrintAndPhoto() {
    QPushButton* print = button(QStringLiteral("打印"), "Command3", this);
    static_cast<QBoxLayout*>(layout())->addLayout(buttonRow({print}));
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(Command4, &QPushButton::clicked, this, [this] { showPhoto(); });
}

// showsRecord calls this last, after the fields are loaded. The dialog still opens for a user
// without the right to change, and store() tests the right again at the save.
void SideForm::shownOnlyWithoutRight() {
    if (!context_.session.holds(Right::ConsultationModify)) viewOnly({Command1});
}

// Text14 stands twice: the test for an empty box comes before the test of its form, so that a
// missing date has its own message. 备注 (Text13) has no check and may stay empty.
std::vector<Check> SideForm::carChecks() {
    return {{"Text8", rule::empty, QStringLiteral("车辆名称不能为空")},
            {"Text9", rule::empty, QStringLiteral("车牌号不能为空")},
            {"Text14", rule::empty, QStringLiteral("购买时间不能为空")},
            {"Text14", notWhen, QStringLiteral("类型错误")},
            {"Text10", rule::empty, QStringLiteral("发动机号不能为空")},
            {"Text12", rule::empty, QStringLiteral("车身号不能为空")},
            {"Text11", rule::empty, QStringLiteral("颜色不能为空")}};
}

// The order matters: without the right the checks don't run, and accept() follows only a
// successful write. After a refusal the dialog stays open.
void SideForm::store(Right right, const std::function<bool()>& checks, const std::function<void(ZarvDBCall&)>& write) {
    if (!context_.allows(right, this) || !checks()) return;
    if (side::write(this, list_, write)) accept();
}

// The design gets the record's ID and not the boxes, so the caller names only the design. Printing
// asks for the same right as the export.
bool SideForm::printRecord(const char* design) {
    if (!context_.allows(Right::ConsultationReport, this)) return false;
    return reports::printRecord(this, QLatin1String(design), {context_.id()});
}

// Each row gives the caption, the box name, the kind, the record's column and, where there is one,
// the length limit. The box names tie a field to the checks and to the writes below, so renaming
// one means changing it there as well.
SeekerForm::SeekerForm(const char* name, const QString& title, const WindowContext& context, frmDCQZ* list)
    : SideForm(name, title, context, list,
               {{"姓名", "Text1", Field::Text, "CName", 10},
                // The birth date keeps the ten characters the add dialog takes in the change too.
                {"出生年月", "Text2", Field::Text, "Age", 10},
                {"性别", "Combo1", Field::Editable, "Sex", 0, QString(), {"男", "女"}},
                {"驾龄", "Text3", Field::Text, "JL", 3},
                {"学历", "Combo2", Field::Editable, "XL", 0, QString(), {"高中", "大专", "本科", "硕士", "博士"}},
                {"身份证号", "Text4", Field::Text, "SFZ", 25},
                {"驾驶证号", "Text5", Field::Text, "JSZ", 25},
                {"地址", "Text6", Field::Text, "Address", 50},
                {"电话", "Text7", Field::Text, "Phone", 20}},
               {{"车辆名称", "Text8", Field::Text, "VN", 15},
                {"车牌号", "Text9", Field::Text, "SN", 10},
                {"购买时间", "Text14", Field::Text, "GMSJ"},
                {"发动机号", "Text10", Field::Text, "FDJH", 20},
                {"车身号", "Text12", Field::Text, "CSH", 20},
                {"颜色", "Text11", Field::Text, "Color", 10},
                {"备注", "Text13", Field::Text, "Descri", 100}},
               "Text15") {}

// The owner's checks come before the car's, as the tabs do. Combo2, Text6, Text7, Text13 and the
// photo path are not checked, so a seeker can be saved without them.
bool SeekerForm::passSeekerChecks() {
    std::vector<Check> checks = {{"Text1", rule::empty, QStringLiteral("姓名不能为空")},
                                 {"Text2", rule::empty, QStringLiteral("年龄不能为空")},
                                 {"Combo1", rule::empty, QStringLiteral("性别不能为空")},
                                 {"Text3", rule::empty, QStringLiteral("驾龄不能为空")},
                                 {"Text4", rule::empty, QStringLiteral("身份证号不能为空")},
                                 {"Text5", rule::empty, QStringLiteral("驾驶证不能为空")}};
    const std::vector<Check> car = carChecks();
    checks.insert(checks.end(), car.begin(), car.end());
    return form_.passes(checks);
}

frmDCQZAdd::frmDCQZAdd(const WindowContext& context, frmDCQZ* list)
    : SeekerForm("frmDCQZAdd", QStringLiteral("添加"), context, list) {
    connect(Command4, &QPushButton::clicked, this, &frmDCQZAdd::choosePhoto);
}

void frmDCQZAdd::save() {
    store(Right::ConsultationAdd, [this] { return passSeekerChecks(); },
          [this](ZarvDBCall& call) {
              // The names are matched to the parameters of AddDC by position, not by box number:
              // Text14 follows Text9, and Text12 comes before Text11. They are all plain strings,
              // so the compiler does not notice two that are swapped.
              form_.write(call, &ZarvDBCall::AddDC, "Text1", "Text2", "Combo1", "Text3", "Combo2", "Text4", "Text5",
                          "Text6", "Text7", "Text8", "Text9", "Text14", "Text10", "Text12", "Text11", "Text13", "Text15");
          });
}

frmDCQZShow::frmDCQZShow(const WindowContext& context, frmDCQZ* list)
    : SeekerForm("frmDCQZShow", QStringLiteral("修改"), context, list) {
    showsRecord(&ZarvDBCall::ShowDCByID);
}

void frmDCQZShow::save() {
    store(Right::ConsultationModify, [this] { return passSeekerChecks(); },
          [this](ZarvDBCall& call) {
              // The ID goes first, then the boxes in the same order as for AddDC but without
              // Text15, so the photo path is not among the values written by a change.
              form_.writeFresh(call,
                               storedNow("dc", "DCID", &ZarvDBCall::ShowDCByID,
                                         QStringLiteral("该求职记录已不存在，未能修改。")),
                               &ZarvDBCall::UpdateDC, QString::number(context_.id()), "Text1", "Text2", "Combo1",
                               "Text3", "Combo2", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text14",
                               "Text10", "Text12", "Text11", "Text13");
          });
}

bool frmDCQZShow::print() { return printRecord("drpDCQZByID"); }

void frmDCQZShow::showPhoto() {
    frmDCPic picture(this, photo());
    runModal(picture);
}

// The picture is read into memory and the file closes when the constructor ends. The object name
// is a parameter, so the window can be used under another name.
frmDCPic::frmDCPic(QWidget* parent, const QString& path, const char* name) : QDialog(parent) {
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("照片"));
    auto* top = new QVBoxLayout(this);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(Picture1);
    // A record without a photo opens an empty window without a message; only a path that can't be
    // loaded is reported below. That message goes over the parent, as this window is not shown
    // yet.
    if (path.isEmpty()) return;
    QFile file(path);
    QPixmap picture;
    if (file.open(QIODevice::ReadOnly) && picture.loadFromData(file.readAll()))
        Picture1->setPixmap(picture);
    else
        ui::info(parent, QStringLiteral("照片文件已被移动或删除：%1").arg(path));
}

bool frmDCPic::shows() const { return !Picture1->pixmap().isNull(); }

ZARV_WINDOWS(seekers) { windows.add<frmDCQZ>("frmDCQZ"); }

}  // namespace zarv::app

namespace zarv::reports {

// The design name must equal the one frmDCQZShow::print passes, or the sheet isn't found. Each
// field pairs a printed caption with a column of the record.
ZARV_REPORTS(seekers) {
    library.addDesign(report::buildRecord(recordDesign(
        "drpDCQZByID", "带车求职信息表", kEnv3, "DCQZByID",
        {field("姓名", "CName"), field("年龄", "Age"), field("性别", "Sex"), field("驾龄", "JL"), field("学历", "XL"),
         field("身份证号", "SFZ"), field("驾驶证号", "JSZ"), field("住址", "Address"), field("电话", "Phone"),
         field("车辆名称", "VN"), field("车牌号", "SN"), field("购买时间", "GMSJ"), field("发动机号", "FDJH"),
         field("车身号", "CSH"), field("颜色", "Color"), field("备注", "Descri")})));
}

}  // namespace zarv::reports
