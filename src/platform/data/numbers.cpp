#include "platform/data/numbers.h"

#include <QLocale>

#include <algorithm>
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
    // Most are register numbers and counts, which are read many times faster without a locale.
    if (!text.isEmpty() && text.size() <= 15 &&
        std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        double number = 0;
        for (const QChar digit : text)
            number = 10 * number + (digit.unicode() - '0');
        return number;
    }
    return parse(text, QLocale::c());
}

QString formatNumber(double number)
{
    const QLocale locale = withoutGrouping(QLocale());
    // Whole numbers, such as register numbers, are written alike and many times faster as integers, and
    // faster still where the locale's digits are those of C.
    if (isWhole(number) && std::abs(number) < 1e15 && !std::signbit(number)) {
        thread_local std::pair<QLocale, bool> plainDigits{QLocale::c(), false};
        if (plainDigits.first != locale)
            plainDigits = {locale, locale.toString(1234567890) == "1234567890"};
        return plainDigits.second ? QString::number(qint64(number)) : locale.toString(qint64(number));
    }
    // From 10^15 on every digit before the point counts, as in 12527737757685500; below, fifteen digits hide
    // the noise of binary arithmetic, as in 0.14 + 1.
    if (std::abs(number) >= 1e15)
        return locale.toString(number, 'f', QLocale::FloatingPointShortest);
    return locale.toString(number, 'g', 15);
}

} // namespace morvek
