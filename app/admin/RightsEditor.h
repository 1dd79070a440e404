#pragma once
// 权限设置: makes an employee a user of the system, with a login name, a
// password and the rights. frmPower1 has one box per right code, in the
// groups of the rights table; the older frmPower has a numbering of its own,
// each of its boxes reading and writing the right of the same meaning, and a
// box without one shown disabled. A right no box of the window governs is
// stored as it was loaded. Employees are loaded and stored by their ID, so two
// of one name stay apart; a stored password is never shown, only a
// placeholder for it, and a new one is stored hashed.
#include <QDialog>
#include <QSet>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "app/main/Windows.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zarv {
class ZarvDBCall;
}

namespace zarv::app {

class RightsEditor : public QDialog {
    Q_OBJECT
public:
    ~RightsEditor() override;

    QCheckBox* Check1(int box) const;              // by the window's own box number
    QComboBox* Combo1() const { return combo1_; }  // the login name
    QComboBox* Combo2() const { return combo2_; }  // the employee
    QLineEdit* Text1() const { return password_; }
    // ",n," for each right held, ascending.
    QString rightsText() const;
    // 修改: stores login name, password and rights of the employee in hand.
    void save();

    // What the password box holds for a stored password.
    static const QString& placeholder();

    struct Box {
        int box;    // the window's number
        std::optional<Right> right;  // the right it reads and writes
        const char* caption;
    };
    struct Group {
        const char* tab;
        const char* caption;
        std::vector<Box> boxes;
    };

protected:
    RightsEditor(const WindowContext& context, const char* name, const std::vector<const char*>& tabs,
                 const std::vector<Group>& groups, bool older);

    // Both lists anew from every row; the first employee in hand.
    void fill();
    // The employee of that ID into the fields and boxes; false without such a row.
    bool load(const QVariant& id);
    // The first row whose column holds the text; an invalid ID for none.
    QVariant find(const char* column, const QString& text);
    ZarvDBCall& call();

    const WindowContext context_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    QLineEdit* password_;
    QLineEdit* description_ = nullptr;  // the older editor's 描述
    QVariant current_;                  // the ID of the employee in hand
    QString currentName_;
    bool loading_ = false;

private:
    std::unique_ptr<ZarvDBCall> call_;
    std::vector<std::pair<QCheckBox*, int>> boxes_;  // box and the code of its right, -1 for none
    QHash<int, QCheckBox*> byNumber_;
    QSet<int> held_;  // the rights as loaded
};

class frmPower1 : public RightsEditor {
    Q_OBJECT
public:
    explicit frmPower1(const WindowContext& context);
    // Loads the employee of that entry of the employee list.
    void pickEmployee(int index);
};

class frmPower : public RightsEditor {
    Q_OBJECT
public:
    explicit frmPower(const WindowContext& context);
    // The right each of its boxes governs; -1 for a box without one.
    static int rightOf(int box);
};

}  // namespace zarv::app
