#include "dialogs/page_fields.h"

#include "dialogs/cp1252.h"
#include "script/numbers.h"

namespace tavilkora {

QString formatSingle(float value) {
    // A negative zero reads as "0" like any other zero.
    if (value == 0.0f) return QStringLiteral("0");
    return QString::number(static_cast<double>(value), 'g', 7);
}

float readPageField(const QString& text) {
    return static_cast<float>(parseLeadingNumber(toCp1252(text).toStdString()));
}

}  // namespace tavilkora
