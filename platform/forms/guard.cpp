#include "platform/forms/guard.h"
#include "platform/forms/dialogs.h"

#include <QString>
#include <stdexcept>

namespace zp {

void reportHandlerError(QWidget *owner, const std::exception_ptr &error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Eroare neprevazuta");
    }
    Dialogs::error(owner, text);
}

} // namespace zp
