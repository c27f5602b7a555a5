#pragma once

#include <QStringList>

#include <vector>

namespace morvek::sample {

/// A yes or no is only written into a Jet database; any value but the empty text is a yes.
enum class FieldKind { Text, Memo, Integer, Real, YesNo };

struct FieldDesign {
    QString name;
    FieldKind kind = FieldKind::Text;
    int width = 20; ///< in a .dbf file
};

/// Numbers are held as text, with a point. The empty text is no value.
struct Table {
    std::vector<FieldDesign> fields;
    std::vector<QStringList> rows;
};

} // namespace morvek::sample
