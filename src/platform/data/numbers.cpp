#include "platform/data/numbers.h"

#include <QLocale>

#include <cmath>

namespace morvek {
namespace {

QLocale withoutGrouping(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

std::optional<double> parse(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double number = withoutGrouping(locale).toDouble(text, &ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<double> parseNumber(const QString& text)
{
    return parse(text, QLocale());
}

std::optional<double> parseStoredNumber(const QString& text)
{
    return parse(text, QLocale::c());
}

QString formatNumber(double number)
{
    // Fifteen digits hide the noise of binary arithmetic, as in 0.14 + 1.
    return withoutGrouping(QLocale()).toString(number, 'g', 15);
}

} // namespace morvek
