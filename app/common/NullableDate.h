#pragma once
// A date box that can hold no date: it shows an empty box until a date is set
// or picked, and reads back as an empty text then, never as today.
#include <QDate>
#include <QDateEdit>

namespace zarv::app {

class NullableDate : public QDateEdit {
    Q_OBJECT
public:
    explicit NullableDate(QWidget* parent = nullptr);

    bool isNull() const;
    void setNull();
    // An invalid date empties the box.
    void setValue(const QDate& d);
    // A stored text: "yyyy-MM-dd", optionally with a time; anything else empties the box.
    void setText(const QString& stored);
    QDate value() const;    // invalid when empty
    QString text() const;  // "yyyy-MM-dd", or "" when empty
    QVariant variant() const;  // the date, or a null variant when empty

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeToday();
};

}  // namespace zarv::app
