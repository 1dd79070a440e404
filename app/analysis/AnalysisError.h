#pragma once
// A figure that cannot be worked out: a value that is no number where one is
// needed, or nothing to share a total among. Its message names the value.
#include <QString>
#include <stdexcept>

class QWidget;

namespace zarv::app::analysis {

class AnalysisError : public std::runtime_error {
public:
    explicit AnalysisError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A figure that cannot be worked out shows its message alone; any other
// failure as every window reports one.
void reportFailure(QWidget* parent, const std::exception& e);

}  // namespace zarv::app::analysis
