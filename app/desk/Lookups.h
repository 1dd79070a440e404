#pragma once
// The two lookups of the business menu over the local lookup files
// (platform/lookupdb): the region of a mobile number (frmCX, 手机查询) and the
// check of a resident ID number with its birth date, sex and area (frmSZF,
// 查询), which records an area the file does not know. Neither touches the
// business database.
#include <QChar>
#include <QString>

#include "app/common/Form.h"
#include "app/main/Windows.h"

class QTreeWidget;

namespace zarv::app {

// The check character of an 18-character ID number from its first 17 digits
// (ISO 7064 MOD 11-2): "1", "0", "X", "9" ... "2" for a remainder of 0 to 10.
QChar yanZheng18(const QString& first17);
// "女" for an even sex digit, "男" for an odd one.
QString chooseSex(QChar digit);

inline const QString kNoArea = QStringLiteral("无该身份证号所在地的记录！");

class frmCX : public FormDialog {
    Q_OBJECT
public:
    explicit frmCX(const WindowContext& context);
    // 查询: the blocks that begin with what was typed (its first seven characters).
    void query();
    QTreeWidget* ListView1;
};

class frmSZF : public FormDialog {
    Q_OBJECT
public:
    explicit frmSZF(const WindowContext& context);
    // 查    询: the number checked and read; an area the files do not know offered
    // to be recorded.
    void trans();
    // 清   空: the results emptied, the number kept.
    void clear();

private:
    // The area of the number's first six characters into txtAddr; false after
    // an error, which is shown.
    bool quryAddress(const QString& number);
    // Asks for the area of the number and records it.
    void recordArea(const QString& number);
};

}  // namespace zarv::app
