#pragma once

#include <QString>

namespace morvek {

/// Empty for a field that is not known under exactly this name.
QString explanationOf(const QString& field);

/// The title under which the field's long text is shown; empty if it holds none.
QString longTextTitleOf(const QString& field);

bool isPictureField(const QString& field);

} // namespace morvek
