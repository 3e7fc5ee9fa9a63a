#pragma once
// Errors of the CAD engine: one exception type whose message is ready to show
// to the designer.

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace zp::cad {

class CadError : public std::runtime_error {
public:
    explicit CadError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// What a load or import reports besides success: things skipped on the way
// (a block reference whose source block is missing, an entity kind not read).
struct LoadReport {
    QStringList warnings;
};

} // namespace zp::cad
