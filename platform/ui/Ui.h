#pragma once
// The one service every window uses for message boxes, questions, input boxes
// and file choices. The program shows real dialogs; tests install a Script
// that records what was shown and answers from a list.
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <memory>
#include <optional>

class QWidget;

namespace zarv::ui {

enum class Icon { None, Information, Warning, Critical, Question };

enum Button : int { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };

class Service {
public:
    virtual ~Service() = default;
    // Shows a message with the buttons given; returns the button pressed. The
    // default button (0: the first one) answers Enter.
    virtual int message(QWidget* parent, const QString& title, const QString& text, int buttons, Icon icon,
                        int defaultButton = 0) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& title, const QString& prompt,
                                         const QString& value) = 0;
    // File choices; "" when cancelled.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& title, const QString& filter,
                             const QString& suggested) = 0;
};

// The service in force (real dialogs unless one was installed).
Service& service();
// Installs a service and returns the one it replaces.
std::unique_ptr<Service> install(std::unique_ptr<Service> s);

// The usual calls. Titles are "提示" unless given.
void info(QWidget* parent, const QString& text, const QString& title = QStringLiteral("提示"));
void warn(QWidget* parent, const QString& text, const QString& title = QStringLiteral("提示"));
void error(QWidget* parent, const QString& text, const QString& title = QStringLiteral("提示"));
// Yes/No question; true for Yes.
bool ask(QWidget* parent, const QString& text, const QString& title = QStringLiteral("提示"));
std::optional<QString> input(QWidget* parent, const QString& prompt, const QString& title = QStringLiteral("提示"),
                             const QString& value = QString());
QString openFile(QWidget* parent, const QString& title, const QString& filter);
QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& suggested = QString());

// Chinese for Qt's own texts (standard buttons, file and print dialogs) and
// Chinese number and date formats; false when Qt's translations are missing.
bool useChinese();
// Where a file dialog opens: the user's documents folder; a suggested bare
// file name is placed there.
QString dialogStart(const QString& suggested = QString());

// What a test script saw.
struct Shown {
    enum Kind { Message, Input, OpenFile, SaveFile } kind;
    QString title;
    QString text;  // message text, input prompt or dialog title
    int buttons = 0;
    Icon icon = Icon::None;
    int defaultButton = 0;
};

// A scripted service: every call is recorded; questions take the next queued
// answer (a button, a text, a file name) or a default: the first button,
// cancel for inputs and files.
class Script : public Service {
public:
    QVector<Shown> shown;
    std::deque<int> buttons;
    std::deque<std::optional<QString>> texts;
    std::deque<QString> files;

    int message(QWidget*, const QString& title, const QString& text, int buttons, Icon icon,
                int defaultButton = 0) override;
    std::optional<QString> input(QWidget*, const QString& title, const QString& prompt, const QString& value) override;
    QString openFile(QWidget*, const QString& title, const QString& filter) override;
    QString saveFile(QWidget*, const QString& title, const QString& filter, const QString& suggested) override;

    QStringList messageTexts() const;  // the message texts, in order
};

// Installs a Script for the life of the object (tests).
class ScriptScope {
public:
    ScriptScope();
    ~ScriptScope();
    Script& operator*() { return *script_; }
    Script* operator->() { return script_; }

private:
    Script* script_;
    std::unique_ptr<Service> previous_;
};

}  // namespace zarv::ui
